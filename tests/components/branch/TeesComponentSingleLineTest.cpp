// The tee's single-line symbol and 3D centre lines, along X from the origin
// with normal Z and the branch towards +Y: run 0..10, turn point (5, 0, 0),
// branch end (5, 4, 0).
#include "TeeWyeSamples.h"

#include "support/PointChecks.h"

#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using namespace velmora::test;
using velmora::RecordingDraw;

using Names = std::vector<std::string>;
constexpr double kWidth = 0.5;
constexpr double kWeldSize = 0.8;
// A weld dot: twenty circles under whatever marker is in force.
constexpr int kDotCircles = 20;

void setUp(TeesComponent &tee, int type, int view, bool viewSide = false) {
  handOver(tee, {4.0, 2.0, 5.0, 5.0, 4.0, 1.0}, type, 14);
  tee.setDirection(AcGeVector3d::kXAxis);
  tee.setNormal(AcGeVector3d::kZAxis);
  tee.setTurnLeft(-1);
  tee.setViewMode(view);
  tee.setViewSide(viewSide);
  tee.setWeldSize(kWeldSize);
}

std::vector<Adesk::LongPtr> withDots(std::vector<Adesk::LongPtr> markers, int dots) {
  markers.insert(markers.end(), static_cast<size_t>(dots * kDotCircles), markers.back());
  return markers;
}

OutputExpectation expecting(std::vector<Adesk::LongPtr> drawn, Names collected,
                            std::vector<PickExpectation> picks, std::vector<Adesk::Int64> listed) {
  OutputExpectation e;
  e.drawnMarkers = drawn;
  e.collected = collected;
  e.picks = picks;
  e.listed = listed;
  e.widthAllowance = kWidth / 2;
  return e;
}

TEST(TeeSingleLine, PlanBandsMeetAtTheTurnPointWithWeldDotsAtPlainEnds) {
  TeesComponent tee;
  setUp(tee, 10, 0);
  const OutputRun run = expectOutputContract(
      drawingCallOf(tee, false, 0, kWidth),
      expecting(withDots({1, 1}, 3), Names{"AcDbLine", "AcDbLine"} + repeatedName("AcDbCircle", 60),
                {{1, "AcDbLine"}}, {}));
  // The run band is picked first, as the line from end to end.
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  tee.drawSingleMode(nullptr, picked, markers, nullptr, 0.0, true, 1);
  ASSERT_NE(picked, nullptr);
  std::unique_ptr<AcDbEntity> held(picked);
  const auto *line = static_cast<AcDbLine *>(picked);
  EXPECT_TRUE(nearPoint(line->startPoint(), AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(nearPoint(line->endPoint(), AcGePoint3d(10, 0, 0)));
}

TEST(TeeSingleLine, TheBranchSeenEndOnBreaksTheRunOrShowsTwoArcs) {
  // Horizontal: the branch circle of radius 1 with its diameter along the run,
  // the run band broken at the circle; picking 1 finds the circle.
  TeesComponent front;
  setUp(front, 10, 1);
  OutputRun run = expectOutputContract(
      drawingCallOf(front, false, 1, kWidth),
      expecting(withDots({1, 2, 1, 1}, 2),
                Names{"AcDbCircle", "AcDbLine", "AcDbLine", "AcDbLine"} +
                    repeatedName("AcDbCircle", 40),
                {{1, "AcDbCircle"}, {2, "AcDbLine"}}, {1, 2}));
  expectPoints(run.draw->primitivesWithMarker(2).front()->points, {{4, 0, 0}, {6, 0, 0}});

  TeesComponent behind;
  setUp(behind, 10, 1, true);
  expectOutputContract(drawingCallOf(behind, false, 1, kWidth),
                       expecting(withDots({1, 2, 1}, 2),
                                 Names{"AcDbArc", "AcDbArc", "AcDbLine"} +
                                     repeatedName("AcDbCircle", 40),
                                 {{1, "AcDbArc"}, {2, "AcDbArc"}}, {}));
}

TEST(TeeSingleLine, TheRunSeenEndOnWithItsRadiusTowardsTheBranch) {
  TeesComponent tee;
  setUp(tee, 10, 2);
  // Vertical: U is the side vector +Y. The radius line first, the circle
  // next; exploded circle first.
  OutputRun run = expectOutputContract(
      drawingCallOf(tee, false, 2, kWidth),
      expecting(withDots({1, 2, 1}, 1),
                Names{"AcDbCircle", "AcDbLine", "AcDbLine"} + repeatedName("AcDbCircle", 20),
                {{1, "AcDbLine"}, {2, "AcDbCircle"}}, {1, 2}));
  expectPoints(run.draw->primitivesWithMarker(1).front()->points, {{5, 0, 0}, {5, 2, 0}});
}

velmora::test::OutputCall centreLineCallOf(TeesComponent &tee) {
  return [&tee](AcGiWorldDraw *wd, AcArray<Adesk::Int64> &markers, AcArray<void *> *list,
                bool pick, Adesk::Int64 id) -> AcDbEntity * {
    AcDbEntity *picked = nullptr;
    EXPECT_TRUE(tee.centerLine3D(wd, picked, markers, list, pick, static_cast<int>(id)));
    return picked;
  };
}

TEST(TeeCentreLine3D, RunAndBranchUnderTheirOwnMarkers) {
  TeesComponent tee;
  setUp(tee, 10, 0);
  const auto call = centreLineCallOf(tee);
  OutputExpectation e;
  e.drawnMarkers = {20, 21};
  e.collected = {"AcDbLine", "AcDbLine"};
  e.picks = {{20, "AcDbLine"}, {21, "AcDbLine"}, {22, nullptr}};
  e.listed = {20, 21};
  OutputRun run = expectOutputContract(call, e);
  expectPoints(run.draw->primitivesWithMarker(21).front()->points, {{5, 4, 0}, {5, 0, 0}});
}

TEST(TeeCentreLine3D, ArmsThatAreNoNumbersGiveNoLines) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char *what;
    int arm; // index of CMAIN, CEND or CBRH among the values
    double value;
  };
  for (const Case &c : {Case{"inlet of no number", 2, nan}, Case{"endless outlet", 3, inf},
                        Case{"endless branch", 4, inf}, Case{"branch of no number", 4, nan}}) {
    SCOPED_TRACE(c.what);
    std::vector<double> values = {4.0, 2.0, 5.0, 5.0, 4.0, 1.0};
    values[static_cast<size_t>(c.arm)] = c.value;
    TeesComponent tee;
    handOver(tee, values, 10, 14);
    tee.setDirection(AcGeVector3d::kXAxis);
    tee.setNormal(AcGeVector3d::kZAxis);
    tee.setTurnLeft(-1);
    // Drawn, exploded and picked: nothing at all.
    expectOutputContract(centreLineCallOf(tee),
                         expecting({}, {}, {{20, nullptr}, {21, nullptr}}, {}));
  }
}

} // namespace
