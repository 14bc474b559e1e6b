// A valve's topworks solid: built in the topworks frame at the turn point
// wherever the valve stands, switched off when nothing builds, taken as the
// body when the body fails; custom topworks kept, mirrored and scaled.
#include "BodyTestComponents.h"
#include "support/BodyMeasures.h"
#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"

#include <memory>
#include <vector>

using namespace velmora::test;

namespace {

constexpr int kValves = 17;

// A dome actuator of radius 2 and height 3: a cone under a half ellipsoid.
const std::vector<double> kDomeActuator = {-11000, 504, 0, 0, 2, 0, 3, -11000};
// The cone gives 4 * pi and the half ellipsoid, with semi-axes 2, 2 and 1, gives 8 * pi / 3,
// together 20 * pi / 3 or about 20.94.
const double kDomeVolume = kPi * 4 * 3 / 3 + 2.0 / 3 * kPi * 4 * 1;

// The direction and normal are perpendicular, as 1 * 3 + 2 * 0 + 3 * -1 = 0, and neither follows a
// world axis. A solid left in the world frame would therefore miss the expected position.
const TestPipePlacement kAskew{AcGePoint3d(-3, 8, 1000), AcGeVector3d(1, 2, 3).normal(),
                               AcGeVector3d(3, 0, -1).normal(), 1};

class ComponentTopworks : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The failure switch is shared by all test pipes and outlives a test. One test below leaves it
    // on, so it has to be cleared before each test.
    BodyTestPipe::failing() = false;
  }
  std::unique_ptr<Velmora_Plant_Component> valve(const std::vector<double> &topworks) {
    auto component = makeTestPipe(kAskew, 4.0, 30.0, false, 3, kValves, topworks);
    component->initTopWorksLocation();
    component->setTurnOnTopWork(1);
    return component;
  }
};

TEST_F(ComponentTopworks, TheOperatorStandsOnTheTurnPointAlongTheValvesNormal) {
  auto component = valve(kDomeActuator);
  ASSERT_TRUE(component->updateSolid());
  ASSERT_TRUE(component->HasTopWorkSolid());
  const AcDb3dSolid *topworks = component->GetPointerToTopworkForRead();
  EXPECT_NEAR(volumeOf(*topworks), kDomeVolume, 1e-6);
  // Its centroid lies on the axis up from the turn point.
  double volume = 0.0;
  AcGePoint3d centroid;
  double m[3], p[3], pm[3], r[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  topworks->getMassProp(volume, centroid, m, p, pm, axes, r, extents);
  // The turn point is halfway along the valve, 15 of its 30 units from the start.
  const AcGePoint3d turn = kAskew.start + kAskew.direction * 15;
  const AcGeVector3d up = centroid - turn;
  EXPECT_TRUE(up.isParallelTo(kAskew.normal, AcGeTol()));
  // Opposite vectors count as parallel too, so the sign is checked separately to show that the
  // operator stands on the side the normal points to.
  EXPECT_GT(up.dotProduct(kAskew.normal), 0.0);
  EXPECT_EQ(component->getTurnOnTopWork(), 1);
}

TEST_F(ComponentTopworks, TopworksThatBuildNothingSwitchThemselvesOff) {
  // The second block is the dome actuator cut short after its radius, with no height. In all three
  // cases the valve's own body still succeeds, and the switch that valve() set to 1 must fall back
  // to 0.
  for (const std::vector<double> &block :
       {std::vector<double>{-11000, 500, -11000}, std::vector<double>{-11000, 504, 0, 0, 2, -11000},
        std::vector<double>{-11000, 507, 0, 0, 5, 0.5, 2, 100000, -11000}}) {
    auto component = valve(block);
    EXPECT_TRUE(component->updateSolid());
    EXPECT_FALSE(component->HasTopWorkSolid());
    EXPECT_EQ(component->getTurnOnTopWork(), 0);
  }
}

TEST_F(ComponentTopworks, AValveWhoseBodyFailsTakesItsTopworksAsTheBody) {
  auto component = valve(kDomeActuator);
  BodyTestPipe::failing() = true;
  // The update reports failure even though the component ends up holding a solid, so a false
  // answer does not mean that the body is empty.
  EXPECT_FALSE(component->updateSolid());
  EXPECT_NEAR(volumeOf(*component), kDomeVolume, 1e-6);
}

TEST_F(ComponentTopworks, CustomTopworksAreKeptMirroredAndScaled) {
  auto component = valve({-11000, 508, 0, 0, 0, 0, 0, -11000});
  AcDb3dSolid block;
  block.createBox(2, 2, 2);
  // The box is centred on the origin when created; after the shift it spans 0 to 2 in X. Being off
  // centre, it would show a mirror that was not undone.
  block.transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0)));
  ASSERT_EQ(component->initTopWorksSolidBy(&block), 5100);
  component->setCustomTopWorksLocation(true);
  component->UpdateTopworkPoint();
  ASSERT_TRUE(component->updateSolid());
  ASSERT_TRUE(component->HasTopWorkSolid());
  EXPECT_EQ(component->getTopworkColor(), 256);
  const AcDbExtents placed = extentsOf(*component->GetPointerToTopworkForRead());

  // Each call flips the mirror state and the spare flag that records it. Two calls must therefore
  // bring back both the flag and the extents measured before the first.
  component->mirrorCustomTopWork();
  EXPECT_TRUE(component->getBoolSpareField8());
  component->mirrorCustomTopWork();
  EXPECT_FALSE(component->getBoolSpareField8());
  const AcDbExtents back = extentsOf(*component->GetPointerToTopworkForRead());
  EXPECT_TRUE(nearPoint(back.minPoint(), placed.minPoint()));
  EXPECT_TRUE(nearPoint(back.maxPoint(), placed.maxPoint()));

  // Code 2 leaves the volume at 8, while code 1 scales by 25.4 along each axis and stores that
  // factor in the fourth double spare. The volume becomes 8 * 25.4 * 25.4 * 25.4, about 131096.5,
  // hence the wider tolerance.
  component->convertCustomTopworks(2);
  EXPECT_NEAR(volumeOf(*component->GetPointerToTopworkForRead()), 8.0, 1e-6);
  component->convertCustomTopworks(1);
  EXPECT_NEAR(component->getDoubleSpareField4(), 25.4, 1e-12);
  EXPECT_NEAR(volumeOf(*component->GetPointerToTopworkForRead()), 8.0 * 25.4 * 25.4 * 25.4, 1e-3);
}

TEST_F(ComponentTopworks, UnitingWithoutATopworksSolidRebuildsAndAnswersAnError) {
  auto component = valve({-11000, 500, -11000});
  // The call answers an error, but it also leaves the component with its plain body, a cylinder of
  // diameter 4 and length 30, although updateSolid was not called first.
  EXPECT_EQ(component->unionTopWorksSolid(), -5001);
  EXPECT_NEAR(volumeOf(*component), cylinderVolume(4, 30), 1e-6);

  auto withTopworks = valve(kDomeActuator);
  // Here the topworks solid is built before the union, which then has something to add to the
  // body.
  ASSERT_TRUE(withTopworks->updateSolid());
  ASSERT_TRUE(withTopworks->UnionTopWorks());
  EXPECT_TRUE(withTopworks->GetWasUnionedTopWorks());
  EXPECT_GT(volumeOf(*withTopworks), cylinderVolume(4, 30));
}

} // namespace
