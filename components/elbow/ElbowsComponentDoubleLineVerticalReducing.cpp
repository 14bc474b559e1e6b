// The double-line vertical view of a reducing elbow, looking along the
// incoming leg: that leg end-on at the start (with its end type's circle
// for socket-weld and threaded ends), the outgoing leg as a band narrowing
// along the side vector to the reduced size, the end type of connection 1
// and the centre line.
#include "components/elbow/ElbowsComponent.h"
#include "data/EndTypeShapes.h"

#include "toolkit/EntityOutput.h"
#include "toolkit/ToolkitConstants.h"

using velmora::arc;
using velmora::chain;
using velmora::circle;
using velmora::deliver;
using velmora::deliverCentreLine;
using velmora::endType;
using velmora::EntityOutput;
using velmora::isOneOf;
using velmora::noteAll;

void ElbowsComponent::drawRedElbowsInVerViewInDoubleMode(EntityOutput &out) {
  const AcGeVector3d D = direction, N = normal;
  const bool projected = elbowPlantInDoubleMode == 1;
  AcGeVector3d S = direction.crossProduct(normal) * turnLeft;
  if (projected)
    S.normalize();
  const double R = getRadius(), sE = getStraightEndLen();
  const double dS = getStartDiameter(), dE = getEndDiameter(), dT0 = getOutDia1OfEndType(0);
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
  // Projected, the start is the foot of P0 on the line through P1 along
  // the side vector; the end type stands at P1 and the centre line comes
  // from the elbow's end.
  const AcGePoint3d Ps = projected ? P1 + S * (P0 - P1).dotProduct(S) : P0;
  const AcGePoint3d Pe = projected ? P1 : P0;
  const AcGePoint3d Pc = projected ? getEndPoint() : getStartPointToDraw();
  const AcGePoint3d Q = Ps + S * (R + sE);

  out.presetFillType(kAcGiFillNever);
  const AcGePoint3d Y = Ps - S * (dS / 2);
  const AcGePoint3d A1 = Ps + N * (dS / 2), A2 = Ps - N * (dS / 2);
  const AcGePoint3d B1 = Q + N * (dE / 2), B2 = Q - N * (dE / 2);
  if (programCode == 4) {
    noteAll(out, {1, 2});
    deliver(out,
            {chain(1, {A1, B1, B2, A2}), viewSide ? arc(2, A1, Y, A2) : circle(2, Ps, dS / 2, D)});
  } else if (isOneOf(programCode, {31, 45})) {
    noteAll(out, {1, 2, 3, 4});
    if (viewSide)
      deliver(out,
              {circle(1, Ps, dS / 2, D), circle(2, Ps, dT0 / 2, D), chain(3, {A1, B1}),
               chain(4, {A2, B2})},
              {2, 3, 0, 1});
    else
      deliver(out, {circle(1, Ps, dT0 / 2, D), arc(2, A1, Y, A2), chain(3, {A1, B1}),
                    chain(4, {A2, B2})});
  } else if (programCode == 145) {
    noteAll(out, {1, 2, 3});
    deliver(out, {chain(1, {A1, B1}), chain(2, {B2, A2}),
                  viewSide ? arc(3, A1, Y, A2) : circle(3, Ps, dS / 2, D)});
  }
  if (out.done())
    return;
  endType(*this, 1, Pe, S, D, 100, -1)(out);
  if (out.done() || !turnCenterLine)
    return;
  deliverCentreLine(out, getCentreLineLook(), Pc, Q);
}
