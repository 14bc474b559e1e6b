// The flange's single-line symbols and double-line outlines as tables
// through the output contract: markers by code and view, what explode
// leaves, what each listed marker picks; and points worked by hand.
#include "FlangeSamples.h"
#include "support/OutputContract.h"
#include "components/branch/EndTypeBlocks.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora::test;

class FlangeDrawing : public InlineComponentFixture {};

constexpr double kWidth = 0.1;
// Bands explode as their centre lines; a mitred square corner reaches half
// the width times the square root of two from them.
constexpr double kMitredAllowance = kWidth / 2 * 1.4143;

std::vector<std::string> repeated(const char *name, int count) {
  return std::vector<std::string>(count, name);
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto &part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The disc outline of the single line: four mitred corners, each two
// polygons under two markers, exploded as two lines each.
const std::vector<Adesk::LongPtr> kOutlineDrawn = {1, 2, 2, 3, 3, 4, 4, 5};
const std::vector<PickExpectation> kOutlinePicks = {{1, "AcDb3dPolyline"},
                                                    {2, "AcDb3dPolyline"},
                                                    {3, "AcDb3dPolyline"},
                                                    {4, "AcDb3dPolyline"},
                                                    {5, "AcDb3dPolyline"}};

std::vector<Adesk::LongPtr> withMarkers(std::vector<Adesk::LongPtr> head,
                                        std::initializer_list<Adesk::LongPtr> tail,
                                        int repeatLast = 1) {
  for (Adesk::LongPtr m : tail)
    head.push_back(m);
  for (int i = 1; i < repeatLast; ++i)
    head.push_back(head.back());
  return head;
}

std::vector<PickExpectation> withPicks(std::vector<PickExpectation> head,
                                       std::initializer_list<PickExpectation> tail) {
  head.insert(head.end(), tail);
  return head;
}

struct Case {
  const char *what;
  int componentType;
  bool doubleLine;
  int view;
  bool centreLine;
  OutputExpectation expected;
};

TEST_F(FlangeDrawing, MarkersPiecesAndPicksByCodeAndView) {
  const std::vector<Case> cases = {
      {"stub end, single, plan", 20, false, 0, false,
       // The weld dot explodes first, the hub's weld dot before the axis line.
       {withMarkers({1, 2}, {2}, 20), joined({repeated("AcDbCircle", 20), repeated("AcDbLine", 2)}),
        {{1, "AcDbLine"}, {2, "AcDbLine"}, {3, nullptr}}, {1, 2}, kMitredAllowance}},
      {"weld neck, single, plan", 23, false, 0, false,
       {withMarkers(kOutlineDrawn, {10, 11, 50, 50}, 20),
        joined({repeated("AcDbLine", 10), repeated("AcDbCircle", 20), {"AcDbLine"}}),
        withPicks(kOutlinePicks, {{10, "AcDbLine"}, {11, "AcDbLine"}, {50, "AcDbLine"}}),
        {1, 2, 3, 4, 5, 10, 11, 50}, kMitredAllowance}},
      {"engaged weld neck, single, horizontal", 22, false, 1, false,
       {withMarkers(kOutlineDrawn, {10, 6}), repeated("AcDbLine", 10),
        withPicks(kOutlinePicks, {{10, "AcDbLine"}, {6, "AcDbLine"}}), {1, 2, 3, 4, 5, 10, 6},
        kMitredAllowance}},
      {"slip-on, single, plan", 24, false, 0, false,
       {withMarkers(kOutlineDrawn, {9, 7, 8, 50}),
        joined({repeated("AcDbLine", 8), {"AcDbArc"}, repeated("AcDbLine", 5)}),
        withPicks(kOutlinePicks,
                  {{9, "AcDbArc"}, {7, "AcDb3dPolyline"}, {8, "AcDb3dPolyline"}, {50, "AcDbLine"}}),
        {1, 2, 3, 4, 5, 9, 7, 8, 50}, kMitredAllowance}},
      {"socket weld, single, horizontal", 21, false, 1, false,
       {withMarkers(kOutlineDrawn, {10, 11, 7, 8, 50}), repeated("AcDbLine", 15),
        withPicks(kOutlinePicks, {{10, "AcDbLine"},
                                  {11, "AcDbLine"},
                                  {7, "AcDb3dPolyline"},
                                  {8, "AcDb3dPolyline"},
                                  {50, "AcDbLine"}}),
        {1, 2, 3, 4, 5, 10, 11, 7, 8, 50}, kMitredAllowance}},
      {"blind, single, plan", 25, false, 0, false,
       {withMarkers(kOutlineDrawn, {50}), repeated("AcDbLine", 9),
        withPicks(kOutlinePicks, {{50, "AcDbLine"}}), {1, 2, 3, 4, 5, 50}, kMitredAllowance}},
      {"weld neck, single, along the axis", 23, false, 2, false,
       {{20}, {"AcDbLine"}, {{20, "AcDbLine"}}, {20}, 0.0}},
      {"weld neck, single, no view", 23, false, 7, false, {{}, {}, {{1, nullptr}}, {}, 0.0}},
      {"weld neck, double, plan", 23, true, 0, false,
       {{1, 2}, repeated("AcDbLine", 7), {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, nullptr}},
        {1, 2}, 0.0}},
      {"socket weld, double, horizontal, centre line", 21, true, 1, true,
       {{1, 2, 3, 4, 50}, repeated("AcDbLine", 12),
        {{1, "AcDb3dPolyline"},
         {2, "AcDb3dPolyline"},
         {3, "AcDb3dPolyline"},
         {4, "AcDb3dPolyline"},
         {50, "AcDbLine"}},
        {1, 2, 3, 4, 50}, 0.0}},
      {"weld neck, double, along the axis", 23, true, 2, false,
       {{20}, {"AcDbLine"}, {{20, "AcDbLine"}}, {20}, 0.0}},
      {"unknown kind, double, plan", 30, true, 0, false,
       {{1, 2}, repeated("AcDbLine", 7), {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}}, {1, 2},
        0.0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    FLangesComponent flange;
    setUp(flange, flangeOfType(c.componentType));
    flange.setFittingWidth(1.0);
    flange.setWeldSize(0.2);
    flange.setTurnCenterLine(c.centreLine);
    flange.setViewMode(c.view);
    expectOutputContract(drawingCallOf(flange, c.doubleLine, c.view, kWidth), c.expected);
  }
}

TEST_F(FlangeDrawing, OutlinePointsWorkedByHand) {
  // Along X, normal Z, turned left: the side is +Y. Disc 9 by 1, hub 5 at
  // the disc to 4.5 at the length 3.
  FLangesComponent flange;
  setUp(flange, flangeOfType(23));
  flange.setFittingWidth(1.0);
  OutputExpectation expected;
  expected.drawnMarkers = {1, 2};
  expected.collected = repeated("AcDbLine", 7);
  expected.picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}};
  expected.listed = {1, 2};
  const OutputRun run = expectOutputContract(drawingCallOf(flange, true, 0, 0.0), expected);
  ASSERT_EQ(run.collected.size(), 7u);
  const auto lineAt = [&](size_t i) { return static_cast<const AcDbLine *>(run.collected[i].get()); };
  EXPECT_TRUE(lineAt(0)->startPoint().isEqualTo(AcGePoint3d(0, 4.5, 0)));
  EXPECT_TRUE(lineAt(0)->endPoint().isEqualTo(AcGePoint3d(1, 4.5, 0)));
  EXPECT_TRUE(lineAt(4)->startPoint().isEqualTo(AcGePoint3d(1, 2.5, 0)));
  EXPECT_TRUE(lineAt(4)->endPoint().isEqualTo(AcGePoint3d(3, 2.25, 0)));
  EXPECT_TRUE(lineAt(6)->endPoint().isEqualTo(AcGePoint3d(1, -2.5, 0)));

  // Side on, the fitting width leaves the disc at its true size.
  FLangesComponent side;
  setUp(side, flangeOfType(23));
  side.setFittingWidth(2.0);
  const OutputRun sideRun = expectOutputContract(drawingCallOf(side, true, 1, 0.0), expected);
  const auto *first = static_cast<const AcDbLine *>(sideRun.collected[0].get());
  EXPECT_TRUE(first->startPoint().isEqualTo(AcGePoint3d(0, 0, 4.5)));
}

TEST_F(FlangeDrawing, HostileSizesDrawNothing) {
  for (bool doubleLine : {false, true}) {
    SCOPED_TRACE(doubleLine);
    FlangeShape shape;
    shape.diameter = std::numeric_limits<double>::quiet_NaN();
    FLangesComponent flange;
    setUp(flange, shape);
    flange.setFittingWidth(1.0);
    expectOutputContract(drawingCallOf(flange, doubleLine, 0, kWidth), OutputExpectation{});
  }
}

// A stub end with end types of its own: a socket-weld start and a threaded
// far end, each block 5 across its hub.
void setUpStubWithEnds(FLangesComponent &stub) {
  std::vector<double> values = flangeValues(flangeOfType(20));
  appendEndBlock(values, 0, {.code = 14, .oal = 0.5, .connectHub = 5.0});
  appendEndBlock(values, 1, {.code = 15, .oal = 0.4, .connectHub = 5.0});
  handOver(stub, values, 20, 5);
  stub.setDirection(AcGeVector3d::kXAxis);
  stub.setNormal(AcGeVector3d::kZAxis);
  stub.setSystemMeasure(1);
  stub.setFittingWidth(1.0);
}

TEST_F(FlangeDrawing, StubEndWithEndTypesDrawsItsEndsBeforeItsBody) {
  // Single line: the symbols under the markers from 100 and 200 (the socket
  // as an open box, the thread as a bar across), then the band under 1.
  // Double line: the body's two lines, then each end type's closed outline.
  const std::vector<Case> cases = {
      {"single, plan", 20, false, 0, false,
       {{101, 201, 1}, repeated("AcDbLine", 5),
        {{101, "AcDb3dPolyline"}, {201, "AcDbLine"}, {1, "AcDbLine"}, {100, nullptr}},
        {101, 201, 1}, kWidth / 2}},
      {"double, plan", 20, true, 0, false,
       {{1, 2, 100, 200}, repeated("AcDbLine", 10),
        {{1, "AcDbLine"}, {2, "AcDbLine"}, {100, "AcDb3dPolyline"}, {200, "AcDb3dPolyline"},
         {3, nullptr}},
        {1, 2, 100, 200}, 0.0}},
      {"double, horizontal, centre line", 20, true, 1, true,
       {{1, 2, 100, 200, 50}, repeated("AcDbLine", 11),
        {{1, "AcDbLine"}, {2, "AcDbLine"}, {100, "AcDb3dPolyline"}, {200, "AcDb3dPolyline"},
         {50, "AcDbLine"}},
        {1, 2, 100, 200, 50}, 0.0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    FLangesComponent stub;
    setUpStubWithEnds(stub);
    ASSERT_EQ(stub.getProgramCode(), 154);
    stub.setTurnCenterLine(c.centreLine);
    stub.setViewMode(c.view);
    expectOutputContract(drawingCallOf(stub, c.doubleLine, c.view, kWidth), c.expected);
  }
}

TEST_F(FlangeDrawing, StubEndWithEndTypesBandStopsShortOfItsEnds) {
  // Main length 3 - 0.5 - 0.4 (the blocks hold no engagement): the band
  // runs from 1.25 x 0.5 past the start to 1.25 x 0.4 before the end.
  FLangesComponent stub;
  setUpStubWithEnds(stub);
  AcArray<Adesk::Int64> markers;
  AcArray<void *> none;
  AcDbEntity *picked = nullptr;
  stub.drawSingleMode(nullptr, picked, markers, &none, kWidth, true, 1);
  std::unique_ptr<AcDbEntity> band(picked);
  ASSERT_NE(band, nullptr);
  velmora::RecordingDraw shown;
  band->worldDraw(shown.asWorldDraw());
  AcGePoint3d low(1e9, 1e9, 1e9), high(-1e9, -1e9, -1e9);
  for (const velmora::DrawEntry *e : shown.primitives())
    for (const velmora::OutlinePath &path : velmora::outlineOf(*e).paths)
      for (const AcGePoint3d &p : path.points) {
        low.x = std::min(low.x, p.x);
        high.x = std::max(high.x, p.x);
      }
  EXPECT_NEAR(low.x, 0.625, 1e-9);
  EXPECT_NEAR(high.x, 1.6, 1e-9);
}

} // namespace
