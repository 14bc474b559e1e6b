// The elbow's placement as the design application keeps it in extended
// data, its measuring points, and whether a point lies on its centre line
// or its outside surface.
#include "components/elbow/ElbowsComponent.h"

#include "data/ProgramCodeSets.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

namespace {

constexpr double kEps = velmora::kCalcEpsilon;
// How far off the bend radius a point still lies on the bend.
constexpr double kOnBendTolerance = 0.01;

bool isHalfTurnCode(int code) { return code == 6 || code == 7; }

bool onSegment(const AcGePoint3d &p, const AcGePoint3d &a, const AcGePoint3d &b) {
  const int where = Create3DSolidFunction::PointOnLine(p, a, b);
  return where == 2 || where == 3;
}

bool perpendicular(const AcGeVector3d &a, const AcGeVector3d &b) {
  return a.isPerpendicularTo(b, Create3DSolidFunction::m_tol);
}

} // namespace

// Fills six points whose meaning depends on the program code. setLocationFromXdataPoints reads
// them back by the same slots, so a change to the order here must be made there too.
void ElbowsComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                                  AcGePoint3d &p4, AcGePoint3d &p5,
                                                  AcGePoint3d &p6) {
  const AcGePoint3d S = getStraightStartPoint();
  const AcGePoint3d c0 = getConnectionPoint(0), c1 = getConnectionPoint(1);
  const double R = getRadius();
  const AcGePoint3d origin = AcGePoint3d::kOrigin;
  if (isHalfTurnCode(programCode)) {
    const AcGeVector3d side = sideVector();
    // With S at the origin, direction X, side Y and radius 100, p1 is (100,0,0), p3 and p5 are
    // (100,100,0), and p4 is (100,200,0).
    p1 = S + direction * R;
    p2 = c0;
    p3 = p1 + side * R;
    p4 = p3 + side * R;
    p5 = p3;
    p6 = c1;
    return;
  }
  if (programCode == velmora::codes::kBendCode) {
    // A bend leads with its centre and carries its middle in p5. The reader rebuilds the plane
    // from those two and the start of the arc.
    p1 = centerPoint();
    p2 = S;
    p3 = getStraightEndPoint();
    p4 = c0;
    p5 = midPoint();
    p6 = c1;
    return;
  }
  // The corner, by the tangent length from the start of the arc. Half turns, where this would run
  // away, have already returned.
  p1 = S + direction * (R * std::tan(getAngle() / 2));
  p2 = c0;
  p3 = c1;
  p4 = origin;
  p6 = origin;
  if (programCode == 126) {
    // Beyond the middle of the chord, pushed toward the corner.
    const AcGePoint3d E = getStraightEndPoint();
    const AcGeVector3d u = (p1 - centerPoint()).normal();
    const double sine = std::sin(velmora::kPi / 8);
    // Twice the squared sine of 22.5 degrees is about 0.293, so a corner 100 away from connection
    // 0 pushes the point 29.3 beyond the middle of the chord.
    p5 = S + (E - S) * 0.5 + u * (2 * p1.distanceTo(p2) * sine * sine);
  } else {
    p5 = midPoint();
  }
}

// Rebuilds direction, normal and start from the stored points; the sixth is not read. Only codes
// other than the bend code also get their angle written.
void ElbowsComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                 const AcGePoint3d &p3, const AcGePoint3d &p4,
                                                 const AcGePoint3d &p5, const AcGePoint3d &) {
  // The side points toward the turn: direction x normal against normal x
  // direction.
  auto turnSide = [this] {
    const double dot =
        direction.crossProduct(normal).dotProduct(normal.crossProduct(direction).normal());
    turnLeft = dot < 0 ? -1 : 1;
  };
  if (programCode != velmora::codes::kBendCode) {
    direction = (p1 - p2).normal();
    const AcGeVector3d out = (p3 - p1).normal();
    const double bend = direction.angleTo(out);
    normal = direction.crossProduct(out).normal();
    // Reads direction and normal, so both must be set before this call.
    turnSide();
    // For a half turn p3 lies straight to the side of p1, so the measured angle would be 90
    // degrees; the code decides instead.
    setGeoDataValueAt(kAngleIndex, isHalfTurnCode(programCode) ? velmora::kPi : bend);
    StartPointToDraw = p2;
    setStartConnectionPoint(p2);
    return;
  }
  // The middle of the arc is used rather than its end, because at a half turn the radials to start
  // and end are opposite and span no plane.
  normal = (p2 - p1).crossProduct(p5 - p1).normal();
  // Normal cross the start radial is the tangent at the start of the arc, which is the incoming
  // direction.
  direction = normal.crossProduct(p2 - p1).normal();
  turnSide();
  StartPointToDraw = p4;
  setStartConnectionPoint(p4);
}

void ElbowsComponent::getOptionToMeasure(AcArray<AcGePoint3d> &points) {
  points.append(cornerPoint());
  points.append(StartPointToDraw);
  points.append(getEndPoint());
}

// Tries the two straights, then the bend. Mode 2 asks only that the point lies on the line; mode 0
// also wants the view square to the line there; other modes get false.
bool ElbowsComponent::isPointOnCenterLine(const AcGePoint3d &point,
                                          const AcGeVector3d &viewDirection, const int &mode) {
  const AcGePoint3d S = getStraightStartPoint(), E = getStraightEndPoint();
  const AcGePoint3d straights[2][2] = {{getConnectionPoint(0), S}, {getConnectionPoint(1), E}};
  for (const auto &straight : straights) {
    const AcGePoint3d &from = straight[0], &to = straight[1];
    // A straight of no length has no direction to test against, so it is skipped.
    if (!(from.distanceTo(to) > kEps) || !onSegment(point, from, to))
      continue;
    if ((mode == 0 && perpendicular(viewDirection, to - from)) || mode == 2)
      return true;
  }
  const AcGePoint3d O = centerPoint();
  // With a radius of 100, a point 100.005 from the centre passes and one at 100.02 does not.
  if (!(std::fabs(point.distanceTo(O) - getRadius()) < kOnBendTolerance))
    return false;
  // The cross product of two radials is the normal of the bend's plane; a point is in that plane
  // when its own radial is square to it.
  const AcGeVector3d plane = (StartPointToDraw - O).crossProduct(midPoint() - O);
  const AcGeVector3d radial = point - O;
  if (!perpendicular(radial, plane))
    return false;
  // The radial crossed with the plane's normal runs along the tangent, which takes the place of
  // the straight's direction.
  return (mode == 0 && perpendicular(viewDirection, radial.crossProduct(plane))) || mode == 2;
}

// Tests a point against the pipe's skin, given the direction from the axis out to it. That
// direction has to be of unit length, because it is multiplied by the pipe radius.
bool ElbowsComponent::isPointOnSurface(const AcGePoint3d &point,
                                       const AcGeVector3d &radialDirection) {
  const double radius = getMainSizeOD() / 2;
  const AcGePoint3d S = getStraightStartPoint(), E = getStraightEndPoint();
  const AcGePoint3d straights[2][2] = {{getConnectionPoint(0), S}, {getConnectionPoint(1), E}};
  for (const auto &straight : straights) {
    const AcGePoint3d &near = straight[0], &far = straight[1];
    if (!(near.distanceTo(far) > kEps))
      continue;
    const AcGeVector3d u = (far - near).normal();
    // The foot of the point on the axis must lie within the straight, and one pipe radius outward
    // from it must lead back to the point.
    const AcGePoint3d foot = Create3DSolidFunction::projectPointToVector(point, near, u);
    if (onSegment(foot, near, far) && perpendicular(radialDirection, u) &&
        (foot + radialDirection * radius).isEqualTo(point, Create3DSolidFunction::m_tol))
      return true;
  }
  const AcGePoint3d O = centerPoint();
  // On the bend the test goes the other way: step in by the pipe radius, then ask whether that
  // point lies on the centre line's circle.
  const AcGePoint3d onAxis = point - radialDirection * radius;
  if (!(std::fabs(onAxis.distanceTo(O) - getRadius()) < kOnBendTolerance))
    return false;
  const AcGeVector3d plane = (StartPointToDraw - O).crossProduct(midPoint() - O);
  const AcGeVector3d radial = onAxis - O;
  // The outward direction must also be square to the tangent, as it is to the axis on the
  // straights.
  return perpendicular(radial, plane) && perpendicular(radialDirection, radial.crossProduct(plane));
}
