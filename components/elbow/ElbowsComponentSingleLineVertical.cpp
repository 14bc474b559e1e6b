// The single line seen along the start (the plane of the side vector and
// normal) of plain and other-end elbows: end circles joined by a band for
// wide bends, a circle and an ellipse joined by a line for small ones.
#include "components/elbow/ElbowsComponent.h"

#include "toolkit/DrawList.h"

#include "platform/db/entities/AcDbArc.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"

#include <cmath>

using velmora::EntityOutput;
using velmora::kPi;

namespace {

// The marker counter the bands and counted ellipses of these views take.
constexpr Adesk::Int64 kCounted = 1;

} // namespace

// Builds the axes for a view along the leg that leaves the bend. T is where the two tangents meet,
// R * tan(a / 2) beyond the start tangent point. E lies R * (1 - cos(a)) from T along the turned
// side vector, which is also the distance of the start tangent point from the outgoing leg's line.
// With R = 100 and a turn of 60 degrees, T is 57.7 ahead and E is 50 from T. At a half turn the
// tangent has no usable value, so callers rule that angle out first.
ElbowsComponent::OutgoingFrame ElbowsComponent::outgoingFrame() {
  OutgoingFrame f;
  const double a = getAngle(), R = getRadius();
  f.T = getStraightStartPoint() + direction * (R * std::tan(a / 2));
  AcGeVector3d V = getVside();
  V.rotateBy(a, normal);
  f.S = -V;
  f.N = -normal;
  f.D = f.N.crossProduct(f.S);
  f.E = f.T - f.S * (R * (1 - std::cos(a)));
  return f;
}

// Splits on x, how far the turn is from a half turn; the first two branches return for themselves.
// done() is asked between pieces, and nothing more is put out once it answers true, so an added
// piece needs the same test before it.
void ElbowsComponent::drawNonEndtypeElbowsInVerViewInSingleMode(EntityOutput &out, double width) {
  const AcGeVector3d D = direction, N = normal;
  const AcGeVector3d S = (D.crossProduct(N).normal() * turnLeft).normal();
  const double a = getAngle(), R = getRadius();
  const double h = getStartDiameter() / 2;
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
  const double x = std::fabs(a - kPi);
  auto rot = [&](double degrees) { return turned(S, degrees, D); };
  auto band = [&](const AcGePoint3d &from, const AcGePoint3d &to) {
    Create3DSolidFunction::createfillPoly(out, kCounted, from, to, D, width);
  };

  // After a half turn the far end lies one bend diameter to the side: R = 100 puts K 200 from P0.
  if (x < velmora::kHalfTurnTolerance) {
    const AcGePoint3d K = P0 + S * (2 * R);
    out.note(1);
    out.note(2);
    if (!viewSide) {
      // The two end circles open toward each other.
      out.arc(1, P0 + rot(20) * h, P0 - S * h, P0 + rot(340) * h);
      // Runs from 160 degrees through 0 to 200, which leaves 40 degrees open toward P0; the first
      // arc leaves 340 to 20 open toward K.
      if (!out.done())
        out.arc(2, K + rot(160) * h, K + S * h, K + rot(200) * h);
    } else {
      out.setFillType(kAcGiFillNever);
      out.circle(1, P0, h, D.normal());
      if (!out.done())
        out.circle(2, K, h, D.normal());
    }
    if (!out.done())
      band(P0, K);
    return;
  }
  constexpr double kSmallFrom = 1.58;
  // For turns up to a half, x below 1.58 means more than about 89.5 degrees, so a right angle (x =
  // 1.5708) still gets the band.
  if (x < kSmallFrom) {
    const bool startsAtEnd = programCode == 144 || programCode == 145;
    const AcGePoint3d B = startsAtEnd ? P1 : P0;
    const double L = startsAtEnd ? getStraightStartLen() : getStraightEndLen();
    const AcGePoint3d Q = B + S * (R + L);
    if (viewSide) {
      out.note(1);
      out.note(2);
      out.setFillType(kAcGiFillNever);
      out.circle(1, B, h, D.normal());
    } else {
      out.note(1);
      out.note(1);
      // Ten degrees either side of S stay open for the band: with h = 50 the arc's ends lie 49.2
      // along S and 8.7 to each side along N.
      const double sine = h * std::sin(kPi / 18), cosine = h * std::cos(kPi / 18);
      out.arc(1, B + S * cosine + N * sine, B - S * h, B + S * cosine - N * sine);
    }
    if (!out.done())
      band(B, Q);
    if (out.done())
      return;
    if (startsAtEnd) {
      AcArray<double> block;
      getEndTypeDataAt(1, block);
      drawEndTypeSingleMode(out, Q, -S, D, block, width, velmora::kMarkerEndTypes, false, true);
    } else {
      weldDot(out, Q, D);
    }
    return;
  }
  // Written as a negation so that a NaN angle, which fails every comparison, stops here along with
  // x equal to 1.58.
  if (!(x > kSmallFrom))
    return;

  const OutgoingFrame f = outgoingFrame();
  const double c = std::cos(a);
  if (!velmora::isOneOf(programCode, {146, 169, 170})) {
    if (!viewSide) {
      out.note(3);
      out.note(4);
      drawEllipse(out, 3, f.E, f.D, f.N * h, c, kPi, 2 * kPi);
      if (out.done())
        return;
      out.setFillType(kAcGiFillNever);
      out.circle(4, f.T, h, f.D.normal());
      out.setFillType(kAcGiFillAlways);
    } else {
      out.note(3);
      out.note(4);
      out.note(5);
      // Exploded, the two half ellipses come before the arc.
      velmora::deliver(
          out,
          {velmora::arc(3, f.T - f.N * h, f.T + f.S * h, f.T + f.N * h),
           [&](EntityOutput &o) { drawEllipse(o, 4, f.E, f.D, f.N * h, c, 0, kPi); },
           [&](EntityOutput &o) { drawEllipse(o, 5, f.E, f.D, f.N * h, c, kPi, 2 * kPi); }},
          {1, 2, 0});
    }
    if (out.done())
      return;
    out.note(velmora::kMarkerCentreLine);
    out.line(velmora::kMarkerCentreLine, f.T, f.E);
    return;
  }

  // Other-end elbows: the end type's ellipse, anchored at the start or,
  // with the plant drawn double, at the end.
  const double ratio = programCode == 146 ? c : c / 1.41;
  const bool atStart = elbowPlantInDoubleMode == 0;
  AcGeVector3d S2 = -S, N2 = N, D2 = D;
  AcGePoint3d B = getEndPoint();
  // Rebuilds the same S, N and D that outgoingFrame() gives, so a change to the axes there has to
  // be made here too. Otherwise the start's own axes and the end point stay in force.
  if (atStart) {
    AcGeVector3d V = getVside();
    V.rotateBy(a, N);
    S2 = -V;
    N2 = -N;
    D2 = N2.crossProduct(S2);
    B = StartPointToDraw;
  }
  const AcGePoint3d X = Create3DSolidFunction::projectPointToVector(B, f.T, S2.normal());
  // The ellipse and the circle swap roles: one is drawn whole and the other as a half. A mode
  // other than 0 or 1 gives the whole ellipse from both sides.
  const bool halfEllipse = (!viewSide && atStart) || (viewSide && elbowPlantInDoubleMode == 1);
  out.note(2);
  out.note(velmora::kMarkerCentreLine);
  if (!halfEllipse) {
    drawEllipse(out, kCounted, X, D2, N2 * h, ratio, 0, 2 * kPi);
    if (!out.done())
      out.arc(2, f.T + N2 * h, f.T + S2 * h, f.T - N2 * h);
  } else {
    // A negative turnLeft reverses the major axis, which moves the range from 0 to pi onto the
    // opposite half of the ellipse.
    drawEllipse(out, kCounted, X, D2, N2 * (turnLeft * h), ratio, 0, kPi);
    if (!out.done())
      out.circle(2, f.T, h, D2.normal());
  }
  if (!out.done())
    out.line(velmora::kMarkerCentreLine, f.T, X);
}
