/*
 * Checks how an elbow's placement is written out as six points and rebuilt from them, and how it
 * answers questions about points in space. The points go from getConnectionPointsForXdata through
 * Xdata back into setLocationFromXdataPoints, in the same order on both sides. What each point
 * means depends on the program code and the angle. The remaining tests ask for measuring points
 * and for points on the centre line or the outside surface.
 */
#include "components/elbow/ElbowSamples.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velmora::kPi;
using velmora::test::ElbowShape;
using velmora::test::expectPoint;
using velmora::test::makeElbow;

ElbowShape shape(double angle, int code, double startStraight = 0, double endStraight = 0) {
  ElbowShape s;
  s.angle = angle;
  s.radius = 6;
  s.programCode = code;
  s.startStraight = startStraight;
  s.endStraight = endStraight;
  return s;
}

// The position in the array carries the meaning, and unused places hold the origin. A change of
// order must be made in writing and reading alike.
struct Xdata {
  AcGePoint3d p[6];
};

Xdata xdataOf(velmora::test::ElbowProbe &elbow) {
  Xdata x;
  elbow.getConnectionPointsForXdata(x.p[0], x.p[1], x.p[2], x.p[3], x.p[4], x.p[5]);
  return x;
}

// An elbow placed elsewhere, restored from the points of the one placed at
// the origin.
void expectRestored(velmora::test::ElbowProbe &original, double angleAfter) {
  const Xdata x = xdataOf(original);
  // Position, direction, normal and turn are all set wrong first, so a match afterwards can only
  // come from the six points.
  auto restored = makeElbow(shape(0.3, original.getProgramCode()), {}, {}, AcGePoint3d(9, 9, 9));
  restored.setDirection(AcGeVector3d(0, 0, 1));
  restored.setNormal(AcGeVector3d(1, 0, 0));
  restored.setTurnLeft(1);
  // The angle is given beforehand, as the restore may keep it rather than work it out; the
  // half-turn test depends on that.
  restored.setAngle(original.getAngle());
  restored.setLocationFromXdataPoints(x.p[0], x.p[1], x.p[2], x.p[3], x.p[4], x.p[5]);
  expectPoint(restored.getStartPointToDraw(), original.getStartPointToDraw());
  // Vectors are added to the origin because expectPoint compares points.
  expectPoint(AcGePoint3d::kOrigin + restored.getDirection(),
              AcGePoint3d::kOrigin + original.getDirection());
  expectPoint(AcGePoint3d::kOrigin + restored.getNormal(),
              AcGePoint3d::kOrigin + original.getNormal());
  EXPECT_EQ(restored.getTurnLeft(), -1);
  EXPECT_NEAR(restored.getAngle(), angleAfter, 1e-9);
}

TEST(ElbowPlacement, ExtendedDataPointsRestoreThePlacement) {
  // Plain elbows store the corner, both connections and the middle of the arc, and leave places 3
  // and 5 at the origin.
  auto quarter = makeElbow(shape(kPi / 2, 3, 1, 2));
  const Xdata x = xdataOf(quarter);
  expectPoint(x.p[0], quarter.cornerPoint());
  expectPoint(x.p[1], quarter.getConnectionPoint(0));
  expectPoint(x.p[2], quarter.getConnectionPoint(1));
  expectPoint(x.p[3], AcGePoint3d::kOrigin);
  expectPoint(x.p[4], quarter.midPoint());
  expectPoint(x.p[5], AcGePoint3d::kOrigin);
  expectRestored(quarter, kPi / 2);

  auto fortyFive = makeElbow(shape(kPi / 4, 5));
  expectRestored(fortyFive, kPi / 4);

  // Code 200 stores the arc's centre and its two ends first, then the connections in places 3 and
  // 5. With straights of 1 and 2 the ends of the arc and the connections differ, so a mix-up
  // shows.
  auto bend = makeElbow(shape(kPi / 3, 200, 1, 2));
  const Xdata b = xdataOf(bend);
  expectPoint(b.p[0], bend.centerPoint());
  expectPoint(b.p[1], bend.getStraightStartPoint());
  expectPoint(b.p[2], bend.getStraightEndPoint());
  expectPoint(b.p[3], bend.getConnectionPoint(0));
  expectPoint(b.p[4], bend.midPoint());
  expectPoint(b.p[5], bend.getConnectionPoint(1));
  expectRestored(bend, kPi / 3);
}

TEST(ElbowPlacement, HalfTurnElbowsKeepTheirHalfTurn) {
  // The points walk round the outside of the bend: (6, 0), (6, 6), (6, 12), with the middle place
  // repeating the second of these.
  auto half = makeElbow(shape(kPi, 6));
  const Xdata x = xdataOf(half);
  expectPoint(x.p[0], AcGePoint3d(6, 0, 0));
  expectPoint(x.p[2], AcGePoint3d(6, 6, 0));
  expectPoint(x.p[3], AcGePoint3d(6, 12, 0));
  expectPoint(x.p[4], x.p[2]);
  expectPoint(x.p[5], half.getConnectionPoint(1));
  // p1, p2 and p3 form a right angle, yet the angle is a half turn.
  half.setLocationFromXdataPoints(x.p[0], x.p[1], x.p[2], x.p[3], x.p[4], x.p[5]);
  EXPECT_NEAR(half.getAngle(), kPi, 1e-12);
}

TEST(ElbowPlacement, FlangedQuarterPushesItsMiddlePointTowardTheCorner) {
  auto flanged = makeElbow(shape(kPi / 2, 126));
  const Xdata x = xdataOf(flanged);
  const AcGePoint3d S = flanged.getStraightStartPoint(), E = flanged.getStraightEndPoint();
  // As 2 sin^2(a / 2) equals 1 - cos a, k is the corner distance times 1 - cos 45 degrees, about
  // 0.293. With a distance equal to the radius that is the arc's rise above its chord; a longer
  // one pushes the point past the arc.
  const double k = 2 * x.p[0].distanceTo(x.p[1]) * std::pow(std::sin(kPi / 8), 2);
  const AcGeVector3d u = (x.p[0] - flanged.centerPoint()).normal();
  expectPoint(x.p[4], S + (E - S) * 0.5 + u * k);
  expectPoint(x.p[3], AcGePoint3d::kOrigin);
}

TEST(ElbowPlacement, MeasuresFromTheCornerStartAndEnd) {
  auto elbow = makeElbow(shape(kPi / 2, 3, 1, 2));
  AcArray<AcGePoint3d> points;
  // A value already in the array shows that the measuring points are appended and the array is not
  // cleared.
  points.append(AcGePoint3d(-1, -1, -1));
  elbow.getOptionToMeasure(points);
  ASSERT_EQ(points.length(), 4);
  expectPoint(points[1], elbow.cornerPoint());
  expectPoint(points[2], elbow.getStartPointToDraw());
  expectPoint(points[3], elbow.getEndPoint());
}

TEST(ElbowPlacement, PointsOnTheCentreLineByMode) {
  // Mode 0 accepts a direction across the axis and refuses one along it, mode 2 accepts the one
  // along it, and mode 1 refuses the one across.
  auto elbow = makeElbow(shape(kPi / 2, 3, 2, 0));
  const AcGeVector3d up(0, 0, 1), along(1, 0, 0);
  const AcGePoint3d onStraight(1, 0, 0);
  EXPECT_TRUE(elbow.isPointOnCenterLine(onStraight, up, 0));
  EXPECT_FALSE(elbow.isPointOnCenterLine(onStraight, along, 0));
  EXPECT_TRUE(elbow.isPointOnCenterLine(onStraight, along, 2));
  EXPECT_FALSE(elbow.isPointOnCenterLine(onStraight, up, 1));
  // On the arc, and 0.005 off its radius in the bend plane.
  const AcGePoint3d O = elbow.centerPoint();
  const AcGeVector3d toMiddle = (elbow.midPoint() - O).normal();
  // The bend allows a small distance off its radius: 0.005 passes here and 0.02 below does not.
  EXPECT_TRUE(elbow.isPointOnCenterLine(O + toMiddle * 6.005, along, 2));
  EXPECT_TRUE(elbow.isPointOnCenterLine(elbow.midPoint(), up, 0));
  EXPECT_FALSE(elbow.isPointOnCenterLine(elbow.midPoint(), up, 1));
  EXPECT_FALSE(elbow.isPointOnCenterLine(O + toMiddle * 6.02, along, 2));
  EXPECT_FALSE(elbow.isPointOnCenterLine(elbow.midPoint() + up * 0.5, along, 2));
}

TEST(ElbowPlacement, PointsOnTheOutsideSurface) {
  // The pipe's radius is 2, half the main diameter. A point must lie that far from the centre line
  // and the direction must point outward there, so a direction along the pipe fails even at the
  // right distance.
  auto elbow = makeElbow(shape(kPi / 2, 3, 2, 0));
  const AcGeVector3d up(0, 0, 1);
  // On the start straight, a radius above the axis.
  EXPECT_TRUE(elbow.isPointOnSurface(AcGePoint3d(1, 0, 2), up));
  EXPECT_FALSE(elbow.isPointOnSurface(AcGePoint3d(1, 0, 2.5), up));
  EXPECT_FALSE(elbow.isPointOnSurface(AcGePoint3d(1, 0, 2), AcGeVector3d(1, 0, 0)));
  // On the bend, outward from the centre.
  const AcGePoint3d O = elbow.centerPoint();
  const AcGeVector3d out = (elbow.midPoint() - O).normal();
  EXPECT_TRUE(elbow.isPointOnSurface(elbow.midPoint() + out * 2, out));
  EXPECT_TRUE(elbow.isPointOnSurface(elbow.midPoint() + up * 2, up));
  EXPECT_FALSE(elbow.isPointOnSurface(elbow.midPoint() + out * 3, out));
}

} // namespace
