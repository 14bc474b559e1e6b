// Ellipses: angles from the major axis, parameters by the host's rule, and
// a radius ratio above one refused.
#include "EntityTestSupport.h"

#include "platform/db/entities/AcDbEllipse.h"
#include "platform/gi/RecordingDraw.h"

#include <cmath>

namespace {

using entity_test::samePoint;

// Checks which radius ratios an ellipse accepts, how its angles turn into curve parameters, and
// its area and length. Expected values come from closed formulas worked out beside the calls,
// mostly for ellipses centred on the origin with a major radius of 2. A refused setter must leave
// the ellipse as it was, while a constructor given a bad ratio yields a null ellipse.
constexpr double kPi = 3.14159265358979323846;

TEST(Ellipse, RatioAboveOneIsRefusedAndLeavesTheEllipseAsItWas) {
  AcDbEllipse ellipse(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, AcGeVector3d(3, 0, 0), 0.5);
  ASSERT_FALSE(ellipse.isNull());
  // Only the ratio is wrong here. The centre and axis are valid and differ from the old ones, so a
  // set that stored them before checking the ratio would show up below.
  EXPECT_EQ(ellipse.set(AcGePoint3d(9, 9, 9), AcGeVector3d::kZAxis, AcGeVector3d(0, 4, 0), 1.2), Acad::eInvalidInput);
  EXPECT_EQ(ellipse.setRadiusRatio(1.2), Acad::eInvalidInput);
  EXPECT_EQ(ellipse.setRadiusRatio(0.0), Acad::eInvalidInput);
  EXPECT_TRUE(samePoint(ellipse.center(), {1, 2, 0}));
  EXPECT_TRUE(ellipse.majorAxis().isEqualTo(AcGeVector3d(3, 0, 0)));
  EXPECT_EQ(ellipse.radiusRatio(), 0.5);
  // The upper limit is inclusive: 1.0, a circle, is accepted.
  EXPECT_EQ(ellipse.setRadiusRatio(1.0), Acad::eOk);
}

TEST(Ellipse, ConstructedWithRatioAboveOneIsNullAndDrawsNothing) {
  AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 1.2);
  EXPECT_TRUE(ellipse.isNull());
  velmora::RecordingDraw rec;
  ellipse.worldDraw(rec.asWorldDraw());
  EXPECT_TRUE(rec.entries().empty());
  AcDbExtents extents;
  // A null ellipse must report an error here, though which one is left open.
  EXPECT_NE(ellipse.getGeomExtents(extents), Acad::eOk);
  double param = 0.0;
  EXPECT_NE(ellipse.getStartParam(param), Acad::eOk);
}

TEST(Ellipse, AnglesAreMeasuredFromTheMajorAxisAndParametersFollowTheHostRule) {
  const double ratio = 0.5;
  // Quarter from 30 to 120 degrees.
  AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), ratio, kPi / 6, 2 * kPi / 3);
  double t0 = 0.0, t1 = 0.0;
  ASSERT_EQ(ellipse.getStartParam(t0), Acad::eOk);
  ASSERT_EQ(ellipse.getEndParam(t1), Acad::eOk);
  // For 30 degrees and ratio 0.5 this is atan2(0.5, 0.433), about 49.1 degrees. The point (2 cos
  // t, sin t) is then about (1.309, 0.756), which does lie on the 30 degree ray.
  EXPECT_NEAR(t0, std::atan2(std::sin(kPi / 6), ratio * std::cos(kPi / 6)), 1e-12);
  EXPECT_NEAR(t1, std::atan2(std::sin(2 * kPi / 3), ratio * std::cos(2 * kPi / 3)), 1e-12);
  // The start point lies on the ray at 30 degrees.
  AcGePoint3d start;
  ASSERT_EQ(ellipse.getStartPoint(start), Acad::eOk);
  EXPECT_NEAR(std::atan2(start.y, start.x), kPi / 6, 1e-12);
  EXPECT_NEAR(start.x * start.x / 4 + start.y * start.y, 1.0, 1e-12);
  EXPECT_TRUE(ellipse.minorAxis().isEqualTo(AcGeVector3d(0, 1, 0)));
}

TEST(Ellipse, EndBeforeStartRunsRoundThroughTheMinusMajorSide) {
  AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5, kPi / 2, -kPi / 2);
  EXPECT_NEAR(ellipse.startAngle(), kPi / 2, 1e-15);
  // The end of -90 degrees is below the start, so a full turn is added and it becomes 270.
  EXPECT_NEAR(ellipse.endAngle(), 3 * kPi / 2, 1e-15);
  double t0 = 0.0, t1 = 0.0;
  ellipse.getStartParam(t0);
  ellipse.getEndParam(t1);
  AcGePoint3d middle;
  // The mean of 90 and 270 degrees is 180, giving (-2, 0, 0). Had the end parameter stayed at -90,
  // the mean would be 0 and the point (2, 0, 0).
  ASSERT_EQ(ellipse.getPointAtParam(0.5 * (t0 + t1), middle), Acad::eOk);
  EXPECT_TRUE(samePoint(middle, {-2, 0, 0}));
  EXPECT_FALSE(ellipse.isClosed());
  AcDbEllipse full(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5);
  EXPECT_TRUE(full.isClosed());
  EXPECT_NEAR(full.endAngle() - full.startAngle(), 2 * kPi, 1e-15);
}

TEST(Ellipse, AreaAndLengthByFormula) {
  AcDbEllipse ellipse(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 3, 0), 1.0 / 3.0);
  double area = 0.0;
  ASSERT_EQ(ellipse.getArea(area), Acad::eOk);
  // The minor radius is 3 times 1/3, that is 1.
  EXPECT_NEAR(area, kPi * 3 * 1, 1e-9);
  AcDbEllipse circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 1.0);
  double t1 = 0.0, length = 0.0;
  circle.getEndParam(t1);
  // Distance runs from the start point, so at the end parameter it is the whole circumference, 2 *
  // pi * 2.
  ASSERT_EQ(circle.getDistAtParam(t1, length), Acad::eOk);
  EXPECT_NEAR(length, 4 * kPi, 1e-9);
}

} // namespace
