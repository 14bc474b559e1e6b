/*
 * Models an elliptical arc as a centre, two unit axes, two radii and a parameter range. Callers
 * give angles, which setAngles turns into curve parameters once the radii are known; evaluation,
 * intervals and the closed test then work on the stored parameters. startAng and endAng convert
 * back with the current ratio, so their answers can change after a transform although the
 * parameters do not.
 */
#include "platform/ge/AcGeEllipArc3d.h"

#include "platform/ge/AcGeCircArc3d.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"
#include "platform/ge/ArcEndAngle.h"
#include "platform/ge/EllipseAngles.h"

#include <cmath>

namespace {
const double kTwoPi = 2.0 * M_PI;
} // namespace

AcGeEllipArc3d::AcGeEllipArc3d() = default;

AcGeEllipArc3d::AcGeEllipArc3d(const AcGePoint3d &center, const AcGeVector3d &majorAxis,
                               const AcGeVector3d &minorAxis, double majorRadius,
                               double minorRadius, double startAngle, double endAngle) {
  set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle);
}

// Taking normal x refVec as the minor axis makes normal() point the same way as the circle's
// normal.
AcGeEllipArc3d::AcGeEllipArc3d(const AcGeCircArc3d &arc) {
  set(arc.center(), arc.refVec(), arc.normal().crossProduct(arc.refVec()), arc.radius(),
      arc.radius(), arc.startAng(), arc.endAng());
}

AcGeEllipArc3d &AcGeEllipArc3d::set(const AcGePoint3d &center, const AcGeVector3d &majorAxis,
                                    const AcGeVector3d &minorAxis, double majorRadius,
                                    double minorRadius, double startAngle, double endAngle) {
  mCenter = center;
  // Axes are reduced to unit length, so the size comes from the radii alone.
  mMajorAxis = majorAxis.normal();
  mMinorAxis = minorAxis.normal();
  mMajorRadius = majorRadius;
  mMinorRadius = minorRadius;
  // Must come after the radii are stored, because setAngles reads radiusRatio().
  return setAngles(startAngle, endAngle);
}

AcGeEllipArc3d &AcGeEllipArc3d::setAngles(double startAngle, double endAngle) {
  // A full turn stays a full turn whatever the ratio does to the ends.
  double sweep = velmora::arcEndAngle(startAngle, endAngle) - startAngle;
  mStartParam = velmora::ellipseParamAtAngle(startAngle, radiusRatio());
  if (sweep >= kTwoPi) {
    mEndParam = mStartParam + kTwoPi;
  } else {
    // Angle and parameter differ off the axes: with ratio 0.5, 45 degrees becomes atan2(0.707,
    // 0.354), about 63.4 degrees.
    double end = velmora::ellipseParamAtAngle(startAngle + sweep, radiusRatio());
    mEndParam = velmora::arcEndAngle(mStartParam, end);
  }
  return *this;
}

AcGeVector3d AcGeEllipArc3d::normal() const {
  return mMajorAxis.crossProduct(mMinorAxis).normal();
}

double AcGeEllipArc3d::radiusRatio() const {
  if (mMajorRadius == 0.0)
    return 1.0;
  return mMinorRadius / mMajorRadius;
}

double AcGeEllipArc3d::startAng() const {
  return velmora::ellipseAngleAtParam(mStartParam, radiusRatio());
}

double AcGeEllipArc3d::endAng() const {
  return velmora::ellipseAngleAtParam(mEndParam, radiusRatio());
}

void AcGeEllipArc3d::getPlane(AcGePlane &plane) const {
  plane.set(mCenter, mMajorAxis, mMinorAxis);
}

bool AcGeEllipArc3d::isCircular(const AcGeTol &tol) const {
  return std::fabs(mMajorRadius - mMinorRadius) <= tol.equalPoint();
}

bool AcGeEllipArc3d::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kEllipArc3d || AcGeCurve3d::isKindOf(id);
}

AcGeEntity3d *AcGeEllipArc3d::copy() const { return new AcGeEllipArc3d(*this); }

AcGeEllipArc3d &AcGeEllipArc3d::transformBy(const AcGeMatrix3d &m) {
  // Each axis is scaled by its radius first, so the mapped vector carries both the new direction
  // and the new radius.
  AcGeVector3d major = m * (mMajorAxis * mMajorRadius);
  AcGeVector3d minor = m * (mMinorAxis * mMinorRadius);
  mCenter = m * mCenter;
  mMajorRadius = major.length();
  mMinorRadius = minor.length();
  // An axis flattened to zero length keeps its former direction instead of dividing by zero.
  if (mMajorRadius > 0.0)
    mMajorAxis = major / mMajorRadius;
  if (mMinorRadius > 0.0)
    mMinorAxis = minor / mMinorRadius;
  // Parameters are unchanged: every point keeps its parameter.
  return *this;
}

void AcGeEllipArc3d::getInterval(AcGeInterval &range) const {
  range.set(mStartParam, mEndParam);
}

AcGePoint3d AcGeEllipArc3d::evalPoint(double param) const {
  return mCenter + mMajorAxis * (mMajorRadius * std::cos(param)) +
         mMinorAxis * (mMinorRadius * std::sin(param));
}

AcGePoint3d AcGeEllipArc3d::evalPoint(double param, int numDeriv,
                                      AcGeVector3dArray &derivArray) const {
  derivArray.removeAll();
  double c = std::cos(param), s = std::sin(param);
  AcGeVector3d a = mMajorAxis * mMajorRadius, b = mMinorAxis * mMinorRadius;
  for (int k = 1; k <= numDeriv; ++k) {
    double dc, ds;
    // Derivatives of cosine and sine repeat every four orders. At param 0 the first is b and the
    // second is -a.
    switch (k % 4) {
    case 1: dc = -s; ds = c; break;
    case 2: dc = -c; ds = -s; break;
    case 3: dc = s; ds = -c; break;
    default: dc = c; ds = s; break;
    }
    derivArray.append(a * dc + b * ds);
  }
  return evalPoint(param);
}

AcGePoint3d AcGeEllipArc3d::projClosestPointTo(const AcGePoint3d &p, const AcGeVector3d &dir,
                                               const AcGeTol &tol) const {
  // Seen along the normal, the offset from the plane is the same for all points of the arc, so the
  // plain closest point is also the projected one.
  if (dir.isZeroLength(tol) || dir.isParallelTo(normal(), tol))
    return closestPointTo(p, tol);
  return AcGeCurve3d::projClosestPointTo(p, dir, tol);
}

bool AcGeEllipArc3d::isClosed(const AcGeTol &tol) const {
  // The half-turn condition keeps a tiny arc, whose ends also coincide within tolerance, from
  // counting as closed.
  return mEndParam - mStartParam > M_PI && startPoint().isEqualTo(endPoint(), tol);
}
