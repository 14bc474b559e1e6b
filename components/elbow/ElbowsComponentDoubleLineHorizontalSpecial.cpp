// The double-line horizontal view of the elbows whose end types take part
// of their length, in the plane of the direction and normal: the two wall
// lines of the incoming leg (or, anchored at connection 1, of the outgoing
// one) and the other leg end-on or foreshortened at their far end, then the
// end type of the anchoring connection and the centre line.
#include "components/elbow/ElbowsComponent.h"
#include "data/EndTypeShapes.h"

#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"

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

void ElbowsComponent::drawSpecialElbowsInHorViewInDoubleMode(EntityOutput &out) {
  constexpr double kPi = velmora::kPi;
  const AcGeVector3d D = direction, N = normal, S = getVside();
  const double a = getAngle(), R = getRadius(), s = getStraightStartLen();
  const double dS = getStartDiameter(), dE = getEndDiameter();
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0);
  const bool atEnd = elbowPlantInDoubleMode == 1;

  // The anchor of the lines and end type, their far point, the end type's
  // connection, vector and side vector, and the start of the centre line.
  AcGePoint3d A = P0, B;
  int connection = 0;
  AcGeVector3d V = getStartVector(), T = S;
  AcGePoint3d Q = getConnectionPoint(0);

  out.presetFillType(kAcGiFillNever);
  const double delta = a - kPi / 2;
  bool hasBody = true;
  if (std::fabs(delta) < velmora::kCalcEpsilon) {
    const AcGePoint3d K = P0 + D * (R + s);
    const AcGePoint3d U1 = K + N * (dE / 2), U2 = P0 + N * (dS / 2), U3 = P0 - N * (dS / 2),
                      U4 = K - N * (dE / 2);
    noteAll(out, {1, 2, 3});
    deliver(out,
            {viewSide ? arc(1, U1, K + D * (dE / 2), U4) : circle(1, K, dE / 2, S),
             chain(2, {U1, U2}), chain(3, {U3, U4})},
            {1, 2, 0});
    B = K;
  } else if (delta < 0.01) {
    AcGeVector3d L = D;
    double d0 = dS, d1 = dE;
    if (atEnd) {
      A = getEndTypeConnectionPoint(1);
      L = -getEndVector();
      B = Create3DSolidFunction::projectPointToVector(getStartPointToDraw(), A, L);
      d0 = dE;
      d1 = dS;
      T = normal.crossProduct(L);
      connection = 1;
      V = getEndVector();
      Q = getConnectionPoint(1);
    } else {
      B = Create3DSolidFunction::projectPointToVector(getEndPoint(), A, L);
    }
    // A bend a little past the right angle is foreshortened as much as one
    // a little short of it.
    const double c = std::fabs(std::cos(a));
    const double ratio = std::fabs(a - kPi / 4) < velmora::kCalcEpsilon ? c : c / 1.41;
    const AcGePoint3d U1 = B + N * (d1 / 2), U2 = A + N * (d0 / 2), U3 = A - N * (d0 / 2),
                      U4 = B - N * (d1 / 2);
    noteAll(out, {1, 2, 3});
    deliver(out,
            {ellipse(1, B, T.normal(), N * (d1 / 2), ratio, 0.0, viewSide ? kPi : 2 * kPi),
             chain(2, {U1, U2}), chain(3, {U3, U4})},
            {1, 2, 0});
  } else {
    hasBody = false;
  }
  if (out.done())
    return;
  endType(*this, connection, A, V, T, 100, -1)(out);
  if (out.done() || !hasBody || !turnCenterLine)
    return;
  if (atEnd)
    deliverCentreLine(
        out, getCentreLineLook(), getConnectionPoint(1),
        Create3DSolidFunction::projectPointToVector(getConnectionPoint(0), A, -getEndVector()));
  else
    deliverCentreLine(out, getCentreLineLook(), Q, B);
}
