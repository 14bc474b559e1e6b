// The tee's horizontal view in double line: the run side-on, the branch seen
// end-on as circles about the turn point.
#include "components/branch/TeesComponentDoubleLine.h"

#include "toolkit/ToolkitConstants.h"

#include <cmath>

namespace velmora::tee {

namespace {

using velmora::branch::fillNeverFirst;
using TC = TeesComponent;

// The run between its end-type points, closed.
Piece runRectangle(Adesk::Int64 marker, const DoubleLineData &t) {
  const AcGeVector3d N = t.frame.across * (t.D / 2);
  return chain(marker, {t.e[0] + N, t.e[1] + N, t.e[1] - N, t.e[0] - N, t.e[0] + N});
}

// Equal tees with socket-weld, threaded or flanged ends: the hub of the
// branch's end type about the turn point, in front of the run (cut at the
// hub) or behind it (the hub cut by the run).
Outline hubOverRun(const DoubleLineData &t) {
  const AcGeVector3d X = t.frame.along, N = t.frame.across, W = t.frame.normal;
  const double H = t.H2, d = t.d;
  if (!(H > d))
    return {{1, 2, 3},
            {runRectangle(1, t), circle(2, t.T, d / 2, W), circle(3, t.T, H / 2, W)},
            {}};
  const double s = std::sqrt(H * H / 4 - d * d / 4);
  const AcGePoint3d P1 = t.T + N * (d / 2) - X * s, P2 = t.T + N * (d / 2) + X * s;
  const AcGePoint3d P3 = t.T - N * (d / 2) + X * s, P4 = t.T - N * (d / 2) - X * s;
  const AcGeVector3d R = N * (t.D / 2);
  if (!t.viewSide)
    return {{1, 2, 3, 4},
            {circle(1, t.T, H / 2, W, velmora::branch::fillNeverBefore()), circle(2, t.T, d / 2, W),
             chain(3, {P1, t.e[0] + R, t.e[0] - R, P4}),
             chain(4, {P2, t.e[1] + R, t.e[1] - R, P3})},
            {}};
  return {{1, 2, 3, 4},
          {fillNeverFirst(arc(1, P1, t.T + N * (H / 2), P2)), arc(2, P4, t.T - N * (H / 2), P3),
           runRectangle(3, t), circle(4, t.T, d / 2, W, velmora::branch::fillNeverBefore())},
          {}};
}

} // namespace

Outline horizontalOutline(const DoubleLineData &t) {
  const AcGeVector3d W = t.frame.normal;
  switch (t.code) {
  case TC::kPlainEqualCode:
  case TC::kPlainReducingCode:
  case TC::kOtherEqualCode:
  case TC::kOtherReducingCode:
    // The branch circle over the whole run.
    return {{1, 2}, {circle(1, t.T, t.d / 2, W, velmora::branch::fillNeverBefore()), runRectangle(2, t)}, {}};
  case TC::kSocketEqualCode:
  case TC::kThreadedEqualCode:
  case TC::kFlangedEqualCode:
    return hubOverRun(t);
  case TC::kSocketReducingCode:
  case TC::kThreadedReducingCode:
    // Branch and hub circles over the run.
    return {{1, 2, 3},
            {runRectangle(1, t), circle(2, t.T, t.d / 2, W, velmora::branch::fillNeverBefore()),
             circle(3, t.T, t.H2 / 2, W)},
            {}};
  default:
    return {};
  }
}

} // namespace velmora::tee
