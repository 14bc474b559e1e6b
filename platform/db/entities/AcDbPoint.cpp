/*
 * Implements a point entity: one position plus a normal and a thickness. The position is what gets
 * drawn, listed, snapped to and moved by its grip, while the normal and thickness are stored and
 * filed alongside it. Filing starts with the base entity's data and then handles the three fields
 * in the same order both ways.
 */
#include "platform/db/entities/AcDbPoint.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/EcsFrame.h"
#include "platform/db/entities/EntityListing.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbPoint, AcDbEntity, 0, 0, 0, L"POINT", L"");

AcDbPoint::AcDbPoint() = default;
AcDbPoint::AcDbPoint(const AcGePoint3d &position) : mPosition(position) {}
AcDbPoint::~AcDbPoint() = default;

AcGePoint3d AcDbPoint::position() const {
  assertReadEnabled();
  return mPosition;
}

Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d &position) {
  assertWriteEnabled();
  mPosition = position;
  return Acad::eOk;
}

AcGeVector3d AcDbPoint::normal() const {
  assertReadEnabled();
  return mNormal;
}

Acad::ErrorStatus AcDbPoint::setNormal(const AcGeVector3d &normal) {
  // Checked first, since a zero vector cannot be scaled to unit length.
  if (normal.isZeroLength())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  return Acad::eOk;
}

double AcDbPoint::thickness() const {
  assertReadEnabled();
  return mThickness;
}

Acad::ErrorStatus AcDbPoint::setThickness(double thickness) {
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writePoint3d(mPosition);
  filer->writeVector3d(mNormal);
  filer->writeDouble(mThickness);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  // Read into locals and assigned once the filer reports no error, so a failed read does not leave
  // a half-filled point.
  AcGePoint3d position;
  AcGeVector3d normal;
  double thickness = 0.0;
  filer->readPoint3d(&position);
  filer->readVector3d(&normal);
  filer->readDouble(&thickness);
  if (filer->filerStatus() != Acad::eOk)
    return Acad::eMakeMeProxy;
  mPosition = position;
  mNormal = velmora::storedNormal(normal);
  mThickness = thickness;
  return Acad::eOk;
}

Adesk::Boolean AcDbPoint::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  // Two equal points make a segment of no length, which gives the position to the geometry as an
  // ordinary polyline call.
  const AcGePoint3d points[2] = {mPosition, mPosition};
  mode->geometry().polyline(2, points);
  return Adesk::kTrue;
}

void AcDbPoint::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  velmora::listPoint(L"at point,", mPosition);
}

Acad::ErrorStatus AcDbPoint::subTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  mPosition = velmora::transformedPoint(xform, mPosition);
  const AcGeVector3d normal = velmora::transformedVector(xform, mNormal);
  // If the matrix collapses the normal, the previous one is kept, so mNormal does not become a
  // zero vector.
  if (!normal.isZeroLength())
    mNormal = normal.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetGeomExtents(AcDbExtents &extents) const {
  assertReadEnabled();
  // Both corners are the position, so the box has no size but is still set.
  extents.set(mPosition, mPosition);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d &,
                                               const AcGePoint3d &, const AcGeMatrix3d &,
                                               AcGePoint3dArray &snapPoints, AcDbIntArray &) const {
  assertReadEnabled();
  // Other snap modes still return eOk with nothing added; the pick point, last point and view do
  // not matter here.
  if (osnapMode == AcDb::kOsModeNode)
    snapPoints.append(mPosition);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &, AcDbIntArray &) const {
  assertReadEnabled();
  gripPoints.append(mPosition);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  assertWriteEnabled();
  // Index 0 is the one grip that subGetGripPoints hands out; other indices are skipped.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] == 0)
      mPosition += offset;
  return Acad::eOk;
}
