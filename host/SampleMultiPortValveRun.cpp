// A 4 inch line out of a pump's nozzle through a three-way, a four-way and
// an angle valve, turning north at the angle valve into a relief valve that
// turns west; every flanged port piped.
#include "SampleRun.h"

#include <memory>

namespace velmora::host {
namespace {

constexpr int kValveGroup = 17;
constexpr int kFlanged = 2;
constexpr double kBody = 6.0, kArm = 6.0, kPipe = 10.0, kRiser = 8.0;

// A valve of the type with the head given and flanged ends on its ports.
SampleComponent portValve(const wchar_t *tag, int type, int code, std::vector<double> head,
                          int ports) {
  for (int k = 0; k < ports; ++k)
    appendEnd(head, k, kFlanged, kRunDiameter);
  return {kValveGroup, type, code, tag, head};
}

// The nozzle of the pump the line leaves: its weld end where the first
// pipe starts, its flange face 6 back, of the pipe's size, class 150.
std::function<void(MemoryFiler &)> pumpNozzle(const AcGePoint3d &weldEnd,
                                              std::shared_ptr<AcDbObjectId> pipe) {
  return [weldEnd, pipe](MemoryFiler &f) {
    f.writeUInt32(3001);
    f.writeString(L"Pump discharge");
    f.writeString(L"P-101");
    f.writeDouble(4.0);
    f.writeString(L"150#");
    f.writeDouble(0.94);
    f.writeInt32(0);
    f.writePoint3d(weldEnd);
    f.writePoint3d(weldEnd - AcGeVector3d(6, 0, 0));
    f.writeSoftPointerId(AcDbSoftPointerId(*pipe));
    f.writeInt32(0);    // the pipe's connection 0 meets it
    f.writeBool(false); // keeps its extended data
    f.writeInt32(1);    // imperial
    f.writeInt32(1);    // a weld end
    f.writeInt32(0);
    f.writeInt32(0);
    for (int i = 0; i < 3; ++i)
      f.writeDouble(0.0);
    for (int i = 0; i < 3; ++i)
      f.writeString(L"");
    for (int i = 0; i < 3; ++i)
      f.writePoint3d(AcGePoint3d::kOrigin);
  };
}

SampleRun multiPortValveRun() {
  const AcGeVector3d east(1, 0, 0), north(0, 1, 0);
  SampleRun run;
  AcGePoint3d at(0, -330, 0);
  auto pipe = [&](const wchar_t *tag, const AcGePoint3d &from, const AcGeVector3d &along,
                  double length = kPipe) {
    return run.add(placedAt(runPipe(tag, 1, length), from, along));
  };

  const size_t first = pipe(L"multi-port valve run: first pipe", at, east);
  // Out of the pump's nozzle, which the first pipe and the nozzle name.
  auto pipeId = std::make_shared<AcDbObjectId>();
  run.entities.push_back({L"Velmora_Generic_Nozzle", L"multi-port valve run: pump nozzle",
                          pumpNozzle(at, pipeId), true});
  run.entityJoints.push_back({first, 0, 0});
  run.whenPlaced.push_back([first, pipeId](SampleRun &placed) { *pipeId = placed.parts[first].id; });
  at += east * kPipe;
  // Centre 6 from each port; the branch leaves the side vector's way (+Y).
  const size_t threeWay = run.add(
      placedAt(portValve(L"multi-port valve run: three-way", 37, 84,
                         {kRunDiameter, kRunDiameter, kBody, kArm, kArm, kArm, 40.0}, 3),
               at, east));
  const AcGePoint3d threeWayCentre = at + east * kArm;
  at += east * (2 * kArm);
  const size_t second = pipe(L"multi-port valve run: second pipe", at, east);
  at += east * kPipe;
  const size_t fourWay = run.add(placedAt(
      portValve(L"multi-port valve run: four-way", 38, 87,
                {kRunDiameter, kRunDiameter, kBody, kArm, kArm, 50.0}, 4),
      at, east));
  const AcGePoint3d fourWayCentre = at + east * kArm;
  at += east * (2 * kArm);
  const size_t third = pipe(L"multi-port valve run: third pipe", at, east);
  at += east * kPipe;
  // Pressure leg east to the corner, relief leg north.
  const size_t angle = run.add(placedAt(
      portValve(L"multi-port valve run: angle", 39, 96,
                {kRunDiameter, kRunDiameter, kArm, kBody, kArm, kBody, 30.0}, 2),
      at, east));
  at += east * kArm + north * kArm;
  const size_t riser = pipe(L"multi-port valve run: riser", at, north);
  at += north * kPipe;
  // Heading north, its side vector points west.
  const size_t relief = run.add(placedAt(
      portValve(L"multi-port valve run: relief", 52, 79,
                {kRunDiameter, kRunDiameter, kArm, kBody, kArm, kBody, 30.0}, 2),
      at, north));
  at += north * kArm - east * kArm;
  const size_t outlet = pipe(L"multi-port valve run: relief outlet", at, -east);

  const size_t line[] = {first, threeWay, second, fourWay, third, angle, riser, relief, outlet};
  for (size_t i = 0; i + 1 < sizeof(line) / sizeof(line[0]); ++i)
    run.join(line[i], 1, line[i + 1], 0);

  const size_t threeWayBranch = pipe(L"multi-port valve run: three-way branch",
                                     threeWayCentre + north * kArm, north, kRiser);
  run.join(threeWay, 2, threeWayBranch, 0);
  const size_t fourWayLeft =
      pipe(L"multi-port valve run: four-way port 2", fourWayCentre + north * kArm, north, kRiser);
  run.join(fourWay, 2, fourWayLeft, 0);
  const size_t fourWayRight = pipe(L"multi-port valve run: four-way port 3",
                                   fourWayCentre - north * kArm, -north, kRiser);
  run.join(fourWay, 3, fourWayRight, 0);
  return run;
}

// After the strainer and olet run and before the elbows, whose pictures count the
// runs that follow them.
const SampleRunRegistrar kRegistrar(19, &multiPortValveRun);

} // namespace
} // namespace velmora::host
