// Where host curves meet: plain, prolonged and seen along a plane's
// normal, ordered along the first curve.
#include "EntityTestSupport.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/AcDbText.h"

#include <cmath>
#include <functional>
#include <memory>

namespace {

using entity_test::samePoints;

constexpr double kPi = 3.14159265358979323846;
// Sine of 60 degrees, the height at which two unit circles with centres one apart cross: sqrt(1 -
// 0.5 * 0.5) = 0.866.
const double kHalfRoot3 = std::sqrt(3.0) / 2.0;

using Maker = std::function<AcDbEntity *()>;

// Captures the end points by value, since the closure sits in a table and runs after this call has
// returned. Each run makes a new line that its caller must delete; runTable does so through
// unique_ptr.
Maker line(AcGePoint3d a, AcGePoint3d b) {
  return [=] { return new AcDbLine(a, b); };
}
Maker circle(AcGePoint3d c, double r) {
  return [=] { return new AcDbCircle(c, AcGeVector3d::kZAxis, r); };
}
Maker arc(AcGePoint3d c, double r, double a0, double a1) {
  return [=] { return new AcDbArc(c, r, a0, a1); };
}
// The major vector runs from the centre to the end of the major axis, and the ratio scales its
// length to the minor one: {2, 0, 0} with 0.5 gives half axes 2 and 1.
Maker ellipse(AcGePoint3d c, AcGeVector3d major, double ratio) {
  return [=] { return new AcDbEllipse(c, AcGeVector3d::kZAxis, major, ratio); };
}

// The points in expected stand in the order in which the first curve should answer them, so
// swapping the operands of a row may need them reordered. An empty list means that the call still
// answers eOk and finds nothing.
struct IntersectCase {
  const char *name;
  Maker first;
  Maker second;
  AcDb::Intersect mode;
  std::vector<AcGePoint3d> expected;
};

// Uses EXPECT and not ASSERT, so a failing row is reported by its name and the rows after it still
// run. Entities and point array are made afresh for each row, so no row can affect another.
void runTable(const std::vector<IntersectCase> &cases) {
  for (const IntersectCase &c : cases) {
    std::unique_ptr<AcDbEntity> a(c.first()), b(c.second());
    AcGePoint3dArray points;
    EXPECT_EQ(a->intersectWith(b.get(), c.mode, points), Acad::eOk) << c.name;
    EXPECT_TRUE(samePoints(points, c.expected, 1e-8)) << c.name;
  }
}

// Many rows differ from a neighbour in one thing: operand order, mode or sweep. A line orders its
// hits from start to end, so reversing it swaps (-1, 0, 0) and (1, 0, 0). A circle crossed by a
// line counts from angle 0: y = 0.5 is met at 30 degrees, then at 150. A tangency must give one
// point, not two nearly equal ones.
TEST(Intersection, LinesArcsCirclesAndEllipsesInPairs) {
  // The ellipse x^2/4 + y^2 = 1 and the circle x^2 + y^2 = 9/4 subtract to 3/4 x^2 = 5/4, so x^2 =
  // 5/3 and y^2 = 9/4 - 5/3 = 7/12; the four sign pairs run counter-clockwise from the first
  // quadrant. The two ellipses mirror each other about x = 0.5, where y^2 = 1 - 1/16 = 15/16. The
  // skew lines stay 1 apart in z, which prolonging cannot close.
  runTable({
      {"line crossing line", line({0, 0, 0}, {2, 2, 0}), line({0, 2, 0}, {2, 0, 0}), AcDb::kOnBothOperands, {{1, 1, 0}}},
      {"lines that miss", line({0, 0, 0}, {1, 1, 0}), line({3, 0, 0}, {4, -1, 0}), AcDb::kOnBothOperands, {}},
      {"parallel lines", line({0, 0, 0}, {1, 0, 0}), line({0, 1, 0}, {1, 1, 0}), AcDb::kExtendBoth, {}},
      {"skew lines", line({0, 0, 0}, {1, 0, 0}), line({0.5, -1, 1}, {0.5, 1, 1}), AcDb::kExtendBoth, {}},
      {"line through circle", line({-2, 0, 0}, {2, 0, 0}), circle({0, 0, 0}, 1), AcDb::kOnBothOperands,
       {{-1, 0, 0}, {1, 0, 0}}},
      {"reversed line through circle", line({2, 0, 0}, {-2, 0, 0}), circle({0, 0, 0}, 1), AcDb::kOnBothOperands,
       {{1, 0, 0}, {-1, 0, 0}}},
      {"line tangent to circle", line({-2, 1, 0}, {2, 1, 0}), circle({0, 0, 0}, 1), AcDb::kOnBothOperands, {{0, 1, 0}}},
      {"line past circle", line({-2, 1.5, 0}, {2, 1.5, 0}), circle({0, 0, 0}, 1), AcDb::kOnBothOperands, {}},
      {"line piercing the circle's plane on it", line({1, 0, -1}, {1, 0, 1}), circle({0, 0, 0}, 1),
       AcDb::kOnBothOperands, {{1, 0, 0}}},
      {"circle and line, ordered by angle", circle({0, 0, 0}, 1), line({-2, 0.5, 0}, {2, 0.5, 0}),
       AcDb::kOnBothOperands, {{kHalfRoot3, 0.5, 0}, {-kHalfRoot3, 0.5, 0}}},
      {"line short of circle", line({-3, 0, 0}, {-2, 0, 0}), circle({0, 0, 0}, 1), AcDb::kOnBothOperands, {}},
      {"line prolonged into circle", line({-3, 0, 0}, {-2, 0, 0}), circle({0, 0, 0}, 1), AcDb::kExtendThis,
       {{-1, 0, 0}, {1, 0, 0}}},
      {"circle with line prolonged", circle({0, 0, 0}, 1), line({-3, 0, 0}, {-2, 0, 0}), AcDb::kExtendArg,
       {{1, 0, 0}, {-1, 0, 0}}},
      {"circles crossing", circle({0, 0, 0}, 1), circle({1, 0, 0}, 1), AcDb::kOnBothOperands,
       {{0.5, kHalfRoot3, 0}, {0.5, -kHalfRoot3, 0}}},
      // m + h (n x u) first: u points to the other centre, here -x, so -y first.
      {"circles crossing, other order", circle({1, 0, 0}, 1), circle({0, 0, 0}, 1), AcDb::kOnBothOperands,
       {{0.5, -kHalfRoot3, 0}, {0.5, kHalfRoot3, 0}}},
      {"circles touching outside", circle({0, 0, 0}, 1), circle({2, 0, 0}, 1), AcDb::kOnBothOperands, {{1, 0, 0}}},
      {"circles touching inside", circle({0, 0, 0}, 2), circle({1, 0, 0}, 1), AcDb::kOnBothOperands, {{2, 0, 0}}},
      {"circles apart", circle({0, 0, 0}, 1), circle({3, 0, 0}, 1), AcDb::kOnBothOperands, {}},
      {"concentric circles", circle({0, 0, 0}, 1), circle({0, 0, 0}, 2), AcDb::kOnBothOperands, {}},
      {"arc keeps its half", arc({0, 0, 0}, 1, 0, kPi), circle({1, 0, 0}, 1), AcDb::kOnBothOperands,
       {{0.5, kHalfRoot3, 0}}},
      {"arc prolonged to its circle", arc({0, 0, 0}, 1, 0, kPi), circle({1, 0, 0}, 1), AcDb::kExtendThis,
       {{0.5, kHalfRoot3, 0}, {0.5, -kHalfRoot3, 0}}},
      {"arc and line", arc({0, 0, 0}, 1, 0, kPi), line({-2, 0.5, 0}, {2, 0.5, 0}), AcDb::kOnBothOperands,
       {{kHalfRoot3, 0.5, 0}, {-kHalfRoot3, 0.5, 0}}},
      {"arc missing a line below it", arc({0, 0, 0}, 1, 0, kPi), line({-2, -0.5, 0}, {2, -0.5, 0}),
       AcDb::kOnBothOperands, {}},
      {"ellipse and line", ellipse({0, 0, 0}, {2, 0, 0}, 0.5), line({0, -3, 0}, {0, 3, 0}), AcDb::kOnBothOperands,
       {{0, 1, 0}, {0, -1, 0}}},
      {"ellipse and tangent line", ellipse({0, 0, 0}, {2, 0, 0}, 0.5), line({-3, 1, 0}, {3, 1, 0}),
       AcDb::kOnBothOperands, {{0, 1, 0}}},
      {"ellipse and circle", ellipse({0, 0, 0}, {2, 0, 0}, 0.5), circle({0, 0, 0}, 1.5), AcDb::kOnBothOperands,
       {{std::sqrt(5.0 / 3.0), std::sqrt(7.0 / 12.0), 0},
        {-std::sqrt(5.0 / 3.0), std::sqrt(7.0 / 12.0), 0},
        {-std::sqrt(5.0 / 3.0), -std::sqrt(7.0 / 12.0), 0},
        {std::sqrt(5.0 / 3.0), -std::sqrt(7.0 / 12.0), 0}}},
      {"ellipse touching a circle inside", ellipse({0, 0, 0}, {2, 0, 0}, 0.5), circle({0, 0, 0}, 1),
       AcDb::kOnBothOperands, {{0, 1, 0}, {0, -1, 0}}},
      {"ellipse and circle apart", ellipse({0, 0, 0}, {2, 0, 0}, 0.5), circle({5, 0, 0}, 1), AcDb::kOnBothOperands,
       {}},
      {"ellipse with an arc on its upper side", ellipse({0, 0, 0}, {2, 0, 0}, 0.5), arc({0, 0, 0}, 1.5, 0, kPi),
       AcDb::kOnBothOperands,
       {{std::sqrt(5.0 / 3.0), std::sqrt(7.0 / 12.0), 0}, {-std::sqrt(5.0 / 3.0), std::sqrt(7.0 / 12.0), 0}}},
      {"two ellipses", ellipse({0, 0, 0}, {2, 0, 0}, 0.5), ellipse({1, 0, 0}, {2, 0, 0}, 0.5),
       AcDb::kOnBothOperands, {{0.5, std::sqrt(15.0) / 4.0, 0}, {0.5, -std::sqrt(15.0) / 4.0, 0}}},
  });
}

// Planes that are not parallel share one line, so a common point of two such circles must lie on
// it; here that is the x axis.
TEST(Intersection, CurvesInCrossingPlanesMeetOnTheirCommonLine) {
  // A circle in the XY plane and one in the XZ plane: both cross the x
  // axis, and share only (1, 0, 0) there.
  AcDbCircle flat(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  // With normal Y and centre (2, 0, 0) this circle cuts the x axis at 1 and 3, the flat one at -1
  // and 1. The circle about (3, 0, 0) further down cuts it at 2 and 4, so it reaches the common
  // line but shares no point.
  AcDbCircle upright(AcGePoint3d(2, 0, 0), AcGeVector3d::kYAxis, 1.0);
  AcGePoint3dArray points;
  ASSERT_EQ(flat.intersectWith(&upright, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{1, 0, 0}}, 1e-8));
  AcDbCircle apart(AcGePoint3d(3, 0, 0), AcGeVector3d::kYAxis, 1.0);
  points.removeAll();
  ASSERT_EQ(flat.intersectWith(&apart, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
}

// The overload with a plane compares the curves as seen along its normal, yet the answers lie on
// the curve whose method is called. The operands are swapped below to show it.
TEST(Intersection, ProjectedCurvesAnswerPointsOnTheFirstCurve) {
  // The line runs 5 above the circle's plane; seen from above it crosses.
  AcDbLine high(AcGePoint3d(-2, 0, 5), AcGePoint3d(2, 0, 5));
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  const AcGePlane plan(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis);
  AcGePoint3dArray points;
  ASSERT_EQ(high.intersectWith(&circle, AcDb::kOnBothOperands, plan, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{-1, 0, 5}, {1, 0, 5}}));

  points.removeAll();
  // The same crossings now lie on the circle at z = 0 and count from its angle 0, so x = 1 comes
  // before x = -1.
  ASSERT_EQ(circle.intersectWith(&high, AcDb::kOnBothOperands, plan, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{1, 0, 0}, {-1, 0, 0}}));

  // Without the projection they never meet.
  points.removeAll();
  ASSERT_EQ(high.intersectWith(&circle, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());

  // Seen from the side (along Y) the circle is a segment from -1 to 1 on x;
  // a steep line crosses it where its own x runs through that span.
  AcDbLine steep(AcGePoint3d(0.5, 3, -1), AcGePoint3d(0.5, 3, 1));
  const AcGePlane side(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis);
  points.removeAll();
  // Along Y the circle's points at x = 0.5, with y = sqrt(1 - 0.25) and its negative, fall on the
  // same spot, so one crossing in the view gives two points on the circle.
  ASSERT_EQ(circle.intersectWith(&steep, AcDb::kOnBothOperands, side, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{0.5, kHalfRoot3, 0}, {0.5, -kHalfRoot3, 0}}, 1e-8));

  // Prolonged and projected together.
  AcDbLine shortHigh(AcGePoint3d(-3, 0, 5), AcGePoint3d(-2, 0, 5));
  points.removeAll();
  ASSERT_EQ(shortHigh.intersectWith(&circle, AcDb::kExtendThis, plan, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{-1, 0, 5}, {1, 0, 5}}));
}

// A bulge is the tangent of a quarter of the arc's included angle, so 1.0 means 180 degrees, and a
// positive sign means counter-clockwise. From (4, 0) to (4, 4) that gives centre (4, 2) and radius
// 2, reaching out to (6, 2).
TEST(Intersection, BulgedPolylineMeetsLinesOnStraightAndArcSegments) {
  AcDbPolyline pline;
  pline.addVertexAt(0, AcGePoint2d(0, 0));
  pline.addVertexAt(1, AcGePoint2d(4, 0), 1.0); // half circle about (4, 2) on the right
  pline.addVertexAt(2, AcGePoint2d(4, 4));
  AcDbLine across(AcGePoint3d(2, -1, 0), AcGePoint3d(2, 10, 0));
  AcDbLine through(AcGePoint3d(0, 2, 0), AcGePoint3d(10, 2, 0));
  AcGePoint3dArray points;
  // The line runs on to y = 10, but the arc covers x from 4 to 6 and the polyline is open, so
  // there is no closing edge to meet at (2, 2).
  ASSERT_EQ(pline.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{2, 0, 0}}));
  points.removeAll();
  // The full circle would also be cut at (2, 2), but that point is on the half which the arc
  // leaves out.
  ASSERT_EQ(pline.intersectWith(&through, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{6, 2, 0}}));
  // A line through a vertex is met once.
  AcDbLine atVertex(AcGePoint3d(4, -1, 0), AcGePoint3d(4, 1, 0));
  points.removeAll();
  // The straight segment ends at (4, 0) and the arc starts there, so both hold the point and the
  // answer must merge them.
  ASSERT_EQ(pline.intersectWith(&atVertex, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{4, 0, 0}}));
}

// The first segment, prolonged backwards, meets x = -1 at (-1, 0); the last, prolonged upwards,
// meets y = 3 at (2, 3).
TEST(Intersection, PolylinesProlongTheirEndSegmentsOnly) {
  AcDbPolyline pline;
  pline.addVertexAt(0, AcGePoint2d(0, 0));
  pline.addVertexAt(1, AcGePoint2d(2, 0));
  pline.addVertexAt(2, AcGePoint2d(2, 2));
  // Left of the start and above the end.
  AcDbLine left(AcGePoint3d(-1, -1, 0), AcGePoint3d(-1, 1, 0));
  AcDbLine above(AcGePoint3d(0, 3, 0), AcGePoint3d(4, 3, 0));
  AcGePoint3dArray points;
  ASSERT_EQ(pline.intersectWith(&left, AcDb::kOnBothOperands, points), Acad::eOk);
  // This also makes sure that the array is empty before the next call uses it without removeAll.
  EXPECT_TRUE(points.isEmpty());
  ASSERT_EQ(pline.intersectWith(&left, AcDb::kExtendThis, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{-1, 0, 0}}));
  points.removeAll();
  ASSERT_EQ(pline.intersectWith(&above, AcDb::kExtendThis, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{2, 3, 0}}));
}

// The arcs' circles touch at (1, 0) and nowhere else: the first arc ends there at angle 0 and the
// second starts there at angle pi. End points thus count as part of an arc.
TEST(Intersection, ArcsMeetingAtTheirEndsAndOverlappingLines) {
  // Two quarter arcs of different circles sharing the point (1, 0).
  AcDbArc first(AcGePoint3d(0, 0, 0), 1.0, -kPi / 2, 0.0);
  AcDbArc second(AcGePoint3d(2, 0, 0), 1.0, kPi, 3 * kPi / 2);
  AcGePoint3dArray points;
  ASSERT_EQ(first.intersectWith(&second, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{1, 0, 0}}));
  // Lines lying on each other share no single point.
  AcDbLine a(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)), b(AcGePoint3d(1, 0, 0), AcGePoint3d(3, 0, 0));
  points.removeAll();
  // The lines share the stretch from x = 1 to 2. Such an overlap is answered as success with no
  // points, so an empty array does not prove that two curves are apart.
  ASSERT_EQ(a.intersectWith(&b, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
}

TEST(Intersection, ThreeDPolylineAndSplineMeetLines) {
  AcGePoint3dArray corners;
  corners.append(AcGePoint3d(0, 0, 0));
  corners.append(AcGePoint3d(2, 0, 0));
  corners.append(AcGePoint3d(2, 2, 2));
  AcDb3dPolyline poly(AcDb::k3dSimplePoly, corners);
  AcDbLine down(AcGePoint3d(2, 1, 5), AcGePoint3d(2, 1, -5));
  AcGePoint3dArray points;
  ASSERT_EQ(poly.intersectWith(&down, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(samePoints(points, {{2, 1, 1}}));

  // The interpolating cubic through these points passes (1, 1) and (3, 1);
  // a horizontal line at y = 0.5 crosses it three times.
  AcGePoint3dArray fit;
  for (const AcGePoint3d &p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(3, 1, 0)})
    fit.append(p);
  AcDbSpline spline(fit);
  AcDbLine level(AcGePoint3d(-1, 0.5, 0), AcGePoint3d(4, 0.5, 0));
  points.removeAll();
  ASSERT_EQ(spline.intersectWith(&level, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(points[i].y, 0.5, 1e-9);
    AcGePoint3d onSpline;
    // The outer crossings have no written-out x values. A point passes if it has the line's y and
    // its nearest point on the spline is the point itself.
    spline.getClosestPointTo(points[i], onSpline);
    EXPECT_LT(onSpline.distanceTo(points[i]), 1e-9);
  }
  EXPECT_LT(points[0].x, points[1].x);
  EXPECT_LT(points[1].x, points[2].x);
  EXPECT_NEAR(points[1].x, 1.5, 1e-9); // the curve is symmetric about (1.5, 0.5)
}

TEST(Intersection, SplinesMeetCirclesAndEachOtherOnBothCurves) {
  AcGePoint3dArray fit;
  for (const AcGePoint3d &p : {AcGePoint3d(-2, -1, 0), AcGePoint3d(0, 0.5, 0), AcGePoint3d(2, -1, 0)})
    fit.append(p);
  AcDbSpline arch(fit);
  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  AcGePoint3dArray points;
  ASSERT_EQ(arch.intersectWith(&circle, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(points[i].asVector().length(), 1.0, 1e-9);
    AcGePoint3d on;
    arch.getClosestPointTo(points[i], on);
    EXPECT_LT(on.distanceTo(points[i]), 1e-9);
  }
  EXPECT_LT(points[0].x, 0.0); // along the spline from its left end
  EXPECT_NEAR(points[0].x, -points[1].x, 1e-9);

  AcGePoint3dArray fit2;
  for (const AcGePoint3d &p : {AcGePoint3d(0, -2, 0), AcGePoint3d(0.3, 0, 0), AcGePoint3d(0, 2, 0)})
    fit2.append(p);
  AcDbSpline upright(fit2);
  points.removeAll();
  ASSERT_EQ(arch.intersectWith(&upright, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  AcGePoint3d on;
  // One point is returned for both curves, so it is measured against each of them and not just
  // against the one whose method was called.
  upright.getClosestPointTo(points[0], on);
  EXPECT_LT(on.distanceTo(points[0]), 1e-9);
  arch.getClosestPointTo(points[0], on);
  EXPECT_LT(on.distanceTo(points[0]), 1e-9);
}

TEST(Intersection, AnswersStatusesForMissingOrShapelessOperands) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(line.intersectWith(nullptr, AcDb::kOnBothOperands, points), Acad::eNullEntityPointer);
  AcDbText text(AcGePoint3d(0, 0, 0), L"x");
  // A text has no curve to meet. Any status other than eOk passes here, while the null operand
  // above must give one exact status. The array is checked once for both failed calls.
  EXPECT_NE(line.intersectWith(&text, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_TRUE(points.isEmpty());
}

} // namespace
