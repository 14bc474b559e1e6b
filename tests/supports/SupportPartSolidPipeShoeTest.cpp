/*
 * Builds pipe shoe bodies from numbered values and checks them by volume, extents and refusal.
 * Each test has DrawSupportSolid fill an AcDb3dSolid and compares it with hand-worked figures.
 * Exact volumes are asked only of shoes without end plates; trimmed plates are bounded from both
 * sides.
 */
#include "supports/SupportItemData.h"

#include "platform/solid/AcDb3dSolid.h"
#include "support/BodyMeasures.h"
#include "support/PointChecks.h"
#include "supports/SupportTestParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using velmora::test::extentsOf;
using velmora::test::nearPoint;
using velmora::test::supportPart;
using velmora::test::volumeOf;

// Direction up and normal east: the part frame is the world's.
const AcGeVector3d kUp(0, 0, 1);
const AcGeVector3d kEast(1, 0, 0);

// The worked shoe: pipe 100, 300 long, web 100 high and 10 thick, flange
// 150 by 12, openings 40 by 30 every 60 from 20 below the top, end plates
// 120 wide below and 60 above.
SupportItemData shoe(std::initializer_list<std::pair<int, double>> changes = {}) {
  SupportItemData part =
      supportPart(kPipeShoe, {{0, 100}, {1, 300}, {2, 100}, {3, 10}, {4, 12}, {5, 150}, {6, 0},
                              {7, 40}, {8, 30}, {9, 20}, {10, 20}, {11, 120}, {12, 60},
                              {13, 12}, {14, 0}});
  // Assigns into entries that already exist and never grows the array, so a change may name only 0
  // to 14.
  for (const auto &[index, value] : changes)
    part.values[index] = value;
  return part;
}

// Flange and one web, less the openings (each through the web only).
constexpr double kFlangeAndWeb = 300.0 * (150.0 * 12.0 + 10.0 * 88.0);
constexpr double kOpening = 40.0 * 30.0 * 10.0;

TEST(PipeShoeSolid, VolumeByTheOpeningsThatFit) {
  struct Case {
    const char *what;
    SupportItemData part;
    double volume;
  };
  // Entry 11 at 0 drops the end plates. With gaps of 20, five openings take 5 * 40 + 4 * 20 = 280
  // of the 300 and a sixth would need 340; with 230, two would need 310. Downwards, 58 + 30 just
  // reaches the web's 88, while 58.5 + 30 passes it.
  const std::vector<Case> cases = {
      {"five openings", shoe({{11, 0}}), kFlangeAndWeb - 5 * kOpening},
      {"one in the middle", shoe({{11, 0}, {9, 0}}), kFlangeAndWeb - kOpening},
      {"two at the ends", shoe({{11, 0}, {9, 200}}), kFlangeAndWeb - 2 * kOpening},
      {"a row that does not fit", shoe({{11, 0}, {9, 230}}), kFlangeAndWeb},
      {"openings up to the flange", shoe({{11, 0}, {10, 58}}), kFlangeAndWeb - 5 * kOpening},
      {"openings into the flange", shoe({{11, 0}, {10, 58.5}}), kFlangeAndWeb},
      {"two webs at the flange's edges", shoe({{11, 0}, {6, 150}}),
       300.0 * (150.0 * 12.0 + 2 * 10.0 * 88.0) - 5 * 40.0 * 30.0 * 20.0},
      {"webs wider than the flange: one", shoe({{11, 0}, {6, 160}}), kFlangeAndWeb - 5 * kOpening},
      {"plates as wide as the pipe: none", shoe({{12, 100}}), kFlangeAndWeb - 5 * kOpening},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    AcDb3dSolid solid;
    ASSERT_TRUE(c.part.DrawSupportSolid(&solid, 3, 2, AcGePoint3d::kOrigin, kUp, kEast));
    EXPECT_NEAR(volumeOf(solid), c.volume, 1e-6 * c.volume);
  }
}

TEST(PipeShoeSolid, EndPlatesReachOutAndFollowThePipe) {
  AcDb3dSolid solid;
  ASSERT_TRUE(shoe().DrawSupportSolid(&solid, 3, 2, AcGePoint3d(1, 2, 3), kUp, kEast));
  const AcDbExtents box = extentsOf(solid);
  // Lengthwise, half of 300 plus a 12 thick plate gives 162. The plates dip to -10 because a pipe
  // of radius 50 falls away by 50 - sqrt(50^2 - 30^2) = 10 at their upper half width of 30.
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(1 - 162, 2 - 75, 3 - 10), 1e-4));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(1 + 162, 2 + 75, 3 + 100), 1e-4));
  // More than the shoe without plates, less than with untrimmed plates.
  const double plate = 12.0 * (120.0 + 60.0) / 2.0 * 98.0;
  EXPECT_GT(volumeOf(solid), kFlangeAndWeb - 5 * kOpening);
  EXPECT_LT(volumeOf(solid), kFlangeAndWeb - 5 * kOpening + 2 * plate);
}

TEST(PipeShoeSolid, ASixValueShoeIsFlangeAndWeb) {
  // The values end at index 5, so the entries for openings and plates are absent here, not 0.
  SupportItemData part = supportPart(kPipeShoe, {{0, 100}, {1, 300}, {2, 100}, {3, 10}, {4, 12}, {5, 150}});
  AcDb3dSolid solid;
  ASSERT_TRUE(part.DrawSupportSolid(&solid, 3, 2, AcGePoint3d::kOrigin, kUp, kEast));
  EXPECT_NEAR(volumeOf(solid), kFlangeAndWeb, 1e-6 * kFlangeAndWeb);
}

TEST(PipeShoeSolid, BadSizesBuildNothingAndKeepTheBody) {
  for (const auto &change : std::vector<std::pair<int, double>>{
           {5, 0.00009}, {1, 0.0}, {2, -5.0}, {3, std::nan("")}, {4, INFINITY}, {0, NAN}}) {
    SCOPED_TRACE(change.first);
    AcDb3dSolid solid;
    // The rod gives the solid a body first, so a refusal that cleared or replaced it would change
    // the volume.
    ASSERT_TRUE(supportPart(kRod, {{1, 2}, {2, 10}})
                    .DrawSupportSolid(&solid, 3, 2, AcGePoint3d::kOrigin, kUp, kEast));
    const double before = volumeOf(solid);
    EXPECT_FALSE(shoe({change}).DrawSupportSolid(&solid, 3, 2, AcGePoint3d::kOrigin, kUp, kEast));
    EXPECT_NEAR(volumeOf(solid), before, 1e-9 * before);
  }
}

} // namespace
