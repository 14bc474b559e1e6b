/*
 * Checks the U-bolt's body against a bent rod worked out by hand: its volume, its extents, its
 * shift by the part's offset, and its refusal of unusable sizes. Each test fills an AcDb3dSolid
 * through DrawSupportSolid with up as the direction and east as the normal, so the pipe runs along
 * x.
 */
#include "supports/SupportItemData.h"

#include "platform/solid/AcDb3dSolid.h"
#include "support/BodyMeasures.h"
#include "support/PointChecks.h"
#include "supports/SupportTestParts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velmora::test::extentsOf;
using velmora::test::nearPoint;
using velmora::test::supportPart;
using velmora::test::volumeOf;

const AcGeVector3d kUp(0, 0, 1);
const AcGeVector3d kEast(1, 0, 0);
constexpr double kPi = 3.14159265358979323846;

// Pipe 6, rod 1, legs 10: the rod's centre line bends at radius 3.5.
double rodVolume(double pipe, double d, double leg) {
  // The centre line is two legs and a half circle. For pipe 6, rod 1 and legs 10 that is 20 + 3.5
  // pi, about 31.0, times the section pi / 4, about 24.3.
  const double bend = pipe / 2 + d / 2;
  return kPi * d * d / 4 * (2 * leg + kPi * bend);
}

TEST(UboltSolid, RodBentUnderThePipeWithLegsAlongTheDirection) {
  // Both draw modes must give the same solid.
  for (int mode : {3, 5}) {
    SCOPED_TRACE(mode);
    AcDb3dSolid solid;
    ASSERT_TRUE(supportPart(kUbolt, {{0, 6}, {1, 1}, {2, 10}})
                    .DrawSupportSolid(&solid, mode, 1, AcGePoint3d(1, 2, 3), kUp, kEast));
    EXPECT_NEAR(volumeOf(solid), rodVolume(6, 1, 10), 1e-4 * rodVolume(6, 1, 10));
    const AcDbExtents box = extentsOf(solid);
    // Across the pipe along y, the bend 3.5 + 0.5 below the axis, the legs
    // up to 10 above it; the rod is 1 thick along the pipe.
    EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(1 - 0.5, 2 - 4, 3 - 4), 1e-3));
    EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(1 + 0.5, 2 + 4, 3 + 10), 1e-3));
  }
}

TEST(UboltSolid, AnOffsetMovesItAlongThePipe) {
  SupportItemData part = supportPart(kUbolt, {{0, 6}, {1, 1}, {2, 10}});
  part.offset = 3.0;
  AcDb3dSolid solid;
  ASSERT_TRUE(part.DrawSupportSolid(&solid, 3, 1, AcGePoint3d::kOrigin, kUp, kEast));
  const AcDbExtents box = extentsOf(solid);
  // The rod is 1 thick about its centre, so an offset of 3 puts it from 2.5 to 3.5.
  EXPECT_NEAR(box.minPoint().x, 2.5, 1e-3);
  EXPECT_NEAR(box.maxPoint().x, 3.5, 1e-3);
}

TEST(UboltSolid, BadSizesBuildNothingAndKeepTheBody) {
  // Pairs of rod diameter and leg length; the pipe stays a valid 6, so the refusal comes from
  // these two alone.
  for (const auto &values : {std::pair<double, double>{0.0, 10.0}, {1.0, 0.0}, {-1.0, 10.0},
                             {1.0, NAN}, {INFINITY, 10.0}}) {
    AcDb3dSolid solid;
    ASSERT_TRUE(supportPart(kRod, {{1, 2}, {2, 10}})
                    .DrawSupportSolid(&solid, 3, 1, AcGePoint3d::kOrigin, kUp, kEast));
    const double before = volumeOf(solid);
    EXPECT_FALSE(supportPart(kUbolt, {{0, 6}, {1, values.first}, {2, values.second}})
                     .DrawSupportSolid(&solid, 3, 1, AcGePoint3d::kOrigin, kUp, kEast));
    EXPECT_NEAR(volumeOf(solid), before, 1e-9 * before);
  }
}

} // namespace
