#include "SanitarySamples.h"
#include "support/BodyMeasures.h"

#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace velmora::test;

// Run of the sample U-bend: straights of 200 and 150, a half turn of radius
// 100, all of diameter 50.
const double kRunVolume = cylinderVolume(50, 200 + kPi * 100 + 150);

double bodyVolume(SanitaryComponent &c, bool &built) {
  AcDb3dSolid solid;
  bool flag = false;
  built = c.create3DSolid(&solid, flag);
  return volumeOf(solid);
}

TEST(SanitarySolid, TheUBendRunIsItsTubeAndTheBranchAddsItsCylinder) {
  SanitaryComponent plain, branched;
  makeUBend(plain, {});
  plain.setUBendHasBranch(false);
  makeUBend(branched, {});
  bool built = false;
  const double run = bodyVolume(plain, built);
  EXPECT_TRUE(built);
  EXPECT_NEAR(run, kRunVolume, kRunVolume * 1e-3);
  const double both = bodyVolume(branched, built);
  EXPECT_TRUE(built);
  // The branch leaves from inside the bend (at 310 of the apex's 275 to
  // 325) and reaches 400: what lies past the run's outer wall is there.
  const double added = both - run;
  EXPECT_GT(added, cylinderVolume(30, 400 - 325));
  EXPECT_LT(added, cylinderVolume(30, 400 - 310));
}

// Enhanced, the run is its wall ring carried along its centre line; a bore
// that leaves no wall, or is nothing, is no bore and the run stays whole.
TEST(SanitarySolid, AnEnhancedUBendIsItsWallRingAlongItsRunOrWholeWithoutAWall) {
  const double length = 200 + kPi * 100 + 150;
  const struct {
    double wall;
    bool enhanced;
    double volume;
  } cases[] = {
      {5, true, kRunVolume - cylinderVolume(40, length)},
      {0.5, true, kRunVolume - cylinderVolume(49, length)},
      {5, false, kRunVolume},
      {0, true, kRunVolume},
      {25, true, kRunVolume},
      {30, true, kRunVolume},
  };
  for (const auto &c : cases)
    for (bool branched : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "wall " << c.wall << (c.enhanced ? " enhanced" : "")
                                        << (branched ? " branched" : ""));
      SanitaryComponent u;
      makeUBend(u, {}, {-1000, c.wall, c.wall, -1000});
      u.setUBendHasBranch(branched);
      u.setEnhancement(c.enhanced);
      bool built = false;
      const double volume = bodyVolume(u, built);
      EXPECT_TRUE(built);
      if (!branched) {
        EXPECT_NEAR(volume, c.volume, c.volume * 1e-9);
        continue;
      }
      // The branch stands in the run's bore and adds what lies past its
      // outer wall (see above) less its own bore.
      EXPECT_GT(volume, c.volume);
    }
}

TEST(SanitarySolid, ABendTooTightForItsTubeBuildsNothing) {
  SanitaryComponent u;
  makeUBend(u, [&](UBendShape &s) { s.radius = 20; });
  AcDb3dSolid solid;
  bool flag = false;
  EXPECT_FALSE(u.create3DSolid(&solid, flag));
  EXPECT_FALSE(flag);
  SanitaryComponent bad;
  makeUBend(bad, [&](UBendShape &s) { s.stlen = std::numeric_limits<double>::infinity(); });
  EXPECT_FALSE(bad.create3DSolid(&solid, flag));
  EXPECT_TRUE(solid.isNull());
}

TEST(SanitarySolid, AnAssemblyStacksItsTailAndBodies) {
  SanitaryComponent tail, one;
  makeAssembly(tail, [&](AssemblyShape &s) { s.body1 = 0; });
  makeAssembly(one, [&](AssemblyShape &s) { s.body1 = 4; });
  bool built = false;
  // The actuator cylinder and the square yoke of side 50.
  const double expected = cylinderVolume(80, 100) + 50.0 * 50.0 * 60.0;
  EXPECT_NEAR(bodyVolume(tail, built), expected, expected * 1e-3);
  EXPECT_TRUE(built);
  const double withBody = bodyVolume(one, built);
  EXPECT_GT(withBody, expected);
  AcDb3dSolid solid;
  bool flag = false;
  one.create3DSolid(&solid, flag);
  const AcDbExtents box = extentsOf(solid);
  // The body's run ends in the ball about its centre (x 220) and its ports
  // reach 70 to either side.
  EXPECT_NEAR(box.maxPoint().x, 220.0 + 50.0 / std::sqrt(2.0), 1e-3);
  EXPECT_NEAR(box.maxPoint().y, 70.0, 1e-3);
  EXPECT_NEAR(box.minPoint().y, -70.0, 1e-3);
}

TEST(SanitarySolid, ABodyAngleTurnsTheBodyButNotTheTail) {
  SanitaryComponent turned;
  makeAssembly(turned, [&](AssemblyShape &s) {
    s.body1 = 4;
    s.angle1 = kPi / 2;
  });
  AcDb3dSolid solid;
  bool flag = false;
  turned.create3DSolid(&solid, flag);
  const AcDbExtents box = extentsOf(solid);
  EXPECT_NEAR(box.maxPoint().z, 70.0, 1e-3);
  EXPECT_NEAR(box.maxPoint().y, 40.0, 1e-3); // the actuator's radius
}

// The insulation holds the whole body: adding the body to it adds nothing.
void expectEncloses(SanitaryComponent &c, double thickness) {
  AcDb3dSolid body, insulation;
  bool flag = false;
  c.create3DSolid(&body, flag);
  ASSERT_FALSE(body.isNull());
  ASSERT_TRUE(c.drawInsulation3D(&insulation, thickness, 11, 0));
  const double alone = volumeOf(insulation);
  ASSERT_EQ(insulation.booleanOper(AcDb::kBoolUnite, &body), Acad::eOk);
  EXPECT_NEAR(volumeOf(insulation), alone, alone * 1e-4);
}

TEST(SanitaryInsulation, EnclosesTheUBendAndTheAssembly) {
  SanitaryComponent u, a;
  makeUBend(u, {});
  expectEncloses(u, 10.0);
  // The tail is insulated at the ports' diameter: an actuator no wider.
  makeAssembly(a, [&](AssemblyShape &s) {
    s.body1 = 3;
    s.body2 = 9;
    s.actod = 50;
  });
  expectEncloses(a, 10.0);
}

TEST(SanitaryInsulation, BodiesWithoutAShapeFallBack) {
  SanitaryComponent a;
  makeAssembly(a, [&](AssemblyShape &s) { s.body1 = 1; });
  AcDb3dSolid insulation;
  EXPECT_FALSE(a.drawInsulation3D(&insulation, 5.0, 11, 0));
  SanitaryComponent u;
  makeUBend(u, [&](UBendShape &s) { s.radius = 30; });
  AcDb3dSolid second;
  EXPECT_FALSE(u.drawInsulation3D(&second, 10.0, 11, 0));
}

} // namespace

namespace {

// The sample U-bend with butt-weld ends 10 long at its three connections.
void makeWithEndTypes(SanitaryComponent &u, bool branch) {
  std::vector<double> blocks;
  for (double marker : {-3000.0, -4000.0, -5000.0})
    blocks.insert(blocks.end(), {marker, 1, 0, 10, 5, 40, 40, 40, 40, 0, 0, 0, marker});
  makeUBend(u, {}, blocks);
  u.setUBendHasBranch(branch);
}

TEST(SanitarySolid, AUBendWithoutItsBranchBuildsNoEndTypeThere) {
  for (bool branch : {true, false}) {
    SCOPED_TRACE(branch ? "with branch" : "without branch");
    SanitaryComponent u;
    makeWithEndTypes(u, branch);
    EXPECT_EQ(u.buildsEndTypeAt(2), branch);
    EXPECT_TRUE(u.buildsEndTypeAt(1));
    AcDb3dSolid ends;
    ASSERT_TRUE(u.drawEndType3D(&ends, false));
    ASSERT_FALSE(ends.isNull());
    // Connection 2's end type sits at the branch's tip, x 400.
    EXPECT_EQ(extentsOf(ends).maxPoint().x > 390.0, branch);
  }
}

TEST(SanitarySolid, TheJigStubRunsAlongTheBranch) {
  SanitaryComponent u, a;
  makeUBend(u, {});
  makeAssembly(a, [](AssemblyShape &s) { s.body1 = 3; });
  AcGePoint3d root, tip;
  ASSERT_TRUE(u.getJigBranchStub(root, tip));
  EXPECT_TRUE(root.isEqualTo({310, 100, 0}));
  EXPECT_TRUE(tip.isEqualTo({400, 100, 0}));
  EXPECT_FALSE(a.getJigBranchStub(root, tip));
}

} // namespace
