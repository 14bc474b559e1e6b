// The union's single- and double-line drawings in every view and its 3D
// centre line, drawn, exploded and picked alike.
#include "ReducerAndUnionDrawingSupport.h"
#include "ReducerAndUnionTestData.h"

#include <limits>
#include <string>

using namespace inlinetest;
using velmora::test::expectOutputContract;

namespace {

constexpr double kWidth = 0.2;
// Pipe 4.5, union 3 long, nut 6 across; threaded ends of 0.5.
const std::vector<double> kHead = {4.5, 4.5, 3.0, 6.0, 2.0};
// Each 0.5 thread lies outside the nut and comes off the union's length: 3 - 0.5 - 0.5 leaves a
// main length of 2, the number behind the coordinates tested below.
const EndType kThread{15, 0.5, 4.5};
const EndType kSocket{14, 0.75, 5.5, 0.5};
const AcGeVector3d X = AcGeVector3d::kXAxis;

// Views are 0 for plan, 1 for side on and 2 for looking along the axis. Colour 4 is set whether or
// not the centre line is on, so a test can tell the centre line's look by its colour.
Union unionOf(const AcArray<double> &values, int view, bool centreLine) {
  Union unit(60, values);
  unit.setViewMode(view);
  unit.setTurnCenterLine(centreLine);
  unit.setCenterColor(4);
  unit.setFittingWidth(0.1);
  return unit;
}

OutputCall singleLine(Union &unit) { return singleLineOf(unit, kWidth); }
OutputCall doubleLine(Union &unit) { return doubleLineOf(unit); }
OutputCall endSymbol(Union &unit, int connection, const AcGePoint3d &at, const AcGeVector3d &u,
                     const AcGeVector3d &planeNormal) {
  return endSymbolOf(unit, connection, at, u, planeNormal, kWidth, false, false);
}
OutputCall endOutline(Union &unit, int connection, const AcGePoint3d &at, const AcGeVector3d &u,
                      const AcGeVector3d &planeNormal) {
  return endOutlineOf(unit, connection, at, u, planeNormal, -1);
}

const OutputExpectation kNutBar{{1}, {"AcDbLine"}, {{1, "AcDbLine"}}, {1}};
// The outline is four separate lines when exploded, yet a pick on marker 1 answers with one 3D
// polyline, so the two class lists differ on purpose.
const OutputExpectation kNutOutline{{1}, times("AcDbLine", 4), {{1, "AcDb3dPolyline"}}, {1}};
// The marker changes with the drawing: 50 for the line along the axis in plan and side view, 1 for
// the single-line drawing seen along the axis, 20 for the 3D centre line.
OutputExpectation lineUnder(Adesk::LongPtr marker) {
  return {{marker}, {"AcDbLine"}, {{marker, "AcDbLine"}}, {marker}};
}

// The expected output is put together from parts: the fixed nut bar, whatever the end symbols give
// when called directly, and the line under 50. This proves which parts are drawn, where and in
// what order, but not the symbols' own shape. The expectation is a function because its points
// come from the unit under test.
TEST(UnionSingleLine, TheNutBarEndTypesAndConnectionLineInEveryView) {
  struct Row {
    const char *what;
    AcArray<double> values;
    int view;
    std::function<OutputExpectation(Union &)> expected;
  };
  const Row rows[] = {
      {"threads in plan: the symbols stand at the thread ends", geoData(kHead, kThread, kThread), 0,
       [](Union &u) {
         // A thread's symbol stands at its outer end, one thread length of 0.5 beyond the end type
         // point. With the nut running from x = 0 to 2, that puts the symbols at x = -0.5 and 2.5.
         const AcGePoint3d P0 = u.getEndTypeConnectionPoint(0) - X * 0.5;
         const AcGePoint3d P1 = u.getEndTypeConnectionPoint(1) + X * 0.5;
         return joined({kNutBar, observed(endSymbol(u, 0, P0, -X, AcGeVector3d::kZAxis)),
                        observed(endSymbol(u, 1, P1, X, AcGeVector3d::kZAxis)), lineUnder(50)},
                       kWidth);
       }},
      {"sockets side on: the symbols stand at the connection points",
       geoData(kHead, kSocket, kSocket), 1,
       [](Union &u) {
         // Sockets need no such offset, as the connection point is already where the symbol
         // stands. Side on, the plane normal passed to the symbols is Y instead of Z.
         return joined(
             {kNutBar, observed(endSymbol(u, 0, u.getConnectionPoint(0), -X, AcGeVector3d::kYAxis)),
              observed(endSymbol(u, 1, u.getConnectionPoint(1), X, AcGeVector3d::kYAxis)),
              lineUnder(50)},
             kWidth);
       }},
      {"looking along the axis: the line alone", geoData(kHead, kThread, kThread), 2,
       [](Union &) { return joined({lineUnder(1)}, 0.0); }},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    Union unit = unionOf(row.values, row.view, false);
    expectOutputContract(singleLine(unit), row.expected(unit));
  }
}

TEST(UnionSingleLine, TheNutBarCrossesTheMiddleAsWideAsTheNut) {
  Union unit = unionOf(geoData(kHead, kThread, kThread), 0, false);
  Markers markers;
  AcDbEntity *picked = nullptr;
  // Without a world draw or a list, and with picking on, the call hands back the entity under
  // marker 1, the nut bar. It should stand at x = 1, half the main length of 2, and reach 3 to
  // either side, half the nut's 6.
  unit.drawSingleMode(nullptr, picked, markers, nullptr, kWidth, true, 1);
  // The picked entity belongs to the caller. It is taken over before the assertion, which may
  // leave the test early.
  std::unique_ptr<AcDbEntity> bar(picked);
  const auto *line = AcDbLine::cast(picked);
  ASSERT_NE(line, nullptr);
  // Threads of 0.5 leave a main length of 2 from the start.
  EXPECT_TRUE(sameSegment({line->startPoint(), line->endPoint()}, {1, 3, 0}, {1, -3, 0}));
}

// The centre line is switched off here, yet the line must still carry centre colour 4: in this
// view the colour does not depend on that switch. It is checked once as a drawn trait and once on
// the exploded entity, since the two are set in different places.
TEST(UnionSingleLine, LookingAlongTheAxisTheLineHasTheCentreLook) {
  Union unit = unionOf(geoData(kHead, kThread, kThread), 2, false);
  velmora::RecordingDraw rec;
  Markers markers;
  AcDbEntity *none = nullptr;
  unit.drawSingleMode(rec.asWorldDraw(), none, markers, nullptr, kWidth, false, 0);
  ASSERT_EQ(rec.primitives().size(), 1u);
  EXPECT_EQ(rec.primitives()[0]->traits.color, 4);
  List list;
  Markers none2;
  unit.drawSingleMode(nullptr, none, none2, &list, kWidth, false, 0);
  ASSERT_EQ(list.length(), 1);
  std::unique_ptr<AcDbEntity> line(static_cast<AcDbEntity *>(list[0]));
  EXPECT_EQ(line->colorIndex(), 4);
}

// Unlike the single-line symbols, the end outlines start at the end type points themselves, with
// no thread length added. The centre line follows its switch in this mode, so looking along the
// axis with it off must give empty output.
TEST(UnionDoubleLine, TheNutOutlineEndTypesAndCentreLine) {
  struct Row {
    const char *what;
    int view;
    bool centreLine;
    std::function<OutputExpectation(Union &)> expected;
  };
  const Row rows[] = {
      {"plan without the centre line", 0, false,
       [](Union &u) {
         return joined(
             {kNutOutline,
              observed(endOutline(u, 0, u.getEndTypeConnectionPoint(0), -X, AcGeVector3d::kZAxis)),
              observed(endOutline(u, 1, u.getEndTypeConnectionPoint(1), X, AcGeVector3d::kZAxis))},
             0.0);
       }},
      {"side on with the centre line", 1, true,
       [](Union &u) {
         return joined(
             {kNutOutline,
              observed(endOutline(u, 0, u.getEndTypeConnectionPoint(0), -X, AcGeVector3d::kYAxis)),
              observed(endOutline(u, 1, u.getEndTypeConnectionPoint(1), X, AcGeVector3d::kYAxis)),
              lineUnder(50)},
             0.0);
       }},
      {"along the axis: the centre line alone", 2, true,
       [](Union &) { return joined({lineUnder(50)}, 0.0); }},
      {"along the axis without it: nothing", 2, false, [](Union &) { return OutputExpectation{}; }},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    Union unit = unionOf(geoData(kHead, kThread, kThread), row.view, row.centreLine);
    expectOutputContract(doubleLine(unit), row.expected(unit));
  }
}

TEST(UnionDoubleLine, TheNutOutlineSpansTheEndTypePoints) {
  Union unit = unionOf(geoData(kHead, kThread, kThread), 0, true);
  List list;
  Markers markers;
  AcDbEntity *none = nullptr;
  // With a null world draw and picking off, the list is the one output. Its entities are then
  // owned by the test.
  unit.drawDoubleMode(static_cast<AcGiWorldDraw *>(nullptr), none, markers, &list, false, 0);
  std::vector<std::unique_ptr<AcDbEntity>> owned;
  for (int i = 0; i < list.length(); ++i)
    owned.emplace_back(static_cast<AcDbEntity *>(list[i]));
  const std::vector<Segment> lines = linesOf(owned);
  // Four nut sides and the centre line make at least five; the end outlines may add more between
  // them. The sides come first, running round the nut from its upper left corner: x from 0 to 2, y
  // from 3 to -3.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_TRUE(sameSegment(lines[0], {0, 3, 0}, {0, -3, 0}));
  EXPECT_TRUE(sameSegment(lines[1], {0, -3, 0}, {2, -3, 0}));
  EXPECT_TRUE(sameSegment(lines[2], {2, -3, 0}, {2, 3, 0}));
  EXPECT_TRUE(sameSegment(lines[3], {2, 3, 0}, {0, 3, 0}));
  // The centre line comes last, in its look.
  EXPECT_EQ(owned.back()->colorIndex(), 4);
  EXPECT_NE(owned.front()->colorIndex(), 4);
}

TEST(Union3DCentreLine, OneLineBetweenTheConnectionPoints) {
  Union unit = unionOf(geoData(kHead, kSocket, kSocket), 0, false);
  // The adapter lets the shared check run the 3D call in its different output modes. The call must
  // answer true in each run, whether or not an entity was picked.
  OutputCall call = [&unit](AcGiWorldDraw *wd, Markers &m, List *l, bool pick, Adesk::Int64 id) {
    AcDbEntity *picked = nullptr;
    EXPECT_TRUE(unit.centerLine3D(wd, picked, m, l, pick, static_cast<int>(id)));
    return picked;
  };
  const velmora::test::OutputRun run = expectOutputContract(call, joined({lineUnder(20)}, 0.0));
  const std::vector<Segment> lines = linesOf(run.collected);
  ASSERT_EQ(lines.size(), 1u);
  // With sockets the line runs between the connection points, where the pipes stop, and it is
  // drawn although the plan's centre line is switched off.
  EXPECT_TRUE(sameSegment(lines[0], unit.getConnectionPoint(0), unit.getConnectionPoint(1)));
  EXPECT_EQ(run.collected[0]->colorIndex(), 4);
}

} // namespace

namespace {

// Zero or absent dimensions may still draw something, but a NaN must suppress the whole drawing,
// since one such coordinate would spoil the lines built from it.
TEST(UnionDrawing, BadDimensionsDrawConsistentlyOrNotAtAll) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    const char *what;
    std::vector<double> head;
    bool drawsNothing;
  };
  const Row rows[] = {
      {"no nut", {4.5, 4.5, 3.0, 0.0}, false},
      {"no length", {4.5, 4.5, 0.0, 6.0}, false},
      {"a short array", {4.5}, false},
      {"a nut that is no number", {4.5, 4.5, 3.0, nan}, true},
      {"a length that is no number", {4.5, 4.5, nan, 6.0}, true},
  };
  for (const Row &row : rows) {
    for (int view : {0, 1}) {
      SCOPED_TRACE(std::string(row.what) + (view == 0 ? ", plan" : ", side on"));
      Union unit = unionOf(toArray(row.head), view, true);
      for (const OutputCall &call : {singleLine(unit), doubleLine(unit)}) {
        // For the rows that may draw, the output is compared with its own first run. No shape is
        // prescribed; drawing, exploding and picking just have to agree with each other.
        const OutputExpectation seen = observed(call);
        if (row.drawsNothing) {
          EXPECT_TRUE(seen.drawnMarkers.empty());
          EXPECT_TRUE(seen.collected.empty());
          continue;
        }
        expectOutputContract(call, joined({seen}, kWidth));
      }
    }
  }
}

} // namespace
