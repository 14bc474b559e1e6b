/*
 * Implements a line entity held as two world points, a normal and a thickness, and answers
 * requests to file, draw, list, transform, offset and edit it. Methods that report the line assert
 * read access, and the setters and edits assert write access, before touching the fields. Filing
 * writes the fields after the base entity's data and reads them back in the same order. The grip
 * and stretch methods come in pairs that share an index numbering, so a change to one must be
 * matched in its partner.
 */
#include "platform/db/entities/AcDbLine.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/EcsFrame.h"
#include "platform/db/entities/EntityListing.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbLine, AcDbCurve, 0, 0, 0, L"LINE", L"");

AcDbLine::AcDbLine() = default;
AcDbLine::AcDbLine(const AcGePoint3d &start, const AcGePoint3d &end) : mStart(start), mEnd(end) {}
AcDbLine::~AcDbLine() = default;

AcGePoint3d AcDbLine::startPoint() const {
  assertReadEnabled();
  return mStart;
}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d &point) {
  assertWriteEnabled();
  mStart = point;
  return Acad::eOk;
}

AcGePoint3d AcDbLine::endPoint() const {
  assertReadEnabled();
  return mEnd;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d &point) {
  assertWriteEnabled();
  mEnd = point;
  return Acad::eOk;
}

AcGeVector3d AcDbLine::normal() const {
  assertReadEnabled();
  return mNormal;
}

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d &normal) {
  // The zero check comes before the write assertion, so a refused normal leaves the line as it
  // was.
  if (normal.isZeroLength())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = velmora::unitNormalOrZ(normal);
  return Acad::eOk;
}

double AcDbLine::thickness() const {
  assertReadEnabled();
  return mThickness;
}

Acad::ErrorStatus AcDbLine::setThickness(double thickness) {
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const {
  assertReadEnabled();
  const AcGeVector3d along = mEnd - mStart;
  // Along cross normal points to the right of the line's travel, seen with the normal towards the
  // viewer. Along +x with normal +z it gives -y, so (0,0,0)-(10,0,0) offset by 2 becomes
  // (0,-2,0)-(10,-2,0), and a negative distance goes to the left. It is zero when the line has no
  // length or runs parallel to its normal, which leaves no side to offset to.
  const AcGeVector3d right = along.crossProduct(mNormal);
  if (right.isZeroLength())
    return Acad::eDegenerateGeometry;
  const AcGeVector3d shift = right.normal() * offsetDist;
  AcDbLine *line = new AcDbLine(mStart + shift, mEnd + shift);
  line->setPropertiesFrom(this);
  line->mNormal = mNormal;
  line->mThickness = mThickness;
  offsetCurves.append(line);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writePoint3d(mStart);
  filer->writePoint3d(mEnd);
  filer->writeVector3d(mNormal);
  filer->writeDouble(mThickness);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  // Locals take the values first, so a failing read leaves this line's own fields unchanged.
  AcGePoint3d start, end;
  AcGeVector3d normal;
  double thickness = 0.0;
  filer->readPoint3d(&start);
  filer->readPoint3d(&end);
  filer->readVector3d(&normal);
  filer->readDouble(&thickness);
  if (filer->filerStatus() != Acad::eOk)
    return Acad::eMakeMeProxy;
  mStart = start;
  mEnd = end;
  mNormal = velmora::storedNormal(normal);
  mThickness = thickness;
  return Acad::eOk;
}

Adesk::Boolean AcDbLine::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  const AcGePoint3d points[2] = {mStart, mEnd};
  mode->geometry().polyline(2, points);
  return Adesk::kTrue;
}

void AcDbLine::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  velmora::listPoint(L"from point,", mStart);
  velmora::listPoint(L"to point,", mEnd);
  velmora::listValue(L"Length =", mStart.distanceTo(mEnd));
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  mStart = velmora::transformedPoint(xform, mStart);
  mEnd = velmora::transformedPoint(xform, mEnd);
  const AcGeVector3d normal = velmora::transformedVector(xform, mNormal);
  // A matrix that flattens the normal to nothing leaves the old one in place, as a zero vector has
  // no direction to normalise.
  if (!normal.isZeroLength())
    mNormal = normal.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &, AcDbIntArray &) const {
  assertReadEnabled();
  gripPoints.append(mStart);
  gripPoints.append(AcGePoint3d(0.5 * (mStart.x + mEnd.x), 0.5 * (mStart.y + mEnd.y), 0.5 * (mStart.z + mEnd.z)));
  gripPoints.append(mEnd);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i) {
    // Indices follow the order of subGetGripPoints: 0 start, 1 middle, 2 end; others are ignored.
    switch (indices[i]) {
    case 0:
      mStart += offset;
      break;
    case 1:
      // The middle grip moves the whole line.
      mStart += offset;
      mEnd += offset;
      break;
    case 2:
      mEnd += offset;
      break;
    default:
      break;
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subGetStretchPoints(AcGePoint3dArray &stretchPoints) const {
  assertReadEnabled();
  stretchPoints.append(mStart);
  stretchPoints.append(mEnd);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i) {
    // Stretch points have no middle entry, so here 1 means the end, unlike the grip numbering.
    if (indices[i] == 0)
      mStart += offset;
    else if (indices[i] == 1)
      mEnd += offset;
  }
  return Acad::eOk;
}
