/*
 * Checks how a restraint symbol is drawn, exploded, picked, given a solid body, snapped to and
 * placed again from exchange points. The restraint helper builds a component with a known frame,
 * and each test then looks at it through the fixture's functions. The symbol code chooses the
 * strokes, while length and cross size scale them. Drawing, exploding and picking present the same
 * symbol in different entity classes, and the tests rely on the order in which the exploded parts
 * come out.
 */
#include "supports/RestrainComponent.h"

#include "platform/solid/AcDb3dSolid.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "support/BodyMeasures.h"
#include "support/ModuleFixture.h"
#include "support/PointChecks.h"
#include "supports/SymbolTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace velmora::test;

// Gives the tests below one suite name of their own; the setting up is left to ModuleFixture.
class Restraint : public ModuleFixture {};

// A restraint at the origin along X, normal Z, of length L and cross size Z.
RestrainComponent restraint(int symbol, double length, double cross, int turn = -1) {
  // Slots 2 and 3 of the geometry data are the length and the cross size, and slot 0 is the main
  // size that the body test measures with 4.5. With this frame, turn side -1 puts the side vector
  // at (0,1,0) and +1 puts it at (0,-1,0), which is the turn times direction cross normal.
  RestrainComponent r;
  AcArray<double> values;
  for (double v : {4.5, 0.0, length, cross, 7.0})
    values.append(v);
  r.setGeoData(values, 1);
  r.setSystemMeasure(1);
  r.setSubProgramCode(symbol);
  r.setTurnLeft(turn);
  r.setDirection(AcGeVector3d(1, 0, 0));
  r.setNormal(AcGeVector3d(0, 0, 1));
  r.setStartPointToDraw(AcGePoint3d::kOrigin);
  return r;
}

std::vector<std::string> repeat(int n, const char *name) { return std::vector<std::string>(n, name); }
// Joins two lists of class names so that an expected explosion can be spelled in drawing order.
// The left list is taken by value and extended, which leaves the shared constants of the test
// unchanged.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A symbol code and the class names its explosion must give, in order.
struct ExplodeCase {
  int symbol;
  std::vector<std::string> classes;
};

// The order matters to other tests: symbol 1 gives the arrowhead at index 0, fills at 1 and 2, a
// line at 3 and dot outlines at 4 and 5. Codes 0 and 7 have no symbol and must give an empty list.
TEST_F(Restraint, ExplodesEverySymbolInItsOrder) {
  const std::vector<std::string> line = {"AcDbLine"}, arrow = {"AcDbPolyline"},
                                 fill = {"AcDbHatch"}, outline = {"AcDbEllipse"};
  const std::vector<ExplodeCase> cases = {
      {1, arrow + fill + fill + line + outline + outline},
      {2, fill + repeat(12, "AcDbLine") + outline},
      {3, repeat(9, "AcDbLine") + arrow + fill + fill + line + line + outline + outline},
      {4, arrow + arrow + fill + fill + line + outline + outline},
      {5, repeat(4, "AcDbLine") + arrow + fill + fill + line + line + outline + outline},
      {6, line + line},
      {0, {}},
      {7, {}},
  };
  for (const ExplodeCase &c : cases) {
    RestrainComponent r = restraint(c.symbol, 10.0, 2.0);
    EXPECT_EQ(classesOf(exploded(r)), c.classes) << "symbol " << c.symbol;
  }
}

// Each of the twelve strokes can be picked by its own marker, counted from 1. The marker after the
// last one must give nothing.
TEST_F(Restraint, DrawsTheTriangleUnderTwelveMarkersAndPicksEachStroke) {
  RestrainComponent r = restraint(2, 10.0, 2.0);
  std::vector<Adesk::LongPtr> markers = markersDrawn(*drawn(r));
  // The dot drawn after the base stays under the base's marker.
  const std::vector<Adesk::LongPtr> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(markers, expected);
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(classOf(picked(r, m).get()), "AcDbLine") << m;
  EXPECT_EQ(picked(r, 13), nullptr);
  std::unique_ptr<AcDbEntity> last = picked(r, 12);
  const AcDbLine *stroke = AcDbLine::cast(last.get());
  // The cast gives null for an entity of another class, so this stops the test before the stroke
  // is read.
  ASSERT_NE(stroke, nullptr);
  EXPECT_TRUE(nearPoint(stroke->startPoint(), AcGePoint3d(10.0, 4.79, 0.0), 1e-9));
  // The looser tolerance fits an expected end written to four decimals.
  EXPECT_TRUE(nearPoint(stroke->endPoint(), AcGePoint3d(11.7302, 3.9578, 0.0), 1e-4));
}

// Sizes follow the length of 10: the tip lies 0.03125 * 10 = 0.3125 from the start, and the wide
// end reaches 0.03125 to either side of the axis. The wide end at 1.9795 is 1.667 beyond the tip.
TEST_F(Restraint, ArrowheadAndDotsOfTheArrowSymbol) {
  RestrainComponent r = restraint(1, 10.0, 2.0);
  auto rec = drawn(r);
  // The arrowhead comes first; the dots' solid fills follow as polygons.
  const auto polygons = rec->entriesOfKind(velmora::DrawEntryKind::Polygon);
  ASSERT_EQ(polygons.size(), 3u);
  ASSERT_EQ(polygons[0]->points.size(), 3u);
  EXPECT_EQ(polygons[0]->traits.marker, 1);
  // Side vector (0,1,0) for turn side -1.
  EXPECT_TRUE(nearPoint(polygons[0]->points[0], AcGePoint3d(0.3125, 0, 0), 1e-12));
  EXPECT_TRUE(nearPoint(polygons[0]->points[1], AcGePoint3d(1.9795, 0.03125, 0), 1e-12));
  EXPECT_TRUE(nearPoint(polygons[0]->points[2], AcGePoint3d(1.9795, -0.03125, 0), 1e-12));
  EXPECT_EQ(polygons[0]->traits.fill, kAcGiFillAlways);

  Owned parts = exploded(r);
  // Indexes 4 and 5 are the outlines of the two dots, at the start and at the end. The long half
  // axis is 0.3125 and the ratio 0.2, so the short half axis is 0.0625.
  const AcDbEllipse *first = AcDbEllipse::cast(parts[4].get());
  const AcDbEllipse *second = AcDbEllipse::cast(parts[5].get());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(nearPoint(first->center(), AcGePoint3d(0, 0, 0), 1e-12));
  EXPECT_TRUE(nearPoint(second->center(), AcGePoint3d(10, 0, 0), 1e-12));
  EXPECT_TRUE(first->majorAxis().isEqualTo(AcGeVector3d(0.3125, 0, 0)));
  EXPECT_NEAR(first->radiusRatio(), 0.2, 1e-12);
  // The exploded arrowhead runs from its tip to its wide end.
  const AcDbPolyline *head = AcDbPolyline::cast(parts[0].get());
  ASSERT_NE(head, nullptr);
  AcGePoint3d tip, wide;
  head->getPointAt(0, tip);
  head->getPointAt(1, wide);
  EXPECT_TRUE(nearPoint(tip, AcGePoint3d(0.3125, 0, 0), 1e-12));
  EXPECT_TRUE(nearPoint(wide, AcGePoint3d(1.9795, 0, 0), 1e-12));
}

// The dot is sized by the greater of the two dimensions, 0.03125 * 10 = 0.3125, and its long axis
// turns to the side vector when that is the cross size. With length 10 and cross size 2 it lies
// along the direction instead.
TEST_F(Restraint, ADotAcrossTheAxisWhenTheCrossSizeIsTheGreater) {
  RestrainComponent r = restraint(1, 2.0, 10.0);
  Owned parts = exploded(r);
  const AcDbEllipse *outline = AcDbEllipse::cast(parts[4].get());
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->majorAxis().isEqualTo(AcGeVector3d(0, 0.3125, 0)));
  EXPECT_NEAR(outline->radiusRatio(), 0.2, 1e-12);
}

// Either size at zero removes both dots, fills and outlines alike. The arrowhead remains, its tip
// still set off by the length: at x = 5 for length 0, and at 5.3125 for length 10.
TEST_F(Restraint, ASymbolOfNoLengthOrCrossSizeHasNoDotsAndItsArrowheadAtTheStart) {
  for (const auto &[length, cross] : std::vector<std::pair<double, double>>{{0.0, 2.0}, {10.0, 0.0}}) {
    RestrainComponent r = restraint(1, length, cross);
    r.setStartPointToDraw(AcGePoint3d(5, 6, 7));
    const std::vector<std::string> classes = classesOf(exploded(r));
    EXPECT_EQ(std::count(classes.begin(), classes.end(), "AcDbEllipse"), 0);
    EXPECT_EQ(std::count(classes.begin(), classes.end(), "AcDbHatch"), 0);
    auto rec = drawn(r);
    const auto polygons = rec->entriesOfKind(velmora::DrawEntryKind::Polygon);
    // Dot fills would appear as further polygons, so one polygon means the arrowhead alone.
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_TRUE(nearPoint(polygons[0]->points[0], AcGePoint3d(5 + 0.03125 * length, 6, 7), 1e-12));
  }
}

// Symbol 3 normally gives 16 entities. A length that is not a number must stop it before the first
// stroke, in the explosion as well as in the drawing.
TEST_F(Restraint, NonFiniteSizesDrawNothing) {
  RestrainComponent r = restraint(3, std::nan(""), 2.0);
  EXPECT_TRUE(exploded(r).empty());
  EXPECT_TRUE(drawn(r)->primitives().empty());
}

TEST_F(Restraint, TheTwoLineSymbolLiesAFullCrossSizeToEitherSide) {
  RestrainComponent r = restraint(6, 10.0, 2.0);
  Owned parts = exploded(r);
  ASSERT_EQ(parts.size(), 2u);
  const AcDbLine *one = AcDbLine::cast(parts[0].get());
  const AcDbLine *two = AcDbLine::cast(parts[1].get());
  EXPECT_TRUE(nearPoint(one->startPoint(), AcGePoint3d(0, -2, 0), 1e-12));
  EXPECT_TRUE(nearPoint(one->endPoint(), AcGePoint3d(10, -2, 0), 1e-12));
  EXPECT_TRUE(nearPoint(two->startPoint(), AcGePoint3d(0, 2, 0), 1e-12));
}

// A pick returns a whole run of strokes as one entity, whereas exploding the same symbol gives
// nine separate lines before the arrowhead. Marker 3 is that arrowhead.
TEST_F(Restraint, PicksTheSpringBoxAndZigZagAsPolylines) {
  RestrainComponent r = restraint(3, 10.0, 2.0);
  EXPECT_EQ(classOf(picked(r, 1).get()), "AcDb3dPolyline");
  EXPECT_EQ(classOf(picked(r, 2).get()), "AcDb3dPolyline");
  EXPECT_EQ(classOf(picked(r, 3).get()), "AcDbPolyline");
}

TEST_F(Restraint, BodyIsACylinderOfTheMainSizeAlongItsLength) {
  struct Case {
    double length, expected;
  };
  // A length below 0.0001 is replaced by 0.05, so the solid does not vanish. The limit itself is
  // kept, as the third case shows, and a normal length passes through unchanged.
  for (const Case &c : {Case{10.0, 10.0}, Case{0.00005, 0.05}, Case{0.0001, 0.0001}}) {
    RestrainComponent r = restraint(1, c.length, 2.0);
    AcDb3dSolid solid;
    bool flag = false;
    ASSERT_TRUE(r.create3DSolid(&solid, flag));
    EXPECT_TRUE(flag);
    // The tolerance is a millionth of the expected volume, since the three volumes differ by
    // factors of up to 100000.
    EXPECT_NEAR(volumeOf(solid), cylinderVolume(4.5, c.expected), 1e-6 * cylinderVolume(4.5, c.expected));
  }
}

// The six points repeat themselves: 1, 4 and 6 are the start, 2 and 5 the end. Point 3 lies half
// the cross size to the side, so with cross size 2 and turn side +1 it goes from y = 2 to y = 1.
TEST_F(Restraint, ExchangePointsAndPlacingAgain) {
  RestrainComponent r = restraint(1, 10.0, 2.0, 1);
  r.setStartPointToDraw(AcGePoint3d(1, 2, 3));
  AcGePoint3d p1, p2, p3, p4, p5, p6;
  r.getConnectionPointsForXdata(p1, p2, p3, p4, p5, p6);
  EXPECT_TRUE(nearPoint(p1, AcGePoint3d(1, 2, 3), 1e-12));
  EXPECT_TRUE(nearPoint(p4, p1, 0.0));
  EXPECT_TRUE(nearPoint(p6, p1, 0.0));
  EXPECT_TRUE(nearPoint(p2, AcGePoint3d(11, 2, 3), 1e-12));
  EXPECT_TRUE(nearPoint(p5, p2, 0.0));
  EXPECT_TRUE(nearPoint(p3, AcGePoint3d(1, 1, 3), 1e-12));

  // The first two points decide the placing: (4,3,0) gives length 5 and direction (0.8,0.6,0).
  // Point 3 does not set the normal, which from these points would lie along (9,-12,1). The cross
  // size takes the length as its value, and the turn side goes from 1 to -1.
  r.setLocationFromXdataPoints(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 3, 0), p3, p4, p5, p6);
  EXPECT_TRUE(r.getDirection().isEqualTo(AcGeVector3d(0.8, 0.6, 0)));
  EXPECT_TRUE(r.getNormal().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_EQ(r.getTurnLeft(), -1);
  EXPECT_DOUBLE_EQ(r.getRestrainLen(), 5.0);
  EXPECT_DOUBLE_EQ(r.getRestrainZ(), 5.0);

  // A direction along Z cannot have Z as its normal as well, so a perpendicular to it is used.
  r.setLocationFromXdataPoints(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 5), p3, p4, p5, p6);
  EXPECT_TRUE(r.getDirection().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_TRUE(r.getNormal().isEqualTo(AcGeVector3d(0, 0, 1).perpVector().normal()));
  EXPECT_EQ(r.getTurnLeft(), -1);
}

TEST_F(Restraint, CoincidentExchangePointsMoveItAndKeepItsFrame) {
  RestrainComponent r = restraint(1, 10.0, 2.0);
  // The direction is changed from the helper's X, so that a kept frame can be told from one reset
  // to X.
  r.setDirection(AcGeVector3d(0, 1, 0));
  const AcGePoint3d p(4, 4, 4);
  // Two equal points give no direction. The start moves and the length becomes 0, but the old
  // direction and normal must stay.
  r.setLocationFromXdataPoints(p, p, p, p, p, p);
  EXPECT_TRUE(nearPoint(r.getStartPointToDraw(), p, 0.0));
  EXPECT_TRUE(r.getDirection().isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_TRUE(r.getNormal().isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_EQ(r.getTurnLeft(), -1);
  EXPECT_DOUBLE_EQ(r.getRestrainLen(), 0.0);
}

TEST_F(Restraint, SnapsBeginAtStartAndEndForEverySymbol) {
  // Symbol 0 draws nothing, yet it must still offer its start and end.
  for (int symbol : {0, 1, 6}) {
    RestrainComponent r = restraint(symbol, 10.0, 2.0);
    AcArray<AcGePoint3d> points;
    AcArray<int> ids;
    EXPECT_EQ(r.getOsnapPoints(AcDb::kOsModeEnd, 1, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin,
                               AcGeMatrix3d(), points, ids, AcGeMatrix3d()),
              Acad::eOk);
    // A symbol may add snap points of its own, so the count is a minimum and only the first two
    // places are fixed.
    ASSERT_GE(points.length(), 2);
    EXPECT_TRUE(nearPoint(points[0], AcGePoint3d(0, 0, 0), 0.0));
    EXPECT_TRUE(nearPoint(points[1], AcGePoint3d(10, 0, 0), 0.0));
  }
}

TEST_F(Restraint, TheViewModeLaysTheFillsAcrossTheSymbolPlane) {
  // Without the view mode the symbol lies in the XY plane. With it, the first fill must have no
  // extent in Y and a real one in Z.
  RestrainComponent r = restraint(1, 10.0, 2.0);
  r.setViewMode(1);
  Owned parts = exploded(r);
  // Fills come second and third; in the horizontal view they stand in the
  // plane of the direction and the normal.
  AcDbExtents box;
  ASSERT_EQ(parts[1]->getGeomExtents(box), Acad::eOk);
  EXPECT_NEAR(box.maxPoint().y - box.minPoint().y, 0.0, 1e-9);
  EXPECT_GT(box.maxPoint().z - box.minPoint().z, 0.05);
}

} // namespace
