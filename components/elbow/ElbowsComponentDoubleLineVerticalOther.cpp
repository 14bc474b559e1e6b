// The double-line vertical view of street elbows, of the 45-degree elbow
// flanged at both ends and of the elbows whose end types take part of their
// length, looking along the incoming leg: that leg end-on, the outgoing leg
// as a band along the side vector or foreshortened to an ellipse.
#include "components/elbow/ElbowsComponent.h"
#include "data/EndTypeShapes.h"

#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"

#include <cmath>
#include <utility>

namespace {

using velmora::arc;
using velmora::chain;
using velmora::circle;
using velmora::CircleQuirks;
using velmora::deliver;
using velmora::deliverCentreLine;
using velmora::ellipse;
using velmora::endType;
using velmora::EntityOutput;
using velmora::isOneOf;
using velmora::noteAll;
using velmora::Piece;
using velmora::semiEllipse;

constexpr double kPi = velmora::kPi;

struct Layout {
  AcGeVector3d D, N, S;
  // The frame of the outgoing leg: back along it (D'), across it.
  AcGeVector3d Sp, Np, Dp;
  double a, R, sE, dS, dE, dT0, dT1, eL0, eL1;
  // The second outer diameters of the end types at connections 0 and 1.
  double dU0, dU1;
  AcGePoint3d P0, P1, St, T, endPoint;
  int code;
  int turnLeft;
  bool viewSide;
  int plant;
};

// Street elbows; answers the ends of the centre line.
std::pair<AcGePoint3d, AcGePoint3d> drawStreetElbow(EntityOutput &out, const Layout &l) {
  const AcGeVector3d N = l.N, S = l.S, D = l.D;
  const AcGePoint3d P0 = l.plant == 1 ? l.P1 + S * (l.P0 - l.P1).dotProduct(S) : l.P0;
  const AcGePoint3d Q = P0 + S * (l.R + l.sE);
  const AcGePoint3d Ap = P0 + N * (l.dS / 2), Bp = Q + N * (l.dS / 2), Bm = Q - N * (l.dS / 2),
                    Am = P0 - N * (l.dS / 2), F = P0 - S * (l.dS / 2);
  noteAll(out, {1, 2, 3, 4});
  if (l.dT0 > l.dE) {
    const double k = std::sqrt((l.dT0 / 2) * (l.dT0 / 2) - (l.dE / 2) * (l.dE / 2));
    const AcGePoint3d Gp = Ap + S * k, Gm = Am + S * k, H = P0 - S * (l.dT0 / 2);
    if (l.viewSide)
      deliver(out, {chain(1, {Gp, Bp}), chain(2, {Gm, Bm}), circle(3, P0, l.dE / 2, D),
                    circle(4, P0, l.dT0 / 2, D)});
    else
      deliver(out, {chain(1, {Ap, Bp}), chain(2, {Bm, Am}), arc(3, Ap, F, Am), arc(4, Gp, H, Gm)});
  } else {
    deliver(out, {chain(1, {Ap, Bp}), chain(2, {Bm, Am}), circle(3, P0, l.dT1 / 2, D),
                  l.viewSide ? circle(4, P0, l.dE / 2, D) : arc(4, Ap, F, Am)});
  }
  return {P0, Q + S * l.eL1};
}

// The 45-degree elbow flanged at both ends, in the outgoing leg's frame.
std::pair<AcGePoint3d, AcGePoint3d> drawFlangedElbow(EntityOutput &out, const Layout &l) {
  const double c = std::cos(l.a);
  const AcGeVector3d Sp = l.Sp, Np = l.Np, Dp = l.Dp;
  const AcGeVector3d across = Np * l.turnLeft;
  const AcGePoint3d T = l.T;
  const AcGePoint3d Pm = T - Sp * (l.R * (1 - c));
  const AcGePoint3d Pn = Pm - Sp * (l.eL0 * c);
  deliver(out, {semiEllipse(Pm, Dp, across * (l.dT0 / 2), c, kPi, 2 * kPi),
                semiEllipse(Pn, Dp, across * (l.dT0 / 2), c, 0.0, 2 * kPi)});
  if (out.done())
    return {T, Pn};
  CircleQuirks explodedAtFarEnd;
  explodedAtFarEnd.explodedRadius = l.dT1 / 2;
  noteAll(out, {3, 4, 5, 6, 7});
  deliver(out, {chain(3, {T + Np * (l.dS / 2), Pn + Np * (l.dS / 2)}),
                chain(4, {T - Np * (l.dS / 2), Pn - Np * (l.dS / 2)}),
                circle(5, T, l.dT0 / 2, Dp, explodedAtFarEnd),
                chain(6, {Pm + Np * (l.dT0 / 2), Pn + Np * (l.dT0 / 2)}),
                chain(7, {Pm - Np * (l.dT0 / 2), Pn - Np * (l.dT0 / 2)})});
  if (out.done())
    return {T, Pn};
  semiEllipse(Pn, Dp, across * (l.dS / 2), c, 0.0, l.viewSide ? 2 * kPi : kPi)(out);
  if (out.done())
    return {T, Pn};
  out.note(9);
  if (l.viewSide)
    arc(9, T + Np * (l.dS / 2), T + Sp * (l.dS / 2), T - Np * (l.dS / 2))(out);
  else
    circle(9, T, l.dS / 2, Dp)(out);
  return {T, Pn};
}

// The elbows whose end types take part of their length: at a right angle
// the outgoing leg along the side vector up to its end type, short of it
// foreshortened in its own frame (anchored at the start) or in the view's
// (anchored at the end). False when the angle is neither.
bool drawEndTypeLengthElbow(EntityOutput &out, const Layout &l, const PipingCompData &data,
                            std::pair<AcGePoint3d, AcGePoint3d> &centre) {
  const double delta = l.a - kPi / 2;
  const AcGeVector3d N = l.N, S = l.S, D = l.D;
  if (std::fabs(delta) < 0.001) {
    const double k = l.dU1 > l.dE && l.dT1 > l.dE ? std::sqrt(l.dT1 * l.dT1 - l.dE * l.dE) : 0.0;
    const AcGePoint3d X1 = l.St + N * (l.dS / 2), X3 = l.St - N * (l.dS / 2);
    const AcGePoint3d X2 = X1 + S * (l.R - k + l.sE), X4 = X3 + S * (l.R - k + l.sE);
    noteAll(out, {1, 2, 3});
    Piece end = arc(3, X1, l.St - S * (l.dS / 2), X3);
    if (!l.viewSide && k == 0.0) {
      end = circle(3, l.St, l.dS / 2, D);
    } else if (!l.viewSide) {
      CircleQuirks explodedAsEndType;
      explodedAsEndType.explodedRadius = l.dT0 / 2;
      end = circle(3, l.St, l.dU0 / 2, D, explodedAsEndType);
    }
    deliver(out, {chain(1, {X1, X2}), chain(2, {X3, X4}), end,
                  endType(data, 1, l.St + S * l.R, S, D, 100, -1)});
    centre = {l.St, l.St + S * (l.R + l.sE)};
    return true;
  }
  if (!(delta < -0.01))
    return false;
  const double c = std::cos(l.a);
  const double ratio = l.code == 146 ? c : c / 1.41;
  const bool ownFrame = l.plant == 0;
  const AcGeVector3d Sa = ownFrame ? l.Sp : -S, Na = ownFrame ? l.Np : N, Da = ownFrame ? l.Dp : D;
  const AcGePoint3d far = ownFrame ? l.St : l.endPoint;
  const AcGePoint3d T = l.T;
  const AcGePoint3d Pp = Create3DSolidFunction::projectPointToVector(far, T, Sa);
  const AcGePoint3d J1 = T + Na * (l.dS / 2), J2 = Pp + Na * (l.dS / 2), J3 = T - Na * (l.dS / 2),
                    J4 = Pp - Na * (l.dS / 2);
  centre = {T, Pp};
  if (l.viewSide != ownFrame) {
    semiEllipse(Pp, Da, Na * (l.turnLeft * l.dS / 2), ratio, 0.0, kPi)(out);
    if (out.done())
      return true;
    noteAll(out, {2, 3, 4});
    deliver(out, {chain(2, {J1, J2}), chain(3, {J3, J4}), circle(4, T, l.dS / 2, Da)});
  } else {
    semiEllipse(Pp, Da, Na * (l.dS / 2), ratio, 0.0, 2 * kPi)(out);
    if (out.done())
      return true;
    noteAll(out, {2, 3, 4});
    deliver(out, {arc(2, J1, T + Sa * (l.dS / 2), J3), chain(3, {J1, J2}), chain(4, {J3, J4})});
  }
  return true;
}

} // namespace

void ElbowsComponent::drawOtherElbowsInVerViewInDoubleMode(EntityOutput &out) {
  Layout l;
  l.D = direction;
  l.N = normal;
  l.S = getVside();
  l.a = getAngle();
  l.R = getRadius();
  l.sE = getStraightEndLen();
  l.dS = getStartDiameter();
  l.dE = getEndDiameter();
  l.dT0 = getOutDia1OfEndType(0);
  l.dT1 = getOutDia1OfEndType(1);
  l.eL0 = getEndTypeLength(0);
  l.eL1 = getEndTypeLength(1);
  l.dU0 = getOutDia2OfEndType(0);
  l.dU1 = getOutDia2OfEndType(1);
  l.P0 = getEndTypeConnectionPoint(0);
  l.P1 = getEndTypeConnectionPoint(1);
  l.St = getStartPointToDraw();
  l.T = getStraightStartPoint() + l.D * (l.R * std::tan(l.a / 2));
  l.endPoint = getEndPoint();
  l.code = programCode;
  l.turnLeft = turnLeft;
  l.viewSide = viewSide;
  l.plant = elbowPlantInDoubleMode;
  AcGeVector3d turned = l.S;
  turned.rotateBy(l.a, l.N);
  l.Sp = -turned;
  l.Np = -l.N;
  l.Dp = l.Np.crossProduct(l.Sp);

  out.presetFillType(kAcGiFillNever);
  std::pair<AcGePoint3d, AcGePoint3d> centre;
  if (isOneOf(programCode, {30, 44}))
    centre = drawStreetElbow(out, l);
  else if (programCode == 127)
    centre = drawFlangedElbow(out, l);
  else if (!isOneOf(programCode, {144, 146, 169, 170}) ||
           !drawEndTypeLengthElbow(out, l, *this, centre))
    return;
  if (out.done() || !turnCenterLine)
    return;
  deliverCentreLine(out, getCentreLineLook(), centre.first, centre.second);
}
