// The double-line horizontal view of a plain elbow, in the plane of its
// direction and normal: the incoming leg and the bend as one band up to a
// far point on the incoming axis, closed there by the outgoing leg seen
// end-on (a circle), foreshortened (an ellipse) or, past a right angle,
// by the bend's far side (a half circle).
#include "components/elbow/ElbowsComponent.h"
#include "toolkit/DrawList.h"

#include "toolkit/EntityOutput.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>

using velmora::arc;
using velmora::chain;
using velmora::circle;
using velmora::deliver;
using velmora::deliverCentreLine;
using velmora::ellipse;
using velmora::EntityOutput;
using velmora::noteAll;
using velmora::Piece;

void ElbowsComponent::drawNonEndytpeElbowsInHorViewInDoubleMode(EntityOutput &out) {
  out.presetFillType(kAcGiFillNever);
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0);
  const AcGeVector3d d = direction, N = normal, V = getVside();
  const double a = getAngle(), R = getRadius();
  const double L0 = getStraightStartLen(), L1 = getStraightEndLen();
  const double D0 = getStartDiameter(), D1 = getEndDiameter();

  const double delta = a - velmora::kPi / 2;
  const bool rightAngle = std::fabs(delta) <= velmora::kCalcEpsilon;
  const bool acute = delta < -velmora::kCalcEpsilon;
  const AcGePoint3d X = acute ? P0 + d * (L0 + (R + L1) * std::sin(a)) : P0 + d * (L0 + R);
  const AcGePoint3d A1 = X + N * (D1 / 2), A2 = P0 + N * (D0 / 2), A3 = P0 - N * (D0 / 2),
                    A4 = X - N * (D1 / 2);

  noteAll(out, {1, 2});
  if (rightAngle || acute) {
    Piece end;
    if (rightAngle)
      end = viewSide ? arc(1, A1, X + d * (D1 / 2), A4) : circle(1, X, D1 / 2, V);
    else
      end = ellipse(1, X, V, N * (D1 / 2), std::sin(a), 0.0,
                    viewSide ? velmora::kPi : 2 * velmora::kPi);
    deliver(out, {end, chain(2, {A1, A2, A3, A4})}, {1, 0});
  } else {
    deliver(out, {chain(1, {A1, A2, A3, A4}),
                  arc(2, X + N * (D0 / 2), X + d * (D0 / 2), X - N * (D0 / 2))});
  }
  if (out.done() || !turnCenterLine)
    return;
  deliverCentreLine(out, getCentreLineLook(), getConnectionPoint(0), X);
}
