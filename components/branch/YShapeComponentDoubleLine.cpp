// The wye's double-line drawing: the outline family of the view, the end
// types the view shows and the centre lines; and the plan's outline.
#include "components/branch/YShapeComponentDoubleLine.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/GraphicsMarkers.h"

#include <cmath>
#include <memory>
#include <vector>

namespace velmora::wye {

// The length of majorAxis is the half width of the face and ratio scales the other axis. The sweep
// starts at the tip of majorAxis, so a caller swaps halves by negating that vector, as the views
// do through the side factor.
Piece endFace(const DoubleLineData &w, const AcGePoint3d &centre, const AcGeVector3d &majorAxis,
              double ratio, bool half) {
  const double pi = Create3DSolidFunction::_PI;
  return semiEllipse(centre, w.frame.normal, majorAxis, ratio, 0.0, half ? pi : 2.0 * pi);
}

std::vector<Adesk::Int64> pickedMarkers(std::initializer_list<Adesk::Int64> candidates,
                                        const std::vector<Piece> &pieces) {
  std::vector<Adesk::Int64> found;
  for (Adesk::Int64 marker : candidates) {
    AcArray<Adesk::Int64> unused;
    // Each candidate gets a fresh probe in pick mode, since a probe that is done would hide the
    // answer for the next marker.
    EntityOutput probe(nullptr, unused, nullptr, true, marker);
    for (const Piece &piece : pieces) {
      if (piece)
        piece(probe);
      if (probe.done())
        break;
    }
    // The released entity served only as proof of an answer; the temporary pointer deletes it at
    // the end of this test.
    if (std::unique_ptr<AcDbEntity>(probe.release()))
      found.push_back(marker);
  }
  return found;
}

Piece chainExplodedAs(Adesk::Int64 marker, std::initializer_list<AcGePoint3d> points,
                      std::initializer_list<int> segmentOrder) {
  AcGePoint3dArray through;
  for (const AcGePoint3d &p : points)
    through.append(p);
  // The points and the order are copied into containers the lambda holds by value, because the
  // arrays behind the initializer lists end with the call while the piece runs later.
  const std::vector<int> order(segmentOrder);
  return [marker, through, order](EntityOutput &out) {
    out.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          return wd.geometry().polyline(static_cast<Adesk::UInt32>(through.length()),
                                        through.asArrayPtr());
        },
        [&](EntityOutput &o) {
          // Index i joins points i and i + 1, so it must stay below the point count less one. Four
          // points with order 1, 0, 2 give the middle segment first, then the two beside it.
          for (int i : order)
            o.append(new AcDbLine(through[i], through[i + 1]));
        },
        [&]() -> AcDbEntity * {
          return new AcDb3dPolyline(AcDb::k3dSimplePoly, through, Adesk::kFalse);
        });
  };
}

Outline planOutline(const DoubleLineData &w) {
  const AcGeVector3d U = w.frame.along, V = w.frame.across, W = w.frame.normal;
  const double r = w.r;
  // Setback of the outer mitre: walls at distance r from axes meeting at 45 degrees cross r *
  // tan(22.5) before the turn point. The angle is fixed here and not read from w.a. For r = 50, t
  // is about 20.7.
  const double t = std::tan(Create3DSolidFunction::_PI * 0.125) * r;
  // The inner walls of the two outlets cross on the axis this far past the turn point, about 70.7
  // for r = 50.
  const double k = r / std::cos(Create3DSolidFunction::_PI * 0.25);
  // The outer wall of connection 2's arm and the inner wall of connection
  // 1's, whichever way the wye turns: each outlet's walls stay on their own
  // sides, and a wye turned the other way draws the mirrored outline.
  const AcGeVector3d nL = AcGeVector3d(w.v[2].crossProduct(W)).normalize() * -w.side;
  const AcGeVector3d nE = AcGeVector3d(w.v[1].crossProduct(W)).normalize() * -w.side;
  // Wall length from the inlet's end-type point to the mitre: an arm of 200 with an end type of 20
  // and r = 50 leaves about 159.3.
  const double inlet = w.lT - w.l[0] - t;
  const AcGePoint3d Q1 = w.e[0] - V * r, Q9 = w.e[0] + V * r;
  const AcGePoint3d Q2 = Q1 + U * inlet, Q8 = Q9 + U * inlet;
  const AcGePoint3d Q3 = w.e[2] + nL * r, Q4 = w.e[2] - nL * r;
  const AcGePoint3d Q5 = w.T + U * k;
  const AcGePoint3d Q6 = w.e[1] + nE * r, Q7 = w.e[1] - nE * r;
  if (w.code == YShapeComponent::kOtherCode) {
    // The ends are left to the end-type symbols.
    std::vector<Piece> walls = {chain(1, {Q1, Q2, Q3}), chain(2, {Q4, Q5, Q6}),
                                chain(3, {Q7, Q8, Q9})};
    return {pickedMarkers({1, 2, 3}, walls), walls, {}};
  }
  // Q1 is repeated to close the loop, so the end faces Q3-Q4, Q6-Q7 and Q9-Q1 belong to the same
  // marker as the walls.
  std::vector<Piece> outline = {chain(1, {Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8, Q9, Q1})};
  return {pickedMarkers({1}, outline), outline, {}};
}

} // namespace velmora::wye

void YShapeComponent::doubleLineGeometry(velmora::EntityOutput &out,
                                         const velmora::ViewFrame &frame) {
  if (!(frame.isPlan() || frame.isHorizontal() || frame.isVertical()) || !hasDrawableShape())
    return;
  velmora::wye::DoubleLineData w;
  w.frame = frame;
  bool nonStandard = false;
  w.code = getProgramCodeByCompTypeAndEndType(nonStandard);
  w.viewSide = viewSide;
  w.side = turnLeft;
  w.D = getMainSizeOD();
  w.r = w.D * 0.5;
  w.T = getTurnPoint();
  for (int k = 0; k < 3; ++k) {
    // Walls and end-type marks start from e, the centre lines from c.
    w.e[k] = getEndTypeConnectionPoint(k);
    w.c[k] = getConnectionPoint(k);
    w.l[k] = getEndTypeLength(k);
  }
  w.lT = getTurnLen();
  w.lE = getEndLen();
  w.lL = getLeftLen();
  w.a = getAngle();
  w.v[0] = getStartVector();
  w.v[1] = getEndVector();
  w.v[2] = getLeftVector();
  w.F0 = getOutDia1OfEndType(0);
  w.F2 = getOutDia1OfEndType(2);

  velmora::wye::ViewOutline view;
  if (frame.isPlan())
    view.outline = velmora::wye::planOutline(w);
  else
    view = frame.isHorizontal() ? velmora::wye::horizontalOutline(w)
                                : velmora::wye::verticalOutline(w);
  // The outline goes first, so in a pick it is asked before the end types and centre lines; each
  // later stage is skipped once the output is done.
  velmora::branch::deliverOutline(out, view.outline);
  if (out.done())
    return;

  // Plan shows every end, the horizontal view the inlet's, the vertical
  // view none.
  const int shownEnds = frame.isPlan() ? 3 : frame.isHorizontal() ? 1 : 0;
  // The count works as a filter only because the inlet is connection 0: a count of 1 shows it
  // alone.
  for (int k = 0; k < shownEnds; ++k) {
    AcArray<double> block;
    getEndTypeDataAt(k, block);
    drawEndType2DMode(out, w.e[k], w.v[k], frame.normal, block, velmora::firstEndTypeMarker(k), k);
    if (out.done())
      return;
  }

  if (!turnCenterLine)
    return;
  const velmora::CentreLineLook look = getCentreLineLook();
  const Adesk::Int64 first = velmora::kMarkerCentreLine;
  velmora::branch::Outline lines;
  // The second marker goes to connection 2 and the third to connection 1, unlike the end types,
  // which follow the connection number.
  if (frame.isPlan())
    lines = {{first, first + 1, first + 2},
             {velmora::centreLine(look, first, w.c[0], w.T),
              velmora::centreLine(look, first + 1, w.T, w.c[2]),
              velmora::centreLine(look, first + 2, w.T, w.c[1])},
             {}};
  else
    lines = {{first}, {velmora::centreLine(look, first, view.centreFrom, view.centreTo)}, {}};
  velmora::branch::deliverCentreLines(out, lines);
}
