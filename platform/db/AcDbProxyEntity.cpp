#include "platform/db/AcDbProxyEntity.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, 0);

void AcDbProxyEntity::setOriginal(const std::wstring &className, std::string rawStream) {
  mOriginal.className = className;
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
