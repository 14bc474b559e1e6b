// The single line seen along the start of elbows with socket-weld,
// threaded, engaging or flanged ends: at a right angle the end circle, a
// band along the side and the end type's symbol; at smaller angles the
// circle, ellipses and leg line of the foreshortened outgoing leg.
#include "components/elbow/ElbowsComponent.h"

#include "data/EndTypeCodes.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GraphicsMarkers.h"

#include <cmath>

using velmora::EntityOutput;
using velmora::kPi;

namespace {

// Draws the view in one of three ways, chosen by program code and then by angle. The street codes
// get a circle and a band at whatever angle; the other codes get a circle, a band and an end
// symbol at a right angle, and an ellipse view built on outgoingFrame() below it. The lambdas at
// the top share P, S and D, so the first two ways start from the same point and run along the same
// side vector. Each piece after the first waits for done() to be false, and the markers of a
// branch are noted before its first piece.
constexpr Adesk::Int64 kCounted = 1;

} // namespace

void ElbowsComponent::drawOtherElbowsInVerViewInSingleMode(EntityOutput &out, double width) {
  const AcGeVector3d D = direction, N = normal;
  const AcGeVector3d S = (D.crossProduct(N) * turnLeft).normal();
  const double a = getAngle(), R = getRadius(), c = std::cos(a);
  const double d0 = getOutDia1OfEndType(0), d1 = getOutDia1OfEndType(1);
  const double sL = getStraightEndLen(), dS = getStartDiameter(), dE = getEndDiameter();
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
  const AcGePoint3d P =
      elbowPlantInDoubleMode == 1 ? Create3DSolidFunction::projectPointToVector(P0, P1, S) : P0;
  const AcGeVector3d along = D.normal();
  auto rot = [&](double degrees) { return turned(S, degrees, D); };
  auto band = [&](const AcGePoint3d &from, const AcGePoint3d &to) {
    Create3DSolidFunction::createfillPoly(out, kCounted, from, to, D, width);
  };
  // The circle about P open toward S by twice the angle.
  auto openCircle = [&](double radius, double halfGap) {
    // The middle point on the far side of P from S makes the arc go the long way round; a halfGap
    // of 20 draws 320 degrees and leaves 40 open.
    out.arc(1, P + rot(halfGap) * radius, P - S * radius, P + rot(-halfGap) * radius);
  };
  auto endSymbol = [&](const AcGePoint3d &at, const AcGeVector3d &axis) {
    AcArray<double> block;
    getEndTypeDataAt(1, block);
    drawEndTypeSingleMode(out, at, axis, D, block, width, velmora::kMarkerEndTypes, true, false);
  };

  const bool socketOrThreaded = velmora::isOneOf(programCode, {29, 31, 32, 43, 45, 46});
  const bool street = programCode == 30 || programCode == 44;
  const bool flanged = programCode == 126 || programCode == 127;
  const bool right = std::fabs(a - kPi / 2) < 0.001;

  // Tested before the angle, so these codes are drawn the same way for every turn.
  if (street) {
    const AcGePoint3d Q = P + S * (R + sL);
    if (viewSide) {
      // The band starts at the circle's edge and stops short of Q by the end type's length, while
      // the thin line runs the whole way. With d0 = 60, R = 100, sL = 50 and an end length of 20,
      // the band covers 30 to 130 of the line's 150.
      const AcGePoint3d A = P + S * (d0 / 2), B = Q - S * getEndTypeLength(1);
      out.note(1);
      out.note(2);
      out.setFillType(kAcGiFillNever);
      out.line(1, P, Q);
      if (!out.done())
        out.circle(2, P, d0 / 2, along);
      if (!out.done())
        band(A, B);
    } else {
      out.note(1);
      openCircle(d0 / 2, 20);
      if (!out.done())
        band(P, Q);
    }
    return;
  }

  if ((socketOrThreaded || flanged) && right) {
    AcArray<double> block;
    getEndTypeDataAt(1, block);
    // Threaded ends keep the full actual length, the other socketOrThreaded ends lose the pipe's
    // engagement, and flanged ones use the end type's length instead. With an actual length of 30,
    // sL = 10, R = 100 and an engagement of 12, the reach is 140 for a threaded end and 128 for
    // one that is engaged.
    double reach = getActualLengthOfEndType(1) + sL + R;
    if (flanged)
      reach = getEndTypeLength(1) + sL + R;
    else if (getEndTypeAt(1) != velmora::kEndThreaded)
      reach -= getPipeEngagementLength(block);
    const AcGePoint3d Q = P + S * reach, A = P + S * (d1 / 2);
    if (viewSide) {
      out.note(1);
      out.note(2);
      if (flanged)
        out.note(3);
      out.setFillType(kAcGiFillNever);
      // The line covers the stretch inside the d1 circle and the band only what lies beyond it, so
      // both must meet at A.
      if (flanged) {
        out.line(1, P, A);
        if (!out.done())
          out.circle(2, P, d1 / 2, along);
        if (!out.done())
          out.circle(3, P, dE / 2, along);
        if (!out.done())
          band(A, Q);
      } else {
        out.circle(1, P, d1 / 2, along);
        if (!out.done())
          out.line(2, A, P);
        if (!out.done())
          band(Q, A);
      }
    } else {
      out.note(1);
      if (flanged)
        openCircle(d1 / 2, 18);
      else
        openCircle(d0 / 2, 20);
      if (!out.done())
        band(P, Q);
    }
    // The symbol sits at Q, where the band ends, and its axis points back toward P for flanged
    // ends and away from P for the rest.
    if (!out.done())
      endSymbol(Q, flanged ? -S : S);
    return;
  }

  // The limits differ by kind: a turn of 1.50 radians is 0.07 below a right angle, so a
  // socketOrThreaded elbow is drawn here and a flanged one is not. An angle that is neither right
  // nor small leaves the view empty.
  const bool small = (socketOrThreaded && a - kPi / 2 < -0.01) || (flanged && a - kPi / 2 < -0.1);
  if (!small)
    return;
  const OutgoingFrame f = outgoingFrame();
  const double t = turnLeft;
  if (socketOrThreaded) {
    const double h = d0 / 2, e0 = getActualLengthOfEndType(0);
    const AcGePoint3d F = f.E - f.S * (e0 * c), G = f.E + f.S * (e0 * c);
    // From this side the ellipse is whole and the circle about the leg is a half arc; from the
    // other side the ellipse is the half and the circle is whole.
    if (viewSide) {
      out.note(1);
      out.note(2);
      out.note(velmora::kMarkerCentreLine);
      drawEllipse(out, 1, F, f.D, f.N * (t * h), c, 0, 2 * kPi);
      if (!out.done())
        out.arc(2, G + f.N * h, G + f.S * h, G - f.N * h);
    } else {
      out.note(2);
      out.note(velmora::kMarkerCentreLine);
      drawEllipse(out, kCounted, F, f.D, f.N * (t * h), c, 0, kPi);
      if (!out.done())
        out.circle(2, f.T, h, f.D.normal());
    }
    if (!out.done())
      out.line(velmora::kMarkerCentreLine, f.T, f.E);
    return;
  }

  // Flanged: the flange seen on edge, then the pipe's ellipse and circle.
  out.setFillType(kAcGiFillNever);
  const AcGePoint3d F = f.E - f.S * (getEndTypeLength(0) * c);
  // The number noted here has to match the one the closing arc or circle is drawn under, so both
  // read this value.
  const Adesk::Int64 pipeMarker = viewSide ? 9 : 4;
  out.note(2);
  out.note(pipeMarker);
  out.note(velmora::kMarkerCentreLine);
  drawEllipse(out, kCounted, F, f.D, f.N * (t * d0 / 2), c, 0, 2 * kPi);
  if (!out.done())
    out.circle(2, f.T, d0 / 2, f.D.normal());
  if (out.done())
    return;
  // Shares its centre F with the ellipse before it and differs in diameter, dS in place of d0;
  // only this one is cut to a half when viewSide is off.
  drawEllipse(out, kCounted, F, f.D, f.N * (t * dS / 2), c, 0, viewSide ? 2 * kPi : kPi);
  if (out.done())
    return;
  if (viewSide)
    out.arc(pipeMarker, f.T + f.N * (dS / 2), f.T + f.S * (dS / 2), f.T - f.N * (dS / 2));
  else
    out.circle(pipeMarker, f.T, dS / 2, f.D.normal());
  if (!out.done())
    out.line(velmora::kMarkerCentreLine, f.T, F);
}
