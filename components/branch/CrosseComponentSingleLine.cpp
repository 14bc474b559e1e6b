// The cross in single line: bands along the run and the branch, weld dots
// or end-type symbols at the ends; in the side views the arm seen end-on
// as a circle.
#include "components/branch/CrosseComponent.h"

#include "components/branch/BranchArms.h"
#include "components/branch/BranchPieces.h"
#include "data/ComponentKinds.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"

using velmora::EntityOutput;
using namespace velmora::branch;

namespace {

constexpr int kBandMarker = 1;
constexpr int kEndOnMarker = 1;
constexpr int kDiameterMarker = 2;
constexpr int kNonStandardEndOnMarker = 2;
constexpr int kFirstEndMarker = 100;
constexpr int kSecondEndMarker = 200;
// Non-standard ends sit inside their connection point by this many overall
// lengths of their end type.
constexpr double kNonStandardPull = 1.25;

} // namespace

void CrosseComponent::drawSingleMode(AcGiWorldDraw *draw, AcDbEntity *&entity,
                                     AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                                     double width, bool find, int selectionMarker) {
  EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  drawSingleLine(out, viewMode, width);
  if (AcDbEntity *picked = out.release())
    entity = picked;
}

void CrosseComponent::drawSingleLine(EntityOutput &out, int view, double width) {
  if (!velmora::isOneOf<int>(view, {velmora::kViewPlan, velmora::kViewHorizontal,
                                    velmora::kViewVertical}) ||
      !hasDrawableShape())
    return;
  bool approximated = false;
  const int code = getProgramCodeByCompTypeAndEndType(approximated);
  const bool nonStandard = isNonStandardCode(code);
  const bool welded = code == kPlainCode || code == kPlainReducingCode;
  const AcGeVector3d D = direction, N = normal, V = getVside();
  const AcGePoint3d T = getTurnPoint();
  AcGePoint3d P[4], c[4];
  AcGeVector3d e[4] = {getStartVector(), getEndVector(), getLeftVector(), getRightVector()};
  for (int k = 0; k < 4; ++k) {
    c[k] = getConnectionPoint(k);
    P[k] = nonStandard ? c[k] - e[k] * (kNonStandardPull * getActualLengthOfEndType(k))
                       : getEndTypeConnectionPoint(k);
  }
  // The threaded end reaches out by its length, the socket-weld end to its
  // connection point.
  auto applyEndRules = [&](std::initializer_list<int> connections) {
    if (nonStandard)
      return;
    for (int k : connections)
      if (getEndTypeAt(k) == kThreadedEnd)
        P[k] = P[k] + e[k] * getActualLengthOfEndType(k);
    for (int k : connections)
      if (getEndTypeAt(k) == kSocketWeldEnd)
        P[k] = c[k];
  };
  auto band = [&](const AcGePoint3d &a, const AcGePoint3d &b, const AcGeVector3d &n) {
    Create3DSolidFunction::createfillPoly(out, kBandMarker, a, b, n, width);
  };
  auto symbol = [&](int k, const AcGePoint3d &at, const AcGeVector3d &n, int marker) {
    AcArray<double> block;
    getEndTypeDataAt(k, block);
    drawEndTypeSingleMode(out, at, e[k], n, block, width, marker, false, !nonStandard);
  };

  if (view == velmora::kViewPlan) {
    applyEndRules({0, 1, 2, 3});
    band(P[0], P[1], N);
    if (out.done())
      return;
    band(P[3], P[2], N);
    for (int k = 0; k < 4 && !out.done(); ++k) {
      if (welded)
        Create3DSolidFunction::createBlockCircle(out, P[k], weldSize, N);
      else
        symbol(k, P[k], N, kFirstEndMarker * (k + 1));
    }
    return;
  }

  const bool horizontal = view == velmora::kViewHorizontal;
  const AcGeVector3d n = horizontal ? V : D, A = horizontal ? D : V;
  const int first = horizontal ? 0 : 3, second = horizontal ? 1 : 2;
  applyEndRules({first, second});
  const AcGePoint3d Q1 = P[first], Q2 = P[second];
  const bool endTypeSized = code == kSocketWeldCode || code == kThreadedCode;
  if (welded || endTypeSized) {
    double d = horizontal ? getReduceSizeOD() : getMainSizeOD();
    if (endTypeSized)
      d = getOutDia1OfEndType(horizontal ? 2 : 0);
    const AcGePoint3d L1 = T - A * (d / 2.0), L2 = T + A * (d / 2.0);
    noteAll(out, {kEndOnMarker, kDiameterMarker});
    out.setFillType(kAcGiFillNever);
    out.circle(kEndOnMarker, T, d / 2.0, n);
    if (out.done())
      return;
    out.line(kDiameterMarker, L1, L2);
    if (out.done())
      return;
    band(Q1, L1, n);
    if (out.done())
      return;
    band(L2, Q2, n);
  } else if (nonStandard) {
    band(Q1, Q2, n);
    if (out.done())
      return;
    noteAll(out, {kNonStandardEndOnMarker});
    out.setFillType(kAcGiFillNever);
    out.circle(kNonStandardEndOnMarker, T,
               (horizontal ? getReduceSizeOD() : getMainSizeOD()) / 2.0, n);
  }
  if (out.done())
    return;
  if (welded) {
    Create3DSolidFunction::createBlockCircle(out, Q1, weldSize, n);
    Create3DSolidFunction::createBlockCircle(out, Q2, weldSize, n);
    return;
  }
  symbol(first, Q1, n, kFirstEndMarker);
  if (!out.done())
    symbol(second, Q2, n, kSecondEndMarker);
}
