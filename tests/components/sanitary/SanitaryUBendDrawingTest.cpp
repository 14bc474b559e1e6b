/*
 * Checks what the U-bend draws, explodes, picks and lists in each view, first in single line and
 * then in double line. A test builds the sample bend, sets the view state the drawing depends on,
 * and fills an OutputExpectation that expectOutputContract compares with the component's output.
 * Marker numbers tie the forms together: the number a piece is drawn under is the one it is picked
 * and listed by. Where geometry matters, tests call the draw methods directly and own the entities
 * they get back, so they free them.
 */
#include "SanitarySamples.h"
#include "support/OutputContract.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora::test;

// Kept in this file's unnamed namespace along with the line width, which both the draw calls and
// the width checks use, so the two cannot drift apart.
constexpr double kPi = 3.141592653589793;
constexpr double kWidth = 2.0;

// The sample U-bend, in-plane or tilted, with a nominal branch size for the
// vertical view's branch circle.
void makeDrawn(SanitaryComponent &u, double tilt = -1.0) {
  // A negative tilt leaves the extension block out and keeps the branch in the bend's plane. The
  // tilted cases pass kPi / 2 to stand it upright on that plane.
  makeUBend(u, [tilt](UBendShape &s) { s.tilt = tilt; });
  u.setReduceSize(24.0);
}

std::vector<std::string> times(int n, const char *name) {
  return std::vector<std::string>(n, name);
}

// Keeps the parts in the order given, so an expected list reads piece by piece: {times(2,
// "AcDbArc"), {"AcDbCircle"}} becomes two arcs, then the circle.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto &part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The drawn list has one marker per primitive and may repeat, while picks and listed name a marker
// once. The in-plane plan draws 1 four times yet lists {1}.
struct SingleLineCase {
  const char *name;
  int view;
  double tilt;
  std::vector<Adesk::LongPtr> drawn;
  std::vector<std::string> collected;
  std::vector<PickExpectation> picks;
  std::vector<Adesk::Int64> listed;
};

TEST(SanitarySingleLine, EachViewAsItsPieces) {
  const SingleLineCase cases[] = {
      {"plan, in-plane branch",
       0,
       -1.0,
       {1, 1, 1, 1},
       {"AcDbArc", "AcDbLine", "AcDbLine", "AcDbLine"},
       {{1, "AcDbPolyline"}},
       {1}},
      {"plan, tilted branch",
       0,
       kPi / 2,
       {1, 1, 1, 4, 1},
       {"AcDbArc", "AcDbLine", "AcDbLine", "AcDbArc", "AcDbLine"},
       {{1, "AcDbPolyline"}, {4, "AcDbArc"}},
       {1, 4}},
      {"horizontal",
       1,
       -1.0,
       {1, 1, 1},
       {"AcDbArc", "AcDbLine", "AcDbLine"},
       {{1, "AcDbArc"}},
       {1}},
      {"vertical, in-plane branch",
       2,
       -1.0,
       {1, 2, 1, 4, 5},
       {"AcDbArc", "AcDbArc", "AcDbLine", "AcDbArc", "AcDbArc"},
       {{1, "AcDbArc"}, {2, "AcDbArc"}, {4, "AcDbArc"}, {5, "AcDbArc"}},
       {1, 2, 4, 5}},
      {"vertical, tilted branch",
       2,
       kPi / 2,
       {1, 2, 1, 1},
       {"AcDbArc", "AcDbArc", "AcDbLine", "AcDbLine"},
       {{1, "AcDbArc"}, {2, "AcDbArc"}},
       {1, 2}},
  };
  for (const SingleLineCase &c : cases) {
    SCOPED_TRACE(c.name);
    SanitaryComponent u;
    makeDrawn(u, c.tilt);
    // The view is given twice, as state on the component and again in the drawing call, and the
    // two have to agree.
    u.setViewMode(c.view);
    OutputExpectation expected;
    expected.drawnMarkers = c.drawn;
    expected.collected = c.collected;
    expected.picks = c.picks;
    expected.listed = c.listed;
    // Half the line width, here 1.0, since a wide line reaches that far to either side of its
    // centre line.
    expected.widthAllowance = kWidth / 2;
    expectOutputContract(drawingCallOf(u, false, c.view, kWidth), expected);
  }
}

TEST(SanitarySingleLine, ThePlanBendIsAWideBulgedPolylineExplodedAsItsArc) {
  SanitaryComponent u;
  makeDrawn(u);
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  // The last two arguments ask for a pick of marker 1. The entity comes back through picked and is
  // the test's to delete, hence the unique_ptr.
  u.drawSingleMode(nullptr, picked, markers, nullptr, kWidth, true, 1);
  std::unique_ptr<AcDbEntity> held(picked);
  auto *bend = AcDbPolyline::cast(held.get());
  ASSERT_NE(bend, nullptr);
  ASSERT_EQ(bend->numVerts(), 2u);
  AcGePoint3d first, second;
  bend->getPointAt(0, first);
  bend->getPointAt(1, second);
  EXPECT_TRUE(first.isEqualTo({200, 0, 0}));
  // The second straight lies twice the radius of 100 away from the first, at y = 200, and the bend
  // joins the two at x = 200.
  EXPECT_TRUE(second.isEqualTo({200, 200, 0}));
  double bulge = 0.0, width = 0.0;
  bend->getBulgeAt(0, bulge);
  bend->getConstantWidth(width);
  // A polyline bulge is the tangent of a quarter of the included angle: tan(pi / 4) = 1 for a half
  // turn, positive when anticlockwise.
  EXPECT_NEAR(bulge, 1.0, 1e-9); // a half turn, anticlockwise
  EXPECT_DOUBLE_EQ(width, kWidth);
  // Checked after the draw call, so a drawing path that enters the local frame without leaving it
  // fails here.
  EXPECT_FALSE(u.isInLocalFrame());
  // Exploded, the bend is the arc through the straight ends and the middle.
  AcArray<void *> list;
  // With a list given and no pick, the pieces arrive as raw pointers that the test owns. The arc
  // is expected first; the loop at the end deletes the rest from index 1, as the unique_ptr holds
  // index 0.
  u.drawSingleMode(nullptr, picked, markers, &list, kWidth, false, 0);
  ASSERT_GE(list.length(), 1);
  std::unique_ptr<AcDbEntity> arc(static_cast<AcDbEntity *>(list[0]));
  AcDbExtents box;
  arc->getGeomExtents(box);
  // The bend's centre is at x = 200 and its radius 100, so an arc bulging away from the straights
  // reaches x = 300. One bulging the wrong way would stop at 200.
  EXPECT_NEAR(box.maxPoint().x, 300.0, 1e-9);
  for (int i = 1; i < list.length(); ++i)
    delete static_cast<AcDbEntity *>(list[i]);
}

TEST(SanitarySingleLine, AnUnknownViewDrawsNothing) {
  SanitaryComponent u;
  makeDrawn(u);
  // The views drawn in the cases above are 0, 1 and 2. Any marker added or primitive recorded for
  // 3 fails the test.
  u.setViewMode(3);
  AcArray<Adesk::Int64> markers;
  velmora::RecordingDraw draw;
  AcDbEntity *picked = nullptr;
  u.drawSingleMode(draw.asWorldDraw(), picked, markers, nullptr, kWidth, false, 0);
  EXPECT_TRUE(draw.primitives().empty());
  EXPECT_EQ(markers.length(), 0);
}

TEST(SanitaryDoubleLine, ThePlanViewWithItsBranchAndCentreLines) {
  SanitaryComponent u;
  makeDrawn(u);
  // Turns on the centre lines, markers 50 to 53. The tilted plan test leaves this out and expects
  // markers 1 to 5 only.
  u.setTurnCenterLine(true);
  OutputExpectation expected;
  expected.drawnMarkers = {1, 2, 3, 4, 5, 50, 51, 52, 53};
  expected.collected = joined({times(6, "AcDbLine"),
                               times(2, "AcDbArc"),
                               times(3, "AcDbLine"),
                               {"AcDb3dPolyline"},
                               times(3, "AcDbLine")});
  expected.picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {3, "AcDbArc"},
                    {4, "AcDbArc"},        {5, "AcDb3dPolyline"}, {50, "AcDb3dPolyline"},
                    {51, "AcDbLine"},      {52, "AcDbLine"},      {53, "AcDbLine"}};
  expected.listed = {1, 2, 3, 4, 5, 50, 51, 52, 53};
  expectOutputContract(drawingCallOf(u, true, 0, 0.0), expected);
  // The branch's side lines stop on the bend's outer wall, 125 from its
  // centre (200, 100).
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  u.drawDoubleModeByView(0, nullptr, picked, markers, nullptr, true, 5);
  std::unique_ptr<AcDbEntity> branch(picked);
  auto *outline = AcDb3dPolyline::cast(branch.get());
  ASSERT_NE(outline, nullptr);
  AcGePoint3d root;
  outline->getStartPoint(root);
  // The 125 is the bend radius 100 plus half the tube's 50. A side line drawn on to the centre
  // line would start at 100 instead.
  EXPECT_NEAR(root.distanceTo({200, 100, 0}), 125.0, 1e-6);
}

TEST(SanitaryDoubleLine, EndTypesAreListedInTheOrderThePlanDrawsThem) {
  SanitaryComponent u;
  std::vector<double> blocks;
  // Butt-weld ends 10 long, their faces and hubs 40 across.
  for (double marker : {-3000.0, -4000.0, -5000.0})
    blocks.insert(blocks.end(), {marker, 1, 0, 10, 5, 40, 40, 40, 40, 0, 0, 0, marker});
  makeUBend(u, {}, blocks);
  u.setTurnCenterLine(true);
  AcArray<Adesk::Int64> markers;
  AcDbEntity *picked = nullptr;
  // Marker 0 belongs to no piece, so the pick pass returns no entity and still fills the marker
  // list, which is what the test reads.
  u.drawDoubleModeByView(0, nullptr, picked, markers, nullptr, true, 0);
  EXPECT_EQ(picked, nullptr);
  std::vector<Adesk::Int64> listed = detail::toVector(markers);
  // The least possible count: four run pieces, at least one piece for each of three ends, the
  // branch and four centre lines make 12. It also keeps the iterator arithmetic below in range.
  ASSERT_GE(listed.size(), 12u);
  // 1 to 4, connection 0's from 100, connection 1's from 200, the branch 5,
  // connection 2's from 300, the centre lines.
  EXPECT_EQ(std::vector<Adesk::Int64>(listed.begin(), listed.begin() + 4),
            (std::vector<Adesk::Int64>{1, 2, 3, 4}));
  EXPECT_EQ(std::vector<Adesk::Int64>(listed.end() - 4, listed.end()),
            (std::vector<Adesk::Int64>{50, 51, 52, 53}));
  const auto five = std::find(listed.begin(), listed.end(), 5);
  ASSERT_NE(five, listed.end());
  EXPECT_EQ(*(listed.begin() + 4), 100);
  // Searched only between the fifth entry and the branch, so a 200 listed after marker 5 counts as
  // missing.
  EXPECT_TRUE(std::find(listed.begin() + 4, five, 200) != five);
  EXPECT_EQ(*(five + 1), 300);
}

TEST(SanitaryDoubleLine, ATiltedBranchIsACircleInPlan) {
  SanitaryComponent u;
  // A quarter turn of tilt points the branch along the normal, which the plan looks down, so its
  // outline 5 becomes a circle instead of the three-sided polyline.
  makeDrawn(u, kPi / 2);
  OutputExpectation expected;
  expected.drawnMarkers = {1, 2, 3, 4, 5};
  expected.collected = joined({times(6, "AcDbLine"), times(2, "AcDbArc"), {"AcDbCircle"}});
  expected.picks = {{1, "AcDb3dPolyline"},
                    {2, "AcDb3dPolyline"},
                    {3, "AcDbArc"},
                    {4, "AcDbArc"},
                    {5, "AcDbCircle"}};
  expected.listed = {1, 2, 3, 4, 5};
  expectOutputContract(drawingCallOf(u, true, 0, 0.0), expected);
}

TEST(SanitaryDoubleLine, TheHorizontalViewExplodesItsRunClosed) {
  SanitaryComponent u;
  makeDrawn(u);
  u.setTurnCenterLine(true);
  OutputExpectation expected;
  expected.drawnMarkers = {1, 2, 3, 50};
  // The first four lines are all marker 1: its closing line makes one more than the three an open
  // outline gives in plan.
  expected.collected =
      joined({times(4, "AcDbLine"), {"AcDbArc"}, times(3, "AcDbLine"), {"AcDbLine"}});
  expected.picks = {{1, "AcDb3dPolyline"}, {2, "AcDbArc"}, {3, "AcDb3dPolyline"}, {50, "AcDbLine"}};
  expected.listed = {1, 2, 3, 50};
  // The exploded run closes across the tube where the cap begins, which the
  // drawing leaves open: the line lies half the tube from what is drawn.
  expected.widthAllowance = 25.0;
  expectOutputContract(drawingCallOf(u, true, 1, 0.0), expected);
}

TEST(SanitaryDoubleLine, TheVerticalViewShowsBothLegsEndOn) {
  for (bool side : {false, true}) {
    SCOPED_TRACE(side ? "view side" : "far side");
    SanitaryComponent u;
    makeDrawn(u);
    u.setTurnCenterLine(true);
    u.setViewSide(side);
    // Only the legs 4 and 5 change with the side: full circles from the view side, arcs from the
    // far side. The branch 3 is a circle from both.
    const char *leg = side ? "AcDbCircle" : "AcDbArc";
    OutputExpectation expected;
    // Marker 3 comes after 4 and 5 on purpose: this is the order of drawing, not of number.
    expected.drawnMarkers = {1, 2, 4, 5, 3, 50};
    expected.collected = {"AcDbLine", "AcDbLine", leg, leg, "AcDbCircle", "AcDbLine"};
    expected.picks = {{1, "AcDbLine"}, {2, "AcDbLine"},   {4, leg},
                      {5, leg},        {3, "AcDbCircle"}, {50, "AcDbLine"}};
    expected.listed = {1, 2, 4, 5, 3, 50};
    expectOutputContract(drawingCallOf(u, true, 2, 0.0), expected);
  }
}

} // namespace
