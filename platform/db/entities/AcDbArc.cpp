/*
 * Implements a circular arc stored as centre, unit normal, radius and two angles, running
 * counter-clockwise about the normal from start to end. The angles are measured in the EcsFrame
 * built from the normal, so code that changes the normal and must keep the end points works out
 * world points first and turns them back into angles afterwards. A radius of 0 marks a null arc,
 * which is neither drawn nor offset. Grip and stretch edits both end in subMoveGripPointsAt, which
 * shifts the arc or refits it through three points.
 */
#include "platform/db/entities/AcDbArc.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/EcsFrame.h"
#include "platform/db/entities/EntityListing.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

#include <cmath>

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbArc, AcDbCurve, 0, 0, 0, L"ARC", L"");

namespace {
constexpr double kTwoPi = 6.28318530717958647692;

// Rejects zero, negative, infinite and NaN radii; NaN fails the first comparison.
bool isUsableRadius(double r) { return r > 0.0 && std::isfinite(r); }
} // namespace

AcDbArc::AcDbArc() = default;

AcDbArc::AcDbArc(const AcGePoint3d &center, double radius, double startAngle, double endAngle)
    : AcDbArc(center, AcGeVector3d::kZAxis, radius, startAngle, endAngle) {}

// A constructor cannot return an error, so an unusable radius becomes 0 and isNull then reports
// the arc. setRadius refuses the same values instead.
AcDbArc::AcDbArc(const AcGePoint3d &center, const AcGeVector3d &normal, double radius, double startAngle,
                 double endAngle)
    : mCenter(center), mNormal(velmora::unitNormalOrZ(normal)), mRadius(isUsableRadius(radius) ? radius : 0.0),
      mStartAngle(velmora::normalizeAngle(startAngle)), mEndAngle(velmora::normalizeAngle(endAngle)) {}

AcDbArc::~AcDbArc() = default;

AcGePoint3d AcDbArc::center() const {
  assertReadEnabled();
  return mCenter;
}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d &center) {
  assertWriteEnabled();
  mCenter = center;
  return Acad::eOk;
}

double AcDbArc::radius() const {
  assertReadEnabled();
  return mRadius;
}

Acad::ErrorStatus AcDbArc::setRadius(double radius) {
  if (!isUsableRadius(radius))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mRadius = radius;
  return Acad::eOk;
}

AcGeVector3d AcDbArc::normal() const {
  assertReadEnabled();
  return mNormal;
}

// A zero vector has no direction to normalise, so it is refused. The angles keep their numbers and
// from now on count in the new normal's frame, which can move the end points.
Acad::ErrorStatus AcDbArc::setNormal(const AcGeVector3d &normal) {
  if (normal.isZeroLength())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  return Acad::eOk;
}

double AcDbArc::thickness() const {
  assertReadEnabled();
  return mThickness;
}

Acad::ErrorStatus AcDbArc::setThickness(double thickness) {
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}

double AcDbArc::startAngle() const {
  assertReadEnabled();
  return mStartAngle;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
  assertWriteEnabled();
  mStartAngle = velmora::normalizeAngle(angle);
  return Acad::eOk;
}

double AcDbArc::endAngle() const {
  assertReadEnabled();
  return mEndAngle;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
  assertWriteEnabled();
  mEndAngle = velmora::normalizeAngle(angle);
  return Acad::eOk;
}

double AcDbArc::totalAngle() const {
  assertReadEnabled();
  // An arc may pass the zero direction: from 3π/2 to π/2 the difference is -π, and adding 2π gives
  // a sweep of π. Equal angles give 0 and so count as a full turn, never as an empty arc.
  const double sweep = mEndAngle - mStartAngle;
  return sweep > 0.0 ? sweep : sweep + kTwoPi;
}

double AcDbArc::length() const { return mRadius * totalAngle(); }

bool AcDbArc::isNull() const {
  assertReadEnabled();
  return !isUsableRadius(mRadius);
}

Acad::ErrorStatus AcDbArc::getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const {
  assertReadEnabled();
  // Counter-clockwise about the normal: right is outwards.
  const double radius = mRadius + offsetDist;
  // A radius of 5 with an offset of -2 gives 3; an offset of -5 gives 0 and is refused, as nothing
  // is left of the arc.
  if (isNull() || !isUsableRadius(radius))
    return Acad::eInvalidInput;
  AcDbArc *arc = new AcDbArc(mCenter, mNormal, radius, mStartAngle, mEndAngle);
  arc->setPropertiesFrom(this);
  // Thickness is not a constructor argument, so it is set separately.
  arc->mThickness = mThickness;
  offsetCurves.append(arc);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writePoint3d(mCenter);
  filer->writeDouble(mRadius);
  filer->writeVector3d(mNormal);
  filer->writeDouble(mThickness);
  filer->writeDouble(mStartAngle);
  filer->writeDouble(mEndAngle);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  AcGePoint3d center;
  AcGeVector3d normal;
  double radius = 0.0, thickness = 0.0, startAngle = 0.0, endAngle = 0.0;
  filer->readPoint3d(&center);
  filer->readDouble(&radius);
  filer->readVector3d(&normal);
  filer->readDouble(&thickness);
  filer->readDouble(&startAngle);
  filer->readDouble(&endAngle);
  if (filer->filerStatus() != Acad::eOk)
    return Acad::eMakeMeProxy;
  mCenter = center;
  // An unusable radius does not fail the read: it loads as a null arc, as in the constructor.
  mRadius = isUsableRadius(radius) ? radius : 0.0;
  mNormal = velmora::storedNormal(normal);
  mThickness = thickness;
  mStartAngle = velmora::normalizeAngle(startAngle);
  mEndAngle = velmora::normalizeAngle(endAngle);
  return Acad::eOk;
}

Adesk::Boolean AcDbArc::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  if (isNull())
    return Adesk::kTrue;
  const velmora::EcsFrame frame(mNormal);
  // The start is passed as a direction and the extent as a sweep, so an arc across the zero angle
  // needs no special case.
  mode->geometry().circularArc(mCenter, mRadius, mNormal, frame.direction(mStartAngle), totalAngle());
  return Adesk::kTrue;
}

void AcDbArc::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  velmora::listPoint(L"center point,", mCenter);
  velmora::listValue(L"radius", mRadius);
  velmora::listAngle(L"start angle", mStartAngle);
  velmora::listAngle(L"end angle", mEndAngle);
  velmora::listValue(L"length", length());
}

Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d &xform) {
  // Uneven scaling would turn the arc into an ellipse, which these fields cannot hold.
  if (!velmora::isUniformTransform(xform))
    return Acad::eCannotScaleNonUniformly;
  assertWriteEnabled();
  const velmora::EcsFrame oldFrame(mNormal);
  // Both end points must be taken before centre, radius and normal change below, since they are
  // computed from the old values.
  AcGePoint3d start = velmora::transformedPoint(xform, mCenter + oldFrame.direction(mStartAngle) * mRadius);
  AcGePoint3d end = velmora::transformedPoint(xform, mCenter + oldFrame.direction(mEndAngle) * mRadius);
  // A mirror reverses the turn: the same points run from the old end.
  if (velmora::isMirroring(xform))
    std::swap(start, end);
  mCenter = velmora::transformedPoint(xform, mCenter);
  mRadius *= velmora::uniformScaleOf(xform);
  mNormal = velmora::transformedVector(xform, mNormal).normal();
  const velmora::EcsFrame frame(mNormal);
  mStartAngle = frame.angleOf(start - mCenter);
  mEndAngle = frame.angleOf(end - mCenter);
  return Acad::eOk;
}

// Fits the circle through three points and leaves the arc unchanged if they do not define one. For
// (1,0), (0,1), (-1,0) the cross product n is (0,0,2), the centre comes out as (0,0) and the
// radius as 1; with a +Z normal the arc runs from 0 to π.
Acad::ErrorStatus AcDbArc::setThroughPoints(const AcGePoint3d &start, const AcGePoint3d &mid,
                                            const AcGePoint3d &end) {
  const AcGeVector3d a = mid - start, b = end - start;
  AcGeVector3d n = a.crossProduct(b);
  const double nn = n.lengthSqrd();
  // Points in one line or coinciding give a zero cross product, by which the centre formula would
  // divide. The negated test catches NaN as well.
  if (!(nn > 0.0))
    return Acad::eDegenerateGeometry;
  // Circumcentre of the triangle.
  const AcGePoint3d center =
      start + (b.crossProduct(n) * a.lengthSqrd() + n.crossProduct(a) * b.lengthSqrd()) / (2.0 * nn);
  n = n.normal();
  AcGePoint3d from = start, to = end;
  // Keeps the normal on its former side when the points run clockwise about it. Flipping the
  // normal alone would select the other part of the circle, so the ends are swapped too and the
  // arc still passes through mid.
  if (n.dotProduct(mNormal) < 0.0) {
    n = -n;
    std::swap(from, to);
  }
  mCenter = center;
  mNormal = n;
  mRadius = center.distanceTo(start);
  const velmora::EcsFrame frame(mNormal);
  mStartAngle = frame.angleOf(from - center);
  mEndAngle = frame.angleOf(to - center);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &, AcDbIntArray &) const {
  assertReadEnabled();
  const velmora::EcsFrame frame(mNormal);
  // The order start, middle, end, centre is fixed: subMoveGripPointsAt uses these positions as
  // indices 0 to 3.
  gripPoints.append(mCenter + frame.direction(mStartAngle) * mRadius);
  gripPoints.append(mCenter + frame.direction(mStartAngle + 0.5 * totalAngle()) * mRadius);
  gripPoints.append(mCenter + frame.direction(mEndAngle) * mRadius);
  gripPoints.append(mCenter);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  // Asked for here because setThroughPoints does not do it.
  assertWriteEnabled();
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  subGetGripPoints(grips, modes, ids);
  // Flags make a repeated index count once, and indices outside 0 to 3 are ignored.
  bool moved[4] = {false, false, false, false};
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] >= 0 && indices[i] < 4)
      moved[indices[i]] = true;
  // The centre grip carries the whole arc, whatever else is selected, and so do the three points
  // on the curve together. Radius and angles stay exact, with no refit.
  if (moved[3] || (moved[0] && moved[1] && moved[2])) {
    mCenter += offset;
    return Acad::eOk;
  }
  for (int k = 0; k < 3; ++k)
    if (moved[k])
      grips[k] += offset;
  return setThroughPoints(grips[0], grips[1], grips[2]);
}

Acad::ErrorStatus AcDbArc::subGetStretchPoints(AcGePoint3dArray &stretchPoints) const {
  assertReadEnabled();
  const velmora::EcsFrame frame(mNormal);
  stretchPoints.append(mCenter + frame.direction(mStartAngle) * mRadius);
  stretchPoints.append(mCenter + frame.direction(mEndAngle) * mRadius);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  AcDbIntArray grips;
  for (int i = 0; i < indices.length(); ++i) {
    // Stretch points 0 and 1 are the two ends, which are grips 0 and 2; grip 1 is the middle.
    if (indices[i] == 0)
      grips.append(0);
    else if (indices[i] == 1)
      grips.append(2);
  }
  // Both ends: the arc moves; one end: the arc through it, the middle and
  // the other end.
  if (grips.length() == 2)
    grips.append(1);
  return subMoveGripPointsAt(grips, offset);
}
