/*
 * Keeps an elliptical arc as a centre, two unit axes, two radii and a parameter range, while
 * callers give and read angles. set turns the angles into parameters using the ratio of the radii,
 * and the angle getters turn them back. Evaluation and the interval work on the parameter
 * directly.
 */
#include "platform/ge/AcGeEllipArc2d.h"

#include "platform/ge/ArcEndAngle.h"
#include "platform/ge/EllipseAngles.h"

#include <cmath>

namespace {
const double kTwoPi = 2.0 * M_PI;
} // namespace

AcGeEllipArc2d::AcGeEllipArc2d() = default;

AcGeEllipArc2d::AcGeEllipArc2d(const AcGePoint2d &center, const AcGeVector2d &majorAxis,
                               const AcGeVector2d &minorAxis, double majorRadius,
                               double minorRadius, double startAngle, double endAngle) {
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle);
}

AcGeEllipArc2d &AcGeEllipArc2d::set(const AcGePoint2d &center, const AcGeVector2d &majorAxis,
                                    const AcGeVector2d &minorAxis, double majorRadius,
                                    double minorRadius, double startAngle, double endAngle) {
  mCenter = center;
  mMajorAxis = majorAxis.normal();
  mMinorAxis = minorAxis.normal();
  mMajorRadius = majorRadius;
  mMinorRadius = minorRadius;
  double sweep = velmora::arcEndAngle(startAngle, endAngle) - startAngle;
  // ratio() reads the radii, so they have to be stored before this conversion.
  mStartParam = velmora::ellipseParamAtAngle(startAngle, ratio());
  // Both ends of a full turn are the same point, so its range is set from the sweep rather than
  // from a converted end angle.
  mEndParam = sweep >= kTwoPi
                  ? mStartParam + kTwoPi
                  : velmora::arcEndAngle(mStartParam,
                                  velmora::ellipseParamAtAngle(startAngle + sweep, ratio()));
  return *this;
}

double AcGeEllipArc2d::ratio() const {
  // A zero major radius counts as a circle, which avoids dividing by zero.
  return mMajorRadius == 0.0 ? 1.0 : mMinorRadius / mMajorRadius;
}

double AcGeEllipArc2d::startAng() const {
  return velmora::ellipseAngleAtParam(mStartParam, ratio());
}

double AcGeEllipArc2d::endAng() const { return velmora::ellipseAngleAtParam(mEndParam, ratio()); }

bool AcGeEllipArc2d::isClockWise() const {
  // The sign of the cross product: axes (1, 0) and (0, -1) give -1, so clockwise.
  return mMajorAxis.x * mMinorAxis.y - mMajorAxis.y * mMinorAxis.x < 0.0;
}

bool AcGeEllipArc2d::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kEllipArc2d || AcGeCurve2d::isKindOf(id);
}

AcGeEntity2d *AcGeEllipArc2d::copy() const { return new AcGeEllipArc2d(*this); }

void AcGeEllipArc2d::getInterval(AcGeInterval &range) const {
  range.set(mStartParam, mEndParam);
}

AcGePoint2d AcGeEllipArc2d::evalPoint(double param) const {
  // The parameter is not the angle seen from the centre: with radii 4 and 2, pi/4 gives offsets
  // 2.83 and 1.41, about 26.6 degrees.
  return mCenter + mMajorAxis * (mMajorRadius * std::cos(param)) +
         mMinorAxis * (mMinorRadius * std::sin(param));
}

bool AcGeEllipArc2d::isClosed(const AcGeTol &tol) const {
  // Requiring more than half a turn keeps a tiny arc, whose ends lie within tolerance, from
  // counting as closed.
  return mEndParam - mStartParam > M_PI && startPoint().isEqualTo(endPoint(), tol);
}
