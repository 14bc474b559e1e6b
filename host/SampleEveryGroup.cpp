// The sample's first row: one component of every group, side by side and
// joined end to end in list order, with an olet and a support on the pipe,
// and a valve saved by a newer release that the module keeps as it is.
#include "SampleRun.h"

namespace velmora::host {
namespace {

// A support's own fields after the data record: layout, names, choices,
// elbow points, no parts, and the assembly-point flag of a current record.
void emptySupportFields(MemoryFiler &f) {
  f.writeInt32(0);
  f.writeString(L"");
  f.writeString(L"");
  f.writeBool(false);
  f.writeBool(false);
  f.writePoint3d(AcGePoint3d::kOrigin);
  f.writePoint3d(AcGePoint3d::kOrigin);
  f.writeInt32(0);
  f.writeBool(false);
}

// A flange's own field after the data record: no paired lap joint.
void noLapJoint(MemoryFiler &f) { f.writeSoftPointerId(AcDbSoftPointerId()); }

// A user shape files its flag, names, lists and type after the data record:
// here none of them.
void emptyUserShape(MemoryFiler &f) {
  f.writeBool(false);
  for (int i = 0; i < 4; ++i)
    f.writeString(L"");
  for (int i = 0; i < 6; ++i)
    f.writeInt32(0);
  f.writeInt32(0);
}

std::vector<SampleComponent> everyGroup() {
  std::vector<SampleComponent> list = {
      {9, 3, 1, L"pipe",
       dimensions(
           {4.5, 4.5, 0.0, 0.0, 19.0, 0.0, 0.0, 0.0, -2000.0, 10.0, 0.0, 0.0, 0.0, 0.0, -2000.0}, 1,
           1)},
      {8, 0, 120, L"olet", dimensions({4.5, 2.375, 3.0, 1.2}, 1, 14)},
      {22, 0, 203, L"support", dimensions({4.5, 4.5, 6.0, 8.0}, 55, 55), 3003, 0,
       &emptySupportFields},
      {1, 1, 12, L"cap", dimensions({4.5, 4.5, 2.5, 4.5, 2.1}, 1, 55)},
      {2, 30, 39, L"coupling", dimensions({4.5, 4.5, 3.0, 5.0, 1.8}, 14, 14)},
      {3, 0, 40, L"cross", dimensions({4.5, 4.5, 4.0, 4.0, 9.5}, 1, 1)},
      {4, 4, 3, L"elbow", dimensions({4.5, 4.5, 6.0, 1.5707963267948966, 0.0, 0.0, 7.2}, 1, 1)},
      {5, 0, 16, L"flange", dimensions({4.5, 4.5, 3.0, 9.0, 13.0}, 2, 1), kSampleVersion, 0,
       &noLapJoint},
      {6, 54, 24, L"bolt set", dimensions({0.625, 0.0, 3.5, 0.0}, 55, 55)},
      {7, 0, 60, L"lateral", dimensions({4.5, 4.5, 5.0, 9.0, 12.0}, 1, 1)},
      {10, 16, 11, L"reducer", dimensions({4.5, 2.375, 4.0, 0.0, 0.5, 0.5, 2.5}, 1, 1)},
      {11, 0, 166, L"sanitary valve", dimensions({4.5, 4.5, 8.0, 20.0}, 1, 1)},
      {12, 0, 80, L"spectacle blind", dimensions({4.5, 4.5, 0.5, 9.0}, 2, 2)},
      {13, 0, 90, L"strainer", dimensions({4.5, 4.5, 8.0, 6.0, 25.0}, 2, 2)},
      {14, 0, 100, L"tee", dimensions({4.5, 4.5, 4.1, 4.1, 8.0}, 1, 1)},
      {15, 60, 55, L"union", dimensions({4.5, 4.5, 3.0, 6.0, 2.0}, 15, 15)},
      {16, 0, 0, L"user shape", {}, kSampleVersion, 0, emptyUserShape},
      {17, 48, 130, L"globe valve", dimensions({4.5, 4.5, 11.5, 60.0}, 2, 2)},
      {18, 0, 140, L"wye", dimensions({4.5, 4.5, 5.0, 5.0, 10.0}, 1, 1)},
      {19, 0, 150, L"restraint", dimensions({4.5, 4.5, 1.0}, 55, 55)},
      {21, 0, 210, L"tap", dimensions({4.5, 1.0, 1.0}, 55, 15)},
  };
  list.push_back({17, 40, 131, L"ball valve, newer release",
                  dimensions({4.5, 4.5, 9.0, 40.0}, 2, 2), kNewerVersion});
  return list;
}

// Components of one connection or none take no neighbour at their end.
bool hasEnd(const SampleComponent &c) { return c.group != 1 && c.group != 16 && c.group != 22; }
// The olet and the support sit on the pipe instead of in the row.
bool sitsOnThePipe(const SampleComponent &c) { return c.group == 8 || c.group == 22; }

SampleRun everyGroupRow() {
  SampleRun row;
  double x = 0.0;
  for (const SampleComponent &c : everyGroup()) {
    row.add(placedAt(c, AcGePoint3d(x, 0, 0), AcGeVector3d(1, 0, 0)));
    x += 12.0;
  }
  int previous = -1;
  for (size_t i = 0; i < row.parts.size(); ++i) {
    const SampleComponent &c = row.parts[i].component;
    if (sitsOnThePipe(c) || c.version != kSampleVersion)
      continue;
    if (previous >= 0)
      row.join(static_cast<size_t>(previous), 1, i, 0);
    previous = hasEnd(c) ? static_cast<int>(i) : -1;
  }
  row.attachments.push_back({0, 1, 0.5, AcGeVector3d(0, 0, 1), 1});   // olet on the pipe
  row.attachments.push_back({0, 12, 0.25, AcGeVector3d(0, 0, -1), 2}); // support under it
  return row;
}

const SampleRunRegistrar kRegistrar(10, &everyGroupRow);

} // namespace
} // namespace velmora::host
