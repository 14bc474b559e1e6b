#include "DbTestEntities.h"

#include "platform/db/AcDbDwgFiler.h"

VELMORA_RX_DEFINE_MEMBERS(DbTestMarker, AcDbEntity, 0);

bool DbTestMarker::refuseToRead = false;

Acad::ErrorStatus DbTestMarker::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writePoint3d(mAt);
  filer->writeSoftPointerId(mLink);
  return filer->filerStatus();
}

Acad::ErrorStatus DbTestMarker::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  if (refuseToRead)
    return Acad::eMakeMeProxy;
  AcDbSoftPointerId link;
  filer->readPoint3d(&mAt);
  filer->readSoftPointerId(&link);
  mLink = link;
  return filer->filerStatus();
}

Acad::ErrorStatus DbTestMarker::subTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  mAt = xform * mAt;
  return Acad::eOk;
}

Acad::ErrorStatus DbTestMarker::subGetGeomExtents(AcDbExtents &extents) const {
  extents = AcDbExtents(mAt, mAt);
  return Acad::eOk;
}
