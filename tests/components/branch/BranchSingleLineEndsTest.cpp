// Where the single-line bands of tees and wyes end, and what the views draw
// for the codes that set them apart: along X from the origin, normal Z.
#include "TeeWyeSamples.h"

#include "support/PointChecks.h"

#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace velmora::test;
using Names = std::vector<std::string>;

// The entity a single-line pick of the marker answers.
std::unique_ptr<AcDbEntity> picked(PipingCompData &data, int marker) {
  // No draw target and no list are passed, so the call only looks for the marker. A null result
  // means that nothing was picked, and the tests check for that before casting.
  AcArray<Adesk::Int64> markers;
  AcDbEntity *entity = nullptr;
  data.drawSingleMode(nullptr, entity, markers, nullptr, 0.0, true, marker);
  return std::unique_ptr<AcDbEntity>(entity);
}

// The markers in force at the drawn primitives.
std::vector<Adesk::LongPtr> drawnMarkers(PipingCompData &data) {
  // The sequence comes from the recorder, not from the markers list, because the tests compare
  // order and repeats.
  velmora::RecordingDraw draw;
  AcArray<Adesk::Int64> markers;
  AcDbEntity *entity = nullptr;
  data.drawSingleMode(draw.asWorldDraw(), entity, markers, nullptr, 0.5, false, 0);
  return draw.markerSequence();
}

// Fixes the frame the expected points are worked out in; view 0 is the plan and 1 the horizontal
// view.
void place(PipingCompData &data, int view) {
  data.setDirection(AcGeVector3d::kXAxis);
  data.setNormal(AcGeVector3d::kZAxis);
  data.setTurnLeft(-1);
  data.setViewMode(view);
}

// A tee with outside diameters of 4 and three arms of 20; oal and diameter apply to all three end
// types, while the types themselves may differ.
TeesComponent teeWith(int type, const int (&ends)[3], double oal, double diameter, int view) {
  TeesComponent tee;
  std::vector<double> values = {4.0, 4.0, 20.0, 20.0, 20.0, 1.0};
  for (int k = 0; k < 3; ++k)
    appendSizedEndType(values, k, ends[k], oal, diameter);
  handOver(tee, values, type, 14);
  place(tee, view);
  return tee;
}

// One socket-weld end on the branch is enough to give code 147, though both run ends are threaded.
// The band then stops 1.25 times the end type's length in from each run connection: 10 * 1.25 =
// 12.5.
TEST(TeeSingleLineEnds, OtherMixesStopAQuarterPastTheirEndTypes) {
  TeesComponent tee = teeWith(9, {kThreaded, kThreaded, kSocketWeld}, 10.0, 0.0, 0);
  ASSERT_EQ(tee.getProgramCode(), 147);
  std::unique_ptr<AcDbEntity> run = picked(tee, 1);
  ASSERT_NE(run, nullptr);
  const auto &line = static_cast<const AcDbLine &>(*run);
  EXPECT_TRUE(nearPoint(line.startPoint(), tee.getConnectionPoint(0) + AcGeVector3d::kXAxis * 12.5));
  EXPECT_TRUE(nearPoint(line.endPoint(), tee.getConnectionPoint(1) - AcGeVector3d::kXAxis * 12.5));
}

// Three equal ends give code 33, and the end type's length of 1.5 takes nothing off the band.
TEST(TeeSingleLineEnds, SocketWeldEndsReachTheirConnections) {
  TeesComponent tee = teeWith(9, {kSocketWeld, kSocketWeld, kSocketWeld}, 1.5, 0.0, 0);
  ASSERT_EQ(tee.getProgramCode(), 33);
  std::unique_ptr<AcDbEntity> run = picked(tee, 1);
  ASSERT_NE(run, nullptr);
  const auto &line = static_cast<const AcDbLine &>(*run);
  EXPECT_TRUE(nearPoint(line.startPoint(), tee.getConnectionPoint(0)));
  EXPECT_TRUE(nearPoint(line.endPoint(), tee.getConnectionPoint(1)));
}

TEST(TeeSingleLineEnds, TheBranchMarkTakesTheFirstBaseSeenAlongTheRun) {
  TeesComponent tee = teeWith(9, {kFlanged, kFlanged, kFlanged}, 1.0, 6.0, 2);
  // The flanges' outline boxes are as wide as the fitting.
  tee.setFittingWidth(1.5);
  ASSERT_EQ(tee.getProgramCode(), 128);
  const std::vector<Adesk::LongPtr> drawn = drawnMarkers(tee);
  // The radius line, the circle, the bands from the rim and on to the raw
  // end, then the branch's outline box from 100.
  ASSERT_GT(drawn.size(), 4u);
  EXPECT_EQ((std::vector<Adesk::LongPtr>(drawn.begin(), drawn.begin() + 5)),
            (std::vector<Adesk::LongPtr>{1, 2, 1, 1, 100}));
  // Marker bases step by 100 from one end mark to the next, so staying below 200 shows that no
  // second end is marked.
  for (Adesk::LongPtr m : drawn)
    EXPECT_LT(m, 200);
}

// Type 13 yields no program code, so only the plan is expected to draw; for views 1 and 2 the
// expectation stays as constructed.
TEST(TeeSingleLineEnds, AnUnknownTypeKeepsOnlyItsPlanBands) {
  for (int view : {0, 1, 2}) {
    TeesComponent tee;
    handOver(tee, {4.0, 4.0, 5.0, 5.0, 4.0, 1.0}, 13, 14);
    place(tee, view);
    ASSERT_EQ(tee.getProgramCode(), -1);
    OutputExpectation e;
    if (view == 0) {
      e.drawnMarkers = {1, 1};
      e.collected = {"AcDbLine", "AcDbLine"};
      e.picks = {{1, "AcDbLine"}};
      e.widthAllowance = 0.25;
    }
    SCOPED_TRACE(view);
    expectOutputContract(drawingCallOf(tee, false, view, 0.5), e);
  }
}

// An inlet of 10 and two outlets of 8, with outside diameters of 2. Butt-weld ends get no end-type
// entries, so oal and diameter are ignored for them.
YShapeComponent wyeWith(int end, double oal, double diameter, int view, bool viewSide = false) {
  YShapeComponent wye;
  std::vector<double> values = {2.0, 2.0, 10.0, 8.0, 8.0, 1.0};
  if (end != kButtweld)
    for (int k = 0; k < 3; ++k)
      appendSizedEndType(values, k, end, oal, diameter);
  handOver(wye, values, 21, 18);
  place(wye, view);
  wye.setViewSide(viewSide);
  wye.setWeldSize(0.5);
  return wye;
}

TEST(WyeSingleLineEnds, TheHorizontalViewBringsTheOutletOntoTheRun) {
  YShapeComponent wye = wyeWith(kButtweld, 0.0, 0.0, 1);
  std::vector<Adesk::LongPtr> drawn = {1, 1, 1};
  drawn.insert(drawn.end(), 20, 1);
  OutputExpectation e;
  e.drawnMarkers = drawn;
  e.collected = Names{"AcDbEllipse", "AcDbEllipse", "AcDbLine"} + repeatedName("AcDbCircle", 20);
  e.picks = {{1, "AcDbEllipse"}};
  e.widthAllowance = 0.25;
  // The result must outlive band, which points into the pieces it owns; index 2 is the line
  // because two ellipses come before it.
  OutputRun run = expectOutputContract(drawingCallOf(wye, false, 1, 0.5), e);
  // The band from the inlet to connection 2's end brought onto the run.
  const auto *band = static_cast<const AcDbLine *>(run.collected[2].get());
  EXPECT_TRUE(nearPoint(band->startPoint(), AcGePoint3d(0, 0, 0)));
  // The outlet of 8 leaves at 45 degrees, so it adds 8 * 0.7071 = 5.657 along X to the inlet's 10,
  // ending at about 15.657.
  EXPECT_TRUE(nearPoint(band->endPoint(), AcGePoint3d(10 + 8 * std::sqrt(0.5), 0, 0)));
}

TEST(WyeSingleLineEnds, FlangedWyesCarryTheirBandsToTheRawEnds) {
  YShapeComponent wye = wyeWith(kFlanged, 1.0, 4.0, 0);
  wye.setFittingWidth(1.5);
  ASSERT_EQ(wye.getProgramCode(), 131);
  // Six bands before the marks of connections 0, 1 and 2.
  const std::vector<Adesk::LongPtr> sequence = drawnMarkers(wye);
  // Entries up to index 6 are read below, so a shorter sequence has to end the test here; 200 and
  // 300 are searched for anywhere.
  ASSERT_GT(sequence.size(), 6u);
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(sequence[i], 1) << i;
  EXPECT_EQ(sequence[6], 100);
  EXPECT_NE(std::find(sequence.begin(), sequence.end(), 200), sequence.end());
  EXPECT_NE(std::find(sequence.begin(), sequence.end(), 300), sequence.end());
}

TEST(WyeDoubleLineEnds, MixedEndsLeaveTheInletOpenAndShowTheOutletsByViewSide) {
  for (bool viewSide : {true, false}) {
    SCOPED_TRACE(viewSide);
    YShapeComponent wye = wyeWith(kSocketWeld, 0.0, 0.0, 1, viewSide);
    ASSERT_EQ(wye.getProgramCode(), 155);
    OutputExpectation e;
    // Two side lines and two ellipses make four markers; with viewSide off a third ellipse adds a
    // fifth.
    e.drawnMarkers = viewSide ? std::vector<Adesk::LongPtr>{1, 2, 1, 1}
                              : std::vector<Adesk::LongPtr>{1, 2, 1, 1, 1};
    e.collected = Names{"AcDbLine", "AcDbLine"} + repeatedName("AcDbEllipse", viewSide ? 2 : 3);
    e.picks = {{1, "AcDbLine"}, {2, "AcDbLine"}};
    e.listed = {1, 2};
    expectOutputContract(drawingCallOf(wye, true, 1, 0.0), e);
  }
}

} // namespace
