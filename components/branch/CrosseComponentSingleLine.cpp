// The cross in single line: bands along the run and the branch, weld dots
// or end-type symbols at the ends; in the side views the arm seen end-on
// as a circle.
#include "components/branch/CrosseComponent.h"

#include "components/branch/BranchInputs.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/ViewFrame.h"

using velmora::EntityOutput;
using velmora::firstEndTypeMarker;
using namespace velmora::branch;

namespace {

// Every band carries the counter the drawing starts and keeps at 1.
constexpr int kBandMarker = 1;
constexpr int kEndOnMarker = 1;
constexpr int kDiameterMarker = 2;
constexpr int kNonStandardEndOnMarker = 2;
// Non-standard ends sit inside their connection point by this many overall
// lengths of their end type.
constexpr double kNonStandardPull = 1.25;

} // namespace

void CrosseComponent::singleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame,
                                         double width) {
  if (!(frame.inPlane() || frame.isVertical()) || !hasDrawableShape())
    return;
  bool approximated = false;
  const int code = getProgramCodeByCompTypeAndEndType(approximated);
  const bool nonStandard = isNonStandardCode(code);
  const bool welded = code == kPlainCode || code == kPlainReducingCode;
  const AcGePoint3d T = getTurnPoint();
  AcGePoint3d P[4], c[4];
  const AcGeVector3d e[4] = {getStartVector(), getEndVector(), getLeftVector(), getRightVector()};
  for (int k = 0; k < 4; ++k) {
    c[k] = getConnectionPoint(k);
    P[k] = nonStandard ? c[k] - e[k] * (kNonStandardPull * getActualLengthOfEndType(k))
                       : getEndTypeConnectionPoint(k);
  }
  // The non-standard codes keep their ends where they are.
  auto applyEndRules = [&](std::initializer_list<int> connections) {
    if (!nonStandard)
      moveBandEnds(*this, connections, P, c, e);
  };
  const AcGeVector3d &n = frame.normal;
  auto band = [&](const AcGePoint3d &a, const AcGePoint3d &b) {
    Create3DSolidFunction::createfillPoly(out, kBandMarker, a, b, n, width);
  };
  auto end = [&](int k, const AcGePoint3d &at, int marker) {
    if (out.done())
      return;
    if (welded) {
      Create3DSolidFunction::createBlockCircle(out, at, weldSize, n);
      return;
    }
    AcArray<double> block;
    getEndTypeDataAt(k, block);
    drawEndTypeSingleMode(out, at, e[k], n, block, width, marker, false, !nonStandard);
  };

  if (frame.isPlan()) {
    applyEndRules({0, 1, 2, 3});
    band(P[0], P[1]);
    if (!out.done())
      band(P[3], P[2]);
    for (int k = 0; k < 4; ++k)
      end(k, P[k], firstEndTypeMarker(k));
    return;
  }

  // The side views: the seen pair along the frame, the other arm end-on.
  const bool horizontal = frame.isHorizontal();
  const AcGeVector3d &A = frame.along;
  const int first = horizontal ? 0 : 3, second = horizontal ? 1 : 2;
  applyEndRules({first, second});
  const AcGePoint3d Q1 = P[first], Q2 = P[second];
  const double endOn = horizontal ? getReduceSizeOD() : getMainSizeOD();
  if (welded || code == kSocketWeldCode || code == kThreadedCode) {
    const double d = welded ? endOn : getOutDia1OfEndType(horizontal ? 2 : 0);
    const AcGePoint3d L1 = T - A * (d / 2.0), L2 = T + A * (d / 2.0);
    velmora::noteAll(out, {kEndOnMarker, kDiameterMarker});
    out.setFillType(kAcGiFillNever);
    velmora::deliver(out, {velmora::circle(kEndOnMarker, T, d / 2.0, n),
                           [&](EntityOutput &o) { o.line(kDiameterMarker, L1, L2); },
                           [&](EntityOutput &) { band(Q1, L1); },
                           [&](EntityOutput &) { band(L2, Q2); }});
  } else if (nonStandard) {
    band(Q1, Q2);
    if (out.done())
      return;
    velmora::noteAll(out, {kNonStandardEndOnMarker});
    out.setFillType(kAcGiFillNever);
    velmora::circle(kNonStandardEndOnMarker, T, endOn / 2.0, n)(out);
  }
  end(first, Q1, firstEndTypeMarker(0));
  end(second, Q2, firstEndTypeMarker(1));
}
