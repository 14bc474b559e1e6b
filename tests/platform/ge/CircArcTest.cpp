/*
 * Checks 3D circular arcs: building them from three points or from a centre and angles, then
 * evaluating, intersecting, projecting, transforming and copying them. Several tests walk a table
 * of cases, naming the current one with SCOPED_TRACE so that a failure tells which row broke.
 * Points and vectors are compared through the near helpers of the shared support header. Two
 * conventions recur: an arc runs counter-clockwise about its own normal, and its end angle is
 * raised above its start angle when needed.
 */
#include "platform/ge/AcGeCircArc3d.h"
#include "platform/ge/AcGeLineSeg3d.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"

#include "platform/ge/GeTestSupport.h"

#include <cmath>

namespace {

// The sweep is the positive angle from p1 through p2 to p3; the direction of travel is carried by
// the normal instead of by a sign.
struct ThreePointCase {
  const char *name;
  AcGePoint3d p1, p2, p3;
  AcGePoint3d center;
  double radius;
  AcGeVector3d normal;
  double sweep;
};

TEST(CircArcThreePoints, CentreRadiusSweep) {
  const double r = std::sqrt(0.5);
  const ThreePointCase cases[] = {
      // Counter-clockwise in XY: a half circle over the top.
      {"ccw half", {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 0}, 1.0, {0, 0, 1}, M_PI},
      // Clockwise in XY: the normal turns to -Z and the sweep stays positive.
      {"cw quarter", {0, 2, 0}, {2 * r, 2 * r, 0}, {2, 0, 0}, {0, 0, 0}, 2.0, {0, 0, -1}, M_PI / 2},
      // Three quarters: the middle point lies on the long way round.
      {"ccw three quarters", {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 0}, 1.0, {0, 0, 1},
       3 * M_PI / 2},
      {"offset centre, tilted", {5, 1, 3}, {5, 0, 4}, {5, -1, 3}, {5, 0, 3}, 1.0, {1, 0, 0}, M_PI},
  };
  for (const ThreePointCase &c : cases) {
    SCOPED_TRACE(c.name);
    AcGeCircArc3d arc(c.p1, c.p2, c.p3);
    EXPECT_TRUE(near(arc.center(), c.center, 1e-12));
    EXPECT_NEAR(arc.radius(), c.radius, 1e-12);
    EXPECT_TRUE(near(arc.normal(), c.normal, 1e-12));
    // Angles are counted from the first point, so the end angle equals the sweep. In the three
    // quarters case the points sit at 0, pi and 3pi/2, which puts the middle parameter strictly
    // between the two ends.
    EXPECT_DOUBLE_EQ(arc.startAng(), 0.0);
    EXPECT_NEAR(arc.endAng(), c.sweep, 1e-12);
    EXPECT_TRUE(near(arc.startPoint(), c.p1, 1e-12));
    EXPECT_TRUE(near(arc.endPoint(), c.p3, 1e-12));
    EXPECT_TRUE(arc.isOn(c.p2));
    double mid = arc.paramOf(c.p2);
    EXPECT_GT(mid, 0.0);
    EXPECT_LT(mid, arc.endAng());
    EXPECT_NEAR(arc.length(), c.radius * c.sweep, 1e-12);
  }
}

// None of these triples fixes a single circle: one is collinear, and the others repeat a point.
// The constructor signals this with a radius of exactly 0, and the centre must still be a finite
// number, so callers can test the radius without meeting NaN.
TEST(CircArcThreePoints, CollinearOrCoincidentIsDegenerate) {
  const AcGePoint3d triples[][3] = {
      {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}},
      {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}},
      {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}},
  };
  for (const auto &t : triples) {
    AcGeCircArc3d arc(t[0], t[1], t[2]);
    EXPECT_EQ(arc.radius(), 0.0);
    EXPECT_FALSE(arc.isClosed());
    EXPECT_TRUE(std::isfinite(arc.center().x));
  }
}

TEST(CircArc, FullCircleUsesArbitraryAxisRefVec) {
  // The normal is given with length 3 and is normalised. For a normal along -Z the arbitrary axis
  // rule takes Y x N as the reference vector, which is (-1, 0, 0), so the circle starts at 1 - 2 =
  // -1 in x.
  AcGeCircArc3d circle(AcGePoint3d(1, 1, 1), AcGeVector3d(0, 0, -3), 2.0);
  EXPECT_TRUE(near(circle.refVec(), AcGeVector3d(-1, 0, 0)));
  EXPECT_TRUE(circle.isClosed());
  EXPECT_TRUE(near(circle.startPoint(), AcGePoint3d(-1, 1, 1)));
  AcGePoint3dArray pts;
  // Five samples of a closed circle make four steps of 90 degrees, with the last sample landing on
  // the first again.
  circle.getSamplePoints(5, pts);
  ASSERT_EQ(pts.length(), 5);
  EXPECT_EQ(pts[0], circle.startPoint());
  EXPECT_TRUE(near(pts[4], circle.startPoint()));
  for (const AcGePoint3d &p : pts)
    EXPECT_NEAR(p.distanceTo(circle.center()), 2.0, 1e-12);
}

// The end of 10 degrees lies below the start of 350, so it is raised by one turn to 370.
// Parameters stay within that range, which is why the point at angle 0 reports 2pi and not 0.
TEST(CircArc, EndAngleBelowStartWrapsOnce) {
  AcGeCircArc3d arc(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0,
                    350.0 * M_PI / 180, 10.0 * M_PI / 180);
  EXPECT_NEAR(arc.endAng() - arc.startAng(), 20.0 * M_PI / 180, 1e-12);
  EXPECT_TRUE(arc.isOn(AcGePoint3d(1, 0, 0)));
  EXPECT_FALSE(arc.isOn(AcGePoint3d(-1, 0, 0)));
  EXPECT_NEAR(arc.paramOf(AcGePoint3d(1, 0, 0)), 2 * M_PI, 1e-12);
}

// The count decides how many of the two points are compared; the unused ones are left empty.
struct ArcArcCase {
  const char *name;
  AcGeCircArc3d a, b;
  int count;
  AcGePoint3d first, second;
};

TEST(CircArcIntersect, OrderFollowsThisArc) {
  const AcGeVector3d z = AcGeVector3d::kZAxis;
  // Both circles have radius 2 and their centres are 2 apart, so they cross halfway, at x = 1,
  // with y = +-sqrt(4 - 1).
  const double h = std::sqrt(3.0);
  // In these rows u points from the centre of a to the centre of b, and n is the normal of a.
  // Coinciding circles share endlessly many points and report 0. In the half arc row the lower
  // crossing lies at 300 degrees, outside 0 to 180, so it is dropped. The XY and XZ circles can
  // meet just on the X axis, at x = 1 and x = -1.
  const ArcArcCase cases[] = {
      // u = +X, n x u = +Y: the upper point first.
      {"circles", AcGeCircArc3d(AcGePoint3d(0, 0, 0), z, 2.0), AcGeCircArc3d(AcGePoint3d(2, 0, 0), z, 2.0), 2,
       {1, h, 0}, {1, -h, 0}},
      // Swapping the two swaps u and so the order.
      {"swapped", AcGeCircArc3d(AcGePoint3d(2, 0, 0), z, 2.0), AcGeCircArc3d(AcGePoint3d(0, 0, 0), z, 2.0), 2,
       {1, -h, 0}, {1, h, 0}},
      // A normal of -Z turns n x u over.
      {"down normal", AcGeCircArc3d(AcGePoint3d(0, 0, 0), -z, 2.0), AcGeCircArc3d(AcGePoint3d(2, 0, 0), z, 2.0), 2,
       {1, -h, 0}, {1, h, 0}},
      {"outer tangent", AcGeCircArc3d(AcGePoint3d(0, 0, 0), z, 1.0), AcGeCircArc3d(AcGePoint3d(3, 0, 0), z, 2.0), 1,
       {1, 0, 0}, {}},
      {"inner tangent", AcGeCircArc3d(AcGePoint3d(0, 0, 0), z, 1.0), AcGeCircArc3d(AcGePoint3d(1, 0, 0), z, 2.0), 1,
       {-1, 0, 0}, {}},
      {"apart", AcGeCircArc3d(AcGePoint3d(0, 0, 0), z, 1.0), AcGeCircArc3d(AcGePoint3d(5, 0, 0), z, 1.0), 0, {}, {}},
      {"same circle", AcGeCircArc3d(AcGePoint3d(0, 0, 0), z, 1.0), AcGeCircArc3d(AcGePoint3d(0, 0, 0), z, 1.0), 0, {}, {}},
      // Only the upper half of this arc exists: one point is left.
      {"half arc", AcGeCircArc3d(AcGePoint3d(0, 0, 0), z, AcGeVector3d::kXAxis, 2.0, 0.0, M_PI),
       AcGeCircArc3d(AcGePoint3d(2, 0, 0), z, 2.0), 1, {1, h, 0}, {}},
      {"other plane", AcGeCircArc3d(AcGePoint3d(0, 0, 0), z, 1.0),
       AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis, 1.0), 2, {1, 0, 0}, {-1, 0, 0}},
      {"parallel planes", AcGeCircArc3d(AcGePoint3d(0, 0, 0), z, 1.0), AcGeCircArc3d(AcGePoint3d(0.5, 0, 1), z, 1.0), 0,
       {}, {}},
  };
  for (const ArcArcCase &c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from -1 makes the zero-count rows fail if the call does not write the count.
    int n = -1;
    AcGePoint3d p1, p2;
    bool found = c.a.intersectWith(c.b, n, p1, p2);
    EXPECT_EQ(found, c.count > 0);
    ASSERT_EQ(n, c.count);
    if (n > 0) {
      EXPECT_TRUE(near(p1, c.first, 1e-9));
    }
    if (n > 1) {
      EXPECT_TRUE(near(p2, c.second, 1e-9));
    }
  }
}

TEST(CircArcIntersect, WithLineInArcOrder) {
  AcGeCircArc3d circle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
  int n = 0;
  AcGePoint3d p1, p2;
  // The segment runs upwards and meets (0, -1, 0) first, yet (0, 1, 0) is returned first: the
  // order follows the circle's parameter, where 90 degrees comes before 270.
  ASSERT_TRUE(circle.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, -5, 0), AcGePoint3d(0, 5, 0)), n, p1, p2));
  ASSERT_EQ(n, 2);
  EXPECT_TRUE(near(p1, AcGePoint3d(0, 1, 0)));
  EXPECT_TRUE(near(p2, AcGePoint3d(0, -1, 0)));
  EXPECT_FALSE(circle.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, -5, 0), AcGePoint3d(0, -2, 0)), n, p1, p2));
  // This segment stands perpendicular to the circle's plane and pierces it in one point.
  ASSERT_TRUE(circle.intersectWith(AcGeLineSeg3d(AcGePoint3d(1, 0, -1), AcGePoint3d(1, 0, 1)), n, p1, p2));
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(near(p1, AcGePoint3d(1, 0, 0)));
}

TEST(CircArcClosest, PlainAndProjected) {
  // Upper half circle of radius 2 in XY.
  AcGeCircArc3d arc(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 0.0, M_PI);
  struct Case {
    AcGePoint3d from;
    AcGePoint3d closest;
  } cases[] = {
      {{0, 5, 3}, {0, 2, 0}},
      {{3, 3, -1}, {std::sqrt(2.0), std::sqrt(2.0), 0}},
      {{1, -3, 0}, {2, 0, 0}},  // below the arc: the nearer end
      {{-1, -3, 0}, {-2, 0, 0}},
  };
  // A point is dropped onto the arc's plane and then moved radially: (3, 3, -1) lies at 45 degrees
  // and gives (sqrt 2, sqrt 2, 0). Where the radial answer falls on the absent lower half, an end
  // is taken. The distance remains the full 3D one, so (0, 5, 3) is sqrt(9 + 9) away.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_TRUE(near(arc.closestPointTo(c.from), c.closest, 1e-12));
    EXPECT_NEAR(arc.distanceTo(c.from), c.from.distanceTo(c.closest), 1e-12);
    // Seen along the normal it is the same answer.
    EXPECT_TRUE(near(arc.projClosestPointTo(c.from, AcGeVector3d(0, 0, 4)), c.closest, 1e-12));
  }
  // Seen along Y, the point (1, 7, 0) covers the arc at x = 1.
  EXPECT_TRUE(near(arc.projClosestPointTo(AcGePoint3d(1, 7, 0), AcGeVector3d::kYAxis),
                   AcGePoint3d(1, std::sqrt(3.0), 0), 1e-9));
}

TEST(CircArc, MirrorKeepsPointsAndTurnsNormal) {
  AcGeCircArc3d arc(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 0.0, M_PI / 2);
  AcGeMatrix3d m = AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis));
  // The images are taken first because transformBy overwrites the arc.
  AcGePoint3d s = m * arc.startPoint(), e = m * arc.endPoint(), mid = m * arc.evalPoint(M_PI / 4);
  arc.transformBy(m);
  EXPECT_TRUE(near(arc.startPoint(), s));
  EXPECT_TRUE(near(arc.endPoint(), e));
  EXPECT_TRUE(near(arc.evalPoint(M_PI / 4), mid));
  // Here the normal flips to -Z while start, end and parameters keep their roles. AcDbArc in the
  // entity tests does the opposite: it keeps +Z and exchanges its ends.
  EXPECT_TRUE(near(arc.normal(), -AcGeVector3d::kZAxis));
  arc.transformBy(AcGeMatrix3d::scaling(2.0));
  EXPECT_DOUBLE_EQ(arc.radius(), 2.0);
}

TEST(CircArc, KindsAndCopies) {
  AcGeCircArc3d arc;
  EXPECT_EQ(arc.type(), AcGe::kCircArc3d);
  EXPECT_TRUE(arc.isKindOf(AcGe::kCurve3d));
  EXPECT_TRUE(arc.isKindOf(AcGe::kEntity3d));
  EXPECT_FALSE(arc.isKindOf(AcGe::kLinearEnt3d));
  // The copy comes back through the base type but keeps its concrete kind, and the caller has to
  // delete it.
  AcGeEntity3d *copy = arc.copy();
  EXPECT_EQ(copy->type(), AcGe::kCircArc3d);
  delete copy;
  AcGeLineSeg3d seg;
  EXPECT_TRUE(seg.isKindOf(AcGe::kLinearEnt3d));
}

} // namespace
