/*
 * Checks the points, vectors, lengths and diameters an elbow derives from its radius, angle and
 * two straights. Unless a test places it elsewhere, the elbow starts at the origin, runs along +X
 * and bends toward +Y, so expected values can be worked out by hand. Later tests cover the special
 * rules: near half turns, tight bends, end types that shorten the straights, and the stored pipe
 * lengths. The last one reads the same bend through the general component data.
 */
#include "components/elbow/ElbowSamples.h"
#include "data/BendShape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velmora::kPi;
using velmora::test::ElbowShape;
using velmora::test::expectPoint;
using velmora::test::makeElbow;

constexpr double kTol = 1e-9;

// Fields not named here, the program code and main diameter among them, keep the defaults of
// ElbowShape.
ElbowShape bend(double radius, double angle, double startStraight = 0.0, double endStraight = 0.0) {
  ElbowShape shape;
  shape.radius = radius;
  shape.angle = angle;
  shape.startStraight = startStraight;
  shape.endStraight = endStraight;
  return shape;
}

TEST(ElbowGeometry, QuarterBendHasItsArcPointsOnTheRadius) {
  auto elbow = makeElbow(bend(1.5, kPi / 2));
  const double r = 1.5;
  expectPoint(elbow.getStraightStartPoint(), AcGePoint3d::kOrigin);
  expectPoint(elbow.centerPoint(), AcGePoint3d(0, r, 0));
  expectPoint(elbow.getStraightEndPoint(), AcGePoint3d(r, r, 0));
  // A point at angle a along the arc is (r sin a, r - r cos a), as the centre lies at (0, r).
  // Halfway through a quarter with r = 1.5 that is about (1.061, 0.439).
  expectPoint(elbow.midPoint(), AcGePoint3d(r * std::sin(kPi / 4), r - r * std::cos(kPi / 4), 0));
  expectPoint(elbow.cornerPoint(), AcGePoint3d(r, 0, 0));
  const AcGeVector3d out = elbow.getEndVector();
  EXPECT_NEAR(out.y, 1.0, kTol);
  expectPoint(elbow.getEndPoint(), AcGePoint3d(r, r, 0));
  EXPECT_NEAR(elbow.getMainLen(), r, kTol);
  EXPECT_NEAR(elbow.getLeftLen(), r, kTol);
  EXPECT_NEAR(elbow.getTurnLen(), r, kTol);
  EXPECT_NEAR(elbow.getActualTurnLen(), r, kTol);
}

// The bend turns toward +Y until setTurnLeft(1) flips it, which changes the sign of Y in the
// centre, the end and the end vector and leaves X alone.
TEST(ElbowGeometry, TurningTheOtherWayMirrorsTheBend) {
  auto elbow = makeElbow(bend(2.0, kPi / 2));
  elbow.setTurnLeft(1);
  expectPoint(elbow.centerPoint(), AcGePoint3d(0, -2, 0));
  expectPoint(elbow.getEndPoint(), AcGePoint3d(2, -2, 0));
  EXPECT_NEAR(elbow.getEndVector().y, -1.0, kTol);
}

// The start straight of 1 shifts the whole arc, so it ends at (1 + 2, 2), and the end straight of
// 3 then runs on along +Y to (3, 5). Main length is start to corner, 1 + 2 = 3, and left length is
// corner to end, 2 + 3 = 5.
TEST(ElbowGeometry, StraightsMoveTheArcAndTheEnd) {
  auto elbow = makeElbow(bend(2.0, kPi / 2, 1.0, 3.0));
  expectPoint(elbow.getStraightStartPoint(), AcGePoint3d(1, 0, 0));
  expectPoint(elbow.getStraightEndPoint(), AcGePoint3d(3, 2, 0));
  expectPoint(elbow.getEndPoint(), AcGePoint3d(3, 5, 0));
  expectPoint(elbow.cornerPoint(), AcGePoint3d(3, 0, 0));
  EXPECT_NEAR(elbow.getMainLen(), 3.0, kTol);
  EXPECT_NEAR(elbow.getLeftLen(), 5.0, kTol);
}

TEST(ElbowGeometry, FortyFiveDegreesPutTheCornerOnTheTangents) {
  const double r = 3.0;
  auto elbow = makeElbow(bend(r, kPi / 4));
  // The tangents of a bend meet r tan(angle / 2) from either end of the arc, here 3 tan 22.5
  // degrees, about 1.243.
  const double t = r * std::tan(kPi / 8);
  expectPoint(elbow.cornerPoint(), AcGePoint3d(t, 0, 0));
  expectPoint(elbow.getEndPoint(),
              AcGePoint3d(r * std::sin(kPi / 4), r - r * std::cos(kPi / 4), 0));
  const AcGeVector3d out = elbow.getEndVector();
  EXPECT_NEAR(out.x, std::cos(kPi / 4), kTol);
  EXPECT_NEAR(out.y, std::sin(kPi / 4), kTol);
  // The corner lies on the end tangent too.
  const AcGeVector3d toCorner = elbow.cornerPoint() - elbow.getStraightEndPoint();
  // A cross product of length zero means that the two vectors are parallel, so the corner lies on
  // the line through the arc's end along the end vector.
  EXPECT_NEAR(toCorner.crossProduct(out).length(), 0.0, kTol);
  EXPECT_NEAR(elbow.getTotalLen(), t, kTol);
}

// With no angle the arc shrinks to the point (2, 0, 0) and the end lies at 2 + 1 = 3. The middle
// and the corner have no meaning then and are answered as the origin, not as that point.
TEST(ElbowGeometry, NoAngleLeavesAStraightRun) {
  auto elbow = makeElbow(bend(1.5, 0.0, 2.0, 1.0));
  expectPoint(elbow.getStraightEndPoint(), AcGePoint3d(2, 0, 0));
  expectPoint(elbow.midPoint(), AcGePoint3d::kOrigin);
  expectPoint(elbow.cornerPoint(), AcGePoint3d::kOrigin);
  expectPoint(elbow.getEndPoint(), AcGePoint3d(3, 0, 0));
  EXPECT_NEAR(elbow.getEndVector().x, 1.0, kTol);
  EXPECT_NEAR(elbow.getMainLen(), 3.0, kTol);
}

TEST(ElbowGeometry, NearHalfTurnCountsAsOneForTheCornerAndLengthsOnly) {
  auto elbow = makeElbow(bend(1.5, kPi - 0.001));
  // By the tangent rule the corner would be 1.5 tan(pi / 2 - 0.0005), about 3000, away. The
  // half-turn rule puts it one radius along and one radius across instead.
  expectPoint(elbow.cornerPoint(), AcGePoint3d(1.5, 1.5, 0));
  EXPECT_NEAR(elbow.getMainLen(), 1.5, kTol);
  EXPECT_NEAR(elbow.getLeftLen(), 1.5, kTol);
  // The end vector follows the arc, not the half-turn rule.
  const AcGeVector3d out = elbow.getEndVector();
  // cos(pi - 0.001) is about -0.9999995, some 5e-7 short of -1, so a vector snapped to a half turn
  // would fail this line.
  EXPECT_GT(out.x, -1.0 + 1e-9);
  EXPECT_NEAR(out.x, std::cos(kPi - 0.001), kTol);
  auto half = makeElbow(bend(1.5, kPi));
  EXPECT_NEAR(half.getEndVector().x, -1.0, kTol);
  expectPoint(half.getEndPoint(), AcGePoint3d(0, 3, 0));
}

// At 120 degrees the true corner lies 2 tan 60 degrees, about 3.46, along each tangent, but the
// projections stay at one radius. At 90 degrees tan 45 is 1, so both projections fall on the
// corner itself.
TEST(ElbowGeometry, CornerProjectionsPastAQuarterTurnLieOnTheTangents) {
  const double r = 2.0;
  auto elbow = makeElbow(bend(r, 2 * kPi / 3));
  expectPoint(elbow.cornerProjectPointAtStart(), AcGePoint3d(r, 0, 0));
  const AcGePoint3d end = elbow.getStraightEndPoint();
  expectPoint(elbow.cornerProjectPointAtEnd(), end - elbow.getEndVector() * r);
  auto quarter = makeElbow(bend(r, kPi / 2));
  expectPoint(quarter.cornerProjectPointAtStart(), quarter.cornerPoint());
  expectPoint(quarter.cornerProjectPointAtEnd(), quarter.cornerPoint());
  auto half = makeElbow(bend(r, kPi));
  // Stepping back along the end tangent would give (2, 4, 0); a half turn answers (2, 2, 0)
  // instead, halfway between the two tangents.
  expectPoint(half.cornerProjectPointAtEnd(), AcGePoint3d(r, r, 0));
}

TEST(ElbowGeometry, LocalFrameAnswersFromEndTypePointZero) {
  auto elbow = makeElbow(bend(2.0, kPi / 2, 1.0, 3.0), {}, {}, AcGePoint3d(10, 20, 30));
  elbow.setDirection(AcGeVector3d(0, 1, 0));
  elbow.setNormal(AcGeVector3d(0, 0, 1));
  // The flag changes what the point getters answer until it is switched off again, so code that
  // sets it must also reset it.
  elbow.setLocalFrame(true);
  // direction x normal is +X, so Y of the frame is world +X; turnLeft -1.
  expectPoint(elbow.getStraightStartPoint(), AcGePoint3d(1, 0, 0));
  expectPoint(elbow.centerPoint(), AcGePoint3d(1, -2, 0));
  expectPoint(elbow.midPoint(),
              AcGePoint3d(1 + 2 * std::sin(kPi / 4), -2 + 2 * std::cos(kPi / 4), 0));
  expectPoint(elbow.getEndPoint(), AcGePoint3d(3, -2, 0));
  elbow.setLocalFrame(false);
  // World values again: forward 1 + 2 = 3 along +Y, and sideways radius 2 plus end straight 3 = 5
  // toward -X. The framed end above stopped at the end of the arc, at -2.
  expectPoint(elbow.getEndPoint(), AcGePoint3d(10 - 5, 20 + 3, 30));
}

struct DiameterCase {
  int code;
  double radius;
  double start, end;
};

// The expected sizes follow 0.99 times twice the radius: radius 1.5 gives 2.97 and radius 1 gives
// 1.98. An end that may not shrink keeps its 4, or the reduced 2.5 where the end has its own size.
TEST(ElbowGeometry, TightBendsShrinkTheirDiametersWhereTheEndsAllow) {
  const DiameterCase cases[] = {
      {29, 1.5, 2.97, 2.97}, // socket weld: both ends
      {3, 1.5, 4.0, 4.0},    // plain ends never
      {126, 1.5, 4.0, 4.0},  // flanged never
      {200, 1.5, 4.0, 4.0},  // bends never
      {4, 1.0, 1.98, 2.5},   // reducing: the start only, the end its own size
      {145, 1.0, 1.98, 2.5}, {144, 1.0, 1.98, 1.98},
      {29, 2.0, 4.0, 4.0}, // a radius of half the diameter is not tight
  };
  for (const DiameterCase &c : cases) {
    SCOPED_TRACE(c.code);
    ElbowShape shape = bend(c.radius, kPi / 2);
    shape.programCode = c.code;
    // Set for every row, although only codes 4 and 145 show it as their end diameter.
    shape.reducedDiameter = 2.5;
    auto elbow = makeElbow(shape);
    EXPECT_NEAR(elbow.getStartDiameter(), c.start, kTol);
    EXPECT_NEAR(elbow.getEndDiameter(), c.end, kTol);
  }
}

TEST(ElbowGeometry, StraightsLoseWhatTheEndTypesTake) {
  // End type 1 (butt weld) with an overall length of 0.5.
  ElbowShape shape = bend(2.0, kPi / 2, 2.0, 1.0);
  shape.programCode = 145;
  auto elbow = makeElbow(shape, {1, 0, 0.5}, {1, 0, 0.5});
  elbow.setIncludeEndtype(false);
  // 2.0 less the end type's 0.5.
  EXPECT_NEAR(elbow.getStraightStartLen(), 1.5, kTol);
  shape.startStraight = 0.2;
  auto shortStraight = makeElbow(shape, {1, 0, 0.5});
  shortStraight.setIncludeEndtype(false);
  // The subtraction is not held at zero: 0.2 - 0.5 stays -0.3, so callers must expect a negative
  // length.
  EXPECT_NEAR(shortStraight.getStraightStartLen(), -0.3, kTol);
  shape.programCode = 3;
  auto plain = makeElbow(shape, {1, 0, 0.5});
  plain.setIncludeEndtype(false);
  EXPECT_NEAR(plain.getStraightStartLen(), 0.2, kTol);

  // From here the end type setting is left at its default, and the length is taken off code 3 as
  // well. A straight that is already tiny is kept as it is.
  shape.startStraight = 0.00005;
  auto tiny = makeElbow(shape, {1, 0, 0.5});
  EXPECT_NEAR(tiny.getStraightStartLen(), 0.00005, 1e-12);
  shape.startStraight = 2.0;
  auto eaten = makeElbow(shape, {1, 0, 1.99995});
  // 2.0 - 1.99995 leaves 0.00005, a remainder small enough to be answered as exactly zero.
  EXPECT_EQ(eaten.getStraightStartLen(), 0.0);
  auto rest = makeElbow(shape, {1, 0, 0.5});
  EXPECT_NEAR(rest.getStraightStartLen(), 1.5, kTol);
}

TEST(ElbowGeometry, BendLengthsCountTheStartTangentTwice) {
  ElbowShape shape = bend(2.0, kPi / 2, 1.0, 3.0);
  shape.programCode = 200;
  auto elbow = makeElbow(shape);
  // Twice the start straight plus the arc length, 2 + 3.142 = 5.142. The end straight of 3 does
  // not enter; counting it would give 7.142.
  EXPECT_NEAR(elbow.getMainLen(), 2 * 1.0 + kPi / 2 * 2.0, kTol);
  EXPECT_NEAR(elbow.getTurnLen(), 3.0, kTol);
  EXPECT_NEAR(elbow.getActualTurnLen(), 3.0, kTol);
  shape.subProgramCode = 120;
  auto mitred = makeElbow(shape);
  // A mitred bend falls back to the distance to the corner, 1 + 2 = 3.
  EXPECT_NEAR(mitred.getMainLen(), 3.0, kTol);
}

TEST(ElbowGeometry, ExtensionBlockHoldsTheRoutedPipes) {
  auto elbow = makeElbow(bend(2.0, kPi / 2));
  elbow.setFirstPipeLength(-3.0);
  elbow.setSecondPipeLength(0.0);
  EXPECT_EQ(elbow.getFirstPipeLength(), -3.0);
  // A second length of zero is replaced by 0.0005, while the negative first length above is stored
  // unchanged.
  EXPECT_EQ(elbow.getSecondPipeLength(), 0.0005);
  elbow.setSecondPipeLength(7.0);
  EXPECT_EQ(elbow.getSecondPipeLength(), 7.0);

  // A probe filled by hand with seven values. It still answers a first length, the 5.0 in the
  // sixth place, but has no room for a second, so the setter must leave both the values and their
  // number alone.
  velmora::test::ElbowProbe bare;
  AcArray<double> values;
  for (double v : {4.0, 4.0, 2.0, 1.0, -2000.0, 5.0, -2000.0})
    values.append(v);
  bare.setGeoData(values, 1);
  bare.setSecondPipeLength(9.0); // too short a block: nothing is inserted
  EXPECT_EQ(bare.getSecondPipeLength(), 0.0);
  EXPECT_EQ(bare.getFirstPipeLength(), 5.0);
  EXPECT_EQ(bare.getGeoDataLength(), 7);
}

} // namespace

namespace {

TEST(ElbowGeometry, TheBendAndTheRoutedElbowAreAnsweredThroughTheData) {
  const double r = 1.5;
  auto elbow = makeElbow(bend(r, kPi / 2));
  // Asking through a const reference to the general data shows that callers need neither the
  // elbow's own type nor the right to change it.
  const PipingCompData &data = elbow;
  velmora::RoutedElbow routed;
  ASSERT_TRUE(data.getRoutedElbow(routed));
  expectPoint(routed.bend.start, AcGePoint3d::kOrigin);
  expectPoint(routed.bend.end, AcGePoint3d(r, r, 0));
  expectPoint(routed.bend.centre, AcGePoint3d(0, r, 0));
  expectPoint(routed.bend.corner, AcGePoint3d(r, 0, 0));
  expectPoint(routed.bend.middle,
              AcGePoint3d(r * std::sin(kPi / 4), r - r * std::cos(kPi / 4), 0));
  EXPECT_NEAR(routed.bend.radius, r, kTol);
  EXPECT_NEAR(routed.angle, kPi / 2, kTol);
  velmora::BendShape shape;
  ASSERT_TRUE(data.getBendShape(shape));
  expectPoint(shape.corner, AcGePoint3d(r, 0, 0));
}

} // namespace
