// The sample's first row: one component of every group, side by side and
// joined end to end in list order, with an olet and a support on the pipe,
// and a valve saved by a newer release that the module keeps as it is.
#include "SampleSupportRecords.h"

namespace velmora::host {
namespace {

// Where the support stands: under the pipe's bottom, a quarter along it;
// where the olet stands: on the pipe's axis half way along it.
const AcGePoint3d kStanchionTop(2.5, 0, -4.5 / 2);
const AcGePoint3d kOletOn(5.0, 0, 0);
const AcGeVector3d kDown(0, 0, -1), kUp(0, 0, 1), kEast(1, 0, 0);

// A support's own fields after the data record: a stanchion of one pipe of
// 3.5 (wall 0.3), 6 long, down from the pipe to the floor, its frame at the
// top, and no assembly point.
void stanchion(MemoryFiler &f) {
  writeSupportHead(f, L"Row supports", L"Stanchion S-0", 1);
  const AcGePoint3d foot = kStanchionTop + kDown * 6.0;
  writePart(f, {kSampleSupportPipe,
                kCurrentSupportVersion,
                {0.0, 3.5, 0.3, 6.0, 1.2},
                {{0, kStanchionTop, L"0", -kDown, L"0,0,1", kSampleAttachPipe},
                 {1, foot, L"LENGTH", kDown, L"0,0,-1", kSampleAttachBase}},
                kStanchionTop,
                kEast,
                kDown.crossProduct(kEast),
                kDown});
  f.writeBool(false);
}

// A flange's own field after the data record: no paired lap joint.
void noLapJoint(MemoryFiler &f) { f.writeSoftPointerId(AcDbSoftPointerId()); }

// A user shape files its flag, names, lists and type after the data record:
// here a spool 5 long from `a` along +X, its two connections welded, its
// body the half section above its axis turned about it.
std::function<void(MemoryFiler &)> revolvedSpool(const AcGePoint3d &a) {
  return [a](MemoryFiler &f) {
    const AcGePoint3d b = a + AcGeVector3d(5, 0, 0);
    f.writeBool(false);
    f.writeString(L"spool");
    for (int i = 0; i < 3; ++i)
      f.writeString(L"");
    f.writeInt32(2);
    f.writePoint3d(a);
    f.writePoint3d(b);
    f.writeInt32(2);
    f.writeVector3d(AcGeVector3d(-1, 0, 0));
    f.writeVector3d(AcGeVector3d(1, 0, 0));
    f.writeInt32(2);
    for (int i = 0; i < 2; ++i)
      f.writeInt32(0);
    f.writeInt32(2);
    for (int i = 0; i < 2; ++i)
      f.writeInt32(1);
    const AcGeVector3d r(0, 4.5 / 2, 0);
    f.writeInt32(4);
    for (const AcGePoint3d &p : {a, a + r, b + r, b})
      f.writePoint3d(p);
    f.writeInt32(0);
    f.writeInt32(0);
  };
}

// Head dimensions followed by the end-type blocks of the connections.
std::vector<double> withEnds(std::vector<double> head, std::initializer_list<EndPrep> ends) {
  int connection = 0;
  for (const EndPrep &end : ends)
    appendEnd(head, connection++, end);
  return head;
}

// The enhance data block of a 4 inch fitting: its wall at both sizes.
std::vector<double> walled(std::vector<double> values, double reducedWall = kRunWall) {
  appendWall(values, kRunWall, reducedWall);
  return values;
}

// A component of the row and the room it takes along the row.
struct InRow {
  SampleComponent component;
  double room = 12.0;
};

std::vector<InRow> everyGroup() {
  constexpr double kQuarter = 1.5707963267948966;
  std::vector<InRow> list = {
      {{9, 3, 1, L"pipe",
        walled(dimensions(
            {4.5, 4.5, 0.0, 0.0, 19.0, 0.0, 0.0, 0.0, -2000.0, 10.0, 0.0, 0.0, 0.0, 0.0, -2000.0},
            1, 1))}},
      // A straight olet, its hub 2.6 across and 2.5 high, standing on the
      // pipe half way along it; it takes no room of its own in the row.
      {{8, 34, 62, L"olet",
        walled(withEnds({4.5, 4.5, 2.6, 2.5, 0.0, 0.0, 0.0, 0.0, 2.5}, {weldEnd(), weldEnd(2.6)}),
               kReducedRunWall)},
       0.0},
      {sampleSupport(L"support", kCurrentSupportVersion, &stanchion), 0.0},
      {{1, 1, 12, L"cap", walled(dimensions({4.5, 4.5, 2.5, 4.5, 2.1}, 1, 55))}},
      {{2, 30, 39, L"coupling", walled(dimensions({4.5, 4.5, 3.0, 5.0, 1.8}, 14, 14))}},
      // An equal butt-weld cross, its arms 4 1/8 from the centre.
      {{3, 13, 13, L"cross",
        walled(withEnds({4.5, 4.5, 4.125, 4.125, 4.125, 4.125, 31.0},
                        {weldEnd(), weldEnd(), weldEnd(), weldEnd()}))}},
      {{4, 4, 3, L"elbow", walled(dimensions({4.5, 4.5, 6.0, kQuarter, 0.0, 0.0, 7.2}, 1, 1))}},
      // A weld-neck flange 3 long, its disc 9 across and 1 thick on a hub of
      // 5.31, bored to 4.026.
      {{5, 23, 18, L"flange",
        withEnds({4.5, 4.0, 3.0, 1.0, 9.0, 5.31, 4.5, 0.0, 0.0, 0.0, 13.0, -1000.0, 0.237, 0.237,
                  6.19, 0.06, 0.75, 7.5, 8.0, 0.0, 0.0, 0.0, 4.026, 0.0, -1000.0},
                 {flangeEnd(), weldEnd()}),
        kSampleVersion, 0, &noLapJoint}},
      {{6, 54, 24, L"bolt set", dimensions({0.625, 0.0, 3.5, 0.0}, 55, 55)}},
      // An equal butt-weld lateral: its short end 3 and its long end 12 from
      // the turn point, its branch 12 out at 45 degrees.
      {{7, 61, 15, L"lateral",
        walled(withEnds({4.5, 4.5, 3.0, 12.0, 12.0, 44.0}, {weldEnd(), weldEnd(), weldEnd()}))},
       19.0},
      {{10, 16, 11, L"reducer",
        walled(dimensions({4.5, 2.375, 4.0, 0.0, 0.5, 0.5, 2.5}, 1, 1), kReducedRunWall)}},
      // An air-operated valve: an actuator 6 long and 5 across, a yoke of 4,
      // and one body 6 high with a port 4 from its centre to either side and
      // one below it.
      {{11, 65, 166, L"sanitary valve",
        walled(withEnds({4.5, 0.0, 6.0, 5.0, 4.0, 6.0, 4.0, 4.0, 7.0, 0.0, 0.0, 0.0, 0.0, 0.0, 9.0},
                        {weldEnd()}))},
       22.0},
      // An open spectacle blind 1 thick, its discs 6.875 across and 9 apart,
      // between flanges: its flanged ends have no length of their own.
      {{12, 58, 101, L"spectacle blind",
        withEnds({4.5, 4.5, 6.875, 1.0, 9.0, 25.0, -2000.0, 1.0, -2000.0},
                 {EndPrep{2, 0.0, 0.0, 4.5, 4.5}, EndPrep{2, 0.0, 0.0, 4.5, 4.5}})}},
      // A Y-strainer 10 end to end, its leg 6.
      // Its wall right after its head of six.
      {{13, 64, 93, L"strainer",
        withEnds(walled({4.5, 4.5, 10.0, 6.0, 30.0, 0.0}), {weldEnd(), weldEnd(), weldEnd()})},
       14.0},
      // An equal butt-weld tee, its arms 4 1/8 from the turn point.
      {{14, 9, 8, L"tee",
        walled(withEnds({4.5, 4.5, 4.125, 4.125, 4.125, 26.0}, {weldEnd(), weldEnd(), weldEnd()}))}},
      // A threaded union, its nut 6 across.
      {{15, 60, 55, L"union",
        walled(withEnds({4.5, 4.5, 3.0, 6.0, 2.0}, {forgedEnd(15), forgedEnd(15)}))}},
      {{16, 80, 103, L"user shape", {4.5, 4.5, 0.0, 5.0, -2000.0, 4.0, 4.0, -2000.0}}},
      // A flanged globe valve, its body 6 across and 11 1/2 face to face.
      {{17, 48, 73, L"globe valve",
        withEnds({4.5, 4.5, 6.0, 11.5, 60.0}, {flangeEnd(), flangeEnd()})},
       16.0},
      // A butt-weld wye, its inlet and both outlets 6 from the turn point.
      {{18, 21, 110, L"wye",
        walled(withEnds({4.5, 4.5, 6.0, 6.0, 6.0, 30.0}, {weldEnd(), weldEnd(), weldEnd()}))},
       16.0},
      // A restraint drawn as an arrow 6 long, 1 1/2 across.
      {{19, 0, 150, L"restraint", dimensions({4.5, 4.5, 6.0, 1.5, 2.0}, 55, 55), kSampleVersion, 1}},
      {{21, 0, 210, L"tap", dimensions({4.5, 1.0, 1.0}, 55, 15)}},
  };
  list.push_back({{17, 40, 131, L"ball valve, newer release",
                   dimensions({4.5, 4.5, 9.0, 40.0}, 2, 2), kNewerVersion}});
  return list;
}

// Components of one connection or none take no neighbour at their end.
bool hasEnd(const SampleComponent &c) { return c.group != 1 && c.group != 16 && c.group != 22; }
// The olet and the support sit on the pipe instead of in the row.
bool sitsOnThePipe(const SampleComponent &c) { return c.group == 8 || c.group == 22; }

SampleRun everyGroupRow() {
  SampleRun row;
  double x = 0.0;
  for (const InRow &entry : everyGroup()) {
    SampleComponent c = entry.component;
    if (c.group == 16)
      c.classRecordTail = revolvedSpool(AcGePoint3d(x, 0, 0));
    Placed p = placedAt(c, AcGePoint3d(x, 0, 0), AcGeVector3d(1, 0, 0));
    if (c.group == 8) {
      p = placedAt(c, kOletOn, kUp);
      p.normal = kEast;
    } else if (c.group == 22) {
      p = placedAt(c, kStanchionTop, kDown);
      p.normal = kEast;
    }
    row.add(p);
    x += entry.room;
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
  row.attachments.push_back({0, 1, 0.5, kUp, 1});    // olet on the pipe
  row.attachments.push_back({0, 12, 0.25, kDown, 2}); // support under it
  return row;
}

const SampleRunRegistrar kRegistrar(10, &everyGroupRow);

} // namespace
} // namespace velmora::host
