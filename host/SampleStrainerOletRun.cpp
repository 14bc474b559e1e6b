// A capped 4 inch run through a Y-strainer, with an olet of every family on
// it: a straight, a stem and a lateral olet on its pipe, one seated on the
// outer wall of its elbow, and a straight one on the run of the tee at its
// end, whose branch is capped.
#include "SampleRun.h"

#include <cmath>

namespace velmora::host {
namespace {

constexpr double kQuarter = 1.5707963267948966;
constexpr double kElbowRadius = 6.0;
constexpr double kTeeArm = 4.125;

// A Y-strainer with butt-weld ends: run end to end, leg dimension.
SampleComponent runStrainer(const wchar_t *tag, double length, double leg) {
  std::vector<double> values = {kRunDiameter, kRunDiameter, length, leg, 30.0, 0.0};
  // Its wall right after the head of six: a head of eight would hold the
  // distance to the turn point and the leg's angle.
  appendWall(values, kRunWall, kRunWall);
  for (int connection = 0; connection < 3; ++connection)
    appendEnd(values, connection, 1, kRunDiameter);
  return {13, 64, 93, tag, values};
}

// An olet of the component type and program code on the run's pipe, its
// hub and projection, butt-welded at its branch end; the seating block
// after the head where one is given.
SampleComponent runOlet(const wchar_t *tag, int type, int code, double hub, double projection,
                        double angleDegrees = 0.0, std::vector<double> seating = {}) {
  std::vector<double> values = {kRunDiameter, kRunDiameter, hub, projection, angleDegrees,
                                0.0,          0.0,          0.0, 2.5};
  values.insert(values.end(), seating.begin(), seating.end());
  appendEnd(values, 0, 1, kRunDiameter);
  appendEnd(values, 1, 1, hub);
  appendWall(values, kRunWall, kReducedRunWall);
  return {8, type, code, tag, values};
}

SampleComponent runElbow(const wchar_t *tag) {
  std::vector<double> values = {kRunDiameter, kRunDiameter, kElbowRadius, kQuarter, 0.0, 0.0,
                                24.0,         0.0,          0.0};
  appendEnd(values, 0, 1, kRunDiameter);
  appendEnd(values, 1, 1, kRunDiameter);
  appendWall(values, kRunWall, kRunWall);
  return {4, 4, 3, tag, values};
}

SampleRun strainerOletRun() {
  constexpr double kStrainer = 10.0, kFirst = 10.0, kHeader = 30.0, kLast = 10.0;
  const double y = -280.0;
  const AcGeVector3d east(1, 0, 0), north(0, 1, 0), up(0, 0, 1);
  SampleRun run;
  run.add(placedAt(runCap(L"strainer run: first cap"), AcGePoint3d(0, y, 0), -east));
  AcGePoint3d at(0, y, 0);
  run.add(placedAt(runPipe(L"strainer run: first pipe", 1, kFirst), at, east));
  at += east * kFirst;
  run.add(placedAt(runStrainer(L"strainer run: strainer", kStrainer, 6.0), at, east));
  at += east * kStrainer;
  const AcGePoint3d headerStart = at;
  const size_t header = run.add(placedAt(runPipe(L"strainer run: header", 1, kHeader), at, east));
  at += east * kHeader;
  const AcGePoint3d elbowStart = at;
  const size_t elbow = run.add(placedAt(runElbow(L"strainer run: elbow"), at, east));
  at += east * kElbowRadius + north * kElbowRadius;
  run.add(placedAt(runPipe(L"strainer run: riser", 1, kLast), at, north));
  at += north * kLast;
  const AcGePoint3d teeStart = at;
  const size_t tee = run.add(placedAt(
      runTee(L"strainer run: tee", 9, 8, 1, kRunDiameter, kTeeArm, kTeeArm), at, north));
  at += north * (2 * kTeeArm);
  const size_t lastCap = run.add(placedAt(runCap(L"strainer run: last cap"), at, north));
  run.chain(0, lastCap + 1);
  // The tee's branch leaves its side (west) and is capped there.
  const AcGeVector3d west = -east;
  const size_t branchCap = run.add(placedAt(runCap(L"strainer run: tee branch cap"),
                                            teeStart + north * kTeeArm + west * kTeeArm, west));
  run.join(tee, 2, branchCap, 0);

  // The olets stand on the header's axis, square to it or leaning east.
  auto onHeader = [&](SampleComponent olet, double along, AcGeVector3d direction,
                      AcGeVector3d normal) {
    Placed p = placedAt(std::move(olet), headerStart + east * (kHeader * along), direction);
    p.normal = normal;
    const size_t placed = run.add(p);
    run.attachments.push_back({header, 1, along, direction, placed});
  };
  onHeader(runOlet(L"strainer run: straight olet", 34, 62, 2.6, 2.5), 0.25, up, east);
  onHeader(runOlet(L"strainer run: stem olet", 36, 124, 1.9, 5.0), 0.5, up, east);
  const AcGeVector3d leaning = (east + up).normal();
  onHeader(runOlet(L"strainer run: lateral olet", 35, 122, 2.6, 3.0, 45.0), 0.75, leaning,
           -north);

  // Seated at the elbow's start, along the leg before it, bending towards
  // its side.
  const std::vector<double> seating = {-2000.0, 0.0,      kElbowRadius, kRunDiameter, kRunDiameter,
                                       kQuarter, 0.0,     0.0,          0.0,          -2000.0};
  Placed seated =
      placedAt(runOlet(L"strainer run: elbow olet", 33, 59, 2.6, 2.5, 0.0, seating), elbowStart,
               east);
  const size_t onElbow = run.add(seated);
  run.attachments.push_back({elbow, 4, 0.0, east, onElbow});

  // On the tee's run, a quarter along it, standing away from its branch.
  constexpr double kOnTee = 0.25;
  Placed onTee = placedAt(runOlet(L"strainer run: tee olet", 34, 62, 2.6, 2.5),
                          teeStart + north * (2 * kTeeArm * kOnTee), east);
  onTee.normal = north;
  const size_t teeOlet = run.add(onTee);
  run.attachments.push_back({tee, 1, kOnTee, east, teeOlet});
  return run;
}

// After the header run and before the elbows, whose pictures count the
// runs that follow them.
const SampleRunRegistrar kRegistrar(18, &strainerOletRun);

} // namespace
} // namespace velmora::host
