/*
 * Checks what a support draws: its centre line, the line used while jigging, and the axis triad
 * with connection numbers. The helpers build a support of size 4 standing at z = 10 and pointing
 * down, so expected heights are 10 minus the distance run. Centre lines are collected as entities
 * and read back as point pairs, while the triad goes to a recording draw whose entries are
 * compared by order, colour and position. Version 3003 supports take their line from their one
 * part, version 3002 supports from the whole stack.
 */
#include "supports/SupportTestParts.h"

#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/RecordingDraw.h"
#include "support/ModuleFixture.h"
#include "support/OutputContract.h"
#include "support/PointChecks.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using velmora::DrawEntryKind;
using velmora::test::nearPoint;
using velmora::test::supportPart;
using velmora::test::VersionedSupport;

class PipeSupportDrawing : public ModuleFixture {};

const AcGePoint3d kStart(0, 0, 10);
const AcGeVector3d kDown(0, 0, -1);
const AcGeVector3d kEast(1, 0, 0);

// The places in the array matter: the size is first, the length fourth and the offset fifth.
AcArray<double> sized(double od, double length = 0.0, double offset = 0.0) {
  AcArray<double> a;
  for (double v : {od, 0.0, -2000.0, length, offset, 0.0, 0.0, 0.0, -2000.0})
    a.append(v);
  return a;
}

VersionedSupport placed(int version, std::vector<SupportItemData> parts, double length = 0.0,
                        double offset = 0.0) {
  VersionedSupport support(version);
  support.setGeoData(sized(4.0, length, offset), 1);
  support.setStartPointToDraw(kStart);
  support.setDirection(kDown);
  support.setNormal(kEast);
  support.setSupportPartsData(parts);
  return support;
}

// The centre line's two points as exploded.
std::vector<AcGePoint3d> centreLineOf(const VersionedSupport &support, int &count) {
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  AcDbEntity *picked = nullptr;
  // No world draw is passed, so the line goes to the list instead. The call answers true even when
  // it adds nothing, which is why the count is handed back as well.
  EXPECT_TRUE(support.centerLine3D(nullptr, picked, markers, &list, false, 0));
  count = list.length();
  std::vector<AcGePoint3d> points;
  for (int i = 0; i < list.length(); ++i) {
    // The caller owns the collected entities; the unique_ptr frees them even when one turns out
    // not to be a line.
    std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity *>(list[i]));
    if (const AcDbLine *line = AcDbLine::cast(entity.get())) {
      points.push_back(line->startPoint());
      points.push_back(line->endPoint());
      // Callers have to set the centre colour to 2 before coming here.
      EXPECT_EQ(line->colorIndex(), 2);
    }
  }
  return points;
}

TEST_F(PipeSupportDrawing, CentreLineKeepsTheOutputContract) {
  VersionedSupport rod = placed(3003, {supportPart(kRod, {{1, 1}, {2, 30}})});
  velmora::test::OutputExpectation expected;
  // One line under marker 20 must show up alike in drawing, collecting, picking and marker
  // listing. Picking 21 finds nothing and leaves the picked entity null.
  expected.drawnMarkers = {20};
  expected.collected = {"AcDbLine"};
  expected.picks = {{20, "AcDbLine"}, {21, nullptr}};
  expected.listed = {20};
  velmora::test::expectOutputContract(
      [&](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list, bool pick,
          Adesk::Int64 id) {
        AcDbEntity *picked = nullptr;
        EXPECT_TRUE(rod.centerLine3D(wd, picked, markers, list, pick, static_cast<int>(id)));
        return picked;
      },
      expected);
}

TEST_F(PipeSupportDrawing, CentreLineRunsOverTheSupportByGeneration) {
  struct Case {
    const char *what;
    VersionedSupport support;
    std::vector<AcGePoint3d> line; // empty: none
  };
  const SupportItemData rod = supportPart(kRod, {{1, 1}, {2, 30}});
  const SupportItemData plate = supportPart(kPlate, {{1, 0.5}, {2, 8}, {3, 4}});
  const SupportItemData hanger = supportPart(kClevisHanger, {{0, 4}, {1, 12}});
  // The end comes from the parts and the start is reached by going back the stored length when it
  // is longer. The rod ends at 10 - 30 = -20, and 40 back is 20; the stack ends at 10 - (12 + 30)
  // = -32, and 50 back is 18. Without such a length the line begins at the support's start.
  const std::vector<Case> cases = {
      {"a rod along its length", placed(3003, {rod}), {kStart, {0, 0, -20}}},
      {"a plate over its thickness", placed(3003, {plate}), {kStart, {0, 0, 9.5}}},
      {"a rod standing off its pipe reaches back the actual length",
       placed(3003, {rod}, 40.0, 5.0), {{0, 0, 20}, {0, 0, -20}}},
      {"a hanger has no jig line", placed(3003, {hanger}), {}},
      {"two parts show none", placed(3003, {rod, rod}), {}},
      {"a stack from start to end", placed(3002, {hanger, rod}), {kStart, {0, 0, -32}}},
      {"a stack longer than its parts", placed(3002, {hanger, rod}, 50.0), {{0, 0, 18}, {0, 0, -32}}},
      {"a custom stack shows none", placed(3002, {supportPart(kCustomPart)}), {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The case is const, and setting the colour needs a copy that can be changed.
    VersionedSupport support = c.support;
    support.setCenterColor(2);
    int count = 0;
    const std::vector<AcGePoint3d> points = centreLineOf(support, count);
    // The two sizes must agree before the loop indexes the expected line.
    ASSERT_EQ(points.size(), c.line.size());
    EXPECT_EQ(count, c.line.empty() ? 0 : 1);
    for (size_t i = 0; i < points.size(); ++i)
      EXPECT_TRUE(nearPoint(points[i], c.line[i])) << i;
  }
}

TEST_F(PipeSupportDrawing, JigLineByPartType) {
  struct Case {
    SupportItemData part;
    AcGePoint3d start, end;
    double diameter;
  };
  // The value holding the length depends on the part: 3 for a pipe, 2 for a shoe or spring hanger,
  // so the pipe ends at 10 - 15 = -5 and the shoe at 10 - 6 = 4. The shoe reports value 3 as its
  // diameter, the others value 1. The plate's jig line runs along its length 8, from y = 4 to -4,
  // unlike its centre line, which crosses the thickness.
  const std::vector<Case> cases = {
      {supportPart(kSupportPipe, {{1, 2}, {3, 15}}), kStart, {0, 0, -5}, 2},
      {supportPart(kPipeShoe, {{2, 6}, {3, 0.5}}), kStart, {0, 0, 4}, 0.5},
      {supportPart(kRod, {{1, 1}}), kStart, {0, 0, 10 - 0.0001}, 1},
      {supportPart(kSpringHanger, {{1, 3}, {2, 7}}), kStart, {0, 0, 3}, 3},
      // Across the direction (down x east = south), centred on its thickness.
      {supportPart(kPlate, {{1, 1}, {2, 8}}), {0, 4, 9.5}, {0, -4, 9.5}, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.part.partType);
    VersionedSupport support = placed(3003, {c.part});
    AcGePoint3d start, end;
    double diameter = -1;
    ASSERT_TRUE(support.GetPipeRodSpringHangerJiggingInfor(start, end, diameter));
    EXPECT_TRUE(nearPoint(start, c.start));
    EXPECT_TRUE(nearPoint(end, c.end));
    EXPECT_EQ(diameter, c.diameter);
    EXPECT_TRUE(support.IsPipeRodSpringHangerJigging());
  }
  VersionedSupport hanger = placed(3003, {supportPart(kClevisHanger)});
  // One point serves as both outputs, so a write to either would show. A clevis hanger is refused
  // and its length is 0.
  AcGePoint3d untouched(7, 7, 7);
  double diameter = -1;
  EXPECT_FALSE(hanger.GetPipeRodSpringHangerJiggingInfor(untouched, untouched, diameter));
  EXPECT_EQ(untouched, AcGePoint3d(7, 7, 7));
  EXPECT_EQ(hanger.GetLengthForPipeRodSpringHanger(), 0.0);
  // A rod without values reports the least length 0.0001 instead of 0, matching the end of its jig
  // line.
  EXPECT_EQ(placed(3003, {supportPart(kRod)}).GetLengthForPipeRodSpringHanger(), 0.0001);
}

TEST_F(PipeSupportDrawing, TriadStandsInTheSupportFrameWithTheConnectionNumbers) {
  VersionedSupport support = placed(3003, {supportPart(kRod, {{1, 1}, {2, 30}})});
  // Replaces the normal given by placed, and does so before the connections are worked out from
  // the frame.
  support.setNormal(kDown); // along the direction: the frame is squared
  support.InitConnections();
  velmora::RecordingDraw draw;
  support.DrawUCS(draw.asWorldDraw());
  const auto lines = draw.entriesOfKind(DrawEntryKind::WorldLine);
  // Three lines belong to an axis, and the first of them is the shaft, hence the indices 0, 3 and
  // 6 below.
  ASSERT_EQ(lines.size(), 9u);
  const AcGeVector3d x = lines[0]->points[1] - lines[0]->points[0];
  const AcGeVector3d y = lines[3]->points[1] - lines[3]->points[0];
  const AcGeVector3d z = lines[6]->points[1] - lines[6]->points[0];
  EXPECT_NEAR(z.length(), 1.0, 1e-12); // a quarter of the size 4
  EXPECT_TRUE(z.normal().isEqualTo(kDown));
  EXPECT_NEAR(x.dotProduct(z), 0.0, 1e-12);
  // The normal lies along the direction, so the x axis is not fixed by the input; the test asks
  // for a right-handed frame and not for particular vectors.
  EXPECT_TRUE(x.crossProduct(y).isEqualTo(z));
  EXPECT_EQ(lines[0]->traits.color, 1);
  EXPECT_EQ(lines[3]->traits.color, 3);
  EXPECT_EQ(lines[6]->traits.color, 5);
  const auto texts = draw.entriesOfKind(DrawEntryKind::StyledText);
  // Three texts come before the two connection numbers, so the numbers sit at 3 and 4. Connection
  // 1 is at the rod's end, 10 - 30 = -20.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[3]->text, L"0");
  EXPECT_EQ(texts[4]->text, L"1");
  EXPECT_TRUE(nearPoint(texts[4]->points[0], AcGePoint3d(0, 0, -20)));
  // The text is a quarter as high as the axis is long, and the axis is a quarter of the size:
  // 4/4/4 = 0.25.
  EXPECT_NEAR(texts[0]->height, 0.25, 1e-12);
}

} // namespace
