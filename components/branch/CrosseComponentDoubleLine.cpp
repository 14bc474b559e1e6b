// The cross in double line: the outline of its outside surface (closed,
// or four open corners for the non-standard codes), the arm seen end-on as
// circles in the side views, the end-type outlines and the centre lines.
#include "components/branch/CrosseComponent.h"

#include "components/branch/BranchCentreLines.h"
#include "components/branch/BranchPieces.h"
#include "data/ComponentKinds.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"

#include <cmath>

using velmora::EntityOutput;
using namespace velmora::branch;

namespace {

constexpr int kFirstEndMarker = 100;
constexpr int kSecondEndMarker = 200;

AcGePoint3dArray pointsOf(std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray array;
  for (const AcGePoint3d &p : points)
    array.append(p);
  return array;
}

} // namespace

void CrosseComponent::drawDoubleModeByView(int view, AcGiWorldDraw *draw, AcDbEntity *&entity,
                                           AcArray<Adesk::Int64> &markers,
                                           AcArray<void *> *explodeList, bool find,
                                           int selectionMarker) {
  EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  drawDoubleLine(out, view);
  if (AcDbEntity *picked = out.release())
    entity = picked;
}

void CrosseComponent::drawDoubleLine(EntityOutput &out, int view) {
  if (!velmora::isOneOf<int>(view, {velmora::kViewPlan, velmora::kViewHorizontal,
                                    velmora::kViewVertical}) ||
      !hasDrawableShape())
    return;
  bool approximated = false;
  const int code = getProgramCodeByCompTypeAndEndType(approximated);
  const AcGeVector3d D = direction, N = normal, V = getVside();
  const AcGePoint3d T = getTurnPoint();
  const double MD = getMainSizeOD(), RD = getReduceSizeOD();
  AcGePoint3d P[4], c[4];
  const AcGeVector3d e[4] = {getStartVector(), getEndVector(), getLeftVector(), getRightVector()};
  for (int k = 0; k < 4; ++k) {
    P[k] = getEndTypeConnectionPoint(k);
    c[k] = getConnectionPoint(k);
  }
  auto endType = [&](int k, const AcGePoint3d &at, const AcGeVector3d &n, int marker) {
    AcArray<double> block;
    getEndTypeDataAt(k, block);
    drawEndType2DMode(out, at, e[k], n, block, marker, -1);
  };
  auto chain = [&](int marker, std::initializer_list<AcGePoint3d> points) {
    return [marker, array = pointsOf(points)](EntityOutput &o) { o.lineChain(marker, array); };
  };
  auto circle = [&](int marker, double diameter, const AcGeVector3d &n) {
    return [marker, T, diameter, n](EntityOutput &o) { o.circle(marker, T, diameter / 2.0, n); };
  };
  auto fillNever = [](EntityOutput &o) { o.setFillType(kAcGiFillNever); };

  if (view == velmora::kViewPlan) {
    const AcGeVector3d &A = D, &B = V;
    for (int k = 0; k < 4 && !out.done(); ++k)
      endType(k, P[k], N, kFirstEndMarker * (k + 1));
    if (out.done())
      return;
    double l[4];
    for (int k = 0; k < 4; ++k)
      l[k] = getEndTypeLength(k);
    const AcGePoint3d R1 = P[0] + B * (MD / 2);
    const AcGePoint3d R2 = R1 + A * (getTurnLen() - RD / 2 - l[0]);
    const AcGePoint3d R3 = P[2] - A * (RD / 2), R4 = P[2] + A * (RD / 2);
    const AcGePoint3d R5 = R4 - B * (getLeftLen() - MD / 2 - l[2]);
    const AcGePoint3d R6 = P[1] + B * (MD / 2), R7 = P[1] - B * (MD / 2);
    const AcGePoint3d R8 = R7 - A * (getMainLen() - getTurnLen() - RD / 2 - l[1]);
    const AcGePoint3d R9 = P[3] + A * (RD / 2), R10 = P[3] - A * (RD / 2);
    const AcGePoint3d R11 = R10 + B * (getRightLen() - MD / 2 - l[3]);
    const AcGePoint3d R12 = P[0] - B * (MD / 2);
    noteAll(out, {1, 2, 3, 4, kRunCentreLineMarker, kBranchCentreLineMarker});
    if (isNonStandardCode(code))
      deliver(out, {chain(1, {R1, R2, R3}), chain(2, {R4, R5, R6}), chain(3, {R7, R8, R9}),
                    chain(4, {R10, R11, R12})});
    else
      deliver(out, {chain(1, {R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12, R1})});
    if (out.done() || (!turnCenterLine && !out.picking()))
      return;
    deliverCentreLine2D(out, *this, kRunCentreLineMarker, c[0], c[1]);
    if (!out.done())
      deliverCentreLine2D(out, *this, kBranchCentreLineMarker, c[2], c[3]);
    return;
  }

  // The side views: the seen pair along A, the other arm end-on at T.
  const bool horizontal = view == velmora::kViewHorizontal;
  const AcGeVector3d A = horizontal ? D : V, n = horizontal ? V : D;
  const AcGeVector3d &B = N;
  const int first = horizontal ? 0 : 3, second = horizontal ? 1 : 2;
  const AcGePoint3d Q1 = P[first], Q2 = P[second];
  const bool endTypeSized = code == kSocketWeldCode || code == kThreadedCode;
  if (code == kPlainCode || code == kOtherEndsCode) {
    const AcGePoint3d S1 = Q1 - B * (MD / 2), S2 = Q2 - B * (MD / 2);
    const AcGePoint3d S3 = Q2 + B * (MD / 2), S4 = Q1 + B * (MD / 2);
    noteAll(out, {1, 2, 3});
    if (code == kPlainCode)
      deliver(out, {fillNever, circle(1, RD, n), chain(2, {S1, S2, S3, S4, S1})}, {2, 1});
    else
      deliver(out, {fillNever, circle(1, RD, n), chain(2, {S1, S2}), chain(3, {S3, S4})},
              {2, 3, 1});
  } else if (code == kPlainReducingCode || endTypeSized || code == kOtherEndsReducingCode) {
    double Dc = horizontal ? RD : MD;
    if (endTypeSized)
      Dc = getOutDia1OfEndType(horizontal ? 2 : 1);
    const double Dw = horizontal ? MD : RD;
    if (Dc > Dw) {
      const double h = std::sqrt(Dc * Dc * 0.25 - Dw * Dw * 0.25);
      const AcGePoint3d U1 = T + B * (Dw / 2) - A * h, U2 = Q1 + B * (Dw / 2);
      const AcGePoint3d U3 = Q1 - B * (Dw / 2), U4 = T - B * (Dw / 2) - A * h;
      const AcGePoint3d V1 = T + B * (Dw / 2) + A * h, V2 = Q2 + B * (Dw / 2);
      const AcGePoint3d V3 = Q2 - B * (Dw / 2), V4 = T - B * (Dw / 2) + A * h;
      noteAll(out, {1, 2, 3, 4, 5});
      if (code == kOtherEndsReducingCode)
        deliver(out, {chain(1, {U1, U2}), chain(2, {U3, U4}), chain(3, {V1, V2}),
                      chain(4, {V3, V4}), fillNever, circle(5, Dc, n)});
      else
        deliver(out, {chain(1, {U1, U2, U3, U4}), chain(2, {V1, V2, V3, V4}), fillNever,
                      circle(3, Dc, n), endTypeSized ? circle(4, Dw, n) : Piece()});
    } else {
      const AcGePoint3d W1 = Q1 - B * (Dw / 2), W2 = Q2 - B * (Dw / 2);
      const AcGePoint3d W3 = Q2 + B * (Dw / 2), W4 = Q1 + B * (Dw / 2);
      noteAll(out, {1, 2, 3});
      // The second circle of the end-type sized codes is the first again.
      deliver(out, {chain(1, {W1, W2, W3, W4, W1}), fillNever, circle(2, Dc, n),
                    endTypeSized ? circle(3, Dc, n) : Piece()});
    }
  }
  if (out.done())
    return;
  endType(first, Q1, n, kFirstEndMarker);
  if (!out.done())
    endType(second, Q2, n, kSecondEndMarker);
  if (out.done() || !turnCenterLine)
    return;
  out.note(kRunCentreLineMarker);
  deliverCentreLine2D(out, *this, kRunCentreLineMarker, horizontal ? c[0] : c[2],
                      horizontal ? c[1] : c[3]);
}
