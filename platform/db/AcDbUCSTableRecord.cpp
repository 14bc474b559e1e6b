#include "platform/db/AcDbUCSTableRecord.h"

#include "platform/db/AcDbDwgFiler.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbUCSTableRecord, AcDbSymbolTableRecord, 0);

AcGePoint3d AcDbUCSTableRecord::origin() const {
  assertReadEnabled();
  return mOrigin;
}
void AcDbUCSTableRecord::setOrigin(const AcGePoint3d &origin) {
  assertWriteEnabled();
  mOrigin = origin;
}
AcGeVector3d AcDbUCSTableRecord::xAxis() const {
  assertReadEnabled();
  return mXAxis;
}
void AcDbUCSTableRecord::setXAxis(const AcGeVector3d &axis) {
  assertWriteEnabled();
  mXAxis = axis;
}
AcGeVector3d AcDbUCSTableRecord::yAxis() const {
  assertReadEnabled();
  return mYAxis;
}
void AcDbUCSTableRecord::setYAxis(const AcGeVector3d &axis) {
  assertWriteEnabled();
  mYAxis = axis;
}

Acad::ErrorStatus AcDbUCSTableRecord::dwgOutFields(AcDbDwgFiler *filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writePoint3d(mOrigin);
  filer->writeVector3d(mXAxis);
  filer->writeVector3d(mYAxis);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  AcGePoint3d origin;
  AcGeVector3d xAxis, yAxis;
  filer->readPoint3d(&origin);
  filer->readVector3d(&xAxis);
  filer->readVector3d(&yAxis);
  if (filer->filerStatus() != Acad::eOk)
    return filer->filerStatus();
  mOrigin = origin;
  mXAxis = xAxis;
  mYAxis = yAxis;
  return Acad::eOk;
}
