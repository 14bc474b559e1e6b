/*
 * Arcs are held as centre, radius, unit reference direction, turning sense and an angle interval,
 * and evalPoint computes points from these. The non-default constructors go through set, which
 * normalises the reference direction and adjusts the end angle. A three-point arc first finds the
 * circumcentre and then aims the reference direction at its start.
 */
#include "platform/ge/AcGeCircArc2d.h"

#include "platform/ge/ArcEndAngle.h"

#include <cmath>

namespace {
const double kTwoPi = 2.0 * M_PI;
} // namespace

AcGeCircArc2d::AcGeCircArc2d() = default;

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d &center, double radius) {
  set(center, radius, 0.0, kTwoPi);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d &center, double radius, double startAngle,
                             double endAngle, const AcGeVector2d &refVec, bool isClockWise) {
  set(center, radius, startAngle, endAngle, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d &startPoint, const AcGePoint2d &point,
                             const AcGePoint2d &endPoint) {
  AcGeVector2d a = point - startPoint, b = endPoint - startPoint;
  double cross = a.x * b.y - a.y * b.x;
  double scale = a.length() * b.length();
  const AcGeTol &tol = AcGeContext::gTol;
  // Cross over scale is the sine of the angle at startPoint, so the collinearity test does not
  // depend on size. It also keeps a zero cross away from the division below.
  if (startPoint.isEqualTo(point, tol) || startPoint.isEqualTo(endPoint, tol) ||
      point.isEqualTo(endPoint, tol) || scale == 0.0 ||
      std::fabs(cross) / scale <= tol.equalVector()) {
    set(startPoint, 0.0, 0.0, 0.0);
    return;
  }
  double aa = a.lengthSqrd(), bb = b.lengthSqrd();
  AcGeVector2d offset((b.y * aa - a.y * bb) / (2.0 * cross), (a.x * bb - b.x * aa) / (2.0 * cross));
  AcGePoint2d center = startPoint + offset;
  AcGeVector2d toStart = startPoint - center;
  AcGeVector2d toEnd = endPoint - center;
  // The sign of cross tells which way the points turn: (1,0), (0,1), (-1,0) give 2, a
  // counter-clockwise arc about (0,0).
  bool clockWise = cross < 0.0;
  double sweep = clockWise ? toEnd.angleTo(toStart) : toStart.angleTo(toEnd);
  set(center, toStart.length(), 0.0, sweep == 0.0 ? kTwoPi : sweep, toStart.normal(), clockWise);
}

AcGeCircArc2d &AcGeCircArc2d::set(const AcGePoint2d &center, double radius, double startAngle,
                                  double endAngle, const AcGeVector2d &refVec, bool isClockWise) {
  mCenter = center;
  mRadius = radius;
  mStartAng = startAngle;
  mEndAng = velmora::arcEndAngle(startAngle, endAngle);
  mRefVec = refVec.isZeroLength() ? AcGeVector2d::kXAxis : refVec.normal();
  mClockWise = isClockWise;
  return *this;
}

bool AcGeCircArc2d::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kCircArc2d || AcGeCurve2d::isKindOf(id);
}

AcGeEntity2d *AcGeCircArc2d::copy() const { return new AcGeCircArc2d(*this); }

void AcGeCircArc2d::getInterval(AcGeInterval &range) const { range.set(mStartAng, mEndAng); }

AcGePoint2d AcGeCircArc2d::evalPoint(double param) const {
  // A quarter turn from refVec (1,0) leads to (0,1), or to (0,-1) on a clockwise arc.
  AcGeVector2d perp = mClockWise ? AcGeVector2d(mRefVec.y, -mRefVec.x)
                                 : AcGeVector2d(-mRefVec.y, mRefVec.x);
  return mCenter + (mRefVec * std::cos(param) + perp * std::sin(param)) * mRadius;
}

bool AcGeCircArc2d::isClosed(const AcGeTol &tol) const {
  // The ends of a very short arc can coincide within the tolerance too, so a sweep above pi is
  // required.
  return mRadius > 0.0 && mEndAng - mStartAng > M_PI && startPoint().isEqualTo(endPoint(), tol);
}
