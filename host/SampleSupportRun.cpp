// A pipe on a rack with its supports as the design application places
// them: a stanchion of the older kind, its pipe and base plate stacked in
// one support, a rod of the current kind as a support of its own, and the
// frame of the current support marked by a UCS entity.
#include "SampleRun.h"

#include <initializer_list>

namespace velmora::host {
namespace {

constexpr double kY = -80.0;
constexpr int kSupportGroup = 22;
constexpr int kSupportCode = 202;
// How the design application records a support on its pipe.
constexpr int kSupportAttachment = 12;
constexpr int kOlderVersion = 3002;
constexpr int kCurrentVersion = 3003;
constexpr int kSupportPipe = 93;
constexpr int kPlate = 96;
constexpr int kRod = 97;

struct SampleConnection {
  int number;
  AcGePoint3d point;
  const wchar_t *zText;
  AcGeVector3d vector;
  const wchar_t *vectorText;
  int attachType;
};

void writeConnection(MemoryFiler &f, const SampleConnection &c) {
  f.writeInt32(0);            // spare
  f.writeInt32(c.number);
  f.writeInt32(-1);           // nothing attached
  f.writeInt32(-1);           // reserved
  f.writeInt32(c.attachType);
  f.writePoint3d(c.point);
  f.writeVector3d(c.vector);
  f.writeVector3d(c.vector.perpVector().normal());
  for (const wchar_t *text : {L"0", L"0", c.zText, L"Generic", c.vectorText, L"1,0,0"})
    f.writeString(text);
}

// One part: its type, values and, from the current version, its
// connections in the frame (origin, x, y, z).
void writePart(MemoryFiler &f, int type, int version, std::initializer_list<double> values,
               const std::vector<SampleConnection> &connections, const AcGePoint3d &origin,
               const AcGeVector3d &x, const AcGeVector3d &y, const AcGeVector3d &z) {
  f.writeInt32(type);
  f.writeInt32(0);     // index in its assembly
  f.writeBool(false);  // horizontal
  f.writeBool(false);  // length by jig
  f.writeDouble(0.0);  // offset
  f.writeString(L"");
  f.writeString(L"");
  f.writeInt32(static_cast<Adesk::Int32>(values.size()));
  for (double v : values)
    f.writeDouble(v);
  for (int v : {0, version, 0, 0, 0})
    f.writeInt32(v);
  for (int i = 0; i < 5; ++i)
    f.writeDouble(0.0);
  for (const wchar_t *text : {L"PN-1", L"Support part", L"Part", L"T", L""})
    f.writeString(text);
  if (version < kCurrentVersion)
    return;
  f.writeDouble(1.0);
  f.writeInt32(static_cast<Adesk::Int32>(connections.size()));
  for (const SampleConnection &c : connections)
    writeConnection(f, c);
  f.writePoint3d(origin);
  f.writeVector3d(x);
  f.writeVector3d(y);
  f.writeVector3d(z);
  f.writeBool(false);  // no triad of its own: the UCS entity marks it
  f.writeString(L"RODS");
  f.writeSoftPointerId(AcDbObjectId::kNull);
  f.writeInt32(0);     // no data-table row
  for (int i = 0; i < 5; ++i)
    f.writeInt32(0);
  for (double v : {0.0, 1.0, 0.0, 0.0, 0.0})
    f.writeDouble(v);
  for (int i = 0; i < 5; ++i)
    f.writeString(L"");
}

void writeSupportHead(MemoryFiler &f, const wchar_t *name, int parts) {
  f.writeInt32(0);     // layout
  f.writeString(L"Rack supports");
  f.writeString(name);
  f.writeBool(false);
  f.writeBool(false);
  f.writePoint3d(AcGePoint3d::kOrigin);
  f.writePoint3d(AcGePoint3d::kOrigin);
  f.writeInt32(parts);
}

const AcGePoint3d kStanchionAt(6, kY, -2.25);
const AcGePoint3d kRodAt(16, kY, 2.25);
const AcGeVector3d kUp(0, 0, 1);
const AcGeVector3d kDown(0, 0, -1);
const AcGeVector3d kEast(1, 0, 0);

// A pipe of 3.5 (wall 0.3) 20 long under the pipe, on a base plate 0.75
// thick and 8 square.
void olderStanchion(MemoryFiler &f) {
  writeSupportHead(f, L"Stanchion S-1", 2);
  writePart(f, kSupportPipe, kOlderVersion, {0.0, 3.5, 0.3, 20.0, 4.1}, {}, {}, {}, {}, {});
  writePart(f, kPlate, kOlderVersion, {0.0, 0.75, 8.0, 8.0, 13.6}, {}, {}, {}, {}, {});
}

// A rod over the pipe, 24 long up to the steel, its two connections.
void currentRod(MemoryFiler &f) {
  writeSupportHead(f, L"Rod R-1", 1);
  const AcGeVector3d y = kUp.crossProduct(kEast);
  writePart(f, kRod, kCurrentVersion, {0.0, 1.0, 24.0, 5.3},
            {{0, kRodAt, L"0", kDown, L"0,0,-1", -1},
             {1, kRodAt + kUp * 24.0, L"LENGTH", kUp, L"0,0,1", -1}},
            kRodAt, kEast, y, kUp);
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

SampleComponent support(const wchar_t *tag, int version, void (*tail)(MemoryFiler &)) {
  // Main outer diameter, weight, then the actual length and offset.
  std::vector<double> values = {kRunDiameter, 9.3, -2000.0, 0.0, 0.0, 4.0, 0.0, kRunDiameter,
                                -2000.0};
  return {kSupportGroup, 0, kSupportCode, tag, values, version, 0, tail};
}

SampleRun supportRun() {
  SampleRun run;
  const size_t pipe =
      run.add(placedAt(runPipe(L"support run: rack pipe", 1, 24.0), AcGePoint3d(0, kY, 0), kEast));
  Placed stanchion = placedAt(support(L"support run: stanchion", kOlderVersion, &olderStanchion),
                              kStanchionAt, kDown);
  stanchion.normal = kEast;
  const size_t stands = run.add(stanchion);
  Placed rod = placedAt(support(L"support run: rod", kCurrentVersion, &currentRod), kRodAt, kUp);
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
