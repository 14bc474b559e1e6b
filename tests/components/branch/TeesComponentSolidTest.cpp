#include "TeeWyeSamples.h"

#include "support/BodyMeasures.h"

#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace velmora::test;

class TeeBodies : public InlineComponentFixture {};

// The part of a branch of radius r, standing square on the axis of a run of
// radius R >= r, that lies inside the run: the integral over the branch's
// section of the run's half-chord, by Simpson's rule.
double branchInsideRun(double r, double R) {
  const int n = 2000;
  const double h = 2.0 * r / n;
  double sum = 0.0;
  for (int i = 0; i <= n; ++i) {
    const double z = -r + i * h;
    const double f = 2.0 * std::sqrt(std::max(0.0, r * r - z * z)) * std::sqrt(R * R - z * z);
    sum += f * ((i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0));
  }
  return sum * h / 3.0;
}

struct TeeSetUp {
  int type = 9;
  int ends[3] = {kSocketWeld, kSocketWeld, kThreaded};
  double depth = 0.0;
  double OD = 4.0, ROD = 4.0, CMAIN = 5.0, CEND = 5.0, CBRH = 4.0;
  double tm = 0.0, tr = 0.0;
};

// Along X from the origin, normal Z, branch towards +Y.
void setUp(TeesComponent &tee, const TeeSetUp &s) {
  std::vector<double> values = {s.OD, s.ROD, s.CMAIN, s.CEND, s.CBRH, 1.0};
  for (int k = 0; k < 3; ++k)
    appendEndType(values, k, s.ends[k], s.depth);
  values.insert(values.end(), {-1000.0, s.tm, s.tr, -1000.0});
  handOver(tee, values, s.type, 14);
  tee.setDirection(AcGeVector3d::kXAxis);
  tee.setNormal(AcGeVector3d::kZAxis);
  tee.setTurnLeft(-1);
  tee.setEnhancement(s.tm > 0.0 || s.tr > 0.0);
}

TEST_F(TeeBodies, StraightCodesUniteTheRunAndTheBranch) {
  struct Case {
    TeeSetUp s;
    int code;
  };
  Case cases[3];
  cases[0].code = 147;
  cases[1].s.type = 10;
  cases[1].s.ROD = 2.0;
  cases[1].code = 148;
  // A butt-welded start among socket-weld ends: still another mix.
  cases[2].s.ends[0] = kButtweld;
  cases[2].s.type = 10;
  cases[2].s.ROD = 3.0;
  cases[2].code = 148;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    TeesComponent tee;
    setUp(tee, c.s);
    ASSERT_EQ(tee.getProgramCode(), c.code);
    AcDb3dSolid body;
    bool built = false;
    EXPECT_TRUE(tee.create3DSolid(&body, built));
    EXPECT_TRUE(built);
    const double R = c.s.OD / 2, r = c.s.ROD / 2;
    const double expected = cylinderVolume(c.s.OD, 10.0) + cylinderVolume(c.s.ROD, 4.0) -
                            branchInsideRun(r, R);
    EXPECT_NEAR(volumeOf(body), expected, 1e-3 * expected);
    const AcDbExtents box = extentsOf(body);
    EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(0, -R, -R), AcGeTol(1e-6, 1e-6)));
    EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(10, 4, R), AcGeTol(1e-6, 1e-6)));
  }
}

TEST_F(TeeBodies, EqualBranchMeetsTheRunInHalfASteinmetzSolid) {
  TeesComponent tee;
  setUp(tee, {});
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(tee.create3DSolid(&body, built));
  EXPECT_NEAR(volumeOf(body), 56.0 * kPi - 64.0 / 3.0, 1e-3);
}

TEST_F(TeeBodies, BoresNeedBothWallsWhenStraight) {
  TeeSetUp s;
  s.tm = 0.5;
  s.tr = 0.5;
  TeesComponent hollow;
  setUp(hollow, s);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(hollow.create3DSolid(&body, built));
  const double outer = 56.0 * kPi - 64.0 / 3.0;
  // The bores: a run of radius 1.5 and an equal branch into it.
  const double bores = cylinderVolume(3.0, 10.0) + cylinderVolume(3.0, 4.0) - 8.0 * 3.375 / 3.0;
  EXPECT_NEAR(volumeOf(body), outer - bores, 1e-3);

  s.tm = 5.0;
  s.tr = 0.0;
  TeesComponent oneWall;
  setUp(oneWall, s);
  AcDb3dSolid solid;
  ASSERT_TRUE(oneWall.create3DSolid(&solid, built));
  EXPECT_NEAR(volumeOf(solid), outer, 1e-3);
}

// The all-flanged equal tee: CMAIN 10, CEND 12, CBRH 9 and flanges 2 long,
// so that the core's arms are 7 about the turn point (10, 0, 0).
TeeSetUp flangedTee() {
  TeeSetUp s;
  s.ends[0] = s.ends[1] = s.ends[2] = kFlanged;
  s.depth = 2.0;
  s.CMAIN = 10.0;
  s.CEND = 12.0;
  s.CBRH = 9.0;
  return s;
}

TEST_F(TeeBodies, TheFlangedTeeIsALoftedCoreCarriedToItsFlanges) {
  TeesComponent tee;
  setUp(tee, flangedTee());
  ASSERT_EQ(tee.getProgramCode(), 128);
  EXPECT_EQ(tee.getTurnPoint(), AcGePoint3d(10, 0, 0));
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(tee.create3DSolid(&body, built));
  EXPECT_TRUE(built);
  // From flange to flange along the run, 7 up the branch, which has no
  // extension of its own.
  const AcDbExtents box = extentsOf(body);
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(2, -2, -2), AcGeTol(1e-6, 1e-6)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(20, 7, 2), AcGeTol(1e-6, 1e-6)));
  // At least the plain run and branch, at most that with the two 7 by 7
  // crotches filled.
  const double plain = cylinderVolume(4.0, 18.0) + cylinderVolume(4.0, 7.0) - 64.0 / 3.0;
  const double volume = volumeOf(body);
  EXPECT_GT(volume, plain);
  EXPECT_LT(volume, plain + 2.0 * (5.0 * 5.0) * 4.0);

  // The bores need the main wall alone.
  TeeSetUp s = flangedTee();
  s.tm = 0.5;
  TeesComponent hollow;
  setUp(hollow, s);
  AcDb3dSolid shell;
  ASSERT_TRUE(hollow.create3DSolid(&shell, built));
  EXPECT_LT(volumeOf(shell), volume - cylinderVolume(3.0, 18.0));
}

TEST_F(TeeBodies, InsulationWrapsRunAndBranch) {
  // The data model's insulation of a three-way fitting: each arm from the
  // turn point grown by the thickness.
  TeesComponent tee;
  setUp(tee, {});
  AcDb3dSolid insulation;
  ASSERT_TRUE(tee.drawInsulation3D(&insulation, 1.0, 14, 9));
  const AcDbExtents box = extentsOf(insulation);
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(0, -3, -3), AcGeTol(1e-6, 1e-6)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(10, 4, 3), AcGeTol(1e-6, 1e-6)));
}

TEST_F(TeeBodies, FailingInputBuildsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char *what;
    TeeSetUp s;
  };
  Case cases[11];
  cases[0] = {"zero run diameter", {}};
  cases[0].s.OD = 0.0;
  cases[1] = {"zero branch diameter", {}};
  cases[1].s.ROD = 0.0;
  cases[2] = {"no number", {}};
  cases[2].s.ROD = nan;
  cases[3] = {"no branch arm", {}};
  cases[3].s.CBRH = 0.0;
  cases[4] = {"other type", {}};
  cases[4].s.type = 13;
  cases[5] = {"flanged core of no arm", flangedTee()};
  cases[5].s.CBRH = 2.0;
  cases[6] = {"inlet arm of no number", {}};
  cases[6].s.CMAIN = nan;
  cases[7] = {"endless outlet arm", {}};
  cases[7].s.CEND = inf;
  cases[8] = {"endless branch", {}};
  cases[8].s.CBRH = inf;
  cases[9] = {"flanged, endless branch", flangedTee()};
  cases[9].s.CBRH = inf;
  cases[10] = {"flanged, inlet arm of no number", flangedTee()};
  cases[10].s.CMAIN = nan;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TeesComponent tee;
    setUp(tee, c.s);
    AcDb3dSolid body;
    bool built = false;
    EXPECT_FALSE(tee.create3DSolid(&body, built));
    EXPECT_FALSE(built);
    EXPECT_TRUE(body.isNull());
  }
}

} // namespace
