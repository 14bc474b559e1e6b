// The double-line vertical view of an elbow with socket-weld, threaded or
// flanged ends: at a right angle, looking along the direction, the
// outgoing leg as an outline along the side vector, the incoming leg end-on
// with its end type's contour, and the end type of connection 1; short of
// it, in the plane the bend turns the side vector to, the corner end-on and
// the end type of connection 0 foreshortened to ellipses.
#include "components/elbow/ElbowsComponent.h"
#include "data/EndTypeShapes.h"

#include "toolkit/EntityOutput.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>

using velmora::arc;
using velmora::chain;
using velmora::circle;
using velmora::deliver;
using velmora::deliverCentreLine;
using velmora::ellipse;
using velmora::endType;
using velmora::EntityOutput;
using velmora::noteAll;
using velmora::semiEllipse;

void ElbowsComponent::drawElbowsEndtypeInVerViewInDoubleMode(EntityOutput &out) {
  constexpr double kPi = velmora::kPi;
  const AcGeVector3d D = direction, N = normal, S = getVside();
  const double a = getAngle(), R = getRadius(), c = std::cos(a), e = getStraightEndLen();
  const double dS = getStartDiameter(), dE = getEndDiameter();
  const double dT1 = getOutDia1OfEndType(1), dT0 = getOutDia1OfEndType(0);
  const double aL0 = getActualLengthOfEndType(0);
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
  const AcGePoint3d Ps = elbowPlantInDoubleMode == 1 ? P1 + S * (P0 - P1).dotProduct(S) : P0;

  out.presetFillType(kAcGiFillNever);
  const double delta = a - kPi / 2;
  AcGePoint3d C0, C1;
  if (std::fabs(delta) < 0.001) {
    const AcGePoint3d Cv = Ps + S * (R + e);
    const AcGePoint3d Bp = Ps + N * (dS / 2), Bm = Ps - N * (dS / 2);
    const AcGePoint3d Vp = Cv + N * (dS / 2), Vm = Cv - N * (dS / 2);
    const AcGePoint3d Z = Ps - S * (dS / 2);
    if (dT1 > dE) {
      const double k = std::sqrt((dT1 / 2) * (dT1 / 2) - (dE / 2) * (dE / 2));
      const AcGePoint3d Fp = Bp + S * k, Fm = Bm + S * k, F = Ps - S * (dT1 / 2);
      noteAll(out, {1, 2, 3});
      if (!viewSide)
        deliver(out, {chain(1, {Bp, Vp, Vm, Bm}), arc(2, Fp, F, Fm), arc(3, Bp, Z, Bm)});
      else
        deliver(out,
                {chain(1, {Fp, Vp, Vm, Fm}), circle(2, Ps, dS / 2, D), circle(3, Ps, dT1 / 2, D)});
    } else if (!viewSide) {
      noteAll(out, {1, 3});
      deliver(out, {chain(1, {Bp, Vp, Vm, Bm}), arc(3, Bp, Z, Bm)});
    } else {
      noteAll(out, {1, 2, 3});
      deliver(out,
              {chain(1, {Bp, Vp, Vm, Bm}), circle(2, Ps, dT1 / 2, D), circle(3, Ps, dS / 2, D)},
              {0, 2, 1});
    }
    if (out.done())
      return;
    endType(*this, 1, Cv, S, D, 100, 1)(out);
    C0 = Ps;
    C1 = Cv;
  } else if (delta < -0.01) {
    const AcGePoint3d Kc = getStraightStartPoint() + D * (R * std::tan(a / 2));
    AcGeVector3d Sr = S;
    Sr.rotateBy(a, N);
    const AcGeVector3d nv = N.crossProduct(Sr);
    const AcGePoint3d X0 = Kc + Sr * (R * (1 - c));
    const AcGePoint3d Pa = X0 + Sr * (aL0 * c);
    const AcGeVector3d across = N * -turnLeft;
    if (viewSide) {
      const AcGePoint3d Y0 = X0 - Sr * (aL0 * c);
      noteAll(out, {1, 2, 3, 4, 5});
      deliver(out, {ellipse(1, Pa, nv, across * (dT0 / 2), c, 0.0, 2 * kPi),
                    ellipse(2, Pa, nv, across * (dS / 2), c, 0.0, 2 * kPi),
                    arc(3, Y0 - N * (dT0 / 2), Y0 - Sr * (dT0 / 2), Y0 + N * (dT0 / 2)),
                    chain(4, {Y0 - N * (dT1 / 2), Pa - N * (dT1 / 2)}),
                    chain(5, {Y0 + N * (dT1 / 2), Pa + N * (dT1 / 2)})});
    } else {
      semiEllipse(Pa, nv, across * (dT0 / 2), c, 0.0, kPi)(out);
      if (out.done())
        return;
      noteAll(out, {1, 2, 3, 4, 5});
      deliver(out, {circle(2, Kc, dS / 2, nv), circle(3, Kc, dT0 / 2, nv),
                    chain(4, {Kc - N * (dT1 / 2), Pa - N * (dT1 / 2)}),
                    chain(5, {Kc + N * (dT1 / 2), Pa + N * (dT1 / 2)})});
    }
    C0 = Kc;
    C1 = X0;
  } else {
    // Neither a right angle nor short of one: nothing to draw from.
    return;
  }
  if (out.done() || !turnCenterLine)
    return;
  deliverCentreLine(out, getCentreLineLook(), C0, C1);
}
