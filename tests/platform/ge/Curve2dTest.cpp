/*
 * Checks the 2D line segment and circular arc: crossings, closest points, arcs through three
 * points and sampling. Unlike the 3D arc, which turns its normal, a 2D arc records its direction
 * in a clockwise flag and keeps its sweep positive.
 */
#include "platform/ge/AcGeCircArc2d.h"
#include "platform/ge/AcGeLineSeg2d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LineSeg2d, IntersectionWithinBothSegments) {
  AcGeLineSeg2d a(AcGePoint2d(0, 0), AcGePoint2d(4, 4));
  AcGePoint2d p;
  ASSERT_TRUE(a.intersectWith(AcGeLineSeg2d(AcGePoint2d(0, 4), AcGePoint2d(4, 0)), p));
  EXPECT_TRUE(p.isEqualTo(AcGePoint2d(2, 2)));
  // The carrier lines cross at (2.5, 2.5), but the second segment starts at x = 5, so there is no
  // hit. The next one is parallel to a.
  EXPECT_FALSE(a.intersectWith(AcGeLineSeg2d(AcGePoint2d(5, 0), AcGePoint2d(9, -4)), p));
  EXPECT_FALSE(a.intersectWith(AcGeLineSeg2d(AcGePoint2d(1, 0), AcGePoint2d(5, 4)), p));
  // The foot of the perpendicular is (5, 5), past the end, so it is clamped to (4, 4).
  EXPECT_TRUE(a.closestPointTo(AcGePoint2d(10, 0)).isEqualTo(AcGePoint2d(4, 4)));
  EXPECT_TRUE(a.midPoint().isEqualTo(AcGePoint2d(2, 2)));
  EXPECT_NEAR(a.length(), std::sqrt(32.0), 1e-12);
}

struct Arc2dCase {
  const char *name;
  AcGePoint2d p1, p2, p3;
  AcGePoint2d center;
  double radius;
  bool clockWise;
  double sweep;
};

// The long way row goes clockwise from 0 through -90 degrees to the top, three quarter turns in
// total.
TEST(CircArc2d, ThroughThreePoints) {
  const Arc2dCase cases[] = {
      {"ccw", {1, 0}, {0, 1}, {-1, 0}, {0, 0}, 1.0, false, M_PI},
      {"cw", {0, 2}, {std::sqrt(2.0), std::sqrt(2.0)}, {2, 0}, {0, 0}, 2.0, true, M_PI / 2},
      {"cw long way", {1, 0}, {0, -1}, {0, 1}, {0, 0}, 1.0, true, 3 * M_PI / 2},
  };
  for (const Arc2dCase &c : cases) {
    SCOPED_TRACE(c.name);
    AcGeCircArc2d arc(c.p1, c.p2, c.p3);
    EXPECT_TRUE(arc.center().isEqualTo(c.center, AcGeTol(1e-12, 1e-12)));
    EXPECT_NEAR(arc.radius(), c.radius, 1e-12);
    EXPECT_EQ(arc.isClockWise(), c.clockWise);
    EXPECT_NEAR(arc.endAng() - arc.startAng(), c.sweep, 1e-12);
    EXPECT_TRUE(arc.startPoint().isEqualTo(c.p1, AcGeTol(1e-12, 1e-12)));
    EXPECT_TRUE(arc.endPoint().isEqualTo(c.p3, AcGeTol(1e-12, 1e-12)));
    EXPECT_TRUE(arc.isOn(c.p2, AcGeTol(1e-9, 1e-9)));
  }
  EXPECT_EQ(AcGeCircArc2d(AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 2)).radius(), 0.0);
}

TEST(CircArc2d, FullCircleSamples) {
  AcGeCircArc2d circle(AcGePoint2d(1, 1), 2.0);
  EXPECT_TRUE(circle.isClosed());
  AcGePoint2dArray pts;
  // Four samples make three steps of 120 degrees, so the second is (1 + 2cos 120, 1 + 2sin 120) =
  // (0, 1 + sqrt 3).
  circle.getSamplePoints(4, pts);
  ASSERT_EQ(pts.length(), 4);
  EXPECT_TRUE(pts[0].isEqualTo(AcGePoint2d(3, 1)));
  EXPECT_TRUE(pts[1].isEqualTo(AcGePoint2d(1 - 1.0, 1 + std::sqrt(3.0)), AcGeTol(1e-12, 1e-12)));
  EXPECT_EQ(circle.type(), AcGe::kCircArc2d);
  EXPECT_TRUE(circle.isKindOf(AcGe::kCurve2d));
}

} // namespace
