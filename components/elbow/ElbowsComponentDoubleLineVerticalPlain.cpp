// The double-line vertical view of a plain elbow, looking along its
// direction: at a right angle the incoming leg end-on and the outgoing leg
// as the outline of its sides and far end; past it both ends end-on, joined
// by the walls, as for a return bend; short of it the corner end-on and the
// outgoing leg foreshortened to an ellipse.
#include "components/elbow/ElbowsComponent.h"
#include "toolkit/DrawList.h"

#include "toolkit/EntityOutput.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>

using velmora::arc;
using velmora::chain;
using velmora::circle;
using velmora::CircleQuirks;
using velmora::deliver;
using velmora::deliverCentreLine;
using velmora::ellipse;
using velmora::EntityOutput;
using velmora::noteAll;

void ElbowsComponent::drawNonEndtypeElbowsInVerViewInDoubleMode(EntityOutput &out) {
  constexpr double kPi = velmora::kPi;
  out.presetFillType(kAcGiFillNever);
  const AcGeVector3d D = direction, N = normal;
  const bool projected = elbowPlantInDoubleMode == 1;
  AcGeVector3d S = direction.crossProduct(normal) * turnLeft;
  if (projected)
    S.normalize();
  const double R = getRadius(), a = getAngle(), c = std::cos(a);
  const double dS = getStartDiameter(), dE = getEndDiameter(), sL = getStraightEndLen();
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
  // The foot of P0 on the line through P1 along the side vector.
  const AcGePoint3d P = projected ? P1 + S * (P0 - P1).dotProduct(S) : P0;

  const double delta = a - kPi / 2;
  AcGePoint3d C0, C1;
  if (std::fabs(delta) <= velmora::kCalcEpsilon) {
    const double L = R + sL;
    const AcGePoint3d A1 = P + N * (dE / 2), A2 = A1 + S * L, A3 = A2 - N * dE,
                      A4 = P - N * (dE / 2);
    CircleQuirks unfilled;
    unfilled.fillNeverBefore = true;
    noteAll(out, {1, 2});
    deliver(out, {chain(1, {A1, A2, A3, A4}),
                  viewSide ? circle(2, P, dE / 2, D, unfilled) : arc(2, A1, P - S * (dE / 2), A4)});
    C0 = P;
    C1 = P + S * L;
  } else if (delta < -velmora::kCalcEpsilon) {
    // The outgoing leg's frame: back along it, across it, and its axis.
    AcGeVector3d V = direction.crossProduct(normal).normal() * turnLeft;
    V.rotateBy(a, N);
    const AcGeVector3d Sp = -V, Np = -N, Dp = Np.crossProduct(Sp);
    const AcGePoint3d T = getStraightStartPoint() + D * (R * std::tan(a / 2));
    const AcGePoint3d E = T - Sp * (R * (1 - c));
    const double h = dS / 2;
    const AcGePoint3d B1 = T - Np * h, B2 = E - Np * h, B3 = T + Np * h, B4 = E + Np * h;
    if (!viewSide) {
      CircleQuirks unfilledOnly;
      unfilledOnly.fillNeverBefore = true;
      unfilledOnly.fillAlwaysAfter = true;
      noteAll(out, {1, 2, 3, 4});
      deliver(out,
              {chain(1, {B1, B2}), chain(2, {B3, B4}), ellipse(3, E, Dp, Np * h, c, kPi, 2 * kPi),
               circle(4, T, h, Dp, unfilledOnly)},
              {2, 0, 1, 3});
    } else {
      noteAll(out, {1, 2, 3, 4, 5});
      deliver(out,
              {chain(1, {B1, B2}), chain(2, {B3, B4}), arc(3, B1, T + Sp * h, B3),
               ellipse(4, E, Dp, Np * h, c, 0.0, kPi), ellipse(5, E, Dp, Np * h, c, kPi, 2 * kPi)},
              {0, 1, 3, 4, 2});
    }
    C0 = T;
    C1 = E;
  } else {
    // Placed as for a half turn whatever the angle.
    const AcGePoint3d K = P + S * (2 * R);
    const AcGePoint3d O1 = P + N * (dS / 2), O2 = K + N * (dE / 2), O3 = P - N * (dS / 2),
                      O4 = K - N * (dE / 2);
    CircleQuirks unfilled;
    unfilled.fillNeverBefore = true;
    noteAll(out, {1, 2, 3, 4});
    deliver(out,
            {chain(1, {O1, O2}), chain(2, {O3, O4}),
             viewSide ? circle(3, P, dS / 2, D, unfilled) : arc(3, O1, P - S * (dS / 2), O3),
             viewSide ? circle(4, K, dE / 2, D, unfilled) : arc(4, O2, K + S * (dE / 2), O4)},
            {1, 0, 2, 3});
    C0 = P;
    C1 = K;
  }
  if (out.done() || !turnCenterLine)
    return;
  deliverCentreLine(out, getCentreLineLook(), C0, C1);
}
