#include "platform/db/AcDbProxyObject.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, 0);

void AcDbProxyObject::setOriginal(const std::wstring &className, std::string rawStream) {
  mOriginal.setClassName(className);
  mOriginal.rawStream = std::move(rawStream);
}

void AcDbProxyObject::setOriginalBytes(std::string classNameBytes, std::string rawStream) {
  mOriginal.setClassNameBytes(std::move(classNameBytes));
  mOriginal.rawStream = std::move(rawStream);
}

Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  return mOriginal.write(filer);
}

Acad::ErrorStatus AcDbProxyObject::dwgInFields(AcDbDwgFiler *filer) {
  assertWriteEnabled();
  return mOriginal.read(filer);
}
