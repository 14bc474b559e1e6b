/*
 * Keeps an ellipse or elliptical arc as centre, normal, major axis vector, ratio of minor to
 * major, and start and end angles. The stored angles are true angles from the major axis, while
 * points are computed as centre + major cos t + minor sin t, so paramAtAngle and angleAtParam
 * convert between the two. Set through the angle setters, the end lies past the start by at most
 * one turn. dwgInFields stores what it reads unchecked, so isNull() must be asked before the shape
 * is used.
 */
#include "platform/db/entities/AcDbEllipse.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/CurveSpan.h"
#include "platform/db/entities/EcsFrame.h"
#include "platform/db/entities/EntityListing.h"
#include "platform/ge/EllipseAngles.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/gi/EntityDrawLog.h"

#include <cmath>
#include <vector>

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbEllipse, AcDbCurve, 0, 0, 0, L"ELLIPSE", L"");

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// A ratio above 1 would make the minor axis the longer one. NaN fails both comparisons.
bool isUsableRatio(double ratio) { return ratio > 0.0 && ratio <= 1.0; }

// End angle past the start, within one turn; equal angles make a full turn.
double endPastStart(double start, double end) {
  // The start must already be normalised. A start of 3 pi/2 with an end of pi/2 gives 5 pi/2, a
  // sweep of pi; start and end both 0 give 2 pi.
  double e = velmora::normalizeAngle(end);
  if (e <= start)
    e += kTwoPi;
  return e;
}

} // namespace

AcDbEllipse::AcDbEllipse() = default;

// The status of set() is dropped, so refused arguments leave the members at their defaults.
AcDbEllipse::AcDbEllipse(const AcGePoint3d &center, const AcGeVector3d &unitNormal,
                         const AcGeVector3d &majorAxis, double radiusRatio, double startAngle,
                         double endAngle) {
  set(center, unitNormal, majorAxis, radiusRatio, startAngle, endAngle);
}

AcDbEllipse::~AcDbEllipse() = default;

Acad::ErrorStatus AcDbEllipse::set(const AcGePoint3d &center, const AcGeVector3d &unitNormal,
                                   const AcGeVector3d &majorAxis, double radiusRatio, double startAngle,
                                   double endAngle) {
  if (!isUsableRatio(radiusRatio) || majorAxis.isZeroLength() || unitNormal.isZeroLength() ||
      !std::isfinite(startAngle) || !std::isfinite(endAngle))
    return Acad::eInvalidInput;
  const AcGeVector3d normal = unitNormal.normal();
  // Both vectors have unit length here, so the limit is on the angle between them and does not
  // depend on the ellipse's size.
  if (std::fabs(normal.dotProduct(majorAxis.normal())) > 1e-9)
    return Acad::eInvalidInput; // the major axis must lie in the plane
  assertWriteEnabled();
  mCenter = center;
  mNormal = normal;
  mMajorAxis = majorAxis;
  mRatio = radiusRatio;
  // The start must be stored first, since the end is placed relative to it.
  mStartAngle = velmora::normalizeAngle(startAngle);
  mEndAngle = endPastStart(mStartAngle, endAngle);
  return Acad::eOk;
}

AcGePoint3d AcDbEllipse::center() const {
  assertReadEnabled();
  return mCenter;
}

Acad::ErrorStatus AcDbEllipse::setCenter(const AcGePoint3d &center) {
  assertWriteEnabled();
  mCenter = center;
  return Acad::eOk;
}

AcGeVector3d AcDbEllipse::normal() const {
  assertReadEnabled();
  return mNormal;
}

AcGeVector3d AcDbEllipse::majorAxis() const {
  assertReadEnabled();
  return mMajorAxis;
}

// Derived on each call, so it follows the normal, major axis and ratio. Normal z, major axis (4,
// 0, 0) and ratio 0.5 give (0, 2, 0).
AcGeVector3d AcDbEllipse::minorAxis() const {
  assertReadEnabled();
  return mNormal.crossProduct(mMajorAxis).normal() * (mRatio * mMajorAxis.length());
}

double AcDbEllipse::radiusRatio() const {
  assertReadEnabled();
  return mRatio;
}

// The angles stay as stored, so the parameters of an arc's ends change with the ratio.
Acad::ErrorStatus AcDbEllipse::setRadiusRatio(double ratio) {
  if (!isUsableRatio(ratio))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mRatio = ratio;
  return Acad::eOk;
}

double AcDbEllipse::startAngle() const {
  assertReadEnabled();
  return mStartAngle;
}

Acad::ErrorStatus AcDbEllipse::setStartAngle(double angle) {
  if (!std::isfinite(angle))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  // The end keeps its direction but is placed anew past the new start. A full ellipse from 0 to 2
  // pi given a start of pi/2 still ends at 2 pi and becomes an arc of 3 pi/2.
  const double end = mEndAngle;
  mStartAngle = velmora::normalizeAngle(angle);
  mEndAngle = endPastStart(mStartAngle, end);
  return Acad::eOk;
}

double AcDbEllipse::endAngle() const {
  assertReadEnabled();
  return mEndAngle;
}

Acad::ErrorStatus AcDbEllipse::setEndAngle(double angle) {
  if (!std::isfinite(angle))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  // An end equal to the start makes a full ellipse, not an empty arc.
  mEndAngle = endPastStart(mStartAngle, angle);
  return Acad::eOk;
}

// Parameter and angle agree on the axes but not between them: at ratio 0.5, parameter pi/4 lies at
// angle atan(0.5), about 0.46. The ratio should therefore be set before the parameters.
Acad::ErrorStatus AcDbEllipse::setStartParam(double param) {
  return setStartAngle(velmora::ellipseAngleAtParam(param, mRatio));
}

Acad::ErrorStatus AcDbEllipse::setEndParam(double param) {
  return setEndAngle(velmora::ellipseAngleAtParam(param, mRatio));
}

double AcDbEllipse::paramAtAngle(double angle) const {
  assertReadEnabled();
  return velmora::ellipseParamAtAngle(angle, mRatio);
}

double AcDbEllipse::angleAtParam(double param) const {
  assertReadEnabled();
  return velmora::ellipseAngleAtParam(param, mRatio);
}

bool AcDbEllipse::isNull() const {
  assertReadEnabled();
  // A record read back as written may hold anything; only a sound one
  // has a shape.
  const double sweep = mEndAngle - mStartAngle;
  // The sweep test is written as a negated range so that a NaN sweep counts as null. The 1e-9 lets
  // a full turn with rounding error pass.
  return !isUsableRatio(mRatio) || mMajorAxis.isZeroLength() || !std::isfinite(mMajorAxis.length()) ||
         mNormal.isZeroLength() || !(sweep > 0.0 && sweep <= kTwoPi + 1e-9) ||
         !std::isfinite(mCenter.asVector().length());
}

// Decided from the stored angles alone, with the same 1e-9 allowance that subTransformBy uses for
// a full turn.
Adesk::Boolean AcDbEllipse::isClosed() const {
  assertReadEnabled();
  return !isNull() && mEndAngle - mStartAngle >= kTwoPi - 1e-9;
}

// A null ellipse gives eInvalidInput here, and getStartPoint in the base class passes that on.
Acad::ErrorStatus AcDbEllipse::getStartParam(double &param) const {
  if (isNull())
    return Acad::eInvalidInput;
  param = paramAtAngle(mStartAngle);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::getEndParam(double &param) const {
  if (isNull())
    return Acad::eInvalidInput;
  param = paramAtAngle(mEndAngle);
  return Acad::eOk;
}

// The offset of an ellipse is in general not an ellipse, so there is no curve of this class to
// return.
Acad::ErrorStatus AcDbEllipse::getOffsetCurves(double, AcDbVoidPtrArray &) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEllipse::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  // dwgInFields must read in this same order: centre, normal, major axis, ratio, start, end.
  filer->writePoint3d(mCenter);
  filer->writeVector3d(mNormal);
  filer->writeVector3d(mMajorAxis);
  filer->writeDouble(mRatio);
  filer->writeDouble(mStartAngle);
  filer->writeDouble(mEndAngle);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  AcGePoint3d center;
  AcGeVector3d normal, major;
  double ratio = 0.0, startAngle = 0.0, endAngle = 0.0;
  filer->readPoint3d(&center);
  filer->readVector3d(&normal);
  filer->readVector3d(&major);
  filer->readDouble(&ratio);
  filer->readDouble(&startAngle);
  filer->readDouble(&endAngle);
  // The members are assigned only after all six reads have succeeded, so a failed read does not
  // leave a mix of old and new geometry.
  if (filer->filerStatus() != Acad::eOk)
    return Acad::eMakeMeProxy;
  // Stored as written, a null ellipse included, so that it writes back
  // the same.
  mCenter = center;
  mNormal = normal;
  mMajorAxis = major;
  mRatio = ratio;
  mStartAngle = startAngle;
  mEndAngle = endAngle;
  return Acad::eOk;
}

Adesk::Boolean AcDbEllipse::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  if (isNull())
    return Adesk::kTrue;
  // When there is a log, it receives the ellipse itself; the polyline below is still drawn.
  if (velmora::EntityDrawLog *log = velmora::entityDrawLog(mode))
    log->logEllipse(mCenter, mNormal, mMajorAxis, mRatio, mStartAngle, mEndAngle);
  const double t0 = paramAtAngle(mStartAngle), t1 = paramAtAngle(mEndAngle);
  const int steps = velmora::sampleSteps(t1 - t0, 64, 8);
  const AcGeVector3d minor = minorAxis();
  std::vector<AcGePoint3d> points;
  // Steps evenly in the parameter, not the angle. The loop includes both ends, giving steps + 1
  // points, so a full ellipse ends on its first point.
  for (int i = 0; i <= steps; ++i) {
    const double t = t0 + (t1 - t0) * i / steps;
    points.push_back(mCenter + mMajorAxis * std::cos(t) + minor * std::sin(t));
  }
  mode->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data(), &mNormal);
  return Adesk::kTrue;
}

void AcDbEllipse::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  velmora::listPoint(L"center point,", mCenter);
  velmora::listVector(L"major axis,", mMajorAxis);
  velmora::listVector(L"minor axis,", minorAxis());
  velmora::listValue(L"radius ratio", mRatio);
  velmora::listAngle(L"start angle", mStartAngle);
  velmora::listAngle(L"end angle", mEndAngle);
}

Acad::ErrorStatus AcDbEllipse::subTransformBy(const AcGeMatrix3d &xform) {
  if (!velmora::isUniformTransform(xform))
    return Acad::eCannotScaleNonUniformly;
  assertWriteEnabled();
  mCenter = velmora::transformedPoint(xform, mCenter);
  // The major axis keeps its scaled length because it carries the size; the normal is brought back
  // to unit length. Ratio and angles survive a uniform scale.
  mMajorAxis = velmora::transformedVector(xform, mMajorAxis);
  mNormal = velmora::transformedVector(xform, mNormal).normal();
  if (velmora::isMirroring(xform)) {
    // The minor axis turns round: the point at angle a is now at -a.
    const bool full = mEndAngle - mStartAngle >= kTwoPi - 1e-9;
    // Both old angles are saved because mStartAngle is overwritten before the end is computed. An
    // arc from 0 to pi/2 becomes 3 pi/2 to 2 pi, with the same sweep.
    const double oldStart = mStartAngle, oldEnd = mEndAngle;
    mStartAngle = velmora::normalizeAngle(-oldEnd);
    // A full turn is set outright: rounding could put the new end a hair past the start, and
    // endPastStart would then leave almost no sweep.
    mEndAngle = full ? mStartAngle + kTwoPi : endPastStart(mStartAngle, -oldStart);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &,
                                                AcDbIntArray &) const {
  assertReadEnabled();
  const AcGeVector3d minor = minorAxis();
  gripPoints.append(mCenter);
  gripPoints.append(mCenter + mMajorAxis);
  gripPoints.append(mCenter + minor);
  gripPoints.append(mCenter - mMajorAxis);
  gripPoints.append(mCenter - minor);
  return Acad::eOk;
}

// Only the centre grip moves the ellipse; the four axis grips are ignored and still answer eOk.
Acad::ErrorStatus AcDbEllipse::subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] == 0)
      mCenter += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEllipse::subGetStretchPoints(AcGePoint3dArray &stretchPoints) const {
  assertReadEnabled();
  stretchPoints.append(mCenter);
  return Acad::eOk;
}

// The one stretch point is the centre, index 0 as among the grips, so the grip code serves for
// both.
Acad::ErrorStatus AcDbEllipse::subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  return subMoveGripPointsAt(indices, offset);
}
