#include "platform/db/AcDbProxyEntity.h"

#include "platform/db/AcDbDwgFiler.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, 0);

void AcDbProxyEntity::setOriginal(const std::wstring &className, std::string rawStream) {
  mClassName = className;
  mRawStream = std::move(rawStream);
}

// The raw stream stands alone: the entity level is not filed again.
Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  filer->writeString(mClassName.c_str());
  filer->writeBinary(mRawStream);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler *filer) {
  assertWriteEnabled();
  std::wstring className;
  std::string raw;
  filer->readString(className);
  filer->readBinary(raw);
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  mClassName = className;
  mRawStream = std::move(raw);
  return Acad::eOk;
}
