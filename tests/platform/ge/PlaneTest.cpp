/*
 * Checks how AcGePlane derives its frame and normal, measures and projects points, and intersects
 * planes, lines and segments. The last test mirrors a plane and takes a point from plane
 * coordinates to space and back.
 */
#include "platform/ge/AcGeLine3d.h"
#include "platform/ge/AcGeLineSeg3d.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"

#include "platform/ge/GeTestSupport.h"

#include <cmath>

namespace {

TEST(Plane, OriginNormalFrameFollowsArbitraryAxis) {
  AcGePlane plane(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 4));
  AcGePoint3d o;
  AcGeVector3d u, v;
  plane.getCoordSystem(o, u, v);
  EXPECT_EQ(o, AcGePoint3d(1, 2, 3));
  EXPECT_TRUE(near(u, AcGeVector3d::kXAxis));
  EXPECT_TRUE(near(v, AcGeVector3d::kYAxis));
  EXPECT_TRUE(near(plane.normal(), AcGeVector3d::kZAxis));

  // For a normal along X the first axis is Z x n = Y, and the second is n x Y = Z.
  AcGePlane side(AcGePoint3d::kOrigin, AcGeVector3d(1, 0, 0));
  side.getCoordSystem(o, u, v);
  EXPECT_TRUE(near(u, AcGeVector3d::kYAxis));
  EXPECT_TRUE(near(v, AcGeVector3d::kZAxis));
}

TEST(Plane, ThreePointAndAxisForms) {
  // The middle point is the origin, and the outer two give the axes: X x Y = +Z. Exchanging the
  // outer points reverses the normal.
  AcGePlane p3(AcGePoint3d(1, 0, 0), AcGePoint3d::kOrigin, AcGePoint3d(0, 1, 0));
  EXPECT_TRUE(near(p3.normal(), AcGeVector3d::kZAxis));
  AcGePlane flipped(AcGePoint3d(0, 1, 0), AcGePoint3d::kOrigin, AcGePoint3d(1, 0, 0));
  EXPECT_TRUE(near(flipped.normal(), -AcGeVector3d::kZAxis));
}

TEST(Plane, DistanceClosestPointAndProjection) {
  AcGePlane plane(AcGePoint3d(0, 0, 2), AcGeVector3d(0, 0, 1));
  AcGePoint3d p(3, 4, 7);
  EXPECT_DOUBLE_EQ(plane.distanceTo(p), 5.0);
  // The sign is negative on the side away from the normal: 0 - 2 = -2.
  EXPECT_DOUBLE_EQ(plane.signedDistanceTo(AcGePoint3d(0, 0, 0)), -2.0);
  EXPECT_EQ(plane.closestPointTo(p), AcGePoint3d(3, 4, 2));
  EXPECT_TRUE(plane.isOn(AcGePoint3d(9, 9, 2)));
  EXPECT_EQ(p.orthoProject(plane), AcGePoint3d(3, 4, 2));
  // Reaching z = 2 from z = 7 takes -5 times the direction, so x becomes 3 - 5 = -2.
  EXPECT_TRUE(near(p.project(plane, AcGeVector3d(1, 0, 1)), AcGePoint3d(-2, 4, 2)));
  // A direction parallel to the plane leaves the point where it is.
  EXPECT_EQ(p.project(plane, AcGeVector3d(1, 1, 0)), p);
  EXPECT_EQ(p.project(plane, AcGeVector3d()), p);
}

TEST(Plane, IntersectWithPlaneAndLines) {
  AcGePlane xy(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis);
  AcGePlane xz(AcGePoint3d(0, 2, 0), AcGeVector3d::kYAxis);
  AcGeLine3d line;
  ASSERT_TRUE(xy.intersectWith(xz, line));
  EXPECT_TRUE(xy.isOn(line.pointOnLine()));
  EXPECT_TRUE(xz.isOn(line.pointOnLine()));
  // Parallel, not codirectional: the test does not fix which way the line runs.
  EXPECT_TRUE(line.direction().isParallelTo(AcGeVector3d::kXAxis));
  EXPECT_FALSE(xy.intersectWith(AcGePlane(AcGePoint3d(0, 0, 5), AcGeVector3d::kZAxis), line));

  AcGePoint3d hit;
  ASSERT_TRUE(xy.intersectWith(AcGeLine3d(AcGePoint3d(1, 1, 5), AcGeVector3d(0, 0, 1)), hit));
  EXPECT_TRUE(near(hit, AcGePoint3d(1, 1, 1)));
  EXPECT_FALSE(xy.intersectWith(AcGeLine3d(AcGePoint3d(1, 1, 5), AcGeVector3d(1, 0, 0)), hit));
  // A segment that stops short of the plane misses it.
  EXPECT_FALSE(xy.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, 0, 5), AcGePoint3d(0, 0, 2)), hit));
  // This segment runs from z = 5 to z = -2 and so passes z = 1.
  EXPECT_TRUE(xy.intersectWith(AcGeLineSeg3d(AcGePoint3d(0, 0, 5), AcGePoint3d(0, 0, -2)), hit));
}

TEST(Plane, MirrorTurnsTheNormalOver) {
  AcGePlane plane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis);
  // The mirror turns the first axis into -X and leaves the second at Y, so their cross product
  // becomes -Z. Plane coordinates (2, 3) then mean 2 * (-X) + 3 * Y = (-2, 3, 0).
  plane.transformBy(AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)));
  EXPECT_TRUE(near(plane.normal(), -AcGeVector3d::kZAxis));
  AcGePoint3d p = AcGePoint3d(plane, AcGePoint2d(2, 3));
  EXPECT_TRUE(near(p, AcGePoint3d(-2, 3, 0)));
  AcGePoint2d back = p.convert2d(plane);
  EXPECT_NEAR(back.x, 2.0, 1e-12);
  EXPECT_NEAR(back.y, 3.0, 1e-12);
}

} // namespace
