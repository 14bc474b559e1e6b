/*
 * Checks the bent band behind the saddle and the split ring hanger by volume, extents and
 * refusals. Expected volumes are the band's width times a cross-section that BandSection sums in
 * closed form. The band is built first directly through drawCompLikeSaddle, then through
 * DrawSupportSolid as a saddle and as two facing halves, against the same formulas. Builds that
 * must fail are given a solid that already holds a body, which has to come through unchanged.
 */
#include "supports/SupportItemData.h"

#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidFaultInjection.h"
#include "support/BodyMeasures.h"
#include "support/PointChecks.h"
#include "supports/SupportTestParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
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

// The band's cross-section by its pieces: straight wings T thick, fillets
// between radii T/2 and 3T/2 about their centres, the arc between R and
// R + T about the axis.
struct BandSection {
  // R is the pipe's radius, D the distance from the axis to the wings' nearer face, T the plate's
  // thickness. D has to stay within R, or h() and theta() are not numbers.
  double R, D, T;
  // Half the chord that the wings' nearer face cuts from the pipe; wing lengths count from here.
  // For the worked band sqrt(2500 - 900) = 40.
  double h() const { return std::sqrt(R * R - D * D); }
  // How far out the fillet's centre lies, which is where the straight wing begins. The centre is
  // T/2 beyond both the ring's outer face and the wing's farther face, hence 1.5 T on each term:
  // sqrt(65 * 65 - 45 * 45) = 46.904.
  double q() const { return std::sqrt(std::pow(R + 1.5 * T, 2) - std::pow(D + 1.5 * T, 2)); }
  double phi() const { return std::atan2(q(), D + 1.5 * T); }
  // Where the ring ends on a side without a wing: its inner edge meets the wings' plane there, at
  // 53.13 degrees for the worked band. With a wing the ring stops sooner, at phi().
  double theta() const { return std::acos(D / R); }
  double ring(double angle) const { return angle / 2.0 * (std::pow(R + T, 2) - R * R); }
  // The straight piece only, from q() out to h() + length. A length of 20 gives 10 * (60 -
  // 46.904), about 131; a length below q() - h() would turn the area negative, so callers pass at
  // least that.
  double wing(double length) const { return T * (h() + length - q()); }
  // A ring sector between T/2 and 3T/2 has the area phi / 2 * (2.25 - 0.25) * T * T, which is phi
  // * T * T.
  double fillet() const { return phi() * T * T; }
  double bothWings(double l1, double l2) const {
    return wing(l1) + wing(l2) + 2 * fillet() + ring(2 * phi());
  }
  double oneWing(double l) const { return wing(l) + fillet() + ring(phi() + theta()); }
  double noWing() const { return ring(2 * theta()); }
};

// The worked band: pipe 100, drop 30, plate 10 by 50.
const BandSection kWorked{50.0, 30.0, 10.0};

bool band(AcDb3dSolid &solid, double drop, double l1, double l2, double size = 100.0,
          double thickness = 10.0, double width = 50.0) {
  return SupportItemData().drawCompLikeSaddle(&solid, 3, 2, AcGePoint3d::kOrigin, kEast, kUp,
                                              size, 0.0, drop, thickness, width, l1, l2);
}

TEST(BandSolid, WorkedNumbers) {
  EXPECT_NEAR(kWorked.h(), 40.0, 1e-12);
  EXPECT_NEAR(kWorked.q(), 46.9042, 1e-4);
  EXPECT_NEAR(kWorked.phi() * 180.0 / kPi, 46.1869, 1e-4);
  // These tangents are the bulges, the tangent of a quarter of the included angle, of a fillet
  // turning through phi and of a wingless ring turning through twice theta.
  EXPECT_NEAR(std::tan(kWorked.phi() / 4.0), 0.204302, 1e-6);
  EXPECT_NEAR(std::tan(kWorked.theta() / 2.0), 0.5, 1e-12);
}

// The first wing lies along the direction crossed with the normal, here -y. A side with a wing of
// 20 reaches 40 + 20 = 60; one without ends at the ring's outer corner, 60 * sin(theta) = 48.
TEST(BandSolid, VolumeAndExtentsByWhichWingsThereAre) {
  struct Case {
    const char *what;
    double l1, l2, area;
    AcGePoint3d min, max;
  };
  const BandSection &b = kWorked;
  const std::vector<Case> cases = {
      {"both wings", 20, 20, b.bothWings(20, 20), {30, -60, -25}, {60, 60, 25}},
      {"no wing", 0, 0, b.noWing(), {30, -48, -25}, {60, 48, 25}},
      {"second wing only", 0, 20, b.oneWing(20), {30, -48, -25}, {60, 60, 25}},
      {"first wing only", 20, 0, b.oneWing(20), {30, -60, -25}, {60, 48, 25}},
      // Exactly the smallest length is a wing, though shorter than its fillet.
      {"a wing of 0.0001", 20, 0.0001, b.bothWings(20, b.q() - b.h()), {30, -60, -25},
       {60, b.q(), 25}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    AcDb3dSolid solid;
    ASSERT_TRUE(band(solid, 30, c.l1, c.l2));
    EXPECT_NEAR(volumeOf(solid), 50.0 * c.area, 1e-5 * 50.0 * c.area);
    const AcDbExtents box = extentsOf(solid);
    EXPECT_TRUE(nearPoint(box.minPoint(), c.min, 1e-3));
    EXPECT_TRUE(nearPoint(box.maxPoint(), c.max, 1e-3));
  }
}

TEST(BandSolid, AWingShorterThanItsFilletEndsWhereTheFilletBegins) {
  // h + 3 falls short of q: the wing would run back along itself.
  AcDb3dSolid solid;
  ASSERT_TRUE(band(solid, 30, 3, 20));
  EXPECT_NEAR(volumeOf(solid), 50.0 * kWorked.bothWings(kWorked.q() - kWorked.h(), 20), 1e-3);
  EXPECT_NEAR(extentsOf(solid).minPoint().y, -kWorked.q(), 1e-3);
}

// At 50 the wings' plane only touches the pipe's inner circle, and at 60 it misses it. NaN
// compares false with everything, so a test for a drop that is too large would let it through.
TEST(BandSolid, ADropNotInsideThePipeBuildsNothingAndKeepsTheBody) {
  for (double drop : {50.0, 60.0, -50.0, double(NAN), double(INFINITY)}) {
    SCOPED_TRACE(drop);
    AcDb3dSolid solid;
    ASSERT_TRUE(supportPart(kRod, {{1, 2}, {2, 10}})
                    .DrawSupportSolid(&solid, 3, 1, AcGePoint3d::kOrigin, kUp, kEast));
    const double before = volumeOf(solid);
    EXPECT_FALSE(band(solid, drop, 20, 20));
    EXPECT_NEAR(volumeOf(solid), before, 1e-9 * before);
  }
}

// The saddle of the worked band, its first wing 20 and its second 10.
SupportItemData saddle(std::initializer_list<std::pair<int, double>> changes = {}) {
  return withValues(supportPart(kSaddle, {{0, 100}, {1, 20}, {2, 10}, {3, 30}, {4, 10}, {5, 50}}),
                    changes);
}

TEST(SaddleSolid, CradlesThePipeOnItsDirectionSideAcrossTheNormal) {
  AcDb3dSolid solid;
  ASSERT_TRUE(saddle().DrawSupportSolid(&solid, 3, 2, AcGePoint3d(1, 2, 3), kUp, kEast));
  EXPECT_NEAR(volumeOf(solid), 50.0 * (kWorked.bothWings(20, 10)), 1e-3);
  // Band axis along the normal (x), the wings' faces 30 and 40 up, the
  // first wing towards +y.
  const AcDbExtents box = extentsOf(solid);
  // The second wing reaches 40 + 10 = 50 towards -y and the first 40 + 20 = 60 towards +y, each
  // from the point's y of 2.
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(1 - 25, 2 - 50, 3 + 30), 1e-3));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(1 + 25, 2 + 60, 3 + 60), 1e-3));
}

TEST(SaddleSolid, AnOffsetAboveTheSmallestLengthMovesItAlongTheNormal) {
  // 0.0001 itself does not count as an offset, while -2 does: the size is compared, not the sign.
  for (const auto &[offset, centre] : {std::pair<double, double>{0.0001, 0.0}, {-2.0, -2.0}}) {
    SupportItemData part = saddle();
    part.offset = offset;
    AcDb3dSolid solid;
    ASSERT_TRUE(part.DrawSupportSolid(&solid, 3, 2, AcGePoint3d::kOrigin, kUp, kEast));
    const AcDbExtents box = extentsOf(solid);
    EXPECT_NEAR((box.minPoint().x + box.maxPoint().x) / 2.0, centre, 1e-6) << offset;
  }
}

TEST(SaddleSolid, GuardsBuildNothingAndKeepTheBody) {
  SupportItemData fiveValues = saddle();
  // Drops entry 5, the width, so the array is too short rather than holding a zero.
  fiveValues.values.removeLast();
  const std::vector<std::pair<const char *, SupportItemData>> cases = {
      {"drop just below the smallest length", saddle({{3, 0.00009}})},
      {"no width", fiveValues},
      {"drop at the pipe's radius", saddle({{3, 50}})},
      {"drop past the pipe", saddle({{3, 70}})},
      {"negative thickness", saddle({{4, -10}})},
      {"size not a number", saddle({{0, NAN}})},
      {"infinite width", saddle({{5, INFINITY}})},
  };
  for (const auto &[what, part] : cases)
    EXPECT_TRUE(refusesAndKeepsTheBody(part)) << what;
}

TEST(SaddleSolid, TheSmallestLengthsStillBuild) {
  const BandSection &b = kWorked;
  struct Case {
    const char *what;
    SupportItemData part;
    double volume;
  };
  const std::vector<Case> cases = {
      {"width exactly the smallest length", saddle({{5, 0.0001}}), 0.0001 * b.bothWings(20, 10)},
      {"wings of no length: the curved plate only", saddle({{1, 0}, {2, 0}}), 50.0 * b.noWing()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    AcDb3dSolid solid;
    ASSERT_TRUE(c.part.DrawSupportSolid(&solid, 3, 2, AcGePoint3d::kOrigin, kUp, kEast));
    // The tolerance is relative because the thinnest saddle has a volume of only about 0.12, where
    // a fixed 1e-3 would hide an error of nearly one percent.
    EXPECT_NEAR(volumeOf(solid), c.volume, 1e-5 * c.volume);
  }
}

// Pipe 100, gap 20, plate 10 by 50, bolts 5: wings 4 x 5 + 10 long.
SupportItemData splitRing(std::initializer_list<std::pair<int, double>> changes = {}) {
  return withValues(supportPart(kSplitRingHanger, {{0, 100}, {1, 20}, {2, 10}, {3, 50}, {4, 5}}),
                    changes);
}

// Each half is a band whose drop is half the gap, 20 / 2 = 10. Its h() is about 48.99 and its q()
// exactly 60, so a wing of 30 has about 18.99 of straight plate.
const BandSection kHalf{50.0, 10.0, 10.0};

TEST(SplitRingHangerSolid, TwoFacingHalvesAGapApart) {
  AcDb3dSolid solid;
  ASSERT_TRUE(splitRing().DrawSupportSolid(&solid, 3, 2, AcGePoint3d(1, 2, 3), kUp, kEast));
  EXPECT_NEAR(volumeOf(solid), 2 * 50.0 * kHalf.bothWings(30, 30), 1e-3);
  const double reach = kHalf.h() + 30;
  const AcDbExtents box = extentsOf(solid);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(1 - 25, 2 - reach, 3 - 60), 1e-3));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(1 + 25, 2 + reach, 3 + 60), 1e-3));
  // Nothing between the facing wings.
  AcDb3dSolid gap;
  // The box is a hair thinner than the gap, so that its faces do not coincide with the wings' and
  // the subtraction removes nothing unless plate stands in the gap.
  ASSERT_EQ(gap.createBox(50, 2 * reach, 20 - 1e-3), Acad::eOk);
  AcGeMatrix3d to;
  to.setToTranslation(AcGeVector3d(1, 2, 3));
  ASSERT_EQ(gap.transformBy(to), Acad::eOk);
  AcDb3dSolid cut;
  ASSERT_EQ(cut.copyFrom(&solid), Acad::eOk);
  ASSERT_EQ(cut.booleanOper(AcDb::kBoolSubtract, &gap), Acad::eOk);
  EXPECT_NEAR(volumeOf(cut), volumeOf(solid), 1e-6 * volumeOf(solid));
}

TEST(SplitRingHangerSolid, TheEnhancedModeBoltsTheWings) {
  AcDb3dSolid plain, bolted;
  ASSERT_TRUE(splitRing().DrawSupportSolid(&plain, 3, 2, AcGePoint3d::kOrigin, kUp, kEast));
  ASSERT_TRUE(splitRing().DrawSupportSolid(&bolted, 5, 2, AcGePoint3d::kOrigin, kUp, kEast));
  // Each bolt's shank crosses the gap between the wings, 20 long and 5
  // across, besides its head and nut.
  EXPECT_GT(volumeOf(bolted) - volumeOf(plain), 2 * velmora::test::cylinderVolume(5, 20));
  // The bolts stand at 50 + 10 + 10 either side, inside the wings' reach.
  const AcDbExtents box = extentsOf(bolted);
  EXPECT_NEAR(box.maxPoint().y, kHalf.h() + 30, 1e-3);
  EXPECT_NEAR(box.minPoint().y, -(kHalf.h() + 30), 1e-3);
}

TEST(SplitRingHangerSolid, GuardsBuildNothingInEveryMode) {
  // A bolt size of 0 is refused in mode 3 too, since the wings' length is derived from it. A gap
  // of 100 puts the drop at the pipe's radius, as in the saddle's guards.
  for (int mode : {3, 5})
    for (const auto &[index, value] : {std::pair<int, double>{4, 0.0}, {1, 0.0}, {1, 100.0},
                                       {0, NAN}, {2, -1.0}, {3, INFINITY}})
      EXPECT_TRUE(refusesAndKeepsTheBody(splitRing({{index, value}}), mode))
          << "mode " << mode << " value " << index << " = " << value;
}

TEST(SplitRingHangerSolid, AHalfOrTheirUnionThatFailsKeepsTheBodyThereWas) {
  using velmora::SolidFaultInjection;
  const struct {
    const char *what;
    SolidFaultInjection::Kind kind;
    int nth;
  } cases[] = {{"first half's sweep", SolidFaultInjection::kSweep, 1},
               {"second half's sweep", SolidFaultInjection::kSweep, 2},
               {"union of the halves", SolidFaultInjection::kBoolean, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    AcDb3dSolid solid;
    ASSERT_TRUE(supportPart(kRod, {{1, 2}, {2, 10}})
                    .DrawSupportSolid(&solid, 3, 1, AcGePoint3d::kOrigin, kUp, kEast));
    const double before = volumeOf(solid);
    // Armed only after the rod is built, so the count starts with the hanger's own operations;
    // reset straight after the call so that the fault cannot reach later solids.
    SolidFaultInjection::failNth(c.kind, c.nth);
    const bool built = splitRing().DrawSupportSolid(&solid, 5, 2, AcGePoint3d::kOrigin, kUp, kEast);
    SolidFaultInjection::reset();
    EXPECT_FALSE(built);
    EXPECT_NEAR(volumeOf(solid), before, 1e-9 * before);
  }
}

} // namespace
