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

using velmora::SolidFaultInjection;
using velmora::test::cylinderVolume;
using velmora::test::extentsOf;
using velmora::test::nearPoint;
using velmora::test::supportPart;
using velmora::test::volumeOf;

const double kNaN = std::nan(""), kInf = HUGE_VAL;
// The part frame is the world's: direction up, normal east; the side
// normal x direction points south.
const AcGePoint3d kO = AcGePoint3d::kOrigin;
const AcGeVector3d kUp(0, 0, 1);
const AcGeVector3d kEast(1, 0, 0);
const AcGeVector3d kSouth(0, -1, 0);

// A 4.5 pipe held by bands 0.375 thick and 2 wide, ears 0.5 apart
// reaching 5 and 6 from the centre.
struct Clamp {
  double size = 4.5, length1 = 5, length2 = 6, gap = 0.5, thk = 0.375, width = 2;
  double angle = 90;
  double bolts1 = 0, diameter1 = 0, bolts2 = 0, diameter2 = 0, set = 0;
  bool horizontal = false;
  double offset = 0;
  SupportItemData part() const {
    SupportItemData p = supportPart(kPipeClamp, {{0, size},
                                                 {1, length1},
                                                 {2, length2},
                                                 {3, gap},
                                                 {4, thk},
                                                 {5, width},
                                                 {6, angle},
                                                 {7, bolts1},
                                                 {8, diameter1},
                                                 {10, bolts2},
                                                 {11, diameter2},
                                                 {13, set},
                                                 {14, 3.5}});
    p.isHorizontal = horizontal;
    p.offset = offset;
    return p;
  }
};

std::unique_ptr<AcDb3dSolid> bodyOf(const Clamp &k, int mode, bool built = true) {
  auto solid = std::make_unique<AcDb3dSolid>();
  EXPECT_EQ(k.part().DrawSupportSolid(solid.get(), mode, 1, kO, kUp, kEast), built);
  return solid;
}

// One half band as the clamp hands it over: on the +x side of the centre,
// its ears gap / 2 out, reaching length - h along y = z x x each way.
double halfVolume(const Clamp &k, const AcGeVector3d &x, const AcGeVector3d &z) {
  const double h = std::sqrt(k.size * k.size / 4 - k.gap * k.gap / 4);
  AcDb3dSolid band;
  EXPECT_TRUE(supportPart(kPipeClamp)
                  .drawCompLikeSaddle(&band, 3, 1, kO, x, z, k.size, 0.0, k.gap / 2, k.thk, k.width,
                                      k.length1 - h, k.length2 - h));
  return volumeOf(band);
}

TEST(PipeClampSolid, UprightHalvesFaceAcrossTheGapWithTheirEarsAlongTheDirection) {
  const Clamp k;
  const auto body = bodyOf(k, 3);
  // The halves on the south and north sides, mirror images.
  EXPECT_NEAR(volumeOf(*body), 2 * halfVolume(k, kSouth, -kEast), 1e-6);
  const AcDbExtents box = extentsOf(*body);
  // LENGTH1 ears down, LENGTH2 ears up; the bands' outer faces round the
  // pipe at its radius plus the band.
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(-1, -2.625, -5), 1e-6));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(1, 2.625, 6), 1e-6));
}

TEST(PipeClampSolid, ALyingClampTurnsAboutTheNormalByItsAngle) {
  struct Case {
    double angle;
    AcGePoint3d min, max;
  };
  // Angle 0: the halves above and below, the LENGTH1 ears north; a quarter
  // turn puts the LENGTH1 ears up.
  for (const Case &c :
       {Case{0, {-1, -6, -2.625}, {1, 5, 2.625}}, Case{90, {-1, -2.625, -6}, {1, 2.625, 5}}}) {
    SCOPED_TRACE(c.angle);
    Clamp k;
    k.horizontal = true;
    k.angle = c.angle;
    const AcDbExtents box = extentsOf(*bodyOf(k, 3));
    EXPECT_TRUE(nearPoint(box.minPoint(), c.min, 1e-6));
    EXPECT_TRUE(nearPoint(box.maxPoint(), c.max, 1e-6));
  }
}

TEST(PipeClampSolid, AnOffsetMovesItAlongTheNormal) {
  for (const auto &[offset, shift] : {std::pair<double, double>{0.00005, 0.0}, {2.0, 2.0}}) {
    Clamp k;
    k.offset = offset;
    const AcDbExtents box = extentsOf(*bodyOf(k, 3));
    EXPECT_NEAR(box.minPoint().x, -1 + shift, 1e-6);
    EXPECT_NEAR(box.maxPoint().x, 1 + shift, 1e-6);
  }
}

TEST(PipeClampSolid, BadSizesBuildNothingAndKeepTheBody) {
  std::vector<SupportItemData> bad;
  for (int index = 0; index <= 5; ++index)
    for (double value : {0.0, -1.0, 0.00009, kNaN, kInf}) {
      SupportItemData p = Clamp{}.part();
      p.values[index] = value;
      bad.push_back(p);
    }
  // Ears farther apart than the pipe is wide meet no pipe; as wide, they
  // touch it at a point, where the band has no fillet.
  for (double gap : {4.6, 4.5}) {
    Clamp wide;
    wide.gap = gap;
    bad.push_back(wide.part());
  }
  Clamp lost;
  lost.horizontal = true;
  lost.angle = kNaN;
  bad.push_back(lost.part());
  Clamp nowhere;
  nowhere.offset = kInf;
  bad.push_back(nowhere.part());
  SupportItemData shortened = Clamp{}.part();
  shortened.values.setLogicalLength(5);
  bad.push_back(shortened);
  for (const SupportItemData &p : bad)
    for (int mode : {3, 5})
      EXPECT_TRUE(velmora::test::refusesAndKeepsTheBody(p, mode));
}

// How much of a thin rod across the gap between the ears the body fills,
// at the point where the rod crosses the middle plane of the gap; the rod
// runs along `axis`.
double filledAcrossGapAt(const AcDb3dSolid &body, const AcGePoint3d &middle,
                         const AcGeVector3d &axis, double gap) {
  const double reach = gap / 2 - 0.05;
  return velmora::test::shareFilled(body, middle - reach * axis, middle + reach * axis);
}

TEST(PipeClampSolid, EnhancedBoltsStandInRowsAlongTheEars) {
  struct Case {
    const char *what;
    Clamp clamp;
    // Where the bolts cross the gap's middle plane, and where none does.
    std::vector<AcGePoint3d> bolts, none;
    AcGeVector3d axis;
  };
  const double r = 2.25;
  Clamp lyingRow;
  lyingRow.horizontal = true;
  lyingRow.angle = 0;
  lyingRow.length1 = 12;
  lyingRow.bolts1 = 4;
  lyingRow.diameter1 = 0.5;
  lyingRow.set = 1;
  // Four in the middle of the width, 2.5 d in from each end of the reach
  // 12 - 2.25 past the pipe; the LENGTH1 ears point north.
  const double step1 = (9.75 - 2.5) / 3;
  Clamp uprightRow;
  uprightRow.length2 = 12;
  uprightRow.bolts2 = 4;
  uprightRow.diameter2 = 0.5;
  // Row 2 of an upright clamp keeps 5 d, its LENGTH2 ears up.
  const double step2 = (9.75 - 5) / 3;
  Clamp twoAcross;
  twoAcross.length1 = 12;
  twoAcross.bolts1 = 3;
  twoAcross.diameter1 = 0.3;
  twoAcross.set = 2;
  // 1.5 a line: two lines at 9.75 / 2.5 and twice that below the pipe,
  // the first full (2.5 d in from each edge), the second one bolt.
  const double a = 9.75 / 2.5;
  const std::vector<Case> cases = {
      {"a lying row",
       lyingRow,
       {{0, r + 1.25, 0},
        {0, r + 1.25 + step1, 0},
        {0, r + 1.25 + 2 * step1, 0},
        {0, r + 1.25 + 3 * step1, 0}},
       {{0, r + 1.25 + step1 / 2, 0}, {0, -r - 1.25, 0}},
       kUp},
      {"an upright second row",
       uprightRow,
       {{0, 0, r + 2.5}, {0, 0, r + 2.5 + step2}, {0, 0, r + 2.5 + 3 * step2}},
       {{0, 0, r + 1.25}, {0, 0, -r - 2.5}},
       kSouth},
      {"two across",
       twoAcross,
       {{-0.25, 0, -r - a}, {0.25, 0, -r - a}, {-0.25, 0, -r - 2 * a}},
       {{0.25, 0, -r - 2 * a}, {0, 0, -r - a}},
       kSouth},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const auto body = bodyOf(c.clamp, 5);
    for (const AcGePoint3d &p : c.bolts)
      EXPECT_NEAR(filledAcrossGapAt(*body, p, c.axis, c.clamp.gap), 1.0, 1e-6)
          << p.x << ", " << p.y << ", " << p.z;
    for (const AcGePoint3d &p : c.none)
      EXPECT_NEAR(filledAcrossGapAt(*body, p, c.axis, c.clamp.gap), 0.0, 1e-9)
          << p.x << ", " << p.y << ", " << p.z;
    // The solid mode builds the halves alone.
    EXPECT_NEAR(volumeOf(*bodyOf(c.clamp, 3)),
                volumeOf(*bodyOf(Clamp{c.clamp.size, c.clamp.length1, c.clamp.length2, c.clamp.gap,
                                       c.clamp.thk, c.clamp.width, c.clamp.angle, 0, 0, 0, 0, 0,
                                       c.clamp.horizontal},
                                 5)),
                1e-6);
  }
}

TEST(PipeClampSolid, RowsOfNoBoltPlaceNoneAndAnswerTrue) {
  Clamp k;
  k.bolts1 = 0.9;
  k.diameter1 = 0.5;
  k.bolts2 = 2;
  k.diameter2 = 0;
  EXPECT_NEAR(volumeOf(*bodyOf(k, 5)), volumeOf(*bodyOf(Clamp{}, 3)), 1e-6);
  // A count past any catalogue's is refused; the halves stay.
  k.bolts1 = 1e9;
  const auto refused = bodyOf(k, 5, false);
  EXPECT_NEAR(volumeOf(*refused), volumeOf(*bodyOf(Clamp{}, 3)), 1e-6);
}

TEST(PipeClampSolid, AHalfThatFailsIsNoSuccessWhateverTheBoltsDo) {
  Clamp k;
  k.length1 = 12;
  k.bolts1 = 2;
  k.diameter1 = 0.5;
  // The second half's sweep fails: the bolts are built, the answer false.
  SolidFaultInjection::failNth(SolidFaultInjection::kSweep, 2);
  const auto second = bodyOf(k, 5, false);
  SolidFaultInjection::reset();
  EXPECT_GT(volumeOf(*second), halfVolume(k, kSouth, -kEast) + 0.1);
  // The first half's fails: nothing is built and the body stays.
  AcDb3dSolid solid;
  ASSERT_TRUE(supportPart(kRod, {{1, 2}, {2, 10}}).DrawSupportSolid(&solid, 3, 1, kO, kUp, kEast));
  SolidFaultInjection::failNth(SolidFaultInjection::kSweep, 1);
  EXPECT_FALSE(k.part().DrawSupportSolid(&solid, 5, 1, kO, kUp, kEast));
  SolidFaultInjection::reset();
  EXPECT_NEAR(volumeOf(solid), cylinderVolume(2, 10), 1e-9);
}

} // namespace
