#include "supports/SupportItemData.h"

#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidFaultInjection.h"
#include "support/BodyMeasures.h"
#include "support/PointChecks.h"
#include "supports/SupportTestParts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using velmora::test::cylinderVolume;
using velmora::test::extentsOf;
using velmora::test::kPi;
using velmora::test::nearPoint;
using velmora::test::supportPart;
using velmora::test::volumeOf;

// The part frame is the world's: direction up, normal east.
const AcGePoint3d kO = AcGePoint3d::kOrigin;
const double kNaN = std::nan(""), kInf = HUGE_VAL;
const AcGeVector3d kUp(0, 0, 1);
const AcGeVector3d kEast(1, 0, 0);

// A 4.5 pipe; plates 0.25 thick and 1.5 wide; a 0.5 bolt.
constexpr double d = 4.5, tu = 0.25, wu = 1.5, tl = 0.25, wl = 1.5, lu = 2.0, hu = 3.0, bd = 0.5;

SupportItemData hanger() {
  return supportPart(
      kClevisHanger,
      {{0, d}, {1, 10.0}, {2, tu}, {3, wu}, {4, tl}, {5, wl}, {6, lu}, {7, hu}, {8, bd}});
}
SupportItemData flatTop() {
  return supportPart(kClevisHangerFlatTop,
                     {{0, d}, {1, 12.0}, {2, tu}, {3, wu}, {4, tl}, {5, wl}, {6, hu}, {7, bd}});
}
SupportItemData vBottom() {
  return supportPart(kClevisHangerVBottom, {{0, d},
                                            {1, 6.625},
                                            {2, 12.0},
                                            {3, tu},
                                            {4, wu},
                                            {5, tl},
                                            {6, wl},
                                            {7, lu},
                                            {8, hu},
                                            {9, bd}});
}

// The area inside the closed polygon of (y, z) points.
double areaOf(const std::vector<std::pair<double, double>> &p) {
  double twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto &[y0, z0] = p[i];
    const auto &[y1, z1] = p[(i + 1) % p.size()];
    twice += y0 * z1 - y1 * z0;
  }
  return std::fabs(twice) / 2;
}

// A half ring a to a + tl with two legs up to H.
double uLowerArea(double a, double H) {
  return kPi / 2 * ((a + tl) * (a + tl) - a * a) + 2 * tl * H;
}

// Legs from B, shoulders over hu to a top lu long at T; inside it the same
// outline tu in, with its corners at H and e = lu / 2 - tu k2.
double shoulderedArea(double W, double T, double H, double B, double k2) {
  const double e = lu / 2 - tu * k2;
  const double outer = 2 * W * (T - hu - B) + hu * (W + lu / 2);
  const double inner = 2 * (W - tu) * (H - B) + (T - tu - H) * (W - tu + e);
  return outer - inner;
}

// The plain pin beyond the four legs it crosses.
double pinOutside(double W) { return cylinderVolume(bd, 2 * (W + bd) - 2 * tl - 2 * tu); }

TEST(ClevisHangerSolid, ShoulderedHangerOnAUByItsSections) {
  // The derived places of this hanger, by hand.
  const double W = 2.8, T = 10.0;
  const double theta = std::atan2(W - lu / 2, hu);
  EXPECT_NEAR(theta, 0.54042, 1e-5);
  const double k1 = std::tan(theta / 2), k2 = std::tan((kPi / 2 - theta) / 2);
  const double H = T - hu - tu * k1, B = H - 3 * bd;
  EXPECT_NEAR(H, 6.93075, 1e-5);
  AcDb3dSolid solid;
  ASSERT_TRUE(hanger().DrawSupportSolid(&solid, 3, 1, kO, kUp, kEast));
  EXPECT_NEAR(volumeOf(solid),
              wl * uLowerArea(d / 2, H) + wu * shoulderedArea(W, T, H, B, k2) + pinOutside(W),
              1e-6);
  const AcDbExtents box = extentsOf(solid);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(-0.75, -3.3, -2.5), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(0.75, 3.3, 10.0), 1e-6));
}

TEST(ClevisHangerSolid, EnhancedModeHasAHeadedBoltWithItsNut) {
  AcDb3dSolid plain, enhanced;
  ASSERT_TRUE(hanger().DrawSupportSolid(&plain, 3, 2, kO, kUp, kEast));
  ASSERT_TRUE(hanger().DrawSupportSolid(&enhanced, 5, 2, kO, kUp, kEast));
  // Head against the -Y leg, nut against the +Y leg, shank 0.4 bd beyond.
  const AcDbExtents box = extentsOf(enhanced);
  EXPECT_NEAR(box.minPoint().y, -3.125, 1e-6);
  EXPECT_NEAR(box.maxPoint().y, 3.325, 1e-6);
  EXPECT_GT(volumeOf(enhanced), volumeOf(plain));
  for (int mode : {1, 2, 4}) {
    AcDb3dSolid other;
    ASSERT_TRUE(hanger().DrawSupportSolid(&other, mode, 1, kO, kUp, kEast));
    EXPECT_NEAR(volumeOf(other), volumeOf(plain), 1e-9);
  }
}

TEST(ClevisHangerSolid, FlatTopOnAUByItsSections) {
  const double W = 2.8, T = 9.75, B = 6.75, H = 8.25;
  AcDb3dSolid solid;
  ASSERT_TRUE(flatTop().DrawSupportSolid(&solid, 3, 1, kO, kUp, kEast));
  const double upper = 2 * W * (T - B) - 2 * (W - tu) * (T - tu - B);
  EXPECT_NEAR(volumeOf(solid), wl * uLowerArea(d / 2, H) + wu * upper + pinOutside(W), 1e-6);
  const AcDbExtents box = extentsOf(solid);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(-0.75, -3.3, -2.5), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(0.75, 3.3, T), 1e-6));
}

TEST(ClevisHangerSolid, VBottomTouchesThePipeAndTakesTheLargestSize) {
  const double m = 6.625 / 2, o = m + tl;
  const double phi = std::atan2(m, m - std::sqrt(2.0) * tl);
  EXPECT_NEAR(phi, 0.84171, 1e-5);
  const double s = std::sin(phi), c = std::tan(kPi / 2 - phi);
  const double zi = -(d / 2) / s, zo = zi - tl / s;
  EXPECT_NEAR(zi, -3.01695, 1e-5);
  EXPECT_NEAR(zo, -3.35217, 1e-5);
  // The inner sides lie d / 2 from the pipe's axis.
  EXPECT_NEAR(-zi * s, d / 2, 1e-12);
  const double T = 12.0 + zo, W = m + 1.1 * tu + 1.1 * tl;
  const double theta = std::atan2(W - lu / 2, hu);
  const double k1 = std::tan(theta / 2), k2 = std::tan((kPi / 2 - theta) / 2);
  const double H = T - hu - tu * k1, B = H - 3 * bd;
  EXPECT_NEAR(H, 5.54770, 1e-5);
  const double v = areaOf({{-o, H},
                           {-m, H},
                           {-m, zi + m * c},
                           {0, zi},
                           {m, zi + m * c},
                           {m, H},
                           {o, H},
                           {o, zo + o * c},
                           {0, zo},
                           {-o, zo + o * c}});
  AcDb3dSolid solid;
  ASSERT_TRUE(vBottom().DrawSupportSolid(&solid, 3, 1, kO, kUp, kEast));
  EXPECT_NEAR(volumeOf(solid), wl * v + wu * shoulderedArea(W, T, H, B, k2) + pinOutside(W), 1e-6);
  const AcDbExtents box = extentsOf(solid);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(-0.75, -(W + bd), zo), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(0.75, W + bd, T), 1e-6));
}

TEST(ClevisHangerSolid, ItStandsInThePartFrame) {
  // Direction down, normal north: the pipe's axis runs north, the legs
  // stand east and west, the top lies below the origin.
  AcDb3dSolid solid;
  const AcGePoint3d at(1, 2, 3);
  ASSERT_TRUE(
      hanger().DrawSupportSolid(&solid, 3, 1, at, AcGeVector3d(0, 0, -1), AcGeVector3d(0, 1, 0)));
  const AcDbExtents box = extentsOf(solid);
  EXPECT_TRUE(nearPoint(box.minPoint(), at + AcGeVector3d(-3.3, -0.75, -10.0), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), at + AcGeVector3d(3.3, 0.75, 2.5), 1e-6));
}

TEST(ClevisHangerSolid, BadSizesBuildNothingAndKeepTheBody) {
  struct Bad {
    const char *what;
    SupportItemData part;
    std::vector<int> indices;
    // The thicknesses, widths and bolt among them.
    std::vector<int> thin;
  };
  // The values each type refuses; type 90 and 91 do not refuse a pipe of
  // no size, nor 91 legs of no height.
  const std::vector<Bad> types = {
      {"shouldered", hanger(), {1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 8}},
      {"flat top", flatTop(), {1, 2, 3, 4, 5, 7}, {2, 3, 4, 5, 7}},
      {"V bottom", vBottom(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {3, 4, 5, 6, 9}},
  };
  for (const Bad &type : types) {
    SCOPED_TRACE(type.what);
    std::vector<SupportItemData> bad;
    for (int index : type.indices)
      for (double value : {0.0, -0.5, 0.00009, kNaN, kInf}) {
        SupportItemData p = type.part;
        p.values[index] = value;
        bad.push_back(p);
      }
    for (double value : {-1.0, kNaN, kInf}) {
      SupportItemData p = type.part;
      p.values[0] = value;
      bad.push_back(p);
    }
    SupportItemData shortened = type.part;
    shortened.values.removeLast();
    bad.push_back(shortened);
    for (const SupportItemData &p : bad)
      EXPECT_TRUE(velmora::test::refusesAndKeepsTheBody(p, 5));
    // A plate or bolt at the least size passes the guard.
    for (int index : type.thin) {
      SupportItemData least = type.part;
      least.values[index] = 0.0001;
      AcDb3dSolid solid;
      EXPECT_TRUE(least.DrawSupportSolid(&solid, 3, 1, kO, kUp, kEast)) << index;
    }
  }
}

TEST(ClevisHangerSolid, AnUpperPieceTheKernelRefusesLeavesTheLowerAndAnswersFalse) {
  const double H = 10.0 - hu - tu * std::tan(std::atan2(2.8 - lu / 2, hu) / 2);
  velmora::SolidFaultInjection::failNth(velmora::SolidFaultInjection::kRegion, 2);
  AcDb3dSolid solid;
  EXPECT_FALSE(hanger().DrawSupportSolid(&solid, 3, 1, kO, kUp, kEast));
  velmora::SolidFaultInjection::reset();
  EXPECT_NEAR(volumeOf(solid), wl * uLowerArea(d / 2, H), 1e-6);
}

} // namespace
