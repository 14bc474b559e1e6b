/*
 * Checks 3D segments and unbounded lines: evaluation, closest points with and without a view
 * direction, intersection, transforms and sampling. The recurring difference is that a segment
 * clamps to its ends while a line goes on past its defining points.
 */
#include "platform/ge/AcGeLine3d.h"
#include "platform/ge/AcGeLineSeg3d.h"
#include "platform/ge/AcGeMatrix3d.h"

#include "platform/ge/GeTestSupport.h"

#include <cmath>

namespace {

TEST(LineSeg3d, EndsAreExactAndParametersRunZeroToOne) {
  // The coordinates differ hugely in size, so rebuilding the end as start plus difference could
  // round. The ends are therefore compared exactly, not within a tolerance.
  AcGePoint3d a(0.1, 0.2, 0.3), b(0.7, -1.3, 1e8);
  AcGeLineSeg3d seg(a, b);
  EXPECT_EQ(seg.startPoint(), a);
  EXPECT_EQ(seg.endPoint(), b);
  EXPECT_EQ(seg.evalPoint(1.0), b);
  AcGeInterval range;
  seg.getInterval(range);
  EXPECT_EQ(range.lowerBound(), 0.0);
  EXPECT_EQ(range.upperBound(), 1.0);
  EXPECT_DOUBLE_EQ(seg.length(), a.distanceTo(b));
  EXPECT_TRUE(near(seg.midPoint(), AcGePoint3d(0.4, -0.55, 5e7 + 0.15)));
}

struct ClosestCase {
  AcGePoint3d from;
  AcGePoint3d onSegment;
  AcGePoint3d onLine;
};

TEST(LinearEnt, ClosestPointClampsOnlyTheSegment) {
  AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  AcGeLine3d line(AcGePoint3d(0, 0, 0), AcGeVector3d(2, 0, 0));
  const ClosestCase cases[] = {
      {{2, 3, 4}, {2, 0, 0}, {2, 0, 0}},
      {{-3, 1, 0}, {0, 0, 0}, {-3, 0, 0}},
      {{9, 0, -1}, {4, 0, 0}, {9, 0, 0}},
  };
  // The point (9, 0, -1) projects to x = 9: the line answers there, while the segment stops at its
  // end, x = 4.
  for (const ClosestCase &c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_TRUE(near(seg.closestPointTo(c.from), c.onSegment));
    EXPECT_TRUE(near(line.closestPointTo(c.from), c.onLine));
    EXPECT_NEAR(seg.distanceTo(c.from), c.from.distanceTo(c.onSegment), 1e-12);
  }
  EXPECT_NEAR(line.paramOf(AcGePoint3d(3, 1, 0)), 1.5, 1e-15); // in units of the given vector
  EXPECT_TRUE(seg.isOn(AcGePoint3d(4, 0, 0)));
  EXPECT_FALSE(seg.isOn(AcGePoint3d(4.001, 0, 0)));
  EXPECT_TRUE(line.isOn(AcGePoint3d(-100, 0, 0)));
}

// The view line through the point is what gets matched to the segment. From (0, 0, 2) along (1, 0,
// -1) it reaches z = 0 after two steps, at x = 2. A view along the segment cannot single out a
// position, so the ordinary closest point is used.
TEST(LinearEnt, ProjectedClosestPointSeesAlongTheDirection) {
  AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  // Looking down -Z onto (1, 5, 9): it covers x = 1.
  EXPECT_TRUE(near(seg.projClosestPointTo(AcGePoint3d(1, 5, 9), AcGeVector3d(0, 0, -1)),
                   AcGePoint3d(1, 0, 0)));
  // Along a slanted view the nearest line of sight decides.
  EXPECT_TRUE(near(seg.projClosestPointTo(AcGePoint3d(0, 0, 2), AcGeVector3d(1, 0, -1)),
                   AcGePoint3d(2, 0, 0)));
  // Beyond the end: clamped.
  EXPECT_TRUE(near(seg.projClosestPointTo(AcGePoint3d(7, 1, 1), AcGeVector3d::kZAxis),
                   AcGePoint3d(4, 0, 0)));
  // Looking along the segment itself: the plain closest point.
  EXPECT_TRUE(near(seg.projClosestPointTo(AcGePoint3d(2, 1, 0), AcGeVector3d::kXAxis),
                   AcGePoint3d(2, 0, 0)));
}

TEST(LinearEnt, IntersectionNeedsAMeetingWithinBounds) {
  AcGeLineSeg3d a(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  AcGePoint3d p;
  ASSERT_TRUE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(1, -1, 0), AcGePoint3d(1, 1, 0)), p));
  EXPECT_TRUE(near(p, AcGePoint3d(1, 0, 0)));
  // The segments pass each other 1e-6 apart. That misses under the default tolerance and counts as
  // a meeting once the point tolerance is 1e-5.
  EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(1, -1, 1e-6), AcGePoint3d(1, 1, 1e-6)), p));
  EXPECT_TRUE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(1, -1, 1e-6), AcGePoint3d(1, 1, 1e-6)), p,
                              AcGeTol(1e-5, 1e-10)));
  // The first of these two is parallel to a; the second crosses its carrier line at x = 5, beyond
  // the end.
  EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, 1, 0), AcGePoint3d(4, 1, 0)), p));
  EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(5, -1, 0), AcGePoint3d(5, 1, 0)), p));
  // The line passes through the end point of a, which still counts as within bounds.
  EXPECT_TRUE(a.intersectWith(AcGeLine3d(AcGePoint3d(5, -1, 0), AcGePoint3d(4, 0, 0)), p));
  EXPECT_TRUE(near(p, AcGePoint3d(4, 0, 0)));
  // Opposite directions do not matter for being collinear.
  EXPECT_TRUE(a.isColinearTo(AcGeLine3d(AcGePoint3d(9, 0, 0), AcGeVector3d(-1, 0, 0))));
}

TEST(LinearEnt, TransformAndSamples) {
  AcGeLineSeg3d seg(AcGePoint3d(1, 0, 0), AcGePoint3d(3, 0, 0));
  seg.transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis));
  EXPECT_TRUE(near(seg.startPoint(), AcGePoint3d(0, 1, 0)));
  EXPECT_TRUE(near(seg.endPoint(), AcGePoint3d(0, 3, 0)));
  AcGePoint3dArray pts;
  seg.getSamplePoints(3, pts);
  ASSERT_EQ(pts.length(), 3);
  EXPECT_TRUE(near(pts[1], AcGePoint3d(0, 2, 0)));
  AcGeDoubleArray params;
  // This overload samples by an allowed deviation, here 0.01, instead of a count. The test fixes
  // no exact number of points, but the last one must be exactly the segment's end.
  seg.getSamplePoints(0.0, 1.0, 0.01, pts, params);
  EXPECT_GE(pts.length(), 2);
  EXPECT_EQ(pts.last(), seg.endPoint());
}

} // namespace
