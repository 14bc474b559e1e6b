/*
 * Checks the angle, perpendicular, predicate, rotation and normalising rules of the 2D and 3D
 * vectors. Tables of inputs with known answers cover the ordinary cases. The rest goes to the
 * limits: zero and near-zero vectors, components whose squares leave the range of a double,
 * infinities and NaN.
 */
#include "platform/ge/AcGeVector2d.h"
#include "platform/ge/AcGeVector3d.h"

#include "platform/ge/GeTestSupport.h"

#include <cmath>

namespace {

const double kPi = M_PI;

// Expected angles from +X to one vector. The unsigned angle lies in 0 to pi. The angles about an
// axis lie in 0 to 2 pi, 2 pi excluded, and reversing the axis turns a into 2 pi - a.
struct AngleCase {
  AcGeVector3d to;
  double unsignedAngle;
  double aboutZ;  // angleTo(to, +Z)
  double aboutMinusZ;
};

TEST(VectorAngle, AcrossAllFourQuadrants) {
  const double r = std::sqrt(0.5);
  // The directions 0 and pi read the same about either axis; in particular 0 must not come back as
  // 2 pi. The entry of length 3 shows that length does not matter.
  const AngleCase cases[] = {
      {{r, r, 0}, kPi / 4, kPi / 4, 2 * kPi - kPi / 4},
      {{-r, r, 0}, 3 * kPi / 4, 3 * kPi / 4, 2 * kPi - 3 * kPi / 4},
      {{-r, -r, 0}, 3 * kPi / 4, 2 * kPi - 3 * kPi / 4, 3 * kPi / 4},
      {{r, -r, 0}, kPi / 4, 2 * kPi - kPi / 4, kPi / 4},
      {{-1, 0, 0}, kPi, kPi, kPi},
      {{1, 0, 0}, 0, 0, 0},
      {{0, 3, 0}, kPi / 2, kPi / 2, 3 * kPi / 2},
  };
  for (const AngleCase &c : cases) {
    SCOPED_TRACE(c.to);
    EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(c.to), c.unsignedAngle, 1e-12);
    EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(c.to, AcGeVector3d::kZAxis), c.aboutZ, 1e-12);
    EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(c.to, -AcGeVector3d::kZAxis), c.aboutMinusZ, 1e-12);
  }
}

TEST(VectorAngle, StaysInRangeAndSeesZeroAsZero) {
  EXPECT_EQ(AcGeVector3d().angleTo(AcGeVector3d::kXAxis), 0.0);
  EXPECT_EQ(AcGeVector3d::kXAxis.angleTo(AcGeVector3d(), AcGeVector3d::kZAxis), 0.0);
  // The turn is about -1e-300. Adding 2 pi to that rounds to exactly 2 pi, which is outside the
  // half-open range, so a plain wrap-around would not pass the checks that follow.
  double tiny = AcGeVector3d::kXAxis.angleTo(AcGeVector3d(1, -1e-300, 0), AcGeVector3d::kZAxis);
  EXPECT_GE(tiny, 0.0);
  EXPECT_LT(tiny, 2 * kPi);
  // Small angles keep their precision.
  EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(AcGeVector3d(1, 1e-9, 0)), 1e-9, 1e-20);
}

TEST(VectorAngle, TwoDimensionalIsCounterClockwise) {
  EXPECT_NEAR(AcGeVector2d(1, 0).angleTo(AcGeVector2d(0, 1)), kPi / 2, 1e-12);
  EXPECT_NEAR(AcGeVector2d(1, 0).angleTo(AcGeVector2d(0, -1)), 3 * kPi / 2, 1e-12);
  // angle() is measured from +X: (-1, -1) points 45 degrees past the half turn, which is 5 pi / 4.
  EXPECT_NEAR(AcGeVector2d(-1, -1).angle(), 5 * kPi / 4, 1e-12);
}

// The input may have any length. The expected output is a unit vector, or zero for a zero input.
struct PerpCase {
  AcGeVector3d in;
  AcGeVector3d out;
};

TEST(VectorPerp, ArbitraryAxisRule) {
  const double r = std::sqrt(0.5);
  // The box limit is 1/64 = 0.015625, so x = 0.01 falls inside and x = 0.02 outside. An ordinary
  // case: (1, 1, 0) gives Z x n = (-1, 1, 0), which normalises to (-r, r, 0).
  const PerpCase cases[] = {
      {{0, 0, 1}, {1, 0, 0}},
      {{1, 0, 0}, {0, 1, 0}},
      {{0, 1, 0}, {-1, 0, 0}},
      {{0, 0, -1}, {-1, 0, 0}},
      {{1, 1, 0}, {-r, r, 0}},
      {{0, 0, 5}, {1, 0, 0}},
      // Near Z (inside the 1/64 box): Y x n.
      {{0.01, 0.0, 1.0}, AcGeVector3d::kYAxis.crossProduct(AcGeVector3d(0.01, 0, 1)).normal()},
      // Just outside the box: Z x n.
      {{0.02, 0.0, 1.0}, AcGeVector3d::kZAxis.crossProduct(AcGeVector3d(0.02, 0, 1)).normal()},
      {{0, 0, 0}, {0, 0, 0}},
  };
  for (const PerpCase &c : cases) {
    SCOPED_TRACE(c.in);
    AcGeVector3d p = c.in.perpVector();
    EXPECT_TRUE(near(p, c.out, 1e-12));
    if (!c.in.isZeroLength()) {
      EXPECT_NEAR(p.dotProduct(c.in), 0.0, 1e-12);
    }
  }
  // The near-Z answer really is Y x n, not Z x n: it has no y component.
  EXPECT_NEAR(AcGeVector3d(0.01, 0, 1).perpVector().y, 0.0, 1e-15);
  // Y x n is (1, 0, -0.01), with x close to 1 after normalising. Z x n would have given (0, 1, 0)
  // instead.
  EXPECT_GT(AcGeVector3d(0.01, 0, 1).perpVector().x, 0.99);
}

TEST(VectorPredicates, ZeroVectorIsNeverParallelCodirectionalOrPerpendicular) {
  const AcGeVector3d zero;
  const AcGeVector3d shortOne(1e-11, 0, 0); // under the default tolerance
  for (const AcGeVector3d &z : {zero, shortOne}) {
    SCOPED_TRACE(z);
    EXPECT_TRUE(z.isZeroLength());
    // Both operand orders are tried below, and zero against zero too, because a plain cross or dot
    // product test would find zero and answer true.
    for (const AcGeVector3d &v : {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, zero}) {
      EXPECT_FALSE(z.isParallelTo(v));
      EXPECT_FALSE(v.isParallelTo(z));
      EXPECT_FALSE(z.isCodirectionalTo(v));
      EXPECT_FALSE(z.isPerpendicularTo(v));
      EXPECT_FALSE(v.isPerpendicularTo(z));
    }
    // normalize() works in place, so it gets a copy and z stays usable for the next check.
    AcGeVector3d n = z;
    EXPECT_EQ(n.normalize(), z); // unchanged, not NaN
    EXPECT_EQ(z.normal(), z);
  }
}

TEST(VectorPredicates, DirectionTests) {
  AcGeVector3d v(2, 0, 0);
  EXPECT_TRUE(v.isParallelTo(AcGeVector3d(-5, 0, 0)));
  EXPECT_FALSE(v.isCodirectionalTo(AcGeVector3d(-5, 0, 0)));
  EXPECT_TRUE(v.isCodirectionalTo(AcGeVector3d(5, 0, 0)));
  EXPECT_TRUE(v.isPerpendicularTo(AcGeVector3d(0, 0, 3)));
  // The cosine between the two is about 1e-3: too much for the default tolerance, but within the
  // loose 1e-2 used next.
  EXPECT_FALSE(v.isPerpendicularTo(AcGeVector3d(1e-3, 1, 0)));
  AcGeTol loose(1e-2, 1e-2);
  EXPECT_TRUE(v.isPerpendicularTo(AcGeVector3d(1e-3, 1, 0), loose));
  EXPECT_TRUE(AcGeVector3d(0, 3, 4).normal().isUnitLength());
  EXPECT_TRUE(AcGeVector3d(1e-3, 0, 0).isZeroLength(loose));
}

TEST(VectorRotate, RightHandedAboutAxis) {
  AcGeVector3d v = AcGeVector3d::kXAxis;
  // An axis of length 7 must turn the vector just as a unit axis does.
  EXPECT_TRUE(near(v.rotateBy(kPi / 2, AcGeVector3d(0, 0, 7)), AcGeVector3d::kYAxis));
  AcGeVector3d w(1, 2, 3);
  // A zero axis gives no direction to turn about, so the vector stays unchanged.
  EXPECT_EQ(w.rotateBy(1.0, AcGeVector3d()), AcGeVector3d(1, 2, 3));
}

// Components whose squares overflow or underflow: every length-based answer
// is that of the same vector at unit scale.
TEST(VectorScale, HugeAndTinyVectorsMeasureAsAtUnitScale) {
  // With the default tolerance the tiny vectors would count as zero length and normal() would
  // leave them as they are.
  const AcGeTol exact(0.0, 0.0);
  for (double scale : {1e-300, 1e-200, 1e-160, 1e160, 1e200, 1e300}) {
    SCOPED_TRACE(scale);
    // The length is 13 times the scale. At 1e200 the squares overflow to infinity, at 1e-200 they
    // underflow to zero, and at 1e-160 they keep just a few digits.
    const AcGeVector3d v(3 * scale, 4 * scale, 12 * scale);
    EXPECT_NEAR(v.length() / scale, 13.0, 1e-14);
    EXPECT_TRUE(near(v.normal(exact), AcGeVector3d(3, 4, 12) / 13.0, 1e-15));
    EXPECT_FALSE(v.isZeroLength(exact));
    EXPECT_NEAR(AcGeVector3d(scale, 0, 0).angleTo(AcGeVector3d(scale, scale, 0)), kPi / 4, 1e-15);
    // The axis is scaled too, so a bare triple product would involve the cube of the scale. The
    // turn is 45 degrees clockwise about +Z, hence 2 pi - pi / 4.
    EXPECT_NEAR(AcGeVector3d(scale, 0, 0)
                    .angleTo(AcGeVector3d(scale, -scale, 0), AcGeVector3d(0, 0, scale)),
                2 * kPi - kPi / 4, 1e-14);
    EXPECT_TRUE(near(v.perpVector(), AcGeVector3d(3, 4, 12).perpVector(), 1e-15));
    // Declared inside the loop because rotateBy changes the vector it is called on.
    AcGeVector3d turned = AcGeVector3d::kXAxis;
    EXPECT_TRUE(near(turned.rotateBy(kPi / 2, AcGeVector3d(0, 0, scale)), AcGeVector3d::kYAxis));
    EXPECT_TRUE(near(AcGeVector3d(1, 2, 3).orthoProject(AcGeVector3d(0, 0, scale)),
                     AcGeVector3d(1, 2, 0), 1e-15));

    const AcGeVector2d flat(3 * scale, 4 * scale);
    EXPECT_NEAR(flat.length() / scale, 5.0, 1e-14);
    const AcGeVector2d unit = flat.normal(exact);
    EXPECT_NEAR(unit.x, 0.6, 1e-15);
    EXPECT_NEAR(unit.y, 0.8, 1e-15);
    EXPECT_NEAR(AcGeVector2d(scale, 0).angleTo(AcGeVector2d(scale, scale / 10)), std::atan(0.1),
                1e-15);
  }
}

TEST(VectorScale, NormalisingKeepsTheRule) {
  // Longer than the largest double, yet a unit vector comes back.
  const double r = std::sqrt(0.5);
  // The length would be about 2.1e308, above the limit of about 1.8e308, so it cannot be computed
  // first and divided by afterwards.
  EXPECT_TRUE(near(AcGeVector3d(1.5e308, 1.5e308, 0).normal(), AcGeVector3d(r, r, 0), 1e-15));
  const AcGeVector2d huge = AcGeVector2d(1.5e308, -1.5e308).normal();
  EXPECT_NEAR(huge.x, r, 1e-15);
  EXPECT_NEAR(huge.y, -r, 1e-15);
  // Under the tolerance, or without a direction, the vector stays as it is.
  const AcGeVector3d tiny(1e-200, 0, 0);
  EXPECT_EQ(tiny.normal(), tiny);
  const double inf = HUGE_VAL;
  // Dividing infinity by an infinite length would give NaN, so these vectors must come back
  // untouched.
  for (const AcGeVector3d &v : {AcGeVector3d(inf, 1, 0), AcGeVector3d(inf, -inf, 0)})
    EXPECT_EQ(v.normal(), v);
  EXPECT_EQ(AcGeVector3d(inf, 0, 0).length(), inf);
  // NaN compares unequal to itself, so isnan is needed here.
  EXPECT_TRUE(std::isnan(AcGeVector3d(std::nan(""), 1, 0).length()));
}

} // namespace
