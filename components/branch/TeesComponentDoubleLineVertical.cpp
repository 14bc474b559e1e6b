// The tee's vertical view in double line: the run seen end-on as circles
// about the turn point, the branch side-on leaving it.
#include "components/branch/TeesComponentDoubleLine.h"

#include <cmath>

namespace velmora::tee {

namespace {

using TC = TeesComponent;

// The branch walls of half-width r, reaching b back from the branch's
// end-type point towards the run.
Piece branchWalls(Adesk::Int64 marker, const DoubleLineData &t, double r, double b) {
  const AcGeVector3d S = t.frame.along, N = t.frame.across;
  return chain(marker, {t.e[2] + N * r - S * b, t.e[2] + N * r, t.e[2] - N * r,
                        t.e[2] - N * r - S * b});
}

// Half the chord at the branch's wall of a circle of diameter `across`
// about the turn point; 0 when the branch is not narrower.
double halfChord(double across, double d) {
  return across > d ? std::sqrt(across * across / 4 - d * d / 4) : 0.0;
}

} // namespace

Outline verticalOutline(const DoubleLineData &t) {
  const AcGeVector3d W = t.frame.normal, N = t.frame.across;
  const CircleQuirks first = velmora::branch::fillNeverBefore();
  const double reach = t.lL - t.l[2];
  switch (t.code) {
  case TC::kPlainEqualCode:
  case TC::kOtherEqualCode:
    // Walls of the run's diameter touch the run circle.
    return {{1, 2}, {circle(1, t.T, t.D / 2, W, first), branchWalls(2, t, t.D / 2, reach)}, {}};
  case TC::kPlainReducingCode:
  case TC::kOtherReducingCode:
    return {{1, 2},
            {circle(1, t.T, t.D / 2, W, first),
             branchWalls(2, t, t.d / 2, reach - halfChord(t.D, t.d))},
            {1, 0}};
  case TC::kSocketEqualCode:
  case TC::kSocketReducingCode:
  case TC::kThreadedEqualCode:
  case TC::kThreadedReducingCode:
  case TC::kFlangedEqualCode:
    // The walls end on the hub of connection 0's end type; without a hub
    // wider than the branch, only the branch's end is shown.
    if (!(t.H0 > t.d))
      return {{1, 2},
              {circle(1, t.T, t.D / 2, W, first),
               chain(2, {t.e[2] + N * (t.d / 2), t.e[2] - N * (t.d / 2)})},
              {}};
    return {{1, 2, 3},
            {circle(1, t.T, t.H0 / 2, W, first), circle(2, t.T, t.D / 2, W),
             branchWalls(3, t, t.d / 2, reach - halfChord(t.H0, t.d))},
            {2, 0, 1}};
  default:
    return {};
  }
}

} // namespace velmora::tee
