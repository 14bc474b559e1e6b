// The cross in double line: the outline of its outside surface (closed,
// or four open corners for the non-standard codes), the arm seen end-on as
// circles in the side views, the end-type outlines and the centre lines.
#include "components/branch/CrosseComponent.h"

#include "components/branch/BranchCentreLines.h"
#include "data/EndTypeShapes.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/ViewFrame.h"

#include <cmath>

using velmora::EntityOutput;
using velmora::firstEndTypeMarker;
using velmora::kMarkerCentreLine;
using velmora::Piece;
using namespace velmora::branch;

// The plan view draws end types, outline and both centre lines, then returns. The side views
// choose a circle and a strip by program code, then add the two end types in sight and one centre
// line.
void CrosseComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame) {
  if (!(frame.inPlane() || frame.isVertical()) || !hasDrawableShape())
    return;
  bool approximated = false;
  const int code = getProgramCodeByCompTypeAndEndType(approximated);
  const AcGeVector3d &A = frame.along, &B = frame.across, &n = frame.normal;
  const AcGePoint3d T = getTurnPoint();
  const double MD = getMainSizeOD(), RD = getReduceSizeOD();
  AcGePoint3d P[4], c[4];
  // P, c and e are all indexed by connection number, so the order start, end, left, right has to
  // match 0 to 3.
  const AcGeVector3d e[4] = {getStartVector(), getEndVector(), getLeftVector(), getRightVector()};
  // P is where an arm's wall stops and its end type begins, c the connection point itself. Walls
  // are built from P, centre lines from c.
  for (int k = 0; k < 4; ++k) {
    P[k] = getEndTypeConnectionPoint(k);
    c[k] = getConnectionPoint(k);
  }
  const velmora::CentreLineLook look = getCentreLineLook();
  auto endType = [&](int k, int marker) {
    return velmora::endType(*this, k, P[k], e[k], n, marker, -1);
  };
  auto circle = [&](int marker, double diameter) {
    return velmora::circle(marker, T, diameter / 2.0, n);
  };
  const Piece fillNever = [](EntityOutput &o) { o.setFillType(kAcGiFillNever); };

  if (frame.isPlan()) {
    velmora::deliver(out, {endType(0, firstEndTypeMarker(0)), endType(1, firstEndTypeMarker(1)),
                           endType(2, firstEndTypeMarker(2)), endType(3, firstEndTypeMarker(3))});
    if (out.done())
      return;
    double l[4];
    for (int k = 0; k < 4; ++k)
      l[k] = getEndTypeLength(k);
    // The four inner corners are where the run's walls meet the branch's.
    const AcGePoint3d R1 = P[0] + B * (MD / 2);
    // P[0] already lies l[0] inside the connection, so that length comes off too. With a turn
    // length of 100, RD 60 and l[0] 10, R2 is 100 - 30 - 10 = 60 from R1, which is 30 short of T.
    const AcGePoint3d R2 = R1 + A * (getTurnLen() - RD / 2 - l[0]);
    const AcGePoint3d R3 = P[2] - A * (RD / 2), R4 = P[2] + A * (RD / 2);
    const AcGePoint3d R5 = R4 - B * (getLeftLen() - MD / 2 - l[2]);
    const AcGePoint3d R6 = P[1] + B * (MD / 2), R7 = P[1] - B * (MD / 2);
    const AcGePoint3d R8 = R7 - A * (getMainLen() - getTurnLen() - RD / 2 - l[1]);
    const AcGePoint3d R9 = P[3] + A * (RD / 2), R10 = P[3] - A * (RD / 2);
    const AcGePoint3d R11 = R10 + B * (getRightLen() - MD / 2 - l[3]);
    const AcGePoint3d R12 = P[0] - B * (MD / 2);
    velmora::noteAll(out, {1, 2, 3, 4, kMarkerCentreLine, kBranchCentreLineMarker});
    // The four chains leave out R3-R4, R6-R7, R9-R10 and R12-R1, the edges across the arm ends,
    // which the single closed chain includes.
    if (isNonStandardCode(code))
      velmora::deliver(out, {velmora::chain(1, {R1, R2, R3}), velmora::chain(2, {R4, R5, R6}),
                             velmora::chain(3, {R7, R8, R9}), velmora::chain(4, {R10, R11, R12})});
    else
      velmora::deliver(out, {velmora::chain(1, {R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11,
                                                R12, R1})});
    // Offered to a pick whether or not they are shown.
    const auto shown = [&](Piece piece) {
      return turnCenterLine ? piece : velmora::pickedOnly(piece);
    };
    velmora::deliver(out, {shown(velmora::centreLine(look, kMarkerCentreLine, c[0], c[1])),
                           shown(velmora::centreLine(look, kBranchCentreLineMarker, c[2], c[3]))});
    return;
  }

  // The side views: the seen pair along the frame, the other arm end-on.
  const bool horizontal = frame.isHorizontal();
  // The strip is laid out from Q1 to Q2 along the frame, so the vertical view takes connection 3
  // first and 2 second.
  const int first = horizontal ? 0 : 3, second = horizontal ? 1 : 2;
  const AcGePoint3d Q1 = P[first], Q2 = P[second];
  const bool endTypeSized = code == kSocketWeldCode || code == kThreadedCode;
  if (code == kPlainCode || code == kOtherEndsCode) {
    const AcGePoint3d S1 = Q1 - B * (MD / 2), S2 = Q2 - B * (MD / 2);
    const AcGePoint3d S3 = Q2 + B * (MD / 2), S4 = Q1 + B * (MD / 2);
    velmora::noteAll(out, {1, 2, 3});
    // Exploded, the strip's lines come before the circle.
    if (code == kPlainCode)
      velmora::deliver(out, {fillNever, circle(1, RD), velmora::chain(2, {S1, S2, S3, S4, S1})},
                       {2, 1});
    else
      velmora::deliver(out,
                       {fillNever, circle(1, RD), velmora::chain(2, {S1, S2}),
                        velmora::chain(3, {S3, S4})},
                       {2, 3, 1});
  } else if (code == kPlainReducingCode || endTypeSized || code == kOtherEndsReducingCode) {
    // Dc is the diameter of the arm seen end-on, Dw the width of the strip. For the reducing codes
    // they swap between the views: with MD 100 and RD 60, Dc is 60 and Dw 100 in the horizontal
    // view, the reverse in the vertical one. The end-type sized codes take Dc from an end type
    // instead.
    const double Dc = endTypeSized ? getOutDia1OfEndType(horizontal ? 2 : 1)
                                   : (horizontal ? RD : MD);
    const double Dw = horizontal ? MD : RD;
    // A circle wider than the strip covers its middle, so the strip is cut into two parts that end
    // on the circle. With Dc 100 and Dw 60, h is sqrt(2500 - 900) = 40. The test also keeps the
    // root's argument above zero; equal sizes take the other path.
    if (Dc > Dw) {
      // The strip's sides meet the circle h either side of T.
      const double h = std::sqrt(Dc * Dc * 0.25 - Dw * Dw * 0.25);
      const AcGePoint3d U1 = T + B * (Dw / 2) - A * h, U2 = Q1 + B * (Dw / 2);
      const AcGePoint3d U3 = Q1 - B * (Dw / 2), U4 = T - B * (Dw / 2) - A * h;
      const AcGePoint3d V1 = T + B * (Dw / 2) + A * h, V2 = Q2 + B * (Dw / 2);
      const AcGePoint3d V3 = Q2 - B * (Dw / 2), V4 = T - B * (Dw / 2) + A * h;
      velmora::noteAll(out, {1, 2, 3, 4, 5});
      // The open form drops the edges U2-U3 and V2-V3 at the arm ends, so it needs four chains and
      // the circle moves to marker 5.
      if (code == kOtherEndsReducingCode)
        velmora::deliver(out, {velmora::chain(1, {U1, U2}), velmora::chain(2, {U3, U4}),
                               velmora::chain(3, {V1, V2}), velmora::chain(4, {V3, V4}),
                               fillNever, circle(5, Dc)});
      else
        velmora::deliver(out, {velmora::chain(1, {U1, U2, U3, U4}),
                               velmora::chain(2, {V1, V2, V3, V4}), fillNever, circle(3, Dc),
                               endTypeSized ? circle(4, Dw) : Piece()});
    } else {
      const AcGePoint3d W1 = Q1 - B * (Dw / 2), W2 = Q2 - B * (Dw / 2);
      const AcGePoint3d W3 = Q2 + B * (Dw / 2), W4 = Q1 + B * (Dw / 2);
      velmora::noteAll(out, {1, 2, 3});
      // The end-type sized codes' second circle is the first again.
      velmora::deliver(out, {velmora::chain(1, {W1, W2, W3, W4, W1}), fillNever, circle(2, Dc),
                             endTypeSized ? circle(3, Dc) : Piece()});
    }
  }
  if (out.done())
    return;
  // The two arms in sight take the markers of connections 0 and 1 in both side views, even when
  // they are connections 3 and 2.
  velmora::deliver(out, {endType(first, firstEndTypeMarker(0)),
                         endType(second, firstEndTypeMarker(1))});
  if (!out.done() && turnCenterLine)
    velmora::deliverCentreLine(out, look, horizontal ? c[0] : c[2], horizontal ? c[1] : c[3]);
}
