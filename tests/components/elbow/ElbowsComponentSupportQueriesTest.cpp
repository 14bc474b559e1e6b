/*
 * Checks the points and the end direction that an elbow derives for its centre line. One helper
 * places the elbows at the origin with the same direction, normal and turn, so the expected
 * coordinates follow by hand from radius, angle and straights. The tests go from a plain quarter
 * bend through added straights to the two special cases, no angle and nearly a half turn.
 */
#include "components/elbow/ElbowsComponent.h"
#include "toolkit/ToolkitConstants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTol = 1e-9;

void expectPoint(const AcGePoint3d &actual, const AcGePoint3d &expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
  EXPECT_NEAR(actual.z, expected.z, kTol);
}

// An elbow at the origin along X, turning towards +Y in the XY plane.
ElbowsComponent elbow(double radius, double angle, double startStraight = 0.0,
                      double endStraight = 0.0) {
  ElbowsComponent made;
  made.setStartPointToDraw(AcGePoint3d::kOrigin);
  made.setDirection(AcGeVector3d(1, 0, 0));
  made.setNormal(AcGeVector3d(0, 0, 1));
  made.setTurnLeft(-1);
  made.setProgramCode(3);
  AcArray<double> values;
  // The order is fixed: two diameters, radius, angle in radians, start straight, end straight,
  // then three values left at zero.
  for (double v : {4.0, 4.0, radius, angle, startStraight, endStraight, 0.0, 0.0, 0.0})
    values.append(v);
  made.setGeoData(values, 1);
  return made;
}

TEST(ElbowSupportQueries, QuarterBendHasItsArcPointsOnTheRadius) {
  ElbowsComponent bend = elbow(1.5, velmora::kPi / 2);
  const double r = 1.5;
  expectPoint(bend.getStraightStartPoint(), AcGePoint3d::kOrigin);
  expectPoint(bend.centerPoint(), AcGePoint3d(0, r, 0));
  expectPoint(bend.getStraightEndPoint(), AcGePoint3d(r, r, 0));
  // At half the angle, 45 degrees, the point is about (1.061, 0.439).
  expectPoint(bend.midPoint(),
              AcGePoint3d(r * std::sin(velmora::kPi / 4), r - r * std::cos(velmora::kPi / 4), 0));
  expectPoint(bend.cornerPoint(), AcGePoint3d(r, 0, 0));
  const AcGeVector3d out = bend.getEndVector();
  EXPECT_NEAR(out.y, 1.0, kTol);
  expectPoint(bend.getEndPoint(), AcGePoint3d(r, r, 0));
}

// The start straight moves the arc to x = 1, radius 2 takes it to (3, 2), and the end straight
// adds 3 along +Y. The corner lies 2 x tan(45 degrees) = 2 past the arc's start.
TEST(ElbowSupportQueries, StraightsMoveTheArcAndTheEnd) {
  ElbowsComponent bend = elbow(2.0, velmora::kPi / 2, 1.0, 3.0);
  expectPoint(bend.getStraightStartPoint(), AcGePoint3d(1, 0, 0));
  expectPoint(bend.getStraightEndPoint(), AcGePoint3d(3, 2, 0));
  expectPoint(bend.getEndPoint(), AcGePoint3d(3, 5, 0));
  expectPoint(bend.cornerPoint(), AcGePoint3d(3, 0, 0));
}

// Without an angle the middle and the corner fall back to the elbow's start, not to the arc start
// at x = 2.
TEST(ElbowSupportQueries, NoAngleLeavesAStraightRun) {
  ElbowsComponent straight = elbow(1.5, 0.0, 2.0, 1.0);
  expectPoint(straight.getStraightEndPoint(), AcGePoint3d(2, 0, 0));
  expectPoint(straight.midPoint(), AcGePoint3d::kOrigin);
  expectPoint(straight.cornerPoint(), AcGePoint3d::kOrigin);
  expectPoint(straight.getEndPoint(), AcGePoint3d(3, 0, 0));
  EXPECT_NEAR(straight.getEndVector().x, 1.0, kTol);
}

TEST(ElbowSupportQueries, NearHalfTurnPutsTheCornerBesideTheCentre) {
  // The tangents are almost parallel here and would meet about 3000 away, so the corner is placed
  // one radius from the centre along the direction.
  ElbowsComponent bend = elbow(1.5, velmora::kPi - 0.001);
  expectPoint(bend.cornerPoint(), AcGePoint3d(1.5, 1.5, 0));
  // The end vector follows the arc, not the half-turn rule.
  EXPECT_GT(bend.getEndVector().x, -1.0 + 1e-9);
}

} // namespace
