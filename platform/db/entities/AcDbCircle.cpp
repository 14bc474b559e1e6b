/*
 * Keeps a circle as centre, unit normal, radius and thickness, and handles its edits, filing,
 * drawing, listing and grip moves. A stored radius of 0.0 marks a null circle: the constructor and
 * dwgInFields store it in place of an unusable value, while setRadius refuses such a value.
 * isNull() is the test that drawing and offsetting make before they use the shape. Points,
 * lengths, snaps and extents are not answered here but by AcDbCurve.
 */
#include "platform/db/entities/AcDbCircle.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/EcsFrame.h"
#include "platform/db/entities/EntityListing.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

#include <cmath>

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbCircle, AcDbCurve, 0, 0, 0, L"CIRCLE", L"");

namespace {
constexpr double kTwoPi = 6.28318530717958647692;

// NaN fails r > 0.0, so isfinite is left to catch positive infinity.
bool isUsableRadius(double r) { return r > 0.0 && std::isfinite(r); }
} // namespace

AcDbCircle::AcDbCircle() = default;

// A constructor has no status to return, so a bad radius becomes 0.0 and the caller learns of it
// through isNull().
AcDbCircle::AcDbCircle(const AcGePoint3d &center, const AcGeVector3d &normal, double radius)
    : mCenter(center), mNormal(velmora::unitNormalOrZ(normal)), mRadius(isUsableRadius(radius) ? radius : 0.0) {}

AcDbCircle::~AcDbCircle() = default;

AcGePoint3d AcDbCircle::center() const {
  assertReadEnabled();
  return mCenter;
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d &center) {
  assertWriteEnabled();
  mCenter = center;
  return Acad::eOk;
}

double AcDbCircle::radius() const {
  assertReadEnabled();
  return mRadius;
}

// The test comes before assertWriteEnabled, so a refused radius leaves the object untouched.
Acad::ErrorStatus AcDbCircle::setRadius(double radius) {
  if (!isUsableRadius(radius))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mRadius = radius;
  return Acad::eOk;
}

AcGeVector3d AcDbCircle::normal() const {
  assertReadEnabled();
  return mNormal;
}

// A zero vector has no direction to normalise. The length given does not matter: (0, 0, 5) is
// stored as (0, 0, 1).
Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d &normal) {
  if (normal.isZeroLength())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  return Acad::eOk;
}

double AcDbCircle::thickness() const {
  assertReadEnabled();
  return mThickness;
}

Acad::ErrorStatus AcDbCircle::setThickness(double thickness) {
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}

double AcDbCircle::circumference() const {
  assertReadEnabled();
  return kTwoPi * mRadius;
}

bool AcDbCircle::isNull() const {
  assertReadEnabled();
  return !isUsableRadius(mRadius);
}

// With radius 5, an offset of 2 gives a circle of radius 7; an offset of -5 gives 0 and -7 gives
// -2, and both are refused with nothing appended.
Acad::ErrorStatus AcDbCircle::getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const {
  assertReadEnabled();
  // The circle runs counter-clockwise about its normal: right is outwards.
  const double radius = mRadius + offsetDist;
  if (isNull() || !isUsableRadius(radius))
    return Acad::eInvalidInput;
  // The constructor takes no thickness, so it is copied on its own below. The new circle passes to
  // the caller through the array.
  AcDbCircle *circle = new AcDbCircle(mCenter, mNormal, radius);
  circle->setPropertiesFrom(this);
  circle->mThickness = mThickness;
  offsetCurves.append(circle);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  // dwgInFields reads these four values in this same order; a change here needs the same change
  // there.
  filer->writePoint3d(mCenter);
  filer->writeDouble(mRadius);
  filer->writeVector3d(mNormal);
  filer->writeDouble(mThickness);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  AcGePoint3d center;
  AcGeVector3d normal;
  double radius = 0.0, thickness = 0.0;
  filer->readPoint3d(&center);
  filer->readDouble(&radius);
  filer->readVector3d(&normal);
  filer->readDouble(&thickness);
  // One check covers the four reads. They went into locals, so a failed read leaves the circle's
  // own geometry as it was.
  if (filer->filerStatus() != Acad::eOk)
    return Acad::eMakeMeProxy;
  mCenter = center;
  mRadius = isUsableRadius(radius) ? radius : 0.0;
  mNormal = velmora::storedNormal(normal);
  mThickness = thickness;
  return Acad::eOk;
}

Adesk::Boolean AcDbCircle::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  if (!isNull())
    mode->geometry().circle(mCenter, mRadius, mNormal);
  return Adesk::kTrue;
}

void AcDbCircle::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  velmora::listPoint(L"center point,", mCenter);
  velmora::listValue(L"radius", mRadius);
  velmora::listValue(L"circumference", kTwoPi * mRadius);
  // Half of 2 pi times r squared is pi r squared: radius 2 lists 12.566.
  velmora::listValue(L"area", 0.5 * kTwoPi * mRadius * mRadius);
}

// A non-uniform scale would turn the circle into an ellipse, which one radius cannot hold, so it
// is refused before anything changes.
Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d &xform) {
  if (!velmora::isUniformTransform(xform))
    return Acad::eCannotScaleNonUniformly;
  assertWriteEnabled();
  mCenter = velmora::transformedPoint(xform, mCenter);
  mRadius *= velmora::uniformScaleOf(xform);
  // The transform scales the normal too: a scale of 3 leaves it 3 long, so it is made a unit
  // vector again.
  mNormal = velmora::transformedVector(xform, mNormal).normal();
  return Acad::eOk;
}

// Index 0 is the centre and 1 to 4 are the quadrants at 0, 90, 180 and 270 degrees in the normal's
// frame. subMoveGripPointsAt relies on this order.
Acad::ErrorStatus AcDbCircle::subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &, AcDbIntArray &) const {
  assertReadEnabled();
  const velmora::EcsFrame frame(mNormal);
  gripPoints.append(mCenter);
  gripPoints.append(mCenter + frame.xAxis * mRadius);
  gripPoints.append(mCenter + frame.yAxis * mRadius);
  gripPoints.append(mCenter - frame.xAxis * mRadius);
  gripPoints.append(mCenter - frame.yAxis * mRadius);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  assertWriteEnabled();
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  // The grips are taken once, before any move. With indices 0 then 1, the centre and the grip both
  // shift by the offset, so their distance, the radius, stays the same.
  subGetGripPoints(grips, modes, ids);
  for (int i = 0; i < indices.length(); ++i) {
    const int index = indices[i];
    if (index == 0) {
      mCenter += offset;
    } else if (index > 0 && index < grips.length()) {
      // A quadrant grip sets the radius to its new distance.
      const double radius = (grips[index] + offset).distanceTo(mCenter);
      // A grip at (5, 0) about the origin moved by (2, 0) gives radius 7; dropped on the centre it
      // gives 0, and the old radius stays.
      if (isUsableRadius(radius))
        mRadius = radius;
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subGetStretchPoints(AcGePoint3dArray &stretchPoints) const {
  assertReadEnabled();
  stretchPoints.append(mCenter);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] == 0)
      mCenter += offset;
  return Acad::eOk;
}
