// A capped 4 inch header with a cross and a lateral: the cross's branch
// piped and capped on one side and capped on the other, the lateral's
// branch piped off at 45 degrees and capped, every piece joined to the next.
#include "SampleRun.h"

#include <cmath>

namespace velmora::host {
namespace {

// An equal cross with butt-weld ends, each arm `arm` from the centre.
SampleComponent runCross(const wchar_t *tag, double arm) {
  std::vector<double> values = {kRunDiameter, kRunDiameter, arm, arm, arm, arm, 31.0};
  for (int connection = 0; connection < 4; ++connection)
    appendEnd(values, connection, 1, kRunDiameter);
  appendWall(values, kRunWall, kRunWall);
  return {3, 13, 13, tag, values};
}

// An equal lateral with butt-weld ends: its short end, long end and branch.
SampleComponent runLateral(const wchar_t *tag, double shortEnd, double longEnd, double branch) {
  std::vector<double> values = {kRunDiameter, kRunDiameter, shortEnd, longEnd, branch, 44.0};
  for (int connection = 0; connection < 3; ++connection)
    appendEnd(values, connection, 1, kRunDiameter);
  appendWall(values, kRunWall, kRunWall);
  return {7, 61, 15, tag, values};
}

SampleRun headerRun() {
  constexpr double kArm = 4.125, kShort = 3.0, kLong = 12.0, kBranch = 12.0;
  constexpr double kPipe = 10.0, kRiser = 8.0;
  const double y = -135.0;
  const AcGeVector3d east(1, 0, 0), north(0, 1, 0);
  const AcGeVector3d slant = (east + north).normal();
  SampleRun run;
  // The header, west to east.
  run.add(placedAt(runCap(L"header run: first cap"), AcGePoint3d(0, y, 0), -east));
  run.add(placedAt(runPipe(L"header run: first pipe", 1, kPipe), AcGePoint3d(0, y, 0), east));
  const AcGePoint3d crossAt(kPipe, y, 0);
  const size_t cross = run.add(placedAt(runCross(L"header run: cross", kArm), crossAt, east));
  const AcGePoint3d afterCross = crossAt + east * (2 * kArm);
  run.add(placedAt(runPipe(L"header run: middle pipe", 1, kPipe), afterCross, east));
  const AcGePoint3d lateralAt = afterCross + east * kPipe;
  const size_t lateral = run.add(
      placedAt(runLateral(L"header run: lateral", kShort, kLong, kBranch), lateralAt, east));
  const AcGePoint3d afterLateral = lateralAt + east * (kShort + kLong);
  run.add(placedAt(runPipe(L"header run: last pipe", 1, kPipe), afterLateral, east));
  const size_t lastCap =
      run.add(placedAt(runCap(L"header run: last cap"), afterLateral + east * kPipe, east));
  run.chain(0, lastCap + 1);

  // The cross's branch: piped and capped towards its side (+Y), capped
  // straight off on the other.
  const AcGePoint3d centre = crossAt + east * kArm;
  const size_t riser = run.add(placedAt(runPipe(L"header run: cross riser", 1, kRiser),
                                        centre + north * kArm, north));
  run.join(cross, 2, riser, 0);
  const size_t riserCap = run.add(placedAt(runCap(L"header run: riser cap"),
                                           centre + north * (kArm + kRiser), north));
  run.join(riser, 1, riserCap, 0);
  const size_t otherCap =
      run.add(placedAt(runCap(L"header run: cross cap"), centre - north * kArm, -north));
  run.join(cross, 3, otherCap, 0);

  // The lateral's branch, leaving its turn point at 45 degrees.
  const AcGePoint3d branchEnd = lateralAt + east * kShort + slant * kBranch;
  const size_t branchPipe =
      run.add(placedAt(runPipe(L"header run: branch pipe", 1, kRiser), branchEnd, slant));
  run.join(lateral, 2, branchPipe, 0);
  const size_t branchCap = run.add(
      placedAt(runCap(L"header run: branch cap"), branchEnd + slant * kRiser, slant));
  run.join(branchPipe, 1, branchCap, 0);
  return run;
}

// Before the elbows, whose pictures count the runs that follow them.
const SampleRunRegistrar kRegistrar(15, &headerRun);

} // namespace
} // namespace velmora::host
