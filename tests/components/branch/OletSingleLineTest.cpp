/*
 * Checks the single-line symbols of the olets, drawn as bands of a given width. The view is a
 * setting of the olet here, so setViewMode must come before the drawing call, whose own view
 * argument stays 0. Expected output is put together from ring, for the mitred outline, and then,
 * for the pieces that follow it under fixed markers. Further tests pick single pieces at width 0,
 * where their exact ends and radii can be compared.
 */
#include "OletSamples.h"

#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using namespace velmora::test;

class OletSingleLine : public InlineComponentFixture {};

constexpr double kWidth = 0.05;

// A ring of n mitred corners: two bands each under the counter, which
// moves on only while drawing, so a pick finds the first two alone.
OutputExpectation ring(int corners) {
  OutputExpectation e;
  for (int k = 1; k <= corners; ++k) {
    // For ring(5) the pairs are 1 2, 2 3, 3 4, 4 5 and 5 6: ten bands whose markers overlap from
    // one corner to the next, with the counter left at 6.
    e.drawnMarkers.push_back(k);
    e.drawnMarkers.push_back(k + 1);
  }
  e.collected = std::vector<std::string>(2 * corners, "AcDbLine");
  e.picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}};
  // Markers 3 to corners + 1 are drawn but cannot be picked, because the counter stands still
  // during a pick.
  for (int k = 3; k <= corners + 1; ++k)
    e.picks.push_back({k, nullptr});
  e.widthAllowance = kWidth * 4;
  return e;
}

// Then pieces of their own markers, each a line.
OutputExpectation then(OutputExpectation e, std::initializer_list<int> markers,
                       std::initializer_list<int> listed) {
  // Markers, kinds and picks are added to those already in e, in drawing order, while the listed
  // markers are replaced as a whole. Since e is a copy, the same ring can serve several cases.
  for (int m : markers) {
    e.drawnMarkers.push_back(m);
    e.collected.push_back("AcDbLine");
    e.picks.push_back({m, "AcDbLine"});
  }
  e.listed.assign(listed.begin(), listed.end());
  return e;
}

struct SymbolCase {
  const char *what;
  OletShape shape;
  int view;
  OutputExpectation expected;
};

TEST_F(OletSingleLine, SymbolsByFamilyAndView) {
  const OletShape seated{.type = 33, .branchEnd = {.code = 1}};
  const OletShape straight{.type = 34, .branchEnd = {.code = 1}};
  const OletShape stem{.type = 36, .branchEnd = {.code = 1}};
  const OletShape lateral{.type = 35, .angleDegrees = 45.0, .branchEnd = {.code = 1}};
  // ring(5) leaves the counter at 6 and already expects a pick of 6 to find nothing, so the bands
  // added under 6 need no pick entry of their own. The stem's plan ends with 10 + 2 + 2 = 14
  // lines.
  OutputExpectation stemBands = ring(5);
  // The two bands across take the counter as it stands.
  stemBands.drawnMarkers.insert(stemBands.drawnMarkers.end(), {6, 6});
  stemBands.collected.insert(stemBands.collected.end(), {"AcDbLine", "AcDbLine"});
  OutputExpectation lateralBand = ring(5);
  lateralBand.drawnMarkers.push_back(6);
  lateralBand.collected.push_back("AcDbLine");
  OutputExpectation endOn;
  endOn.drawnMarkers = {1, 50};
  endOn.collected = {"AcDbCircle", "AcDbLine"};
  endOn.picks = {{1, "AcDbCircle"}, {50, "AcDbLine"}};
  endOn.listed = {1, 50};
  // Differs from the other kinds only in the marker of the line, 2 in place of 50; the entity
  // kinds are kept from the copy.
  OutputExpectation stemEndOn = endOn;
  stemEndOn.drawnMarkers = {1, 2};
  stemEndOn.picks = {{1, "AcDbCircle"}, {2, "AcDbLine"}};
  stemEndOn.listed = {1, 2};
  const SymbolCase cases[] = {
      {"seated, plan", seated, 0, then(ring(5), {50}, {50})},
      {"seated, side on", seated, 1, then(ring(4), {50}, {50})},
      {"seated, along the axis", seated, 2, endOn},
      {"straight, plan", straight, 0, then(ring(6), {50, 51}, {50, 51})},
      {"straight, side on", straight, 1, then(ring(6), {50, 51}, {50, 51})},
      {"straight, along the axis", straight, 2, endOn},
      {"stem, plan", stem, 0, then(stemBands, {11, 50}, {11, 50})},
      {"stem, along the axis", stem, 2, stemEndOn},
      {"lateral, plan", lateral, 0, then(lateralBand, {50}, {50})},
      {"lateral, along its header", lateral, 2, then({}, {50}, {50})},
  };
  for (const SymbolCase &c : cases) {
    SCOPED_TRACE(c.what);
    OLetsComponent olet = oletOf(c.shape);
    olet.setViewMode(c.view);
    expectOutputContract(drawingCallOf(olet, false, 0, kWidth), c.expected);
  }
}

TEST_F(OletSingleLine, ALateralOletSideOnShowsItsHubEndInFourQuarters) {
  // At 30 degrees the quarters' ellipse is h sin(a) = h / 2 along the
  // tilted axis, as the half ellipse picked in their place.
  OLetsComponent olet = oletOf({.type = 35, .angleDegrees = 30.0, .branchEnd = {.code = 1}});
  olet.setViewMode(1);
  OutputExpectation e;
  e.drawnMarkers = {1, 1, 1, 1, 50};
  e.collected = {"AcDbPolyline", "AcDbPolyline", "AcDbPolyline", "AcDbPolyline", "AcDbLine"};
  // Four quarters are drawn under marker 1, but a pick of 1 gives one ellipse, and 1 is absent
  // from the listed markers.
  e.picks = {{1, "AcDbEllipse"}, {50, "AcDbLine"}};
  e.listed = {50};
  e.widthAllowance = kWidth;
  const OutputRun run = expectOutputContract(drawingCallOf(olet, false, 0, kWidth), e);
  // The centre line runs along the olet's own direction.
  ASSERT_EQ(run.collected.size(), 5u);
  // Index 4 is the line after the four quarters. The pointer is borrowed from run, which has to
  // outlive it.
  const auto *axis = AcDbLine::cast(run.collected[4].get());
  ASSERT_NE(axis, nullptr);
  EXPECT_TRUE(nearPoint(axis->endPoint(), AcGePoint3d(olet.getMainLen(), 0, 0)));
}

TEST_F(OletSingleLine, TheStraightOletsBaseLineAndTheSeatedOletsCircle) {
  OLetsComponent straight = oletOf({.type = 34, .hub = 2.0, .proj = 3.0, .branchEnd = {.code = 1}});
  AcArray<Adesk::Int64> markers;
  // Picked (width 0): through the base itself, the projection and half the
  // hub to either side.
  std::unique_ptr<AcDbEntity> base(
      drawingCallOf(straight, false, 0, 0.0)(nullptr, markers, nullptr, true, 50));
  const auto *line = AcDbLine::cast(base.get());
  ASSERT_NE(line, nullptr);
  // x = 2 is half the header's outer diameter of 4, and the ends lie at 3 + 2 / 2 = 4 to either
  // side.
  EXPECT_TRUE(nearPoint(line->startPoint(), AcGePoint3d(2, 4, 0)));
  EXPECT_TRUE(nearPoint(line->endPoint(), AcGePoint3d(2, -4, 0)));

  OLetsComponent seated = oletOf({.type = 33, .mainOd = 4.5, .branchEnd = {.code = 1}});
  seated.setViewMode(2);
  std::unique_ptr<AcDbEntity> circle(
      drawingCallOf(seated, false, 0, 0.0)(nullptr, markers, nullptr, true, 1));
  const auto *c = AcDbCircle::cast(circle.get());
  ASSERT_NE(c, nullptr);
  // Half of mainOd, 4.5 / 2, and not half of the hub, which would give 1.
  EXPECT_NEAR(c->radius(), 2.25, 1e-12);
  EXPECT_TRUE(c->normal().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(nearPoint(c->center(), seated.getEndTypeConnectionPoint(1)));
}

TEST_F(OletSingleLine, AForeignBranchEndGetsItsMarkInThePlanOnly) {
  OLetsComponent olet = oletOf({.type = 34, .branchEnd = {.code = 2, .oal = 0.5, .faceFace = 6.0,
                                                          .connectHub = 3.0, .faceLength = 0.4,
                                                          .connectFace = 6.0}});
  for (int view : {0, 1, 2}) {
    SCOPED_TRACE(view);
    olet.setViewMode(view);
    AcArray<Adesk::Int64> markers;
    AcDbEntity *none = nullptr;
    // Runs as a pick with no drawing target, which still fills the marker list that the loop below
    // reads.
    olet.drawSingleMode(nullptr, none, markers, nullptr, 0.0, true, 0);
    bool marked = false;
    for (int i = 0; i < markers.length(); ++i)
      marked = marked || markers[i] >= 100;
    // The comparison works both ways: the plan must have a marker of 100 or more, and the other
    // two views must have none.
    EXPECT_EQ(marked, view == 0);
  }
}

TEST_F(OletSingleLine, NothingForAnUnknownKindAViewOutsideTheThreeOrBadData) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const OletShape shapes[] = {
      {.type = 40},
      {.type = 34, .hub = nan},
      {.type = 35, .angleDegrees = 0.0},
      {.type = 33, .mainOd = 0, .psa = 0, .hub = 0, .proj = 0, .angleDegrees = 0, .weight = 0},
  };
  for (const OletShape &shape : shapes)
    for (int view : {0, 1, 2}) {
      // Built anew for each view, so no state left by an earlier drawing can affect the next.
      OLetsComponent olet = oletOf(shape);
      olet.setViewMode(view);
      expectOutputContract(drawingCallOf(olet, false, 0, kWidth), {});
    }
  OLetsComponent good = oletOf({.type = 34, .branchEnd = {.code = 1}});
  good.setViewMode(3);
  expectOutputContract(drawingCallOf(good, false, 0, kWidth), {});
}

} // namespace
