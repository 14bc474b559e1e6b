#include "platform/db/AcDbDwgFiler.h"

Acad::ErrorStatus AcDbDwgFiler::readString(std::wstring &text) {
  ACHAR *read = nullptr;
  Acad::ErrorStatus es = readString(&read);
  if (es == Acad::eOk && read != nullptr)
    text = read;
  acutDelString(read);
  return es;
}
