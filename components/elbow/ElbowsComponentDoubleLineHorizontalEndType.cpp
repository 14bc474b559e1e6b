// The double-line horizontal view of an elbow with socket-weld, threaded or
// flanged ends, in the plane of its direction and normal: the incoming leg
// and the bend, the outgoing leg end-on (circles) or foreshortened
// (ellipses) with the outer contour of its end type, then the end type of
// connection 0 and the centre line.
#include "components/elbow/ElbowsComponent.h"
#include "data/EndTypeShapes.h"

#include "toolkit/EntityOutput.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>

namespace {

using velmora::arc;
using velmora::chain;
using velmora::circle;
using velmora::deliver;
using velmora::deliverCentreLine;
using velmora::ellipse;
using velmora::endType;
using velmora::EntityOutput;
using velmora::isOneOf;
using velmora::noteAll;
using velmora::pickedOnly;
using velmora::Piece;
using velmora::semiEllipse;

constexpr double kPi = velmora::kPi;

// What the cases are drawn from.
struct Layout {
  AcGePoint3d P0;
  AcGeVector3d D, N, S;
  double a, R, s, dS, dE, dT, aL1, eL1;
  int turnLeft;
  bool viewSide;
  // Socket-weld and threaded reducing elbows: sides tapered to the corner.
  bool tapered;
  // The end type is wider than the outgoing leg; k is half its chord there.
  bool wide;
  double k;
};

// The outgoing leg end-on at the corner; answers the end of the centre line.
AcGePoint3d drawRightAngle(EntityOutput &out, const Layout &l) {
  const AcGePoint3d M = l.P0 + l.D * (l.s + l.R);
  const double L = l.wide ? l.s + l.R - l.k : l.s + l.R;
  const AcGePoint3d A = l.tapered ? M + l.N * (l.dE / 2) : l.P0 + l.D * L + l.N * (l.dE / 2);
  const AcGePoint3d Ap = l.tapered ? M - l.N * (l.dE / 2) : l.P0 + l.D * L - l.N * (l.dE / 2);
  const AcGePoint3d B = l.P0 + l.N * (l.dS / 2), Bp = l.P0 - l.N * (l.dS / 2);
  noteAll(out, {1, 2, 3});
  if (!l.viewSide) {
    deliver(out,
            {chain(1, {A, B, Bp, Ap}), circle(2, M, l.dE / 2, l.S), circle(3, M, l.dT / 2, l.S)});
    return M;
  }
  const AcGePoint3d E1 = M + l.N * (l.dE / 2), E2 = M - l.N * (l.dE / 2);
  Piece contour = arc(2, A, M + l.D * (l.dT / 2), Ap);
  if (l.tapered)
    contour = circle(2, M, l.dT / 2, l.S);
  else if (!l.wide)
    contour = pickedOnly(contour);
  deliver(out, {chain(1, {E1, B, Bp, E2}), contour, arc(3, E1, M + l.D * (l.dE / 2), E2)});
  return M;
}

// The outgoing leg foreshortened by cos a; answers the end of the centre
// line.
AcGePoint3d drawAcute(EntityOutput &out, const Layout &l) {
  const double c = std::cos(l.a);
  const AcGeVector3d N = l.N, D = l.D, S = l.S;
  const AcGeVector3d turned = N * l.turnLeft;
  if (!l.wide) {
    const AcGePoint3d K = l.P0 + D * (l.s + l.R * c);
    noteAll(out, {1, 2});
    deliver(out, {chain(1, {K + N * (l.dE / 2), l.P0 + N * (l.dS / 2), l.P0 - N * (l.dS / 2),
                            K - N * (l.dE / 2)}),
                  ellipse(2, K, S, N * (l.dE / 2), c, 0.0, l.viewSide ? kPi : 2 * kPi)});
    return K;
  }
  const AcGePoint3d W = l.P0 + D * (l.s + l.R * c);
  const AcGePoint3d Q = W + D * (l.aL1 * c);
  const AcGePoint3d B = l.P0 + N * (l.dE / 2), Bp = l.P0 - N * (l.dE / 2);
  const AcGePoint3d Up = W + N * (l.dT / 2), Um = W - N * (l.dT / 2);
  const AcGePoint3d Vp = Q + N * (l.dT / 2), Vm = Q - N * (l.dT / 2);
  if (!l.viewSide) {
    const AcGePoint3d along = l.P0 + D * (l.s + (l.R - l.k) * c);
    noteAll(out, {1, 2, 3});
    deliver(out,
            {chain(1, {along + N * (l.dE / 2), B, Bp, along - N * (l.dE / 2)}), chain(2, {Vp, Up}),
             chain(3, {Vm, Um}), semiEllipse(Q, S, turned * (l.dT / 2), c, 0.0, 2 * kPi),
             semiEllipse(Q, S, turned * (l.dE / 2), c, 0.0, 2 * kPi),
             semiEllipse(W, S, turned * (l.dT / 2), c, 0.0, kPi)});
    return l.P0 + D * (l.s + l.R * c + l.eL1 * c);
  }
  const double beta = std::atan(2 * l.k * c / l.dE);
  noteAll(out, {1, 2, 3, 4});
  deliver(out, {chain(1, {W + N * (l.dE / 2), B, Bp, W - N * (l.dE / 2)}), chain(2, {Up, Vp}),
                chain(3, {Um, Vm}), ellipse(4, W, S, N * (l.dT / 2), c, -beta, kPi + beta),
                semiEllipse(W, S, turned * (l.dE / 2), c, kPi, 2 * kPi),
                semiEllipse(Q, S, turned * (l.dT / 2), c, kPi, 2 * kPi)});
  // The end type's length is not foreshortened here.
  return W + D * l.eL1;
}

} // namespace

void ElbowsComponent::drawEndytpeElbowsInHorViewInDoubleMode(EntityOutput &out) {
  Layout l;
  l.P0 = getEndTypeConnectionPoint(0);
  l.D = direction;
  l.N = normal;
  l.S = getVside();
  l.a = getAngle();
  l.R = getRadius();
  l.s = getStraightStartLen();
  l.dS = getStartDiameter();
  l.dE = getEndDiameter();
  l.dT = getOutDia1OfEndType(1);
  l.aL1 = getActualLengthOfEndType(1);
  l.eL1 = getEndTypeLength(1);
  l.turnLeft = turnLeft;
  l.viewSide = viewSide;
  l.tapered = isOneOf(programCode, {31, 45});
  l.wide = l.dT > l.dE;
  l.k = l.wide ? std::sqrt((l.dT / 2) * (l.dT / 2) - (l.dE / 2) * (l.dE / 2)) : 0.0;

  out.presetFillType(kAcGiFillNever);
  const double delta = l.a - kPi / 2;
  // Short of a right angle by less than the tolerance of the acute case
  // there is no body and no end for the centre line.
  bool hasBody = false;
  AcGePoint3d centreEnd;
  if (std::fabs(delta) < velmora::kCalcEpsilon) {
    centreEnd = drawRightAngle(out, l);
    hasBody = true;
  } else if (delta < -0.01) {
    centreEnd = drawAcute(out, l);
    hasBody = true;
  }
  if (out.done())
    return;
  endType(*this, 0, l.P0, getStartVector(), l.S, 100, 0)(out);
  if (out.done() || !hasBody || !turnCenterLine)
    return;
  deliverCentreLine(out, getCentreLineLook(), getConnectionPoint(0), centreEnd);
}
