// A pipe on a rack with its supports as the design application places
// them: a stanchion of the older kind, its pipe and base plate stacked in
// one support, a rod of the current kind as a support of its own, and the
// frame of the current support marked by a UCS entity.
#include "SampleSupportRecords.h"

#include <initializer_list>

namespace velmora::host {
namespace {

// Beside the elbow run, in its row.
constexpr double kX = 100.0, kY = -100.0;

const AcGePoint3d kStanchionAt(kX + 6, kY, -2.25);
const AcGePoint3d kRodAt(kX + 16, kY, 2.25);
const AcGeVector3d kUp(0, 0, 1);
const AcGeVector3d kDown(0, 0, -1);
const AcGeVector3d kEast(1, 0, 0);

// A pipe of 3.5 (wall 0.3) 20 long under the pipe, on a base plate 0.75
// thick and 8 square.
void olderStanchion(MemoryFiler &f) {
  writeSupportHead(f, L"Rack supports", L"Stanchion S-1", 2);
  writePart(f, {kSampleSupportPipe, kOlderSupportVersion, {0.0, 3.5, 0.3, 20.0, 4.1}});
  writePart(f, {kSamplePlate, kOlderSupportVersion, {0.0, 0.75, 8.0, 8.0, 13.6}});
}

// A rod over the pipe, 24 long up to the steel, its two connections.
void currentRod(MemoryFiler &f) {
  writeSupportHead(f, L"Rack supports", L"Rod R-1", 1);
  const AcGeVector3d y = kUp.crossProduct(kEast);
  writePart(f, {kSampleRod,
                kCurrentSupportVersion,
                {0.0, 1.0, 24.0, 5.3},
                {{0, kRodAt, L"0", kDown, L"0,0,-1", -1},
                 {1, kRodAt + kUp * 24.0, L"LENGTH", kUp, L"0,0,1", -1}},
                kRodAt,
                kEast,
                y,
                kUp});
  f.writeBool(false);  // not an assembly point
}

void ucsRecord(MemoryFiler &f) {
  f.writePoint3d(kRodAt);
  f.writeVector3d(kEast);
  f.writeVector3d(kUp.crossProduct(kEast));
  f.writeVector3d(kUp);
  f.writeInt32(1);      // imperial
  f.writeDouble(kRunDiameter);
  f.writeInt32(2);
  writeConnection(f, {0, kRodAt, L"0", kDown, L"0,0,-1", -1});
  writeConnection(f, {1, kRodAt + kUp * 24.0, L"LENGTH", kUp, L"0,0,1", -1});
}

SampleRun supportRun() {
  SampleRun run;
  const size_t pipe =
      run.add(placedAt(runPipe(L"support run: rack pipe", 1, 24.0), AcGePoint3d(kX, kY, 0), kEast));
  Placed stanchion = placedAt(sampleSupport(L"support run: stanchion", kOlderSupportVersion, &olderStanchion),
                              kStanchionAt, kDown);
  stanchion.normal = kEast;
  const size_t stands = run.add(stanchion);
  Placed rod = placedAt(sampleSupport(L"support run: rod", kCurrentSupportVersion, &currentRod), kRodAt, kUp);
  rod.normal = kEast;
  const size_t stood = run.add(rod);
  run.attachments.push_back({pipe, kSupportAttachment, 0.25, kDown, stands});
  run.attachments.push_back({pipe, kSupportAttachment, 16.0 / 24.0, kUp, stood});
  run.entities.push_back({L"UCSCustom", L"support run: frame", &ucsRecord});
  return run;
}

const SampleRunRegistrar kRegistrar(40, &supportRun);

} // namespace
} // namespace velmora::host
