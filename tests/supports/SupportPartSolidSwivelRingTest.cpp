#include "supports/SupportItemData.h"

#include "platform/solid/AcDb3dSolid.h"
#include "support/BodyMeasures.h"
#include "support/PointChecks.h"
#include "supports/SupportTestParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using velmora::test::extentsOf;
using velmora::test::kPi;
using velmora::test::nearPoint;
using velmora::test::refusesAndKeepsTheBody;
using velmora::test::supportPart;
using velmora::test::volumeOf;
using velmora::test::withValues;

const AcGeVector3d kUp(0, 0, 1);
const AcGeVector3d kEast(1, 0, 0);

// Pipe 6, top bar 10 out and 4 long, band 1 thick and 2 wide.
SupportItemData swivelRing(std::initializer_list<std::pair<int, double>> changes = {}) {
  return withValues(supportPart(kSwivelRingHanger, {{0, 6}, {1, 10}, {2, 2}, {3, 1}, {4, 4}}),
                    changes);
}

// The band t thick inside its outer loop: the loop's length times t, less
// what the inner edge loses turning, t^2 / 2 per radian along the ring and
// t^2 tan(turn / 2) at each sharp corner of the top bar.
double loopSection(double lfc, double upper, double outer, double t) {
  const double d = std::hypot(lfc, upper / 2);
  const double theta = 2 * (std::atan2(upper / 2, lfc) + std::acos(outer / d));
  const double ring = 2 * kPi - theta;
  const double leg = std::sqrt(d * d - outer * outer);
  const double perimeter = upper + 2 * leg + outer * ring;
  return perimeter * t - t * t * (ring / 2 + 2 * std::tan(theta / 4));
}

TEST(SwivelRingHangerSolid, RingLegsAndTopBarAroundThePipe) {
  AcDb3dSolid solid;
  ASSERT_TRUE(swivelRing().DrawSupportSolid(&solid, 3, 1, AcGePoint3d(1, 2, 3), kUp, kEast));
  const double section = loopSection(10, 4, 4, 1);
  EXPECT_NEAR(volumeOf(solid), 2 * section, 1e-3 * 2 * section);
  // The ring 4 round the axis, the top bar's face 10 up, 2 wide along the
  // normal about the origin.
  const AcDbExtents box = extentsOf(solid);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(1 - 1, 2 - 4, 3 - 4), 1e-4));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(1 + 1, 2 + 4, 3 + 10), 1e-4));
}

TEST(SwivelRingHangerSolid, AnOffsetDoesNotMoveIt) {
  SupportItemData part = swivelRing();
  part.offset = 3.0;
  AcDb3dSolid solid;
  ASSERT_TRUE(part.DrawSupportSolid(&solid, 3, 1, AcGePoint3d::kOrigin, kUp, kEast));
  EXPECT_NEAR(extentsOf(solid).minPoint().x, -1.0, 1e-4);
  EXPECT_NEAR(extentsOf(solid).maxPoint().x, 1.0, 1e-4);
}

TEST(SwivelRingHangerSolid, GuardsBuildNothingAndKeepTheBody) {
  struct Case {
    const char *what;
    SupportItemData part;
  };
  const std::vector<Case> cases = {
      {"top bar ends inside the ring", swivelRing({{1, 2}, {4, 2}})},
      {"no pipe size", swivelRing({{0, 0}})},
      {"no top bar reach", swivelRing({{1, 0}})},
      {"no width", swivelRing({{2, 0}})},
      {"negative thickness", swivelRing({{3, -1}})},
      {"no top bar length", swivelRing({{4, 0}})},
      {"reach not a number", swivelRing({{1, NAN}})},
      {"infinite pipe", swivelRing({{0, INFINITY}})},
      {"infinite reach", swivelRing({{1, INFINITY}})},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(refusesAndKeepsTheBody(c.part)) << c.what;
}

} // namespace
