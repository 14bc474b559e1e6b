/*
 * Works on a segment stored as two end points. closestPointTo chains paramOf, a clamp and
 * evalPoint, while intersectWith solves for a parameter on each segment and writes its result only
 * on success.
 */
#include "platform/ge/AcGeLineSeg2d.h"

#include <algorithm>
#include <cmath>

AcGeLineSeg2d::AcGeLineSeg2d() = default;

AcGeLineSeg2d::AcGeLineSeg2d(const AcGePoint2d &point1, const AcGePoint2d &point2)
    : mStart(point1), mEnd(point2) {}

AcGeLineSeg2d::AcGeLineSeg2d(const AcGePoint2d &point, const AcGeVector2d &vector)
    : mStart(point), mEnd(point + vector) {}

AcGeLineSeg2d &AcGeLineSeg2d::set(const AcGePoint2d &point1, const AcGePoint2d &point2) {
  mStart = point1;
  mEnd = point2;
  return *this;
}

AcGePoint2d AcGeLineSeg2d::midPoint() const {
  return {0.5 * (mStart.x + mEnd.x), 0.5 * (mStart.y + mEnd.y)};
}

bool AcGeLineSeg2d::intersectWith(const AcGeLineSeg2d &line, AcGePoint2d &point,
                                  const AcGeTol &tol) const {
  AcGeVector2d d1 = mEnd - mStart, d2 = line.mEnd - line.mStart;
  // These cases would make denom, or a length used as a divisor below, zero or close to it.
  if (d1.isZeroLength(tol) || d2.isZeroLength(tol) || isParallelTo(line, tol))
    return false;
  double denom = d1.x * d2.y - d1.y * d2.x;
  AcGeVector2d r = line.mStart - mStart;
  // Solves mStart + s d1 = line.mStart + t d2. For (0,0)-(4,0) and (1,-1)-(1,1), denom is 8, s is
  // 0.25 and t is 0.5, which gives (1,0).
  double s = (r.x * d2.y - r.y * d2.x) / denom;
  double t = (r.x * d1.y - r.y * d1.x) / denom;
  // Parameter slack equivalent to equalPoint along each segment.
  double e1 = tol.equalPoint() / d1.length(), e2 = tol.equalPoint() / d2.length();
  if (s < -e1 || s > 1.0 + e1 || t < -e2 || t > 1.0 + e2)
    return false;
  // s is not clamped, so the point may lie past an end by up to the tolerance.
  point = evalPoint(s);
  return true;
}

bool AcGeLineSeg2d::isParallelTo(const AcGeLineSeg2d &line, const AcGeTol &tol) const {
  return (mEnd - mStart).isParallelTo(line.mEnd - line.mStart, tol);
}

bool AcGeLineSeg2d::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kLineSeg2d || id == AcGe::kLinearEnt2d || AcGeCurve2d::isKindOf(id);
}

AcGeEntity2d *AcGeLineSeg2d::copy() const { return new AcGeLineSeg2d(*this); }

void AcGeLineSeg2d::getInterval(AcGeInterval &range) const { range.set(0.0, 1.0); }

AcGePoint2d AcGeLineSeg2d::evalPoint(double param) const {
  // The ends are returned as stored, since start plus difference may round to a slightly different
  // point.
  if (param == 0.0)
    return mStart;
  if (param == 1.0)
    return mEnd;
  return mStart + (mEnd - mStart) * param;
}

double AcGeLineSeg2d::paramOf(const AcGePoint2d &p, const AcGeTol &) const {
  AcGeVector2d d = mEnd - mStart;
  double dd = d.lengthSqrd();
  // A zero-length segment answers 0, so closestPointTo yields its start.
  return dd == 0.0 ? 0.0 : d.dotProduct(p - mStart) / dd;
}

AcGePoint2d AcGeLineSeg2d::closestPointTo(const AcGePoint2d &p, const AcGeTol &tol) const {
  return evalPoint(std::clamp(paramOf(p, tol), 0.0, 1.0));
}
