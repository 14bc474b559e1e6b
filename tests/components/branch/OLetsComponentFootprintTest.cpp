/*
 * Checks how far an olet reaches along its header to either side. For a lateral olet, code 122,
 * the reach follows from the header's radius, the base radius 1.33 and the olet's angle; for code
 * 60 it is half the hub. The olets come from lateral(), which varies the angle and the code alone.
 */
#include "components/branch/OLetsComponent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A lateral olet (code 122) on a header of outer diameter 4, hub 2.
OLetsComponent lateral(double angleDegrees, int code = 122) {
  OLetsComponent olet;
  olet.setProgramCode(code);
  olet.setDirection(AcGeVector3d(1, 0, 0));
  olet.setNormal(AcGeVector3d(0, 0, 1));
  olet.setTurnLeft(-1);
  AcArray<double> values;
  for (double v : {2.0, 4.0, 2.0, 3.0, angleDegrees})
    values.append(v);
  olet.setGeoData(values, 1);
  return olet;
}

TEST(OletFootprint, ALateralOletSquareToItsHeaderReachesItsBaseRadiusBothWays) {
  const OLetsComponent square = lateral(90.0);
  EXPECT_NEAR(square.getOverlapOfLateralOlets1(), 1.33, 1e-9);
  EXPECT_NEAR(square.getOverlapOfLateralOlets2(), 1.33, 1e-9);
  EXPECT_NEAR(square.getOverlapOfLateralOlets(), 1.33, 1e-9);
}

TEST(OletFootprint, ALeaningLateralOletReachesOnlyTheWayItLeans) {
  const OLetsComponent leaning = lateral(45.0);
  // The header's radius 2 over sin 45 is about 2.83, and 1.33 more gives 4.16; the reach is then
  // about 3.88.
  const double along = 2.0 / std::sqrt(0.5) + 1.33;
  EXPECT_NEAR(leaning.getOverlapOfLateralOlets1(), (along + 1.33) * std::sqrt(0.5), 1e-9);
  EXPECT_EQ(leaning.getOverlapOfLateralOlets2(), 0.0);
  EXPECT_NEAR(leaning.getOverlapOfLateralOlets(), (along + 1.33) * std::sqrt(0.5), 1e-9);
}

TEST(OletFootprint, OtherOletsReachHalfTheirHubAndLyingFlatStaysFinite) {
  EXPECT_EQ(lateral(45.0, 60).getOverlapOfLateralOlets1(), 1.0);
  EXPECT_EQ(lateral(45.0, 60).getOverlapOfLateralOlets2(), 1.0);
  // The sine of 0 degrees is zero, so the header's radius divided by it would be infinite.
  EXPECT_TRUE(std::isfinite(lateral(0.0).getOverlapOfLateralOlets1()));
  EXPECT_TRUE(std::isfinite(lateral(180.0).getOverlapOfLateralOlets2()));
}

TEST(OletFootprint, TheStoredAngleServesAndALateralBodyIsWidestAtItsBase) {
  OLetsComponent olet = lateral(30.0);
  EXPECT_DOUBLE_EQ(olet.getOletAngle(), 30.0);
  EXPECT_DOUBLE_EQ(olet.getBigOd(), 2.66);
}

} // namespace
