// The pipe's lengths, the arc of a bent tube, its ends, the straight-line
// queries, the point tests and the extended-data points.
#include "components/inline/PipeComponent.h"

#include "data/BendShape.h"
#include "data/ProgramCodeSets.h"
#include "platform/db/entities/AcDbCurve.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

namespace {

using velmora::kCalcEpsilon;
using velmora::kHalfTurnTolerance;
using velmora::kPi;

// The tangent of half the angle grows without bound near a half turn, so callers test this first
// and use the radius instead.
bool isHalfTurn(double angle) { return std::fabs(angle - kPi) < kHalfTurnTolerance; }

// The vector turned by the angle about the axis.
AcGeVector3d turned(AcGeVector3d v, double angle, const AcGeVector3d &axis) {
  // rotateBy() changes the vector in place, so it is taken by value to leave the caller's alone.
  return v.rotateBy(angle, axis);
}

// The unit tangent of the curve at a parameter; zero when it has none.
AcGeVector3d tangentAt(const AcDbCurve *curve, bool atEnd) {
  double param = 0.0;
  const Acad::ErrorStatus found = atEnd ? curve->getEndParam(param) : curve->getStartParam(param);
  AcGeVector3d derivative(0, 0, 0);
  // The derivative is asked for only once the parameter is known; if either call fails the zero
  // vector is returned, which callers must be ready for.
  if (found != Acad::eOk || curve->getFirstDeriv(param, derivative) != Acad::eOk)
    return AcGeVector3d(0, 0, 0);
  return derivative.normalize();
}

} // namespace

// ---- lengths ------------------------------------------------------------------

double PipeComponent::getMainLen() const {
  // The arc length is the radius times the angle in radians: radius 100 through a quarter turn
  // gives about 157.1.
  if (isBentTube())
    return getTubingElbowRadius() * getTubingElbowAngle();
  return getPipeLength();
}

// Distance from an end of the bend to the corner where the end tangents meet. Radius 100 gives 100
// at a quarter turn and about 57.7 at 60 degrees.
double PipeComponent::getTurnLen() const {
  if (!isBentTube())
    return 0.0;
  const double radius = getTubingElbowRadius();
  const double angle = getTubingElbowAngle();
  return isHalfTurn(angle) ? radius : radius * std::tan(angle / 2.0);
}

// ---- the bent tube ----------------------------------------------------------------

AcGePoint3d PipeComponent::centerPointTubingElbow() const {
  // direction × normal lies in the bend's plane, square to the start; turnLeft, 1 or -1, picks the
  // side. Starting at the origin along +x with normal +z, radius 100 and turnLeft 1, the centre is
  // (0,-100,0).
  const AcGeVector3d towardCentre =
      (direction.crossProduct(normal).normalize() * static_cast<double>(turnLeft)).normalize();
  return StartPointToDraw + towardCentre * getTubingElbowRadius();
}

// Turns the start about the centre by half the angle. The minus sign goes with the side chosen for
// the centre, so the point moves forward along direction: in a quarter turn from the origin along
// +x, with normal +z, radius 100 and turnLeft 1, it is about (70.7,-29.3,0).
AcGePoint3d PipeComponent::midPointTubingElbow() const {
  const AcGePoint3d centre = centerPointTubingElbow();
  return centre +
         turned(StartPointToDraw - centre, -0.5 * getTubingElbowAngle() * turnLeft, normal);
}

AcGePoint3d PipeComponent::cornerPointTubingElbow() {
  const double radius = getTubingElbowRadius();
  const double angle = getTubingElbowAngle();
  // Without an angle there is no bend, and the corner falls on the start.
  if (angle < kCalcEpsilon)
    return StartPointToDraw;
  // At a half turn the end tangents are parallel and never meet, so the point straight ahead of
  // the centre stands in for the corner.
  if (isHalfTurn(angle))
    return centerPointTubingElbow() + direction * radius;
  return getConnectionPoint(0) + direction * (radius * std::tan(angle / 2.0));
}

// Returns false and leaves bend untouched unless the pipe is a bent tube.
bool PipeComponent::getBendShape(velmora::BendShape &bend) const {
  if (!isBentTube())
    return false;
  // getEndPoint() and cornerPointTubingElbow() are not declared const, though they are called here
  // just to read.
  auto &self = const_cast<PipeComponent &>(*this);
  bend.start = getStartPointToDraw();
  bend.end = self.getEndPoint();
  bend.middle = midPointTubingElbow();
  bend.centre = centerPointTubingElbow();
  bend.corner = self.cornerPointTubingElbow();
  bend.radius = getTubingElbowRadius();
  return true;
}

// Differs from cornerPointTubingElbow() at a half turn: it measures from the start, not the
// centre. For a start at the origin along +x, normal +z, radius 100 and turnLeft 1, this gives
// (100,0,0) and the other (100,-100,0).
AcGePoint3d PipeComponent::tubingCornerPoint() const {
  const double radius = getTubingElbowRadius();
  const double angle = getTubingElbowAngle();
  if (isHalfTurn(angle))
    return StartPointToDraw + direction * radius;
  return StartPointToDraw + direction * (radius * std::tan(angle / 2.0));
}

// ---- ends -------------------------------------------------------------------------

AcGePoint3d PipeComponent::getEndPoint() {
  // The end is not stored but worked out on each call, so changes to the start, direction, length
  // or curve show at once. Where no end can be found the origin is returned, which a caller cannot
  // tell from a real end there.
  switch (programCode) {
  case 1:
  case 26:
  case 125:
    return StartPointToDraw + direction * getMainLen();
  case 201:
  case 202: {
    AcGePoint3d end = AcGePoint3d::kOrigin;
    if (centerLine == nullptr || centerLine->getEndPoint(end) != Acad::eOk)
      return AcGePoint3d::kOrigin;
    return end;
  }
  case 208:
    if (tubingType == kStraightTube)
      return StartPointToDraw + direction * getMainLen();
    if (tubingType == kBentTube) {
      const AcGePoint3d centre = centerPointTubingElbow();
      // The same turn as for the middle, by the full angle: a quarter turn of radius 100 from the
      // origin along +x, with normal +z and turnLeft 1, ends at (100,-100,0).
      return centre +
             turned(StartPointToDraw - centre, -(getTubingElbowAngle() * turnLeft), normal);
    }
    return AcGePoint3d::kOrigin;
  default:
    // A pipe filed under a flanged fitting's code is still drawn and built
    // straight: its end must lie where its body ends, not at the origin.
    if (velmora::codes::isPlainPipeVariant(programCode))
      return StartPointToDraw + direction * getMainLen();
    return AcGePoint3d::kOrigin;
  }
}

AcGeVector3d PipeComponent::getEndVector() {
  switch (programCode) {
  case 201:
  case 202:
    return centerLine == nullptr ? AcGeVector3d(0, 0, 0) : tangentAt(centerLine, true);
  case 208:
    if (tubingType == kStraightTube)
      return direction;
    if (tubingType == kBentTube) {
      // The tangent is square to the radius at the end, and turnLeft makes it point onward. With
      // the end at (100,0,0) from the centre, normal +z and turnLeft 1, it is (0,-1,0).
      const AcGeVector3d fromCentre = getEndPoint() - centerPointTubingElbow();
      return fromCentre.crossProduct(normal).normalize() * static_cast<double>(turnLeft);
    }
    return AcGeVector3d(0, 0, 0);
  default:
    return direction;
  }
}

// ---- the straight segment ------------------------------------------------------------

void PipeComponent::setEndPoint(const AcGePoint3d &point) {
  // Changes the length alone and keeps the direction. From the origin along +x, the point (3,4,0)
  // gives length 5 and so an end at (5,0,0).
  setPipeLength(point.distanceTo(StartPointToDraw));
}

bool PipeComponent::isContainsPoint(const AcGePoint3d &point) {
  const AcGePoint3d end = getEndPoint();
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  // The ends themselves do not count as contained.
  if (point.isEqualTo(end, tol) || point.isEqualTo(StartPointToDraw, tol))
    return false;
  const double span = end.distanceTo(StartPointToDraw);
  // The distances to both ends add up to the span only for a point on the segment. With a span of
  // 10, a point 1 beside the middle gives about 10.2.
  return std::fabs(span - (point.distanceTo(StartPointToDraw) + point.distanceTo(end))) <
         kCalcEpsilon;
}

bool PipeComponent::getClosestPointTo(const AcGePoint3d &point, AcGePoint3d &result) {
  if (programCode == 201)
    return true;
  // Points off the segment are refused, not projected onto it, and result then keeps the caller's
  // value.
  if (!isContainsPoint(point))
    return false;
  result = StartPointToDraw + direction * point.distanceTo(StartPointToDraw);
  return true;
}

// ---- point tests -------------------------------------------------------------------------

bool PipeComponent::isPointOnCenterLine(const AcGePoint3d &point, const AcGeVector3d &viewDirection,
                                        const int &mode) {
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  if (programCode == 202)
    return false;
  if (programCode == 201) {
    AcArray<AcGePoint3d> vertices;
    if (!getAllVertexsOfMiterPipe(vertices) || vertices.length() < 2)
      return false;
    for (int i = 0; i + 1 < vertices.length(); ++i) {
      const AcGePoint3d &a = vertices[i];
      const AcGePoint3d &b = vertices[i + 1];
      if (!isPointOnLine(point, a, b))
        continue;
      // The first segment that holds the point decides, even at a vertex shared with the next.
      // Mode 0 also wants the segment square to the view; modes 1 and 2 do not.
      if (mode == 0)
        return viewDirection.isPerpendicularTo((b - a).normalize(), tol);
      return mode == 1 || mode == 2;
    }
    return false;
  }
  if (isBentTube()) {
    const AcGePoint3d centre = centerPointTubingElbow();
    // The axis of the bend's plane is taken from the middle, not the end: at a half turn the start
    // and end lie opposite each other and their cross product would be zero.
    const AcGeVector3d plane =
        (StartPointToDraw - centre).crossProduct(midPointTubingElbow() - centre);
    return std::fabs(point.distanceTo(centre) - getTubingElbowRadius()) < 0.01 &&
           (point - centre).isPerpendicularTo(plane, tol);
  }
  const AcGePoint3d end = getEndPoint();
  switch (mode) {
  case 0:
    return isPointOnLine(point, StartPointToDraw, end) &&
           viewDirection.isPerpendicularTo(direction, tol);
  case 1:
  case 2:
    return isPointOnLine(point, StartPointToDraw, end);
  default:
    return false;
  }
}

bool PipeComponent::isPointOnSurface(const AcGePoint3d &point, const AcGeVector3d &viewDirection) {
  if (programCode == 202 || isBentTube())
    return false;
  const double radius = getActualSizeAtPost(1) / 2.0;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  // The point must lie one radius from the axis, its foot must fall on the segment, and the view
  // must be square to the axis.
  auto onSegmentSurface = [&](const AcGePoint3d &a, const AcGePoint3d &b) {
    const AcGeVector3d along = (b - a).normalize();
    const AcGePoint3d foot = Create3DSolidFunction::projectPointToVector(point, a, along);
    return std::fabs(foot.distanceTo(point) - radius) < velmora::kCompEpsilon &&
           viewDirection.isPerpendicularTo(along, tol) && isPointOnLine(foot, a, b);
  };
  if (programCode == 201) {
    AcArray<AcGePoint3d> vertices;
    getAllVertexsOfMiterPipe(vertices);
    // Fewer than two vertices leave the loop idle, so the answer is false.
    for (int i = 0; i + 1 < vertices.length(); ++i)
      if (onSegmentSurface(vertices[i], vertices[i + 1]))
        return true;
    return false;
  }
  const AcGePoint3d end = getEndPoint();
  return onSegmentSurface(end - direction * getMainLen(), end);
}

// ---- extended-data points -------------------------------------------------------------------

void PipeComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                                AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) {
  // The slots depend on the kind of pipe, and those without a point of their own are filled with
  // the origin, or with the start in the last branch.
  const AcGePoint3d origin = AcGePoint3d::kOrigin;
  const AcGePoint3d start = StartPointToDraw;
  if (isBentTube()) {
    p1 = tubingCornerPoint();
    p2 = start;
    p3 = getEndPoint();
    p4 = p5 = p6 = origin;
  } else if (programCode == 208) {
    p1 = start;
    p2 = getEndPoint();
    p3 = p4 = p6 = origin;
    p5 = start + direction * (getMainLen() * 0.5);
  } else if (programCode == 201 || programCode == 202) {
    // For pipe along a centre line the first slot holds the end and the second the start, the
    // reverse of straight pipe.
    p1 = getEndPoint();
    p2 = start;
    p3 = p4 = p6 = origin;
    p5 = start;
  } else {
    p1 = p3 = p4 = p6 = start;
    p2 = getEndPoint();
    p5 = start + direction * (getMainLen() * 0.5);
  }
}

void PipeComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                               const AcGePoint3d &, const AcGePoint3d &,
                                               const AcGePoint3d &, const AcGePoint3d &) {
  // Just the first two points count; their distance becomes the length, so (0,0,0) and (3,4,0)
  // give 5.
  placeFromXdataPoints(p1, p2);
  setPipeLength(p1.distanceTo(p2));
}

double PipeComponent::getStraightLengthOfRunAt(int) const {
  // The adjustments at both connections are added with their signs: 100 with 2 and -3 gives 99.
  return getMainLen() + getAdjustConnectionPointAt(0) + getAdjustConnectionPointAt(1);
}

bool PipeComponent::isFixedLength() const {
  const double minimum = getGeoDataValueAt(2);
  const double maximum = getGeoDataValueAt(3);
  const double length = getPipeLength();
  // A length that sits on its lower or upper limit counts as fixed. A limit of zero or less is
  // ignored, so a short pipe does not match an empty entry.
  if (std::fabs(length - minimum) < 1e-5 && minimum > 0.0)
    return true;
  if (std::fabs(length - maximum) < 1e-5 && maximum > 0.0)
    return true;
  // A pipe shorter than 0.1 counts as fixed whatever its limits.
  return length < 0.1;
}
