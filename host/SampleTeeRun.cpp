// A capped 4 inch header with tees and a wye: an equal tee, a reducing tee
// into 2 inch, an all-flanged equal tee and, at its end, a wye; every
// branch and outlet piped and capped, every piece joined to the next.
#include "SampleRun.h"

#include <cmath>

namespace velmora::host {
namespace {

// A wye with butt-weld ends, its three arms `arm` from the turn point.
SampleComponent runWye(const wchar_t *tag, double arm) {
  std::vector<double> values = {kRunDiameter, kRunDiameter, arm, arm, arm, 30.0};
  for (int connection = 0; connection < 3; ++connection)
    appendEnd(values, connection, 1, kRunDiameter);
  appendWall(values, kRunWall, kRunWall);
  return {18, 21, 110, tag, values};
}

// The same pipe or cap in the reduced size, with its wall.
SampleComponent reduced(SampleComponent component) {
  for (double &v : component.geoData)
    if (v == kRunDiameter)
      v = kReducedRunDiameter;
    else if (v == kRunWall)
      v = kReducedRunWall;
  return component;
}

SampleRun teeRun() {
  constexpr double kButtweldArm = 4.125, kReducedBranchArm = 3.875, kFlangedArm = 6.0;
  constexpr double kWyeArm = 6.0, kPipe = 10.0, kRiser = 8.0;
  const AcGeVector3d east(1, 0, 0), north(0, 1, 0);
  SampleRun run;
  AcGePoint3d at(0, -175, 0);
  run.add(placedAt(runCap(L"tee run: first cap"), at, -east));
  auto straight = [&](const wchar_t *tag) {
    run.add(placedAt(runPipe(tag, 1, kPipe), at, east));
    at += east * kPipe;
  };
  // A tee on the run whose branch leaves its side (+Y): piped and capped.
  struct Branch {
    size_t tee;
    AcGePoint3d end;
    SampleComponent pipe, cap;
  };
  std::vector<Branch> branches;
  auto tee = [&](SampleComponent fitting, double runArm, double branchArm, SampleComponent pipe,
                 SampleComponent cap) {
    const size_t index = run.add(placedAt(fitting, at, east));
    branches.push_back({index, at + east * runArm + north * branchArm, pipe, cap});
    at += east * (2 * runArm);
  };

  straight(L"tee run: first pipe");
  tee(runTee(L"tee run: equal tee", 9, 8, 1, kRunDiameter, kButtweldArm, kButtweldArm),
      kButtweldArm, kButtweldArm, runPipe(L"tee run: equal tee branch", 1, kRiser),
      runCap(L"tee run: equal tee cap"));
  straight(L"tee run: second pipe");
  tee(runTee(L"tee run: reducing tee", 10, 9, 1, kReducedRunDiameter, kButtweldArm,
             kReducedBranchArm),
      kButtweldArm, kReducedBranchArm,
      reduced(runPipe(L"tee run: reducing tee branch", 1, kRiser)),
      runCap(L"tee run: reducing tee cap", kReducedRunDiameter));
  straight(L"tee run: third pipe");
  tee(runTee(L"tee run: flanged tee", 9, 128, 2, kRunDiameter, kFlangedArm, kFlangedArm),
      kFlangedArm, kFlangedArm, runPipe(L"tee run: flanged tee branch", 1, kRiser),
      runCap(L"tee run: flanged tee cap"));
  straight(L"tee run: last pipe");
  const size_t wye = run.add(placedAt(runWye(L"tee run: wye", kWyeArm), at, east));
  run.chain(0, wye + 1);

  for (Branch &b : branches) {
    const size_t pipe = run.add(placedAt(b.pipe, b.end, north));
    run.join(b.tee, 2, pipe, 0);
    const size_t cap = run.add(placedAt(b.cap, b.end + north * kRiser, north));
    run.join(pipe, 1, cap, 0);
  }

  // The wye's outlets at 45 degrees to either side of the run: connection 1
  // towards its side (+Y), 2 away from it.
  const AcGePoint3d turn = at + east * kWyeArm;
  const AcGeVector3d outlets[2] = {(east + north).normal(), (east - north).normal()};
  const wchar_t *pipes[2] = {L"tee run: wye outlet 1 pipe", L"tee run: wye outlet 2 pipe"};
  const wchar_t *caps[2] = {L"tee run: wye outlet 1 cap", L"tee run: wye outlet 2 cap"};
  for (int k = 0; k < 2; ++k) {
    const AcGePoint3d end = turn + outlets[k] * kWyeArm;
    const size_t pipe = run.add(placedAt(runPipe(pipes[k], 1, kRiser), end, outlets[k]));
    run.join(wye, k + 1, pipe, 0);
    const size_t cap = run.add(placedAt(runCap(caps[k]), end + outlets[k] * kRiser, outlets[k]));
    run.join(pipe, 1, cap, 0);
  }
  return run;
}

// After the header and before the elbows, whose pictures count the runs
// that follow them.
const SampleRunRegistrar kRegistrar(16, &teeRun);

} // namespace
} // namespace velmora::host
