/*
 * Lays a support out as a flat sequence of typed writes, so the order and type of the calls are
 * the record's layout. A run passes sampleSupport a tail callback, which calls writeSupportHead
 * and then writePart for each part. From the current version on, writePart also files the part's
 * frame and its connections through writeConnection.
 */
#include "SampleSupportRecords.h"

#include <utility>

namespace velmora::host {

void writeConnection(MemoryFiler &f, const SampleConnection &c) {
  f.writeInt32(0); // spare
  f.writeInt32(c.number);
  f.writeInt32(-1); // nothing attached
  f.writeInt32(-1); // reserved
  f.writeInt32(c.attachType);
  f.writePoint3d(c.point);
  f.writeVector3d(c.vector);
  // Some unit vector square to c.vector, not necessarily the part's x or y; the text "1,0,0" filed
  // below stays the same whichever it is.
  f.writeVector3d(c.vector.perpVector().normal());
  for (const wchar_t *text : {L"0", L"0", c.zText, L"Generic", c.vectorText, L"1,0,0"})
    f.writeString(text);
}

void writePart(MemoryFiler &f, const SamplePart &p) {
  f.writeInt32(p.type);
  f.writeInt32(0); // index in its assembly
  f.writeBool(p.horizontal);
  f.writeBool(false); // length by jig
  f.writeDouble(0.0); // offset
  f.writeString(L"");
  f.writeString(L"");
  f.writeInt32(static_cast<Adesk::Int32>(p.values.size()));
  for (double v : p.values)
    f.writeDouble(v);
  for (int v : {0, p.version, 0, 0, 0})
    f.writeInt32(v);
  f.writeDouble(p.angleFromSteel);
  // Starts at 1 because angleFromSteel is the first of the five doubles.
  for (int i = 1; i < 5; ++i)
    f.writeDouble(0.0);
  for (const wchar_t *text : {L"PN-1", L"Support part", L"Part", L"T", L""})
    f.writeString(text);
  // An older part ends here. In the two-part stanchion the plate follows at once, so any further
  // field would shift its record.
  if (p.version < kCurrentSupportVersion)
    return;
  f.writeDouble(1.0);
  f.writeInt32(static_cast<Adesk::Int32>(p.connections.size()));
  for (const SampleConnection &c : p.connections)
    writeConnection(f, c);
  f.writePoint3d(p.origin);
  f.writeVector3d(p.x);
  f.writeVector3d(p.y);
  f.writeVector3d(p.z);
  f.writeBool(false); // no triad of its own
  f.writeString(p.tableName);
  f.writeSoftPointerId(AcDbObjectId::kNull);
  f.writeInt32(0); // no data-table row
  for (int i = 0; i < 5; ++i)
    f.writeInt32(0);
  for (double v : {0.0, 1.0, 0.0, 0.0, 0.0})
    f.writeDouble(v);
  for (int i = 0; i < 5; ++i)
    f.writeString(L"");
}

// parts must equal the number of writePart calls that follow, 2 for the stanchion's pipe and
// plate.
void writeSupportHead(MemoryFiler &f, const wchar_t *group, const wchar_t *name, int parts) {
  f.writeInt32(0); // layout
  f.writeString(group);
  f.writeString(name);
  f.writeBool(false);
  f.writeBool(false);
  f.writePoint3d(AcGePoint3d::kOrigin);
  f.writePoint3d(AcGePoint3d::kOrigin);
  f.writeInt32(parts);
}

SampleComponent sampleSupport(const wchar_t *tag, int version,
                              std::function<void(MemoryFiler &)> tail) {
  std::vector<double> values = {kRunDiameter, 9.3, -2000.0,      0.0,    0.0,
                                4.0,          0.0, kRunDiameter, -2000.0};
  return {kSupportGroup, 0, kSupportCode, tag, values, version, 0, std::move(tail)};
}

} // namespace velmora::host
