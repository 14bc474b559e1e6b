// The spectacle family's single-line symbols and double-line outlines as
// tables through the output contract, and the spectacle's pieces worked by
// hand.
#include "FlangeSamples.h"
#include "support/OutputContract.h"

#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora::test;

// Runs the single disc (57), the spectacle (58) and the convoluted body (59) through their drawing
// calls and compares the result with expected tables. A table holds the markers drawn, the classes
// of the entities collected, what each marker picks, the markers listed and how much the line
// width may add. Most rows sit in one case table, with helper functions building the long ones for
// the convoluted body. The last test bypasses the contract and checks the coordinates of the
// collected entities.
class SpectacleDrawing : public InlineComponentFixture {};

constexpr double kWidth = 0.5;
// At a square corner a mitred line reaches half its width times the root of two past the corner:
// 0.25 x 1.4143, about 0.354.
constexpr double kMitredAllowance = kWidth / 2 * 1.4143;

std::vector<std::string> times(int count, const char *name) {
  return std::vector<std::string>(count, name);
}

// Joins two expected lists of one element type. The left one is taken by value, so neither operand
// changes. Callers must spell out the vector type on the right, since a bare braced list cannot be
// an operand.
template <class T> std::vector<T> operator+(std::vector<T> a, const std::vector<T> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Main 100, disc 200, plate 10, centre distance 250.
std::vector<double> head(double disc = 200) { return {100, 100, disc, 10, 250, 9}; }

// One row of the table. The values form the head, and open goes in as the first extension value.
// The views are 0 for plan, 1 for side on and 2 for end on.
struct Case {
  const char *what;
  int componentType;
  std::vector<double> values;
  double open;
  bool doubleLine;
  int view;
  OutputExpectation expected;
};

// The convoluted body of plate 10 over 100: nine half rounds above and
// below.
OutputExpectation convolutedSingle() {
  // The body is 100 long with two plates of 10, which leaves 80 for the half rounds and gives nine
  // of them. Half round i has marker 1000 + i on one side and 2000 + i on the other.
  OutputExpectation e;
  for (int i = 1; i <= 9; ++i) {
    e.drawnMarkers.push_back(1000 + i);
    e.drawnMarkers.push_back(2000 + i);
    e.listed.push_back(1000 + i);
    e.listed.push_back(2000 + i);
    e.picks.push_back({1000 + i, "AcDbArc"});
    e.picks.push_back({2000 + i, "AcDbArc"});
  }
  // Markers 2, 3 and 4 are drawn twice because two pieces share each of them, but they are listed
  // once.
  e.drawnMarkers = e.drawnMarkers + std::vector<Adesk::LongPtr>{1, 2, 2, 3, 3, 4, 4, 5, 50};
  e.listed = e.listed + std::vector<Adesk::Int64>{1, 2, 3, 4, 5, 50};
  // The half rounds are collected as polylines, though picking one gives an arc. The nine lines
  // match the nine markers from 1 to 50 drawn above, repeats included.
  e.collected = times(18, "AcDbPolyline") + times(9, "AcDbLine");
  e.picks = e.picks + std::vector<PickExpectation>{{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"},
                                                   {3, "AcDb3dPolyline"}, {4, "AcDb3dPolyline"},
                                                   {5, "AcDb3dPolyline"}, {50, "AcDbLine"}};
  e.widthAllowance = kMitredAllowance;
  return e;
}

OutputExpectation convolutedDouble() {
  OutputExpectation e;
  e.drawnMarkers = {1, 2};
  e.listed = {1, 2};
  // Three lines for each of the two plates, whose outlines stay open, unlike the four-sided ones
  // of the discs.
  e.collected = times(6, "AcDbLine");
  e.picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}};
  for (int i = 1; i <= 9; ++i) {
    // For each convolution 1000 and 2000 mark its two arcs, 3000 and 4000 its two straight lines.
    // With the plates that makes 6 + 9 x 4 = 42 collected entities.
    for (int m : {1000, 2000, 3000, 4000}) {
      e.drawnMarkers.push_back(m + i);
      e.listed.push_back(m + i);
    }
    e.collected = e.collected + std::vector<std::string>{"AcDbArc", "AcDbArc", "AcDbLine",
                                                         "AcDbLine"};
    e.picks = e.picks + std::vector<PickExpectation>{{1000 + i, "AcDbArc"},
                                                     {2000 + i, "AcDbArc"},
                                                     {3000 + i, "AcDbLine"},
                                                     {4000 + i, "AcDbLine"}};
  }
  return e;
}

TEST_F(SpectacleDrawing, PiecesMarkersAndPicksByItemAndView) {
  // In the double-line rows a marker that picks a 3D polyline stands for four collected lines, so
  // the spectacle in plan gives 3 x 4 + 2 = 14. A null class means the marker picks nothing. The
  // disc of 40 has a radius of 20, too small for the web, so markers 4 and 5 are missing there.
  // The open spectacle's hatch is collected without a marker of its own.
  const std::vector<Case> cases = {
      {"single disc, single line, plan", 57, head(), 0, false, 0,
       {{1, 2, 2, 3, 3, 4, 4, 5, 50}, times(9, "AcDbLine"),
        {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, "AcDb3dPolyline"},
         {4, "AcDb3dPolyline"}, {5, "AcDb3dPolyline"}, {50, "AcDbLine"}},
        {1, 2, 3, 4, 5, 50}, kMitredAllowance}},
      {"single disc, single line, end on", 57, head(), 0, false, 2,
       {{20}, {"AcDbLine"}, {{20, "AcDbLine"}}, {20}, 0.0}},
      {"open spectacle, single line, side on", 58, head(), 1, false, 1,
       {{1, 2, 3, 50}, {"AcDbLine", "AcDbCircle", "AcDbCircle", "AcDbLine", "AcDbHatch"},
        {{1, "AcDbLine"}, {2, "AcDbCircle"}, {3, "AcDbCircle"}, {50, "AcDbLine"}},
        {1, 2, 3, 50}, 0.0}},
      {"closed spectacle, single line, end on", 58, head(), 0, false, 2,
       {{1, 2, 3, 4, 50}, {"AcDbLine", "AcDbCircle", "AcDbCircle", "AcDbCircle", "AcDbLine"},
        {{1, "AcDbLine"}, {2, "AcDbCircle"}, {3, "AcDbCircle"}, {4, "AcDbCircle"},
         {50, "AcDbLine"}},
        {1, 2, 3, 4, 50}, kWidth / 2}},
      {"convoluted body, single line, plan", 59, {100, 100, 0, 10, 100, 9}, 0, false, 0,
       convolutedSingle()},
      {"convoluted body, single line, end on", 59, {100, 100, 0, 10, 100, 9}, 0, false, 2,
       {{50}, {"AcDbLine"}, {{50, "AcDbLine"}}, {50}, 0.0}},
      {"unknown item, single line", 60, head(), 0, false, 0, {}},
      {"spectacle, double line, plan", 58, head(), 1, true, 0,
       {{1, 2, 3, 4, 5}, times(14, "AcDbLine"),
        {{1, "AcDb3dPolyline"}, {2, "AcDbLine"}, {3, "AcDbLine"}, {4, "AcDb3dPolyline"},
         {5, "AcDb3dPolyline"}},
        {1, 2, 3, 4, 5}, 0.0}},
      {"spectacle, double line, side on", 58, head(), 1, true, 1,
       {{1, 2, 3}, times(6, "AcDbLine"),
        {{1, "AcDb3dPolyline"}, {2, "AcDbLine"}, {3, "AcDbLine"}, {4, nullptr}}, {1, 2, 3}, 0.0}},
      {"spectacle, double line, end on", 58, head(), 1, true, 2,
       {{1, 2, 3, 4, 5}, times(3, "AcDbCircle") + times(2, "AcDbLine"),
        {{1, "AcDbCircle"}, {2, "AcDbCircle"}, {3, "AcDbCircle"}, {4, "AcDbLine"},
         {5, "AcDbLine"}},
        {1, 2, 3, 4, 5}, 0.0}},
      {"spectacle too small for its web, end on", 58, head(40), 1, true, 2,
       {{1, 2, 3}, times(3, "AcDbCircle"),
        {{1, "AcDbCircle"}, {2, "AcDbCircle"}, {3, "AcDbCircle"}, {4, nullptr}}, {1, 2, 3},
        0.0}},
      {"convoluted body, double line, side on", 59, {100, 100, 0, 10, 100, 9}, 0, true, 1,
       convolutedDouble()},
      {"single disc, double line, end on", 57, head(), 0, true, 2, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SpecBLDRingComponent item;
    setUpJoint(item, c.componentType, 12, c.values, {c.open});
    // The view is set on the item and also passed to the call; the two have to agree.
    item.setViewMode(c.view);
    expectOutputContract(drawingCallOf(item, c.doubleLine, c.view, kWidth), c.expected);
  }
}

TEST_F(SpectacleDrawing, CentreLineFollowsTheSetting) {
  SpecBLDRingComponent disc;
  setUpJoint(disc, 57, 12, head());
  // Without this setting the double-line rows above have no marker 50, the centre line.
  disc.setTurnCenterLine(true);
  OutputExpectation expected;
  expected.drawnMarkers = {1, 50};
  // Four sides of the disc's outline and the centre line.
  expected.collected = times(5, "AcDbLine");
  expected.picks = {{1, "AcDb3dPolyline"}, {50, "AcDbLine"}};
  expected.listed = {1, 50};
  expectOutputContract(drawingCallOf(disc, true, 0, 0.0), expected);
}

TEST_F(SpectacleDrawing, SymbolWorkedByHand) {
  // Centre distance 250: a stem of 175 from the middle of the plate, circles
  // of radius 25 at 200 and 250 along the side (+Y).
  SpecBLDRingComponent item;
  // The radius of 25 is a quarter of the main size. The circles at 200 and 250 touch at 225, and
  // the stem ends at 200 - 25 = 175, where the nearer circle begins. All lie at x = 5, half the
  // plate.
  setUpJoint(item, 58, 12, head(), {0.0});
  AcArray<Adesk::Int64> markers;
  AcArray<void *> list;
  AcDbEntity *picked = nullptr;
  item.setViewMode(0);
  item.drawSingleMode(nullptr, picked, markers, &list, kWidth, false, 0);
  // Stops here on a wrong count, since the entities below are taken by position.
  ASSERT_EQ(list.length(), 5);
  // The collected entities belong to the caller; holding them here frees them even when a check
  // fails.
  std::vector<std::unique_ptr<AcDbEntity>> owned;
  for (int i = 0; i < list.length(); ++i)
    owned.emplace_back(static_cast<AcDbEntity *>(list[i]));
  // The casts do not check the class and rely on the order of collection: the stem first, then the
  // far circle.
  const auto *stem = static_cast<const AcDbLine *>(owned[0].get());
  EXPECT_TRUE(stem->startPoint().isEqualTo(AcGePoint3d(5, 0, 0)));
  EXPECT_TRUE(stem->endPoint().isEqualTo(AcGePoint3d(5, 175, 0)));
  const auto *far = static_cast<const AcDbCircle *>(owned[1].get());
  EXPECT_TRUE(far->center().isEqualTo(AcGePoint3d(5, 250, 0)));
  EXPECT_DOUBLE_EQ(far->radius(), 25.0);
}

} // namespace
