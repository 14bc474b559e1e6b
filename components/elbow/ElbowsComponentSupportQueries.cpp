/*
 * Works out the points of an elbow's centre line: along the start straight to the first tangent
 * point, round the arc, then out along the end straight. The tangent points rest on
 * straightLength, and the end vector is the arc's tangent at the second one. No result is kept, so
 * each query follows the current lengths, angle and radius.
 */
#include "components/elbow/ElbowsComponent.h"

#include "toolkit/ToolkitConstants.h"

#include <cmath>

namespace {

constexpr double kEps = velmora::kCalcEpsilon;

bool isHalfTurn(double angle) {
  return std::fabs(angle - velmora::kPi) < velmora::kHalfTurnTolerance;
}

} // namespace

// With includeEndtype set or the length forced within the component, the end type's actual length
// comes off and the rest stops at zero: 100 less 30 gives 70, 20 less 30 gives 0.
double ElbowsComponent::straightLength(int connection, double stored) const {
  if (!includeEndtype && !IsForceEndTypeLengthWithinComponentLength(connection)) {
    const bool deducts = velmora::isOneOf(programCode, {144, 145, 146, 169, 170}) ||
                         (programCode == 200 && subProgramCode == 120);
    return deducts ? stored - getEndTypeLength(connection) : stored;
  }
  if (stored <= kEps)
    return stored;
  const double rest = stored - getActualLengthOfEndType(connection);
  return rest < kEps ? 0.0 : rest;
}

double ElbowsComponent::getStraightStartLen() const {
  return straightLength(0, getGeoDataValueAt(4));
}

double ElbowsComponent::getStraightEndLen() const {
  return straightLength(1, getGeoDataValueAt(5));
}

AcGePoint3d ElbowsComponent::getStraightStartPoint() {
  return getEndTypeConnectionPoint(0) + direction * getStraightStartLen();
}

AcGePoint3d ElbowsComponent::centerPoint() {
  return getStraightStartPoint() + getVside() * getRadius();
}

AcGePoint3d ElbowsComponent::pointOnArc(double angle) {
  const AcGePoint3d start = getStraightStartPoint();
  const AcGePoint3d centre = start + getVside() * getRadius();
  AcGeVector3d radial = (start - centre).normal();
  // This axis turns the radius towards the run direction, so angle 0 gives the start tangent point
  // and a quarter turn gives centre + direction * radius.
  const AcGeVector3d axis = radial.crossProduct(direction).normal();
  radial.rotateBy(angle, axis);
  radial.normalize();
  return centre + radial * getRadius();
}

AcGePoint3d ElbowsComponent::getStraightEndPoint() {
  if (getAngle() < kEps)
    return StartPointToDraw + direction * getStraightStartLen();
  return pointOnArc(getAngle());
}

AcGePoint3d ElbowsComponent::midPoint() {
  if (getAngle() < kEps)
    return StartPointToDraw;
  return pointOnArc(getAngle() / 2.0);
}

AcGePoint3d ElbowsComponent::getEndPoint() {
  if (getAngle() <= kEps)
    return StartPointToDraw + direction * (getStraightStartLen() + getStraightEndLen());
  return getStraightEndPoint() + getEndVector() * (getEndTypeLength(1) + getStraightEndLen());
}

AcGeVector3d ElbowsComponent::getEndVector() {
  const double angle = getAngle();
  if (angle <= kEps)
    return direction;
  // At a half turn u and v are opposite, so their cross product has no direction to normalise.
  if (std::fabs(angle - velmora::kPi) < kEps)
    return -direction;
  const AcGePoint3d centre = centerPoint();
  const AcGeVector3d u = getStraightStartPoint() - centre;
  const AcGeVector3d v = getStraightEndPoint() - centre;
  // Past a half turn u x v flips; swapping the operands keeps the tangent pointing onward.
  const AcGeVector3d m = angle > velmora::kPi ? v.crossProduct(u) : u.crossProduct(v);
  return m.normal().crossProduct(v).normal();
}

AcGePoint3d ElbowsComponent::cornerPoint() {
  const double angle = getAngle();
  if (angle < kEps)
    return StartPointToDraw;
  // tan(angle / 2) grows without bound here, so the arc's far point serves as the corner.
  if (isHalfTurn(angle))
    return centerPoint() + direction * getRadius();
  return getStraightStartPoint() + direction * getRadius() * std::tan(angle / 2.0);
}
