#include "TeeWyeSamples.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velmora::test;
using Wye = WithEndTypeSetting<YShapeComponent>;

class Wyes : public InlineComponentFixture {};

const double kHalfRoot2 = std::sqrt(0.5);

// A wye of diameter 4 with arms 10, 8, 8 and weight 3, one end-type block
// per connection (OAL taken as the depth), along X with normal Z.
void setUp(YShapeComponent &wye, const int (&ends)[3], double depth = 0.0, int turnLeft = -1) {
  std::vector<double> values = {4.0, 4.0, 10.0, 8.0, 8.0, 3.0};
  for (int k = 0; k < 3; ++k)
    appendEndType(values, k, ends[k], depth);
  handOver(wye, values, 21, 18);
  wye.setDirection(AcGeVector3d::kXAxis);
  wye.setNormal(AcGeVector3d::kZAxis);
  wye.setTurnLeft(turnLeft);
}

TEST_F(Wyes, ProgramCodeByEndTypesWhateverTheType) {
  struct Case {
    int ends[3];
    int code;
  };
  const Case cases[] = {
      {{-1, kButtweld, kNone}, 110},
      {{kFlanged, kFlanged, kFlanged}, 131},
      {{kFlanged, kFlanged, kButtweld}, 155},
      {{kSocketWeld, kSocketWeld, kSocketWeld}, 155},
  };
  for (const Case &c : cases)
    for (int type : {0, 21, 99}) {
      SCOPED_TRACE(testing::Message() << type << ": " << c.ends[0] << "/" << c.ends[1] << "/"
                                      << c.ends[2]);
      YShapeComponent wye;
      setUp(wye, c.ends);
      wye.set_component_type(type);
      bool nonStandard = true;
      EXPECT_EQ(wye.getProgramCodeByCompTypeAndEndType(nonStandard), c.code);
      EXPECT_FALSE(nonStandard);
    }
}

TEST_F(Wyes, OnlyCode155KeepsTheRawArms) {
  Wye wye;
  setUp(wye, {kSocketWeld, kSocketWeld, kSocketWeld}, 1.5);
  wye.setIncludeEndtype(false);
  EXPECT_EQ(wye.getProgramCode(), 155);
  EXPECT_DOUBLE_EQ(wye.getTurnLen(), 10.0);
  EXPECT_DOUBLE_EQ(wye.getEndLen(), 8.0);
  EXPECT_DOUBLE_EQ(wye.getLeftLen(), 8.0);
  for (int stored : {110, 131}) {
    wye.setProgramCode(stored);
    EXPECT_DOUBLE_EQ(wye.getTurnLen(), 8.5) << stored;
    EXPECT_DOUBLE_EQ(wye.getEndLen(), 6.5) << stored;
    EXPECT_DOUBLE_EQ(wye.getTotalLen(), wye.getTurnLen()) << stored;
  }
  EXPECT_EQ(wye.getMainLen(), 0.0);
  EXPECT_EQ(wye.getRightLen(), 0.0);
  EXPECT_DOUBLE_EQ(wye.getWeight(), 3.0);
}

TEST_F(Wyes, OutletsLeaveAt45DegreesToEitherSide) {
  YShapeComponent wye;
  setUp(wye, {kButtweld, kButtweld, kButtweld});
  wye.setMainSize(6.0);
  EXPECT_EQ(wye.getTurnPoint(), AcGePoint3d(10, 0, 0));
  const AcGePoint3d up(10 + 8 * kHalfRoot2, 8 * kHalfRoot2, 0);
  const AcGePoint3d down(10 + 8 * kHalfRoot2, -8 * kHalfRoot2, 0);
  EXPECT_TRUE(wye.getConnectionPoint(1).isEqualTo(up));
  EXPECT_TRUE(wye.getConnectionPoint(2).isEqualTo(down));
  // turnLeft -1: the side vector is +Y, the side of connection 1.
  EXPECT_GT(wye.getEndVector().dotProduct(wye.getVside()), 0.0);
  wye.setTurnLeft(1);
  EXPECT_TRUE(wye.getConnectionPoint(1).isEqualTo(down));
  EXPECT_TRUE(wye.getConnectionPoint(2).isEqualTo(up));
  EXPECT_GT(wye.getEndVector().dotProduct(wye.getVside()), 0.0);
  EXPECT_EQ(wye.getStartSize(), 6.0);
  EXPECT_EQ(wye.getLeftSize(), 6.0);
}

TEST_F(Wyes, ExtendedDataPointsPlaceTheWyeAgain) {
  for (int turnLeft : {-1, 1}) {
    SCOPED_TRACE(turnLeft);
    YShapeComponent wye;
    setUp(wye, {kFlanged, kFlanged, kFlanged}, 1.25, turnLeft);
    wye.setStartPointToDraw(AcGePoint3d(1, 2, 3));
    AcGePoint3d p[6];
    wye.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_EQ(p[0], wye.getTurnPoint());
    EXPECT_EQ(p[4], p[0]);
    EXPECT_EQ(p[5], AcGePoint3d::kOrigin);

    YShapeComponent placed;
    setUp(placed, {kFlanged, kFlanged, kFlanged}, 1.25, 1);
    placed.setNormal(AcGeVector3d::kYAxis);
    // p3, p5 and p6 are not read.
    placed.setLocationFromXdataPoints(p[0], p[1], AcGePoint3d(7, 7, 7), p[3], AcGePoint3d(9, 9, 9),
                                      AcGePoint3d(-4, 0, 1));
    EXPECT_TRUE(placed.getDirection().isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(placed.getNormal().isEqualTo(AcGeVector3d::kZAxis * -turnLeft));
    EXPECT_EQ(placed.getTurnLeft(), -1);
    EXPECT_TRUE(placed.getStartPointToDraw().isEqualTo(AcGePoint3d(1, 2, 3)));
    for (int k : {0, 1, 2})
      EXPECT_TRUE(placed.getConnectionPoint(k).isEqualTo(wye.getConnectionPoint(k))) << k;
  }
}

TEST_F(Wyes, AnOutletOnTheAxisLeavesNoNormal) {
  YShapeComponent wye;
  wye.setLocationFromXdataPoints(AcGePoint3d(5, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(),
                                 AcGePoint3d(9, 0, 0), AcGePoint3d(), AcGePoint3d());
  EXPECT_TRUE(wye.getNormal().isZeroLength());
  EXPECT_EQ(wye.getTurnLeft(), 1);
}

} // namespace
