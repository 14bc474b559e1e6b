/*
 * Checks the strainer's drawing in double line, where the view is passed with the call, and in
 * single line, where setViewMode chooses it beforehand. Most tests use legAt, a run of radius 1
 * along X with a leg at x = 5, so that expected corners can be read off directly. Output goes
 * through expectOutputContract, or into a RecordingDraw where only the markers matter. Exact
 * shapes come from picks, whose returned entity the caller owns. Switching on the far side also
 * changes which pieces have markers of their own.
 */
#include "StrainerSamples.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using namespace velmora::test;
using velmora::kPi;

class StrainerDrawing : public InlineComponentFixture {};

constexpr double kWidth = 0.05;

// Diameter 2, run of 10 along X, leg dimension 4 from the turn point at
// 5, ends with no end type.
StrainerShape legAt(double angle) {
  // The angle is in radians and is stored together with the turn point, so the strainer does not
  // have to derive a leg direction.
  return {.pair = TurnAndAngle{5.0, angle},
          .inlet = {.code = 55},
          .outlet = {.code = 55},
          .leg = {.code = 55}};
}

std::vector<std::string> repeated(int n, const char *name) {
  return std::vector<std::string>(n, name);
}

TEST_F(StrainerDrawing, ThePlanOutlineRunsRoundTheRunAndTheLeg) {
  StrainersComponent strainer = strainerOf(legAt(kPi * 0.5));
  strainer.setTurnCenterLine(true);
  // The outline's 9 points give 8 lines, and the centre lines of run and leg, 50 and 51, make 10.
  const OutputRun run = expectOutputContract(
      drawingCallOf(strainer, true, 0, 0.0),
      {.drawnMarkers = {1, 50, 51},
       .collected = repeated(10, "AcDbLine"),
       .picks = {{1, "AcDb3dPolyline"}, {50, "AcDbLine"}, {51, "AcDbLine"}},
       .listed = {1, 50, 51}});
  AcArray<Adesk::Int64> markers;
  std::unique_ptr<AcDbEntity> picked(
      drawingCallOf(strainer, true, 0, 0.0)(nullptr, markers, nullptr, true, 1));
  const auto *outline = AcDb3dPolyline::cast(picked.get());
  ASSERT_NE(outline, nullptr);
  // The leg of radius 1 about x = 5 breaks the upper edge between 4 and 6 and rises to its
  // dimension, y = 4. The first corner comes again at the end to close the outline.
  expectPoints(outline->positions(),
               {AcGePoint3d(0, 1, 0), AcGePoint3d(4, 1, 0), AcGePoint3d(4, 4, 0),
                AcGePoint3d(6, 4, 0), AcGePoint3d(6, 1, 0), AcGePoint3d(10, 1, 0),
                AcGePoint3d(10, -1, 0), AcGePoint3d(0, -1, 0), AcGePoint3d(0, 1, 0)});
  // Without the centre lines only the outline is listed.
  strainer.setTurnCenterLine(false);
  // Dropping the two centre lines leaves 10 - 2 = 8 lines, and a pick of 50 now finds nothing.
  expectOutputContract(drawingCallOf(strainer, true, 0, 0.0),
                       {.drawnMarkers = {1},
                        .collected = repeated(8, "AcDbLine"),
                        .picks = {{1, "AcDb3dPolyline"}, {50, nullptr}},
                        .listed = {1}});
}

TEST_F(StrainerDrawing, SideOnTheLegsJunctionAndEndAreEllipses) {
  StrainersComponent strainer = strainerOf(legAt(kPi * 0.5));
  // The run's rectangle and both ellipses share marker 1 here, and a pick of 1 gives the
  // rectangle, so the ellipses cannot be reached by a pick in this state.
  expectOutputContract(drawingCallOf(strainer, true, 1, 0.0),
                       {.drawnMarkers = {1, 1, 1},
                        .collected = {"AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine",
                                      "AcDbEllipse", "AcDbEllipse"},
                        .picks = {{1, "AcDb3dPolyline"}},
                        .listed = {1}});
  // The far side's halves, dashed, are sub-entities of their own.
  strainer.setViewSide(true);
  strainer.setTurnCenterLine(true);
  expectOutputContract(drawingCallOf(strainer, true, 1, 0.0),
                       {.drawnMarkers = {1, 2, 3, 50},
                        .collected = {"AcDbLine", "AcDbLine", "AcDbLine", "AcDbLine",
                                      "AcDbEllipse", "AcDbEllipse", "AcDbLine"},
                        .picks = {{1, "AcDb3dPolyline"},
                                  {2, "AcDbEllipse"},
                                  {3, "AcDbEllipse"},
                                  {50, "AcDbLine"}},
                        .listed = {1, 2, 3, 50}});
}

TEST_F(StrainerDrawing, WithoutAStoredAngleTheJunctionRatioIsTheTurnOverTheRadius) {
  // The turn point tan(pi/8) past the inlet: a ratio below 1 as given; the
  // leg's end by the cosine of the derived angle.
  StrainersComponent strainer = strainerOf({.inlet = {.code = 55}, .outlet = {.code = 55}});
  // Needed for the picks below: only with the far side shown do the junction and the leg's end
  // have markers of their own, 2 and 3.
  strainer.setViewSide(true);
  for (int marker : {2, 3}) {
    AcArray<Adesk::Int64> markers;
    std::unique_ptr<AcDbEntity> picked(
        drawingCallOf(strainer, true, 1, 0.0)(nullptr, markers, nullptr, true, marker));
    const auto *ellipse = AcDbEllipse::cast(picked.get());
    ASSERT_NE(ellipse, nullptr) << marker;
    // With radius 1 the junction's ratio is the turn distance itself, tan(22.5 degrees) = 0.4142.
    const double expected =
        marker == 2 ? std::tan(kPi / 8) : std::cos(strainer.getAngle());
    EXPECT_NEAR(ellipse->radiusRatio(), expected, 1e-12) << marker;
  }
  // A junction ratio above 1 turns the ellipse's axes instead.
  StrainersComponent late = strainerOf({.pair = TurnAndAngle{5.0, 0.0}, .inlet = {.code = 55}});
  late.setViewSide(true);
  AcArray<Adesk::Int64> markers;
  std::unique_ptr<AcDbEntity> picked(
      drawingCallOf(late, true, 1, 0.0)(nullptr, markers, nullptr, true, 2));
  const auto *ellipse = AcDbEllipse::cast(picked.get());
  ASSERT_NE(ellipse, nullptr);
  EXPECT_NEAR(ellipse->radiusRatio(), 1.0 / 5.0, 1e-12);
  EXPECT_NEAR(ellipse->majorAxis().length(), 5.0, 1e-12);
}

TEST_F(StrainerDrawing, AlongTheRunTheCircleAndTheLegsEdges) {
  StrainersComponent strainer = strainerOf(legAt(kPi * 0.25));
  const double reach = strainer.getLeftLen() * std::cos(kPi * 0.25);
  // The circle and the leg's end ellipse share marker 1, and a pick of 1 finds the circle, which
  // is drawn first.
  const OutputRun run = expectOutputContract(
      drawingCallOf(strainer, true, 2, 0.0),
      {.drawnMarkers = {1, 3, 4, 1},
       .collected = {"AcDbCircle", "AcDbLine", "AcDbLine", "AcDbEllipse"},
       .picks = {{1, "AcDbCircle"}, {3, "AcDbLine"}, {4, "AcDbLine"}},
       .listed = {1, 3, 4}});
  // Collected pieces keep the drawing order, so index 2 is the line under marker 4. It starts at
  // the turn point's x = 5, one radius below the run's axis, and ends at reach to the side.
  const auto *lower = AcDbLine::cast(run.collected[2].get());
  ASSERT_NE(lower, nullptr);
  EXPECT_TRUE(nearPoint(lower->startPoint(), AcGePoint3d(5, 0, -1)));
  EXPECT_TRUE(nearPoint(lower->endPoint(), AcGePoint3d(5, reach, -1)));
}

TEST_F(StrainerDrawing, TheSingleLineSymbolInThePlanAndSideOn) {
  StrainersComponent strainer = strainerOf(legAt(kPi * 0.5));
  OutputExpectation plan;
  for (int k = 1; k <= 6; ++k)
    plan.drawnMarkers.insert(plan.drawnMarkers.end(), {k, k + 1});
  plan.drawnMarkers.insert(plan.drawnMarkers.end(), {50, 51});
  // Six corners with two bands each make 12 lines, and the two centre lines bring them to 14. The
  // counter has run up to 7, so picks of 3 to 7 must find nothing.
  plan.collected = repeated(14, "AcDbLine");
  plan.picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, nullptr}, {4, nullptr},
                {5, nullptr},          {6, nullptr},          {7, nullptr}, {50, "AcDbLine"},
                {51, "AcDbLine"}};
  plan.listed = {50, 51};
  plan.widthAllowance = kWidth * 2;
  expectOutputContract(drawingCallOf(strainer, false, 0, kWidth), plan);

  strainer.setViewMode(1);
  OutputExpectation side;
  for (int k = 1; k <= 4; ++k)
    side.drawnMarkers.insert(side.drawnMarkers.end(), {k, k + 1});
  // The leg's end takes the counter as the box left it.
  side.drawnMarkers.insert(side.drawnMarkers.end(), {50, 5});
  // The box has four corners, so 8 bands and the centre line under 50 make 9 lines. The ellipse
  // follows last, under the 5 at which the counter stopped.
  side.collected = repeated(9, "AcDbLine");
  side.collected.push_back("AcDbEllipse");
  side.picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, nullptr},
                {4, nullptr},          {5, nullptr},          {50, "AcDbLine"}};
  side.listed = {50};
  side.widthAllowance = kWidth * 2;
  expectOutputContract(drawingCallOf(strainer, false, 0, kWidth), side);
}

TEST_F(StrainerDrawing, SideOnABandRunListsNoCentreLineItDoesNotDraw) {
  // Socket-weld ends (94): the run is one band under the counter, with no
  // centre line of its own.
  StrainerShape shape = legAt(kPi * 0.5);
  // Only the two ends of the run change; the leg keeps the end code given by legAt.
  shape.inlet = shape.outlet = {.code = 14};
  StrainersComponent strainer = strainerOf(shape);
  strainer.setViewMode(1);
  velmora::RecordingDraw draw;
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  strainer.drawSingleMode(draw.asWorldDraw(), picked, markers, nullptr, kWidth, false, 0);
  const std::vector<Adesk::LongPtr> drawn = draw.markerSequence();
  // Asserted first because front() on an empty vector is undefined, and the loop after it would
  // pass without checking anything.
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.front(), 1);
  for (Adesk::LongPtr marker : drawn)
    EXPECT_NE(marker, 50);
  for (int i = 0; i < markers.length(); ++i)
    EXPECT_NE(markers[i], 50);
}

TEST_F(StrainerDrawing, AlongTheRunTheSingleLineIsTheCentreLinesOfferedToNoPick) {
  StrainersComponent strainer = strainerOf(legAt(kPi * 0.5));
  strainer.setViewMode(2);
  velmora::RecordingDraw draw;
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  strainer.drawSingleMode(draw.asWorldDraw(), picked, markers, nullptr, kWidth, false, 0);
  EXPECT_EQ(draw.markerSequence(), (std::vector<Adesk::LongPtr>{20, 21}));
  // A separate array, so the markers of the drawing call above cannot be mistaken for ones listed
  // during the pick. Marker 20 was drawn a moment ago, yet picking it returns no entity and lists
  // nothing.
  AcArray<Adesk::Int64> picking;
  strainer.drawSingleMode(nullptr, picked, picking, nullptr, 0.0, true, 20);
  EXPECT_EQ(picked, nullptr);
  EXPECT_EQ(picking.length(), 0);
}

TEST_F(StrainerDrawing, NothingForALegAlongTheRunAViewOutsideTheThreeOrNoRecord) {
  // A leg dimension that leaves the derived leg on the run's axis.
  StrainersComponent along = strainerOf({.cbrh = std::sqrt(0.5), .inlet = {.code = 55}});
  StrainersComponent empty = strainerOf({.od = 0.0, .clen = 0.0, .cbrh = 0.0, .weight = 0.0});
  // The loop goes through pointers, so the settings below reach the two strainers themselves and
  // not copies of them.
  for (StrainersComponent *strainer : {&along, &empty})
    for (int view : {0, 1, 2}) {
      SCOPED_TRACE(view);
      // Serves the single-line call, which takes its view from the strainer; the double-line call
      // gets the same view as an argument.
      strainer->setViewMode(view);
      strainer->setTurnCenterLine(true);
      expectOutputContract(drawingCallOf(*strainer, true, view, 0.0), {});
      expectOutputContract(drawingCallOf(*strainer, false, 0, kWidth), {});
    }
  // This strainer draws in views 0 to 2, so the empty output comes from view 3 alone. It is given
  // both as a setting and as an argument, to cover both drawing modes.
  StrainersComponent good = strainerOf(legAt(kPi * 0.5));
  good.setViewMode(3);
  expectOutputContract(drawingCallOf(good, true, 3, 0.0), {});
  expectOutputContract(drawingCallOf(good, false, 0, kWidth), {});
}

} // namespace
