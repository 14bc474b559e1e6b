#include "platform/db/AcDbDwgFiler.h"

Acad::ErrorStatus AcDbDwgFiler::readString(std::wstring &text) {
  ACHAR *read = nullptr;
  Acad::ErrorStatus es = readString(&read);
  if (es == Acad::eOk && read != nullptr)
    text = read;
  acutDelString(read);
  return es;
}

Acad::ErrorStatus AcDbDwgFiler::readString(CString &text) {
  std::wstring read;
  Acad::ErrorStatus es = readString(read);
  if (es == Acad::eOk)
    text = CString(read);
  return es;
}
