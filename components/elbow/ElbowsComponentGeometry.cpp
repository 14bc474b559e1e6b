// The points, diameters and lengths of the bend. Nothing is cached: every
// answer is read from the placement and GeoData at the call.
#include "components/elbow/ElbowsComponent.h"

#include "data/BendShape.h"
#include "data/ProgramCodeSets.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>

namespace {

constexpr double kEps = velmora::kCalcEpsilon;
// A profile of 0.99 x the radius keeps a bend tighter than the pipe
// buildable.
constexpr double kTightBendDiameter = 1.98;

// Uses kHalfTurnTolerance rather than kEps. The corner and length methods rely on it to leave the
// tan(angle / 2) formula before it grows without bound near a half turn.
bool isHalfTurn(double angle) {
  return std::fabs(angle - velmora::kPi) < velmora::kHalfTurnTolerance;
}

} // namespace

// A mitred bend shares the program code but answers false here, so the lengths below measure it to
// its corner like an elbow, not along its arc.
bool ElbowsComponent::isBend() const {
  return programCode == velmora::codes::kBendCode &&
         subProgramCode != velmora::codes::kMitredSubCode;
}

// Gathers the conditions the point methods divide or normalise by. The point methods do not call
// it themselves, so a caller has to ask first.
bool ElbowsComponent::hasValidBend() const {
  auto finite = [](double v) { return std::isfinite(v); };
  const double a = getAngle(), r = getRadius();
  const double d0 = getStartDiameter(), d1 = getEndDiameter();
  // Written as a negated range so that a NaN angle, for which every comparison is false, is
  // rejected too.
  if (!(a > kEps && a < 2 * velmora::kPi) || !(finite(r) && r > 0.0))
    return false;
  // The diameters are the clamped ones. With radius 40 and a pipe of 100, a code that clamps gives
  // 79.2, whose half of 39.6 passes, while a code that does not clamp gives 50 and is rejected.
  if (!(finite(d0) && d0 > 0.0 && finite(d1) && d1 > 0.0) || r < d0 / 2 || r < d1 / 2)
    return false;
  if (velmora::codes::isReducingElbow(programCode) && !(d1 <= getMainSizeOD()))
    return false;
  if (!finite(getStraightStartLen()) || !finite(getStraightEndLen()))
    return false;
  const AcGePoint3d &p = StartPointToDraw;
  if (!finite(p.x) || !finite(p.y) || !finite(p.z))
    return false;
  // The length is zero when direction and normal are parallel or either is null. There is then no
  // plane to turn in, and sideVector would have nothing to normalise.
  const AcGeVector3d plane = direction.crossProduct(normal);
  if (!finite(plane.length()) || !(plane.length() > kEps))
    return false;
  if (subProgramCode == velmora::codes::kMitredSubCode &&
      (getSegment() < 1 || getSegment() > kMostMitreSegments))
    return false;
  return true;
}

// The unit vector from the start of the arc toward the bend centre, square to the incoming
// direction. Direction (1,0,0) with normal (0,0,1) gives (0,-1,0) for turnLeft 1 and (0,1,0) for
// -1.
AcGeVector3d ElbowsComponent::sideVector() const {
  return (direction.crossProduct(normal).normal() * turnLeft).normal();
}

// Turns a stored straight length into the one to build with. Which end type length comes off, and
// whether the result is floored at zero, depends on whether end types count within the component's
// length.
double ElbowsComponent::straightLength(int connection, double stored) const {
  if (!includeEndtype && !IsForceEndTypeLengthWithinComponentLength(connection)) {
    const bool deducts = velmora::codes::isOtherEndTypeElbow(programCode) ||
                         (programCode == velmora::codes::kBendCode &&
                          subProgramCode == velmora::codes::kMitredSubCode);
    return deducts ? stored - getEndTypeLength(connection) : stored;
  }
  // A stored length of practically nothing goes back unchanged, with no end type taken from it.
  if (stored <= kEps)
    return stored;
  // A stored 50 with an end type of 30 leaves 20; with an end type of 60 the remainder of -10
  // becomes 0, so the straight cannot run backwards.
  const double rest = stored - getActualLengthOfEndType(connection);
  return rest < kEps ? 0.0 : rest;
}

double ElbowsComponent::getStraightStartLen() const {
  return straightLength(0, getStraightStartLenValue());
}

double ElbowsComponent::getStraightEndLen() const {
  return straightLength(1, getStraightEndLenValue());
}

// The cast is there because the point queries are not const. The answer is true whatever the
// shape, so it does not vouch for the bend; hasValidBend does that.
bool ElbowsComponent::getBendShape(velmora::BendShape &bend) const {
  auto &self = const_cast<ElbowsComponent &>(*this);
  bend.start = self.getStraightStartPoint();
  bend.end = self.getStraightEndPoint();
  bend.middle = self.midPoint();
  bend.centre = self.centerPoint();
  bend.corner = self.cornerPoint();
  bend.radius = getRadius();
  return true;
}

bool ElbowsComponent::getRoutedElbow(velmora::RoutedElbow &elbow) const {
  getBendShape(elbow.bend);
  elbow.angle = getAngle();
  elbow.diameter = getStartDiameter();
  elbow.firstPipeLength = getFirstPipeLength();
  elbow.secondPipeLength = getSecondPipeLength();
  return true;
}

// In the local frame the run starts at the origin along X, so the placement is not read. Nearly
// all other points are built from this one.
AcGePoint3d ElbowsComponent::getStraightStartPoint() {
  if (localFrame)
    return AcGePoint3d(getStraightStartLen(), 0, 0);
  return getEndTypeConnectionPoint(0) + direction * getStraightStartLen();
}

AcGePoint3d ElbowsComponent::centerPoint() {
  if (localFrame)
    return getStraightStartPoint() + AcGeVector3d(0, 1, 0) * getRadius() * turnLeft;
  return getStraightStartPoint() + sideVector() * getRadius();
}

// The point reached after turning by the given angle from the start of the arc. With start
// (0,0,0), direction X, side Y and radius 100, the centre is (0,100,0), and 90 degrees gives
// (100,100,0).
AcGePoint3d ElbowsComponent::pointOnArc(double angle) {
  const AcGePoint3d start = getStraightStartPoint();
  const AcGePoint3d centre = start + sideVector() * getRadius();
  AcGeVector3d radial = (start - centre).normal();
  // Radial cross direction fixes the sense of rotation: a small positive angle moves the point
  // forward along the direction, whichever side the bend turns to.
  const AcGeVector3d axis = radial.crossProduct(direction).normal();
  radial.rotateBy(angle, axis);
  radial.normalize();
  return centre + radial * getRadius();
}

// Without an angle there is no arc to follow, so the end is the start moved along the direction by
// the start straight.
AcGePoint3d ElbowsComponent::getStraightEndPoint() {
  if (getAngle() < kEps)
    return StartPointToDraw + direction * getStraightStartLen();
  return pointOnArc(getAngle());
}

AcGePoint3d ElbowsComponent::midPoint() {
  if (localFrame) {
    const AcGePoint3d centre = centerPoint();
    AcGeVector3d radial = getStraightStartPoint() - centre;
    // The local centre lies on +Y or -Y according to turnLeft, so the rotation about Z takes the
    // same sign to keep the arc running forward. The radial is not normalised and so keeps the
    // radius as its length.
    radial.rotateBy(turnLeft * getAngle() / 2, AcGeVector3d(0, 0, 1));
    return centre + radial;
  }
  if (getAngle() < kEps)
    return StartPointToDraw;
  return pointOnArc(getAngle() / 2.0);
}

AcGePoint3d ElbowsComponent::getEndPoint() {
  const double angle = getAngle();
  if (localFrame) {
    const AcGePoint3d centre = centerPoint();
    AcGeVector3d radial = getStraightStartPoint() - centre;
    radial.rotateBy(turnLeft * angle, AcGeVector3d(0, 0, 1));
    return centre + radial;
  }
  if (angle <= kEps)
    return StartPointToDraw + direction * (getStraightStartLen() + getStraightEndLen());
  // From the end of the arc the outgoing leg adds the end type of connection 1 and the end
  // straight, both along the end vector.
  return getStraightEndPoint() + getEndVector() * (getEndTypeLength(1) + getStraightEndLen());
}

// The unit tangent at the end of the arc, pointing out of the elbow. It is found from the two
// radials, so it follows the side of the turn without reading turnLeft here.
AcGeVector3d ElbowsComponent::getEndVector() {
  const double angle = getAngle();
  if (angle <= kEps)
    return direction;
  // At a half turn the radials are opposite and their cross product vanishes, so the answer is
  // given directly.
  if (std::fabs(angle - velmora::kPi) < kEps)
    return -direction;
  const AcGePoint3d centre = centerPoint();
  const AcGeVector3d u = getStraightStartPoint() - centre;
  const AcGeVector3d v = getStraightEndPoint() - centre;
  // Past a half turn u cross v flips its sign. Swapping the operands keeps the axis on the same
  // side, so the tangent still points forward.
  const AcGeVector3d m = angle > velmora::kPi ? v.crossProduct(u) : u.crossProduct(v);
  return m.normal().crossProduct(v).normal();
}

// Where the two legs' centre lines meet. With radius 100 the tangent is 100 at 90 degrees and
// about 41.4 at 45. At a half turn the legs are parallel and never meet, so a point one radius
// ahead of the centre stands in.
AcGePoint3d ElbowsComponent::cornerPoint() {
  const double angle = getAngle();
  if (angle < kEps)
    return StartPointToDraw;
  if (isHalfTurn(angle))
    return centerPoint() + direction * getRadius();
  return getStraightStartPoint() + direction * getRadius() * std::tan(angle / 2.0);
}

// Past a right angle the tangent outgrows the radius, for instance 173 against 100 at 120 degrees.
// The point is therefore held one radius ahead of the arc's start, level with its furthest reach.
AcGePoint3d ElbowsComponent::cornerProjectPointAtStart() {
  const double angle = getAngle();
  if (angle <= velmora::kPi / 2)
    return cornerPoint();
  if (isHalfTurn(angle))
    return centerPoint() + direction * getRadius();
  return getStraightStartPoint() + direction * getRadius();
}

// The counterpart seen from the outgoing leg: past a right angle it steps back one radius from the
// arc's end, against the end vector.
AcGePoint3d ElbowsComponent::cornerProjectPointAtEnd() {
  const double angle = getAngle();
  if (angle <= velmora::kPi / 2)
    return cornerPoint();
  if (isHalfTurn(angle))
    return centerPoint() + direction * getRadius();
  return getStraightEndPoint() - getEndVector() * getRadius();
}

// Codes that clamp get a thinner pipe when the radius is under half the diameter: radius 40 with a
// pipe of 100 gives 79.2.
double ElbowsComponent::getStartDiameter() const {
  const double d = getMainSizeOD();
  const double r = getRadius();
  return velmora::codes::clampsElbowStart(programCode) && r < d / 2 ? kTightBendDiameter * r : d;
}

double ElbowsComponent::getEndDiameter() const {
  // A reducing elbow answers its reduced size before the clamp is considered.
  if (velmora::codes::isReducingElbow(programCode))
    return getReduceSizeOD();
  const double d = getMainSizeOD();
  const double r = getRadius();
  return velmora::codes::clampsElbowEnd(programCode) && r < d / 2 ? kTightBendDiameter * r : d;
}

namespace {

// The length from the start to the corner: the straight, then the tangent
// of the bend; a half turn measures its radius, no bend the whole run.
double turnLength(ElbowsComponent &elbow) {
  const double angle = elbow.getAngle();
  if (angle < kEps)
    return elbow.getStartPointToDraw().distanceTo(elbow.getEndPoint());
  if (isHalfTurn(angle))
    return elbow.getRadius();
  // A straight of 20 and a radius of 100 at 90 degrees give 120.
  return elbow.getStraightStartLen() + elbow.getRadius() * std::tan(angle / 2);
}

} // namespace

double ElbowsComponent::getMainLen() const {
  auto &self = const_cast<ElbowsComponent &>(*this);
  // The length along the centre line, with the start straight counted for both sides: straight 50,
  // radius 100 and 90 degrees give 100 + 157.08 = 257.08.
  if (isBend())
    return 2 * getStraightStartLen() + getAngle() * getRadius();
  return turnLength(self);
}

// Measures to the corner even for a smooth bend, where getMainLen would follow the arc.
double ElbowsComponent::getTurnLen() const {
  if (programCode == velmora::codes::kBendCode)
    return turnLength(const_cast<ElbowsComponent &>(*this));
  return getMainLen();
}

double ElbowsComponent::getActualTurnLen() const {
  auto &self = const_cast<ElbowsComponent &>(*this);
  if (isBend())
    return turnLength(self);
  // Measured from the connection point itself, not summed from the straight and the tangent as
  // turnLength does.
  return self.getConnectionPoint(0).distanceTo(self.cornerPoint());
}

// The outgoing side's length from corner to end. It needs no case for a zero angle, since the
// tangent is then 0 and the straight alone remains.
double ElbowsComponent::getLeftLen() const {
  const double angle = getAngle();
  if (isHalfTurn(angle))
    return getRadius();
  return getStraightEndLen() + getRadius() * std::tan(angle / 2);
}

double ElbowsComponent::getTotalLen() const { return getEndTypeLength(0) + getMainLen(); }

double ElbowsComponent::getStraightLengthOfRunAt(int connection) const {
  if (connection == 0)
    return getStraightStartLen();
  if (connection == 1)
    return getStraightEndLen();
  return 0.0;
}

bool ElbowsComponent::getStraightConnectionAt(const AcGePoint3d &point, int &connection) const {
  // The straights' points come through the point queries, which leave the
  // elbow as it is.
  auto &self = const_cast<ElbowsComponent &>(*this);
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  // The start is tried first, so it wins if both points coincide. When neither matches, connection
  // keeps the caller's value.
  if (self.getStraightStartPoint().isEqualTo(point, tol)) {
    connection = 0;
    return true;
  }
  if (self.getStraightEndPoint().isEqualTo(point, tol)) {
    connection = 1;
    return true;
  }
  return false;
}
