// The joint items' bodies against closed forms: the bolt ring, the gasket
// ring with its holes, the weld beads; and the gasket's 3D centre line.
#include "FlangeSamples.h"
#include "support/BodyMeasures.h"

#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace velmora::test;

class JointBodies : public InlineComponentFixture {};

// 4 bolts of 0.625 in, bolt length 4, type 1, 1 nut of 0.5, no extension
// or washers; circle 10, grip 3.
void setUpBoltSet(GasketBoltComponent &set, int count = 4) {
  setUpJoint(set, 54, 6, {4.5, 4.5, double(count), 0.625, 4.0, 3.0, 1, 1, 0.5, 0.0, 0.0, 0.0, 0},
             {10, 0, 0, 3, 0}, {0.1});
  set.setDrawMode(5);
}

TEST_F(JointBodies, BoltsStandOnTheBoltCircleTurningFromTheNormal) {
  GasketBoltComponent set;
  setUpBoltSet(set);
  AcDb3dSolid ring;
  bool built = false;
  ASSERT_TRUE(set.create3DSolid(&ring, built));
  EXPECT_TRUE(built);

  AcDb3dSolid one;
  ASSERT_TRUE(Create3DSolidFunction::drawStandardBolt(&one, AcGePoint3d(0, 0, 5),
                                                      AcGeVector3d::kXAxis, 0.625, 3.0, 1, 1, 0.5,
                                                      0.5, 0.0, 0, 1));
  EXPECT_NEAR(volumeOf(ring), 4 * volumeOf(one), 1e-6);
  // The bolts at +Z, +Y, -Z and -Y, copies of the first: the extension
  // takes the half inch the stack leaves of the bolt length.
  const AcDbExtents box = extentsOf(ring);
  const AcDbExtents single = extentsOf(one);
  EXPECT_NEAR(box.maxPoint().z, single.maxPoint().z, 1e-6);
  EXPECT_NEAR(box.maxPoint().y, 5.0 + single.maxPoint().y, 1e-6);
  EXPECT_NEAR(box.minPoint().y, -5.0 + single.minPoint().y, 1e-6);
  EXPECT_NEAR(box.minPoint().z, -5.0 - (single.maxPoint().z - 5.0), 1e-6);
  EXPECT_NEAR(box.minPoint().x, single.minPoint().x, 1e-6);

  // The first bolt alone: the one at +Z.
  GasketBoltComponent lone;
  setUpBoltSet(lone, 1);
  AcDb3dSolid first;
  ASSERT_TRUE(lone.create3DSolid(&first, built));
  EXPECT_NEAR(volumeOf(first), volumeOf(one), 1e-6);
  EXPECT_NEAR(extentsOf(first).maxPoint().z, single.maxPoint().z, 1e-6);
}

// A large flange's ring of bolts and a gasket drilled for them: each bolt
// and each hole is there, however many there are.
TEST_F(JointBodies, ManyBoltsAndManyHolesAreEachThere) {
  // 96 bolts as above on a circle of 48, far enough apart not to touch.
  GasketBoltComponent set;
  setUpJoint(set, 54, 6, {4.5, 4.5, 96.0, 0.625, 4.0, 3.0, 1, 1, 0.5, 0.0, 0.0, 0.0, 0},
             {48, 0, 0, 3, 0}, {0.1});
  set.setDrawMode(5);
  AcDb3dSolid ring;
  bool built = false;
  ASSERT_TRUE(set.create3DSolid(&ring, built));
  AcDb3dSolid one;
  ASSERT_TRUE(Create3DSolidFunction::drawStandardBolt(&one, AcGePoint3d(0, 0, 24),
                                                      AcGeVector3d::kXAxis, 0.625, 3.0, 1, 1, 0.5,
                                                      0.5, 0.0, 0, 1));
  EXPECT_NEAR(volumeOf(ring), 96 * volumeOf(one), 1e-6 * 96 * volumeOf(one));

  // OD 34, bore 26, thickness 0.125; 64 holes of 0.75 on the circle 30.
  GasketBoltComponent gasket;
  setUpJoint(gasket, 55, 6, {4.5, 4.5, 34.0, 0.125, 0, 1.0, 26.0}, {64, 0.3, 30.0, 0.75});
  AcDb3dSolid drilled;
  ASSERT_TRUE(gasket.create3DSolid(&drilled, built));
  const double plain = cylinderVolume(34.0, 0.125) - cylinderVolume(26.0, 0.125);
  EXPECT_NEAR(volumeOf(drilled), plain - 64 * cylinderVolume(0.75, 0.125), 1e-6 * plain);
}

TEST_F(JointBodies, ABoltSetShownFlatStandsInWhereItIs) {
  GasketBoltComponent set;
  setUpBoltSet(set);
  set.setDrawMode(3);
  set.setStartPointToDraw(AcGePoint3d(10, 20, 30));
  AcDb3dSolid cube;
  bool built = false;
  ASSERT_TRUE(set.create3DSolid(&cube, built));
  EXPECT_NEAR(volumeOf(cube), 0.001, 1e-9);
  const AcDbExtents box = extentsOf(cube);
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(9.95, 19.95, 29.95)));

  GasketBoltComponent none;
  setUpBoltSet(none, 0);
  AcDb3dSolid empty;
  built = false;
  EXPECT_FALSE(none.create3DSolid(&empty, built));
  EXPECT_FALSE(built);
}

TEST_F(JointBodies, GasketRingWithItsHoles) {
  // OD 8, thickness 0.125, bore 4.5; 4 holes of 0.75 on the circle 6.5.
  GasketBoltComponent gasket;
  setUpJoint(gasket, 55, 6, {4.5, 4.5, 8.0, 0.125, 0, 1.0, 4.5}, {4, 0.3, 6.5, 0.75});
  AcDb3dSolid ring;
  bool built = false;
  ASSERT_TRUE(gasket.create3DSolid(&ring, built));
  const double plain = cylinderVolume(8.0, 0.125) - cylinderVolume(4.5, 0.125);
  EXPECT_NEAR(volumeOf(ring), plain - 4 * cylinderVolume(0.75, 0.125), 1e-6);

  // A hole circle outside the rim drills nothing; no thickness is 0.1;
  // against a coupling the main size is the rim.
  GasketBoltComponent thin;
  setUpJoint(thin, 55, 6, {4.5, 4.5, 8.0, 0.0, 0, 1.0, 4.5}, {4, 0.3, 9.0, 0.75});
  AcDb3dSolid thinRing;
  ASSERT_TRUE(thin.create3DSolid(&thinRing, built));
  EXPECT_NEAR(volumeOf(thinRing), cylinderVolume(8.0, 0.1) - cylinderVolume(4.5, 0.1), 1e-6);
  thin.SetNeighborWithCoupling(true);
  AcDb3dSolid coupled;
  ASSERT_TRUE(thin.create3DSolid(&coupled, built));
  // The bore equals the rim then, so none is cut: a full disc.
  EXPECT_NEAR(volumeOf(coupled), cylinderVolume(4.5, 0.1), 1e-6);
}

TEST_F(JointBodies, ButtWeldIsAGrooveWithARoundCrown) {
  // Main 4.5 (R 2.25), wall 0.237, weld 0.25, no reinforcement.
  GasketBoltComponent weld;
  setUpJoint(weld, 56, 6, {4.5, 4.5, 0.25, 0, 1.0, 0.0, 0.0}, {0, 0, 0, 0}, {0.237});
  AcDb3dSolid bead;
  bool built = false;
  ASSERT_TRUE(weld.create3DSolid(&bead, built));
  const double r = 2.25, t = 0.237, w = 0.25;
  const double groove = t * w * (r - t / 2);
  const double crown = kPi * w * w / 8 * (r + 2 * w / (3 * kPi));
  EXPECT_NEAR(volumeOf(bead), 2 * kPi * (groove + crown), 1e-5);

  // A reinforcement past 0.2 x the main size is dropped: the same bead.
  setUpJoint(weld, 56, 6, {4.5, 4.5, 0.25, 0, 1.0, 0.5, 1.0}, {0, 0, 0, 0}, {0.237});
  AcDb3dSolid plain;
  ASSERT_TRUE(weld.create3DSolid(&plain, built));
  EXPECT_NEAR(volumeOf(plain), volumeOf(bead), 1e-6);
}

TEST_F(JointBodies, SocketWeldIsAQuarterRoundBehindOrAheadOfTheStart) {
  const double r = 2.25, w = 0.25;
  const double expected = 2 * kPi * (kPi * w * w / 4) * (r + 4 * w / (3 * kPi));
  for (double along : {0.5, -0.5}) {
    SCOPED_TRACE(along);
    GasketBoltComponent weld;
    setUpJoint(weld, 56, 6, {4.5, 4.5, w}, {1, along, 0, 0});
    AcDb3dSolid bead;
    bool built = false;
    ASSERT_TRUE(weld.create3DSolid(&bead, built));
    EXPECT_NEAR(volumeOf(bead), expected, 1e-5);
    const AcDbExtents box = extentsOf(bead);
    EXPECT_NEAR(along >= 0 ? box.minPoint().x : box.maxPoint().x, along, 1e-6);
    EXPECT_NEAR(along >= 0 ? box.maxPoint().x : box.minPoint().x, along + (along >= 0 ? w : -w),
                1e-6);
    EXPECT_NEAR(box.maxPoint().z, r + w, 1e-6);
  }
}

TEST_F(JointBodies, HostileSizesBuildNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  GasketBoltComponent gasket;
  setUpJoint(gasket, 55, 6, {4.5, 4.5, nan, 0.125});
  AcDb3dSolid solid;
  bool built = false;
  EXPECT_FALSE(gasket.create3DSolid(&solid, built));
  EXPECT_FALSE(built);
  EXPECT_TRUE(solid.isNull());
  GasketBoltComponent weld;
  setUpJoint(weld, 56, 6, {0.0, 0.0, 0.25});
  EXPECT_FALSE(weld.create3DSolid(&solid, built));
  GasketBoltComponent set;
  setUpBoltSet(set, 100000);
  EXPECT_FALSE(set.create3DSolid(&solid, built));
  EXPECT_TRUE(solid.isNull());
}

} // namespace
