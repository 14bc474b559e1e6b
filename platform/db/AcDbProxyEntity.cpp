#include "platform/db/AcDbProxyEntity.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, 0);

void AcDbProxyEntity::setOriginal(const std::wstring &className, std::string rawStream) {
  mOriginal.setClassName(className);
  mOriginal.rawStream = std::move(rawStream);
}

void AcDbProxyEntity::setOriginalBytes(std::string classNameBytes, std::string rawStream) {
  mOriginal.setClassNameBytes(std::move(classNameBytes));
  mOriginal.rawStream = std::move(rawStream);
}

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  return mOriginal.write(filer);
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler *filer) {
  assertWriteEnabled();
  return mOriginal.read(filer);
}
