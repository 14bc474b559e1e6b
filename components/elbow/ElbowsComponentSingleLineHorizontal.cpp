// The single line seen from the side (the plane of direction and normal):
// the incoming leg as a band, the outgoing leg at its far end as a circle
// at a right angle, an ellipse at an acute one.
#include "components/elbow/ElbowsComponent.h"

#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GraphicsMarkers.h"

#include <cmath>

using velmora::EntityOutput;
using velmora::kPi;

namespace {

constexpr double kDegree = kPi / 180;

} // namespace

// Returns a turned copy and leaves v alone. The angle is in degrees here, while drawEllipse takes
// its limits in radians.
AcGeVector3d ElbowsComponent::turned(const AcGeVector3d &v, double degrees,
                                     const AcGeVector3d &axis) {
  AcGeVector3d result = v;
  result.rotateBy(degrees * kDegree, axis);
  return result;
}

void ElbowsComponent::drawCircle(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &centre,
                                 double radius, const AcGeVector3d &circleNormal) {
  out.note(marker);
  out.setFillType(kAcGiFillNever);
  out.circle(marker, centre, radius, circleNormal.normal());
}

// The normal is made a unit vector but majorAxis is not: its length is the long radius, so callers
// pass a direction times that radius. The short radius is ratio times it.
void ElbowsComponent::drawEllipse(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &centre,
                                  const AcGeVector3d &ellipseNormal, const AcGeVector3d &majorAxis,
                                  double ratio, double start, double end) {
  Create3DSolidFunction::createSemiEllipse(out, marker, centre, ellipseNormal.normal(), majorAxis,
                                           ratio, start, end, AcDbObjectId());
}

void ElbowsComponent::drawElbowsNonEndtypeInHorViewInSingleMode(EntityOutput &out, double width) {
  const AcGeVector3d D = direction, N = normal;
  // S stands square to the drawn plane and reverses with the sign of turnLeft; the arcs turn about
  // it, and the bands and dots take it as their normal.
  const AcGeVector3d S = D.crossProduct(N) * turnLeft;
  const double a = getAngle(), R = getRadius(), s = getStraightStartLen();
  const double h = getStartDiameter() / 2;
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0);
  // Distance of the angle from a half turn: 180 degrees gives 0, 90 gives 1.5708 and 45 gives
  // 2.356. The limit 1.571 below lies just above the value for a right angle, so 90 degrees still
  // gets the circle.
  const double x = std::fabs(a - kPi);
  auto band = [&](Adesk::Int64 marker, const AcGePoint3d &from, const AcGePoint3d &to) {
    out.note(marker);
    Create3DSolidFunction::createfillPoly(out, marker, from, to, S, width);
  };
  // The middle point on the D side makes the arc go the long way round: from 170 to 190 degrees it
  // covers 340 and leaves a gap of 20 around -D. The pair 170 and -170 gives the same arc.
  auto arc = [&](Adesk::Int64 marker, const AcGePoint3d &centre, double from, double to) {
    out.note(marker);
    out.arc(marker, centre + turned(D, from, S) * h, centre + D * h, centre + turned(D, to, S) * h);
  };

  if (x < velmora::kHalfTurnTolerance) {
    // A circle open toward the band entering it.
    const AcGePoint3d M = P0 + D * R;
    arc(1, M, 170, 190);
    if (!out.done())
      band(2, P0, M);
    if (!out.done())
      weldDot(out, P0, S);
    return;
  }
  constexpr double kAcuteFrom = 1.571;
  if (x < kAcuteFrom) {
    const AcGePoint3d K = P0 + D * (R + s);
    if (!viewSide) {
      weldDot(out, P0, S);
      drawCircle(out, 1, K, h, S);
      if (!out.done())
        band(2, P0, P0 + D * (R - h));
      return;
    }
    arc(1, K, 170, -170);
    if (!out.done())
      band(2, P0, K);
    if (!out.done())
      weldDot(out, P0, S);
    return;
  }
  // After the test above this stops only a value right at the limit or one that is not a number,
  // since a NaN fails both comparisons.
  if (!(x > kAcuteFrom))
    return;
  // An acute bend: the outgoing leg foreshortened to an ellipse.
  const double ratio = std::sin(a);
  // With a 45 degree bend, R 100, s 0 and h 30 the ratio is 0.707: the ellipse centre lies 70.7
  // along D, its short radius is 21.2, and the band drawn when viewSide is off ends at 49.5, on
  // the near edge.
  const AcGePoint3d E = P0 + D * (s + R * ratio);
  const AcGeVector3d major = N * h;
  if (!viewSide) {
    out.note(1);
    out.setFillType(kAcGiFillNever);
    drawEllipse(out, 1, E, S, major, ratio, 0, 2 * kPi);
    if (!out.done())
      band(2, P0, P0 + D * (R * ratio - h * ratio));
    return;
  }
  band(1, P0, E);
  if (out.done())
    return;
  out.note(2);
  drawEllipse(out, 2, E, S, major, ratio, -70 * kDegree, -110 * kDegree);
}

void ElbowsComponent::drawSpecialElbowsInHorViewInSingleMode(EntityOutput &out, double width) {
  const AcGeVector3d D = direction, N = normal;
  const AcGeVector3d S = D.crossProduct(N) * turnLeft;
  const double a = getAngle(), R = getRadius(), s = getStraightStartLen();
  const double dE = getEndDiameter();
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
  int connection = 0;
  AcGeVector3d V = getStartVector();
  AcGeVector3d T = S;
  // Zero at a right angle; the acute branch starts below -0.1 radian, that is under about 84.3
  // degrees.
  const double delta = a - kPi / 2;
  auto band = [&](Adesk::Int64 marker, const AcGePoint3d &from, const AcGePoint3d &to,
                  const AcGeVector3d &bandNormal) {
    out.note(marker);
    Create3DSolidFunction::createfillPoly(out, marker, from, to, bandNormal, width);
  };

  if (std::fabs(delta) < 0.001) {
    const AcGePoint3d K = P0 + D * (R + s);
    if (!viewSide) {
      drawCircle(out, 1, K, dE / 2, S);
    } else {
      out.note(1);
      out.arc(1, K + turned(D, 162, S) * (dE / 2), K + D * (dE / 2),
              K + turned(D, 198, S) * (dE / 2));
    }
    if (!out.done())
      band(2, P0, K, S);
  } else if (delta < -0.1) {
    // Anchored at the start, or with the plant drawn double at the end.
    const bool atEnd = elbowPlantInDoubleMode == 1;
    // The band runs along the anchored leg up to the foot of the other end's point on that leg's
    // axis. The ellipse stands for the other leg, so its diameter comes from the end opposite the
    // anchor.
    const AcGeVector3d out1 = getEndVector();
    const AcGePoint3d A = atEnd ? P1 : P0;
    const AcGePoint3d B =
        atEnd ? Create3DSolidFunction::projectPointToVector(StartPointToDraw, P1, -out1)
              : Create3DSolidFunction::projectPointToVector(getEndPoint(), P0, D);
    const double d = atEnd ? getStartDiameter() : dE;
    T = atEnd ? N.crossProduct(-out1) : getVside();
    if (atEnd) {
      connection = 1;
      V = out1;
    }
    // Codes 169 and 170 flatten the ellipse further: at 45 degrees cos(a) / 1.41 gives 0.50, where
    // sin(a) gives 0.71.
    const double ratio =
        (programCode == 169 || programCode == 170) ? std::cos(a) / 1.41 : std::sin(a);
    band(1, A, B, T);
    if (!out.done()) {
      out.note(2);
      if (!viewSide) {
        out.setFillType(kAcGiFillNever);
        drawEllipse(out, 2, B, T, N * (d / 2), ratio, 0, 2 * kPi);
      } else {
        drawEllipse(out, 2, B, T, -N * (d / 2), ratio, 110 * kDegree, 70 * kDegree);
      }
    }
  }
  if (out.done())
    return;
  // One symbol only, at the anchored end, set back from the connection point toward the bend as
  // the plan view does for these elbows.
  AcArray<double> block;
  getEndTypeDataAt(connection, block);
  const AcGePoint3d Q = getConnectionPoint(connection) - V * getActualLengthOfEndType(connection);
  drawEndTypeSingleMode(out, Q, V, T, block, width, velmora::kMarkerEndTypes, false, true);
}
