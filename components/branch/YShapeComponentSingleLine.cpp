// The wye's single-line symbol: arm bands with weld dots or end-type marks
// in plan; in the horizontal and vertical views the outlets brought onto
// the drawing's first axis, their end faces seen as ellipses.
#include "components/branch/YShapeComponent.h"

#include "components/branch/BranchOutline.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/DrawList.h"

#include <cmath>
#include <vector>

namespace {

using velmora::EntityOutput;
using velmora::Piece;
using velmora::ViewFrame;
using Toolkit = Create3DSolidFunction;
using Wye = YShapeComponent;

// Every band and ellipse takes the one marker counter the routine never
// moves; the circle at the turn point has its own.
constexpr Adesk::Int64 kCounter = 1;
constexpr Adesk::Int64 kTurnCircleMarker = 3;

} // namespace

void YShapeComponent::singleLineGeometry(EntityOutput &out, const ViewFrame &frame,
                                         double width) {
  if (!(frame.isPlan() || frame.isHorizontal() || frame.isVertical()) || !hasDrawableShape())
    return;
  const AcGeVector3d U = frame.along, V = frame.across, W = frame.normal;
  bool nonStandard = false;
  const int code = getProgramCodeByCompTypeAndEndType(nonStandard);
  const AcGeVector3d Vk[3] = {getStartVector(), getEndVector(), getLeftVector()};
  AcGePoint3d P[3];
  for (int k = 0; k < 3; ++k)
    P[k] = code == kOtherCode
               ? getConnectionPoint(k) - Vk[k] * (1.25 * getActualLengthOfEndType(k))
               : getEndTypeConnectionPoint(k);
  const AcGePoint3d T = getTurnPoint();
  const double D = getMainSizeOD(), cosA = std::cos(getAngle()), side = turnLeft;
  const double pi = Create3DSolidFunction::_PI;

  std::vector<Piece> pieces;
  auto band = [&](const AcGePoint3d &from, const AcGePoint3d &to) {
    pieces.push_back([=, &out](EntityOutput &) {
      Toolkit::createfillPoly(out, kCounter, from, to, W, width);
    });
  };
  auto dot = [&](const AcGePoint3d &at) {
    pieces.push_back(
        [=, &out](EntityOutput &) { Toolkit::createBlockCircle(out, at, weldSize, W); });
  };
  auto mark = [&](int k) {
    pieces.push_back([=, &out](EntityOutput &) {
      AcArray<double> block;
      getEndTypeDataAt(k, block);
      drawEndTypeSingleMode(out, P[k], Vk[k], W, block, width, velmora::firstEndTypeMarker(k),
                            code == kFlangedCode, code == kOtherCode);
    });
  };
  auto ellipse = [&](const AcGePoint3d &centre, const AcGeVector3d &major, double ratio,
                     bool half) {
    pieces.push_back(velmora::semiEllipse(centre, W, major, ratio, 0.0, half ? pi : 2.0 * pi));
  };

  if (frame.isPlan()) {
    band(P[0], T);
    band(T, P[1]);
    band(T, P[2]);
    if (code == kPlainCode) {
      for (const AcGePoint3d &at : P)
        dot(at);
    } else {
      if (code == kFlangedCode) {
        band(P[0], getStartPointToDraw());
        band(getEndPoint(), P[1]);
        band(getLeftPoint(), P[2]);
      }
      for (int k = 0; k < 3; ++k)
        mark(k);
    }
  } else if (frame.isHorizontal()) {
    const AcGePoint3d Q = T + U * (getLeftLen() * cosA);
    const double E = code == kFlangedCode ? getOutDia1OfEndType(2) : D;
    ellipse(T, V * (side * D / 2), 0.5 * cosA, true);
    ellipse(Q, V * (E / 2), cosA, false);
    band(P[0], Q);
    if (code == kPlainCode)
      dot(P[0]);
    else
      mark(0);
  } else {
    // The outlets on the first axis: connection 1's measured to its end-type
    // point, on the side away from its outlet; connection 2's in full.
    const AcGePoint3d R1 = T - U * ((getEndLen() - getEndTypeLength(1)) * cosA);
    const AcGePoint3d R2 = T + U * (getLeftLen() * cosA);
    const double F = code == kFlangedCode ? getOutDia1OfEndType(2) : D;
    if (code == kFlangedCode || !viewSide) {
      ellipse(R1, V * (F / 2), cosA, false);
      ellipse(R2, V * (F / 2), cosA, false);
      pieces.push_back([=, &out](EntityOutput &) {
        Toolkit::createTwoCircleArc(out, kCounter, T, F / 2, U, V);
      });
    } else {
      ellipse(R1, V * (-side * D / 2), cosA, true);
      ellipse(R2, V * (side * D / 2), cosA, true);
      pieces.push_back([=, &out](EntityOutput &) {
        out.note(kTurnCircleMarker);
        velmora::circle(kTurnCircleMarker, T, D / 2, W, velmora::branch::fillNeverBefore())(out);
      });
    }
    band(R1, R2);
  }
  velmora::deliver(out, pieces);
}
