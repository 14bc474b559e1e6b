#include "TeeWyeSamples.h"

#include "support/BodyMeasures.h"

#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace velmora::test;

class WyeBodies : public InlineComponentFixture {};

const double kHalfRoot2 = std::sqrt(0.5);

// Diameter D, arms L0, L1, L2 along X from the origin, normal Z, plain ends.
YShapeComponent wyeOf(double D, double L1, double wall = 0.0, double L0 = 10.0, double L2 = 8.0) {
  YShapeComponent wye;
  std::vector<double> values = {D, D, L0, L1, L2, 1.0, -1000.0, wall, wall, -1000.0};
  handOver(wye, values, 21, 18);
  wye.setDirection(AcGeVector3d::kXAxis);
  wye.setNormal(AcGeVector3d::kZAxis);
  wye.setTurnLeft(-1);
  wye.setEnhancement(wall > 0.0);
  return wye;
}

double bodyVolume(YShapeComponent wye, bool expectBuilt = true) {
  AcDb3dSolid body;
  bool built = false;
  EXPECT_EQ(wye.create3DSolid(&body, built), expectBuilt);
  EXPECT_EQ(built, expectBuilt);
  return volumeOf(body);
}

TEST_F(WyeBodies, ThreeCylindersOfTheMainDiameterMeetAtTheTurnPoint) {
  YShapeComponent wye = wyeOf(4.0, 8.0);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(wye.create3DSolid(&body, built));
  // The outlets' ends stand square to 45-degree axes: each reaches its
  // radius times cos 45 past its end point across and along.
  const double reach = 2.0 * kHalfRoot2, end = 10.0 + 8.0 * kHalfRoot2;
  const AcDbExtents box = extentsOf(body);
  EXPECT_NEAR(box.minPoint().x, 0.0, 1e-6);
  EXPECT_NEAR(box.maxPoint().x, end + reach, 1e-6);
  EXPECT_NEAR(box.maxPoint().y, 8.0 * kHalfRoot2 + reach, 1e-6);
  EXPECT_NEAR(box.minPoint().y, -8.0 * kHalfRoot2 - reach, 1e-6);
  EXPECT_NEAR(box.maxPoint().z, 2.0, 1e-6);
  // More than one arm, less than three apart.
  const double volume = volumeOf(body);
  EXPECT_GT(volume, cylinderVolume(4.0, 10.0) + cylinderVolume(4.0, 8.0));
  EXPECT_LT(volume, cylinderVolume(4.0, 26.0));
}

TEST_F(WyeBodies, ALongerOutletAddsItsOwnCylinderAndItsBore) {
  // Past the junction an arm overlaps nothing: lengthening it by 3 adds a
  // cylinder (or, bored, a tube) of that length.
  EXPECT_NEAR(bodyVolume(wyeOf(10.0, 11.0)) - bodyVolume(wyeOf(10.0, 8.0)),
              cylinderVolume(10.0, 3.0), 1e-3);
  EXPECT_NEAR(bodyVolume(wyeOf(10.0, 11.0, 0.5)) - bodyVolume(wyeOf(10.0, 8.0, 0.5)),
              cylinderVolume(10.0, 3.0) - cylinderVolume(9.0, 3.0), 1e-3);
  // A wall of the epsilon itself bores nothing.
  EXPECT_NEAR(bodyVolume(wyeOf(10.0, 8.0, 0.0001)), bodyVolume(wyeOf(10.0, 8.0)), 1e-6);
}

TEST_F(WyeBodies, AnOutletOfNoLengthLeavesTwoArms) {
  YShapeComponent wye = wyeOf(4.0, 0.0);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(wye.create3DSolid(&body, built));
  // Nothing stands on connection 1's side beyond the inlet's wall.
  EXPECT_NEAR(extentsOf(body).maxPoint().y, 2.0, 1e-6);
  EXPECT_NEAR(extentsOf(body).minPoint().y, -8.0 * kHalfRoot2 - 2.0 * kHalfRoot2, 1e-6);
}

TEST_F(WyeBodies, NoDiameterBuildsNothingAndKeepsBuiltAsItWas) {
  YShapeComponent wye = wyeOf(0.0, 8.0);
  AcDb3dSolid body;
  bool built = true;
  EXPECT_FALSE(wye.create3DSolid(&body, built));
  EXPECT_TRUE(built);
  EXPECT_TRUE(body.isNull());
  EXPECT_EQ(bodyVolume(wyeOf(std::nan(""), 8.0), false), 0.0);
}

TEST_F(WyeBodies, AnArmThatIsNoNumberBuildsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char *what;
    double L0, L1, L2;
  };
  for (const Case &c : {Case{"inlet of no number", nan, 8.0, 8.0},
                        Case{"endless outlet 1", 10.0, inf, 8.0},
                        Case{"outlet 2 of no number", 10.0, 8.0, nan},
                        Case{"endless outlet 2", 10.0, 8.0, inf}}) {
    SCOPED_TRACE(c.what);
    YShapeComponent wye = wyeOf(4.0, c.L1, 0.5, c.L0, c.L2);
    AcDb3dSolid body;
    bool built = false;
    EXPECT_FALSE(wye.create3DSolid(&body, built));
    EXPECT_FALSE(built);
    EXPECT_TRUE(body.isNull());
  }
}

} // namespace
