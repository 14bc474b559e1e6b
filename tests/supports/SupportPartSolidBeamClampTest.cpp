#include "supports/SupportItemData.h"

#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidFaultInjection.h"
#include "support/BodyMeasures.h"
#include "support/PointChecks.h"
#include "supports/SupportTestParts.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using velmora::test::cylinderVolume;
using velmora::test::extentsOf;
using velmora::test::nearPoint;
using velmora::test::supportPart;
using velmora::test::volumeOf;

const AcGePoint3d kO(1, 2, 3);
const double kNaN = std::nan(""), kInf = HUGE_VAL;
const AcGeVector3d kUp(0, 0, 1);
const AcGeVector3d kEast(1, 0, 0);

// Gap 4, flange underside 6 up, bars 0.5, clamp 3 wide, flange 8 x 0.75,
// web 0.5: the part frame is X east, Y north, Z up.
struct Clamp {
  double w = 4, d = 6, t = 0.5, c = 3, f = 8, g = 0.75, b = 0.5;
  double bolts = 0, boltDiameter = 0;
  double angle = 0;
  SupportItemData part() const {
    SupportItemData p = supportPart(
        kBeamClamp,
        {{1, w}, {2, d}, {3, t}, {4, c}, {5, f}, {6, g}, {7, b}, {8, bolts}, {9, boltDiameter}});
    p.spareDoubles[0] = angle;
    return p;
  }
};

// Upright t x (d - t), bar under the flange out to f/2 + t, bar beside its
// edge g + t high, lip in to the web: one plain jaw's section.
double plainJawArea(const Clamp &k) {
  return k.t * ((k.d - k.t) + (k.f / 2 + k.t - k.w / 2) + (k.g + k.t) + (k.f / 2 - k.b / 2));
}

// The enhanced jaws: the same hooks, uprights run down to their bottom
// plates; the upper plate stops e short of the other upright, the lower
// one reaches under the whole gap and the other upright.
double enhancedJawsArea(const Clamp &k) {
  const double e = 0.05 * k.t;
  const double hooks = (k.f / 2 + k.t - k.w / 2) + (k.g + k.t) + (k.f / 2 - k.b / 2);
  const double upper = k.t * (k.d + (k.w - e) + hooks);
  const double lower = k.t * ((k.d + k.t + e) + (k.w + k.t) + hooks);
  return upper + lower;
}

std::unique_ptr<AcDb3dSolid> bodyOf(const SupportItemData &part, int mode) {
  auto solid = std::make_unique<AcDb3dSolid>();
  EXPECT_TRUE(part.DrawSupportSolid(solid.get(), mode, 1, kO, kUp, kEast));
  return solid;
}

// How much of a thin rod through the clamp's gap along Y the body fills, at
// the height z above the origin.
double filledAcrossGapAt(const AcDb3dSolid &body, const Clamp &k, double z) {
  const double reach = k.w / 2 - 0.1;
  return velmora::test::shareFilled(body, kO + AcGeVector3d(0, -reach, z),
                                    kO + AcGeVector3d(0, reach, z));
}

TEST(BeamClampSolid, PlainJawsHookRoundBothFlangeEdges) {
  const Clamp k;
  for (const Clamp &bolted : {k, Clamp{k.w, k.d, k.t, k.c, k.f, k.g, k.b, 2.0, 0.75}}) {
    const auto body = bodyOf(bolted.part(), 3);
    EXPECT_NEAR(volumeOf(*body), 2 * plainJawArea(bolted) * k.c, 1e-6);
    const AcDbExtents box = extentsOf(*body);
    EXPECT_TRUE(nearPoint(box.minPoint(), kO + AcGeVector3d(-1.5, -4.5, 0), 1e-6));
    EXPECT_TRUE(nearPoint(box.maxPoint(), kO + AcGeVector3d(1.5, 4.5, 7.25), 1e-6));
  }
}

TEST(BeamClampSolid, EnhancedJawsInterlockBelowWithoutTouching) {
  const Clamp k;
  const auto body = bodyOf(k.part(), 5);
  // The two bodies share no volume: the sum of both sections.
  EXPECT_NEAR(volumeOf(*body), enhancedJawsArea(k) * k.c, 1e-6);
  const AcDbExtents box = extentsOf(*body);
  EXPECT_TRUE(
      nearPoint(box.minPoint(), kO + AcGeVector3d(-1.5, -4.5, -2 * k.t - 0.05 * k.t), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), kO + AcGeVector3d(1.5, 4.5, 7.25), 1e-6));
}

TEST(BeamClampSolid, EnhancedBoltsStandEvenlyUpTheUprights) {
  struct Row {
    double bolts;
    std::vector<double> heights;
  };
  const double s = 5.5;
  for (const Row &row : std::vector<Row>{{0.9, {}}, {1.0, {s / 2}}, {2.7, {s / 3, 2 * s / 3}}}) {
    SCOPED_TRACE(row.bolts);
    Clamp k;
    k.bolts = row.bolts;
    k.boltDiameter = 0.75;
    const auto body = bodyOf(k.part(), 5);
    for (double z : row.heights)
      EXPECT_NEAR(filledAcrossGapAt(*body, k, z), 1.0, 1e-6) << "a bolt at " << z;
    for (double z : {s / 5, 0.9 * s})
      EXPECT_NEAR(filledAcrossGapAt(*body, k, z), 0.0, 1e-9) << "no bolt at " << z;
    EXPECT_GE(volumeOf(*body), enhancedJawsArea(k) * k.c - 1e-6);
  }
  // A bolt adds the same wherever it stands: two add twice what one adds.
  Clamp none, one, two;
  none.boltDiameter = one.boltDiameter = two.boltDiameter = 0.75;
  one.bolts = 1;
  two.bolts = 2;
  const double jaws = volumeOf(*bodyOf(none.part(), 5));
  EXPECT_GT(volumeOf(*bodyOf(one.part(), 5)), jaws + 0.1);
  EXPECT_NEAR(volumeOf(*bodyOf(two.part(), 5)) - jaws,
              2 * (volumeOf(*bodyOf(one.part(), 5)) - jaws), 1e-6);
  // No bolt of no diameter; the jaws alone answer true.
  Clamp thin;
  thin.bolts = 3;
  EXPECT_NEAR(volumeOf(*bodyOf(thin.part(), 5)), jaws, 1e-9);
}

TEST(BeamClampSolid, AngleFromTheSteelTurnsItAboutTheDirection) {
  Clamp small, quarter;
  small.angle = 0.00005;
  quarter.angle = 0.5 * velmora::test::kPi;
  const AcDbExtents still = extentsOf(*bodyOf(small.part(), 3));
  EXPECT_TRUE(nearPoint(still.minPoint(), kO + AcGeVector3d(-1.5, -4.5, 0), 1e-6));
  // A quarter turn: the jaws lie along the normal, the width across it.
  const AcDbExtents turned = extentsOf(*bodyOf(quarter.part(), 3));
  EXPECT_TRUE(nearPoint(turned.minPoint(), kO + AcGeVector3d(-4.5, -1.5, 0), 1e-6));
  EXPECT_TRUE(nearPoint(turned.maxPoint(), kO + AcGeVector3d(4.5, 1.5, 7.25), 1e-6));
}

TEST(BeamClampSolid, BadSizesBuildNothingAndKeepTheBody) {
  std::vector<SupportItemData> bad;
  for (int index = 1; index <= 7; ++index)
    for (double value : {0.0, -1.0, 0.00009, kNaN, kInf}) {
      SupportItemData p = Clamp{}.part();
      p.values[index] = value;
      bad.push_back(p);
    }
  SupportItemData short7 = Clamp{}.part();
  short7.values.setLogicalLength(7);
  bad.push_back(short7);
  SupportItemData lost = Clamp{}.part();
  lost.spareDoubles[0] = kNaN;
  bad.push_back(lost);
  for (const SupportItemData &p : bad)
    for (int mode : {3, 5})
      EXPECT_TRUE(velmora::test::refusesAndKeepsTheBody(p, mode));
  // The least size passes.
  Clamp least{0.0001, 6, 0.5, 3, 8, 0.75, 0.0001};
  AcDb3dSolid solid;
  EXPECT_TRUE(least.part().DrawSupportSolid(&solid, 3, 1, kO, kUp, kEast));
}

TEST(BeamClampSolid, AHugeBoltCountIsRefusedButTheJawsStay) {
  Clamp k;
  k.bolts = 1e9;
  k.boltDiameter = 0.5;
  AcDb3dSolid solid;
  EXPECT_FALSE(k.part().DrawSupportSolid(&solid, 5, 1, kO, kUp, kEast));
  EXPECT_NEAR(volumeOf(solid), enhancedJawsArea(k) * k.c, 1e-6);
}

TEST(BeamClampSolid, ASecondJawTheKernelRefusesLeavesTheFirstAlone) {
  const Clamp k;
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kRegion, 2);
  const auto alone = bodyOf(k.part(), 3);
  velmora::SolidFaultInjection::reset();
  EXPECT_NEAR(volumeOf(*alone), plainJawArea(k) * k.c, 1e-6);
  // A union that fails answers false; the first jaw stays.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 1);
  AcDb3dSolid solid;
  EXPECT_FALSE(k.part().DrawSupportSolid(&solid, 3, 1, kO, kUp, kEast));
  velmora::SolidFaultInjection::reset();
  EXPECT_NEAR(volumeOf(solid), plainJawArea(k) * k.c, 1e-6);
}

TEST(BeamClampSolid, BoltsGoInWhateverBecameOfTheSecondJaw) {
  Clamp k;
  k.bolts = 2;
  k.boltDiameter = 0.75;
  const double e = 0.05 * k.t;
  const double upper =
      k.t * (k.d + (k.w - e) + (k.f / 2 + k.t - k.w / 2) + (k.g + k.t) + (k.f / 2 - k.b / 2));
  // The second jaw's union fails: false, and the bolts stand in the first.
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kBoolean, 1);
  AcDb3dSolid solid;
  EXPECT_FALSE(k.part().DrawSupportSolid(&solid, 5, 1, kO, kUp, kEast));
  velmora::SolidFaultInjection::reset();
  EXPECT_GT(volumeOf(solid), upper * k.c + 0.1);
  EXPECT_NEAR(filledAcrossGapAt(solid, k, 5.5 / 3), 1.0, 1e-6);
}

} // namespace
