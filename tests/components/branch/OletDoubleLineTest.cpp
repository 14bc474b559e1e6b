/*
 * Draws olets in double line through drawingCallOf and checks the result in view 0 (plan), 1 (side
 * on) and 2 (along the axis). A table of cases compares markers, entity kinds, picks and listed
 * markers through expectOutputContract; later tests pick one piece by its marker and measure its
 * corners. A pick passes a null drawing target, sets the picking flag and names a marker, and the
 * entity it returns belongs to the caller. The centre line and far side are switches on the olet,
 * so they must be set before the call, while the view goes in with the call itself.
 */
#include "OletSamples.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using namespace velmora::test;
using velmora::kPi;

class OletDoubleLine : public InlineComponentFixture {};

// An olet along X from the origin (side +Y, normal Z) on a header of outer
// diameter 4 and size 4; hub 2, projection 3.
struct DrawCase {
  const char *what;
  OletShape shape;
  int view;
  // Handed to setTurnCenterLine. When false, the centre line is not drawn, and in the plan and
  // side on a pick of its marker finds nothing.
  bool centreLine;
  OutputExpectation expected;
};

std::vector<std::string> lines(int n) { return std::vector<std::string>(n, "AcDbLine"); }
// The first list comes by value, so appending changes only the copy and the caller's list stays as
// it was.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(OletDoubleLine, PiecesByFamilyAndView) {
  const OletShape seated{.type = 33, .branchEnd = {.code = 1}};
  const OletShape straight{.type = 34, .branchEnd = {.code = 1}};
  const OletShape stem{.type = 36, .branchEnd = {.code = 1}};
  const OletShape lateral{.type = 35, .angleDegrees = 45.0, .branchEnd = {.code = 1}};
  // A polyline of n points comes apart into n - 1 lines, which gives the counts. The seated plan
  // has a body of 5 points, a heel line and a centre line: 4 + 1 + 1 = 6, or 5 without the centre
  // line. The straight plan has pieces of 5 and 4 points and a centre line: 4 + 3 + 1 = 8. A
  // marker can be listed with nothing drawn under it, as 3 is in the seated plan without its
  // centre line.
  const DrawCase cases[] = {
      {"seated, plan", seated, 0, true,
       {.drawnMarkers = {1, 2, 3},
        .collected = lines(6),
        .picks = {{1, "AcDb3dPolyline"}, {2, "AcDbLine"}, {3, "AcDbLine"}},
        .listed = {1, 2, 3}}},
      {"seated, plan, no centre line", seated, 0, false,
       {.drawnMarkers = {1, 2},
        .collected = lines(5),
        .picks = {{1, "AcDb3dPolyline"}, {2, "AcDbLine"}, {3, nullptr}},
        .listed = {1, 2, 3}}},
      {"seated, side on", seated, 1, true,
       {.drawnMarkers = {1, 1, 50},
        .collected = plus(lines(4), {"AcDbPolyline", "AcDbLine"}),
        .picks = {{1, "AcDb3dPolyline"}, {50, "AcDbLine"}},
        .listed = {1, 50}}},
      {"seated, along the axis", seated, 2, true,
       {.drawnMarkers = {1, 2, 3},
        .collected = {"AcDbCircle", "AcDbCircle", "AcDbLine"},
        .picks = {{1, "AcDbCircle"}, {2, "AcDbCircle"}, {3, "AcDbLine"}},
        .listed = {1, 2, 3}}},
      {"straight, plan", straight, 0, true,
       {.drawnMarkers = {1, 2, 50},
        .collected = lines(8),
        .picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {50, "AcDbLine"}},
        .listed = {1, 2, 50}}},
      {"straight, side on", straight, 1, false,
       {.drawnMarkers = {1, 2},
        .collected = lines(7),
        .picks = {{1, "AcDb3dPolyline"}, {2, "AcDb3dPolyline"}, {50, nullptr}},
        .listed = {1, 2, 50}}},
      {"straight, along the axis", straight, 2, true,
       {.drawnMarkers = {1, 2, 3},
        .collected = {"AcDbCircle", "AcDbCircle", "AcDbLine"},
        .picks = {{1, "AcDbCircle"}, {2, "AcDbCircle"}, {3, "AcDbLine"}},
        .listed = {1, 2, 3}}},
      {"stem, plan", stem, 0, true,
       {.drawnMarkers = {1, 2, 3, 50},
        .collected = lines(10),
        .picks = {{1, "AcDb3dPolyline"},
                  {2, "AcDb3dPolyline"},
                  {3, "AcDb3dPolyline"},
                  {50, "AcDbLine"}},
        .listed = {1, 2, 3, 50}}},
      {"stem, along the axis", stem, 2, false,
       {.drawnMarkers = {1, 2},
        .collected = {"AcDbCircle", "AcDbCircle"},
        .picks = {{1, "AcDbCircle"}, {2, "AcDbCircle"}},
        .listed = {1, 2, 3}}},
      {"lateral, plan", lateral, 0, true,
       {.drawnMarkers = {1, 2, 50},
        .collected = lines(6),
        .picks = {{1, "AcDb3dPolyline"}, {2, "AcDbLine"}, {50, "AcDb3dPolyline"}},
        .listed = {1, 2, 50}}},
      {"lateral, side on", lateral, 1, true,
       {.drawnMarkers = {1, 3, 4, 5, 6, 50},
        .collected = {"AcDbEllipse", "AcDbEllipse", "AcDbEllipse", "AcDbLine", "AcDbLine",
                      "AcDbLine"},
        .picks = {{1, "AcDbEllipse"},
                  {3, "AcDbEllipse"},
                  {4, "AcDbEllipse"},
                  {5, "AcDbLine"},
                  {6, "AcDbLine"},
                  {50, "AcDbLine"}},
        .listed = {1, 3, 4, 5, 6, 50}}},
      {"lateral, along its header", lateral, 2, true,
       {.drawnMarkers = {50}, .collected = lines(1), .picks = {{50, "AcDbLine"}}, .listed = {}}},
  };
  for (const DrawCase &c : cases) {
    SCOPED_TRACE(c.what);
    // A new olet for each case, so the centre line setting of one case cannot carry over into the
    // next.
    OLetsComponent olet = oletOf(c.shape);
    olet.setTurnCenterLine(c.centreLine);
    expectOutputContract(drawingCallOf(olet, true, c.view, 0.0), c.expected);
  }
}

// The points of the piece picked under the marker.
std::vector<AcGePoint3d> pickedPoints(OLetsComponent &olet, int view, int marker) {
  AcArray<Adesk::Int64> markers;
  // The raw pointer from the pick goes straight into a unique_ptr, which frees the entity on
  // return; the points are copied out before that.
  std::unique_ptr<AcDbEntity> picked(drawingCallOf(olet, true, view, 0.0)(nullptr, markers, nullptr,
                                                                           true, marker));
  // Stays empty when the pick finds nothing or an entity of another kind, such as a circle, so
  // callers assert the size before they index.
  std::vector<AcGePoint3d> points;
  if (auto *polyline = AcDb3dPolyline::cast(picked.get())) {
    points = polyline->positions();
  } else if (auto *line = AcDbLine::cast(picked.get())) {
    points = {line->startPoint(), line->endPoint()};
  }
  return points;
}

TEST_F(OletDoubleLine, TheStraightOletWidensToItsBevelWidth) {
  // Code 62 on the header's axis, hub 2, projection 1: the top at 3.
  OLetsComponent olet = oletOf({.type = 34, .hub = 2.0, .proj = 1.0, .branchEnd = {.code = 1}});
  // The growth of the half width beyond 1. The lower piece widens from 1 at x = 2 to 1 + e at x =
  // 2 + e, a 45 degree slope. The upper piece begins at that same place, since 3 - (1 - e) = 2 +
  // e, about 2.2333, and narrows back to 1 at x = 3.
  const double e = 0.23334523779156072;
  expectPoints(pickedPoints(olet, 0, 1), {AcGePoint3d(3, 1, 0), AcGePoint3d(3 - (1 - e), 1 + e, 0),
                                          AcGePoint3d(3 - (1 - e), -1 - e, 0),
                                          AcGePoint3d(3, -1, 0), AcGePoint3d(3, 1, 0)});
  // Four points, not five: this outline does not return to its first corner and stays open along
  // the base at x = 2.
  EXPECT_EQ(pickedPoints(olet, 0, 2).size(), 4u);
  // Side on the same outline across the normal.
  expectPoints(pickedPoints(olet, 1, 2), {AcGePoint3d(2, 0, 1), AcGePoint3d(2 + e, 0, 1 + e),
                                          AcGePoint3d(2 + e, 0, -1 - e), AcGePoint3d(2, 0, -1)});
  AcArray<Adesk::Int64> markers;
  // Picked directly, because pickedPoints gives no points for a circle. The radius expected is the
  // widest half width, 1 + e, not the hub's 1.
  std::unique_ptr<AcDbEntity> outer(
      drawingCallOf(olet, true, 2, 0.0)(nullptr, markers, nullptr, true, 1));
  ASSERT_NE(AcDbCircle::cast(outer.get()), nullptr);
  EXPECT_NEAR(AcDbCircle::cast(outer.get())->radius(), 1.2333452377915608, 1e-12);
}

TEST_F(OletDoubleLine, TheElbowSeatedBaseSitsOnTheElbowsWall) {
  // Code 57 (socket): top the socket above the branch end, base corners
  // 1.15 h off the axis on the wall of radius 8 about (0, 6).
  OLetsComponent olet = oletOf({.type = 33, .branchEnd = {.code = 14, .oal = 0.5}});
  const std::vector<AcGePoint3d> body = pickedPoints(olet, 0, 1);
  ASSERT_EQ(body.size(), 5u);
  // The wall cuts the olet's axis where x squared is 64 - 36 = 28, so at about 5.29; 2.5 and 0.5
  // more put the top near 8.29.
  const double top = std::sqrt(28.0) + 2.5 + 0.5;
  EXPECT_TRUE(nearPoint(body[0], AcGePoint3d(top, 1, 0)));
  EXPECT_NEAR(body[1].y, 1.15, 1e-12);
  // With y known, the distance fixes how far out the corner lies: at y = 1.15 the wall is at
  // sqrt(64 - 4.85 * 4.85), about 6.36, and at the heel's y = -1 it is at sqrt(64 - 49), about
  // 3.87.
  EXPECT_NEAR(body[1].distanceTo(AcGePoint3d(0, 6, 0)), 8.0, 1e-9);
  const std::vector<AcGePoint3d> heel = pickedPoints(olet, 0, 2);
  ASSERT_EQ(heel.size(), 2u);
  EXPECT_NEAR(heel[1].y, -1.0, 1e-12);
  EXPECT_NEAR(heel[1].distanceTo(AcGePoint3d(0, 6, 0)), 8.0, 1e-9);
}

TEST_F(OletDoubleLine, TheLateralOletsPlanAndItsTiltedEllipses) {
  OLetsComponent olet = oletOf({.type = 35, .angleDegrees = 45.0, .branchEnd = {.code = 1}});
  // Both x values below rest on 2 / sin(45 degrees) = 2.8284, the header's radius measured along
  // the slanting axis: the body's first corner is at 2.8284 + 1.33 and the heel's end at 2.8284 -
  // 1.
  const std::vector<AcGePoint3d> body = pickedPoints(olet, 0, 1);
  ASSERT_EQ(body.size(), 5u);
  EXPECT_TRUE(nearPoint(body[0], AcGePoint3d(4.158427124746191, 1.33, 0), 1e-9));
  const std::vector<AcGePoint3d> heel = pickedPoints(olet, 0, 2);
  ASSERT_EQ(heel.size(), 2u);
  EXPECT_TRUE(nearPoint(heel[1], AcGePoint3d(1.82842712474619, 1.0, 0), 1e-9));

  // Side on (along the side vector +Y, the normal Z across) the ellipses
  // lean with the axis turned by the olet angle about Z: their plane holds
  // that axis and Z, their ratio the sine of the angle.
  const AcGeVector3d tilted = AcGeVector3d(1, 0, 0).rotateBy(-kPi / 4, AcGeVector3d::kZAxis);
  // With tilted at (0.7071, -0.7071, 0) this is (0.7071, 0.7071, 0), the normal of the plane
  // through Z and the tilted axis. An ellipse's normal may point either way along it, hence the
  // absolute value in the check.
  const AcGeVector3d across = AcGeVector3d::kZAxis.crossProduct(tilted);
  for (int marker : {1, 3}) {
    SCOPED_TRACE(marker);
    AcArray<Adesk::Int64> markers;
    std::unique_ptr<AcDbEntity> picked(
        drawingCallOf(olet, true, 1, 0.0)(nullptr, markers, nullptr, true, marker));
    const AcDbEllipse *ellipse = AcDbEllipse::cast(picked.get());
    ASSERT_NE(ellipse, nullptr);
    EXPECT_NEAR(ellipse->radiusRatio(), std::sin(kPi / 4), 1e-12);
    EXPECT_NEAR(std::fabs(ellipse->normal().dotProduct(across)), 1.0, 1e-12);
    EXPECT_TRUE(ellipse->majorAxis().isParallelTo(AcGeVector3d::kZAxis));
  }
  // With the far side shown only the hub end is drawn.
  olet.setViewSide(true);
  olet.setTurnCenterLine(true);
  expectOutputContract(drawingCallOf(olet, true, 1, 0.0),
                       {.drawnMarkers = {1, 50},
                        .collected = {"AcDbEllipse", "AcDbLine"},
                        .picks = {{1, "AcDbEllipse"}, {50, "AcDbLine"}},
                        .listed = {1, 50}});
}

TEST_F(OletDoubleLine, AlongTheAxisTheCentreLineIsPickedWhenNotShown) {
  for (int type : {33, 34, 35, 36}) {
    SCOPED_TRACE(type);
    OLetsComponent olet = oletOf({.type = type, .branchEnd = {.code = 1}});
    // The lateral olet keeps its centre line under 50, the other kinds under 3. Nothing here
    // switches the line on, yet the pick must return it, running between connection points 0 and
    // 1.
    const int marker = type == 35 ? 50 : 3;
    const std::vector<AcGePoint3d> picked = pickedPoints(olet, 2, marker);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_TRUE(nearPoint(picked[0], olet.getConnectionPoint(0)));
    EXPECT_TRUE(nearPoint(picked[1], olet.getConnectionPoint(1)));
  }
}

TEST_F(OletDoubleLine, AForeignBranchEndGetsItsEndTypeInThePlanOnly) {
  // Type 33 with a flanged branch end: code 58, not the family's own.
  OLetsComponent olet = oletOf(
      {.type = 33,
       .branchEnd = {.code = 2, .oal = 0.5, .faceFace = 6.0, .connectHub = 3.0, .faceLength = 0.4,
                     .connectFace = 6.0}});
  olet.setTurnCenterLine(true);
  // A colour set for the centre line alone, so the loop below can tell if it spills over to the
  // end type's pieces.
  olet.setCenterColor(3);
  velmora::RecordingDraw draw;
  AcArray<Adesk::Int64> markers;
  AcDbEntity *none = nullptr;
  olet.drawDoubleModeByView(0, draw.asWorldDraw(), none, markers, nullptr, false, 0);
  // The seated olet lists its own 1, 2 and 3 first, so the end type's 100 comes fourth. The length
  // is asserted because the next check indexes the array.
  ASSERT_GT(markers.length(), 3);
  EXPECT_EQ(markers[3], 100);
  // Without this flag the loop would also pass when no primitive carries a marker of 100 or more.
  bool endTypeDrawn = false;
  for (const velmora::DrawEntry *entry : draw.primitives())
    if (entry->traits.marker >= 100) {
      endTypeDrawn = true;
      EXPECT_NE(entry->traits.color, 3) << "the centre line's colour stays with it";
    }
  EXPECT_TRUE(endTypeDrawn);
  for (int view : {1, 2}) {
    AcArray<Adesk::Int64> others;
    olet.drawDoubleModeByView(view, nullptr, none, others, nullptr, true, 0);
    for (int i = 0; i < others.length(); ++i)
      EXPECT_LT(others[i], 100) << "view " << view;
  }
}

TEST_F(OletDoubleLine, NothingForAnUnknownKindAViewOutsideTheThreeOrBadData) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN is neither below nor above zero, so a test for values of 0 or less does not catch it. The
  // sine of 180 degrees comes out near 1.2e-16 in doubles, so an exact comparison with 0 misses
  // that angle, though not the angle 0.
  const OletShape shapes[] = {
      {.type = 40},
      {.type = 34, .hub = 0.0},
      {.type = 34, .proj = nan},
      {.type = 35, .angleDegrees = 0.0},
      {.type = 35, .angleDegrees = 180.0},
      {.type = 36, .mainOd = 0, .psa = 0, .hub = 0, .proj = 0, .angleDegrees = 0, .weight = 0},
  };
  for (const OletShape &shape : shapes) {
    OLetsComponent olet = oletOf(shape);
    // With the centre line on, an olet that leaves out its body but still draws its axis fails as
    // well.
    olet.setTurnCenterLine(true);
    for (int view : {0, 1, 2}) {
      SCOPED_TRACE(view);
      expectOutputContract(drawingCallOf(olet, true, view, 0.0), {});
    }
  }
  // This shape does draw in views 0 to 2, so only the view number can account for the empty
  // output.
  OLetsComponent good = oletOf({.type = 34, .branchEnd = {.code = 1}});
  good.setTurnCenterLine(true);
  for (int view : {3, -1})
    expectOutputContract(drawingCallOf(good, true, view, 0.0), {});
}

} // namespace
