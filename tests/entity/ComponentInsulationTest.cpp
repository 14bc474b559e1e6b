// The insulation solid: the annulus of a straight run cut by the pipe,
// its box fallback, its volume, handed-in solids, unions and subtractions,
// and thicknesses that give none.
#include "BodyTestComponents.h"
#include "support/BodyMeasures.h"
#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "platform/gi/DrawEntry.h"
#include "platform/gi/RecordingDraw.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace velmora::test;

namespace {

const TestPipePlacement kAlongX{AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1),
                                -1};
// Off the axes and away from the origin, so that a mistake in placing shows. The two directions
// are square to each other: 1*3 + 2*0 + 3*(-1) = 0.
const TestPipePlacement kAskew{AcGePoint3d(-3, 8, 1000), AcGeVector3d(1, 2, 3).normal(),
                               AcGeVector3d(3, 0, -1).normal(), 1};

// The outer size is the pipe's 4 plus the thickness on both sides, 4 + 2 * 1.5 = 7, so this holds
// only for tests that use a thickness of 1.5.
const double kAnnulus = cylinderVolume(7, 30) - cylinderVolume(4, 30);

class ComponentInsulation : public ModuleFixture {
protected:
  // Only sets the flags and the thickness; no insulation solid exists until the test calls
  // updateSolid.
  std::unique_ptr<Velmora_Plant_Component> insulatedPipe(const TestPipePlacement &at,
                                                         double thickness) {
    auto pipe = makeTestPipe(at, 4.0, 30.0);
    pipe->SetHasInsulation(true);
    pipe->SetShowInsulation(true);
    pipe->SetClaculateInsulation(true);
    pipe->SetInsulationThickness(thickness);
    return pipe;
  }
};

TEST_F(ComponentInsulation, AStraightRunIsInsulatedByTheAnnulusAroundIt) {
  for (const TestPipePlacement &at : {kAlongX, kAskew}) {
    auto pipe = insulatedPipe(at, 1.5);
    ASSERT_TRUE(pipe->updateSolid());
    const AcDb3dSolid *insulation = pipe->GetPointerToInsulationForRead();
    ASSERT_NE(insulation, nullptr);
    EXPECT_NEAR(volumeOf(*insulation), kAnnulus, 1e-6);
    EXPECT_NEAR(volumeOf(*pipe), cylinderVolume(4, 30), 1e-6);
    EXPECT_NEAR(pipe->GetInsulationVolume(), kAnnulus, 1e-6);
    // Body and insulation together fill the outer cylinder.
    AcDb3dSolid together;
    // Copies are united, because a boolean operation changes both of its solids. The two volumes
    // were checked above, so their union reaches the outer cylinder's volume only if they do not
    // overlap.
    together.copyFrom(pipe.get());
    AcDb3dSolid shell;
    shell.copyFrom(insulation);
    ASSERT_EQ(together.booleanOper(AcDb::kBoolUnite, &shell), Acad::eOk);
    EXPECT_NEAR(volumeOf(together), cylinderVolume(7, 30), 1e-6);
  }
}

TEST_F(ComponentInsulation, TheVolumeOfAnInsulationNotYetBuiltLeavesNoSolid) {
  auto pipe = insulatedPipe(kAskew, 1.5);
  // Asking for the volume gives the full figure without keeping a solid, as the null pointer after
  // it shows.
  EXPECT_NEAR(pipe->GetInsulationVolume(), kAnnulus, 1e-6);
  EXPECT_EQ(pipe->GetPointerToInsulationForRead(), nullptr);
  pipe->SetHasInsulation(false);
  EXPECT_EQ(pipe->GetInsulationVolume(), 0.0);
}

TEST_F(ComponentInsulation, ThicknessesOfNoInsulationGiveAStatusAndNoSolid) {
  for (double thickness : {0.0, -2.0}) {
    auto pipe = insulatedPipe(kAlongX, thickness);
    // A false result here speaks of the insulation alone: the pipe's own body is still built, and
    // the flags that insulatedPipe turned on are off again afterwards.
    EXPECT_FALSE(pipe->updateSolid());
    EXPECT_EQ(pipe->GetPointerToInsulationForRead(), nullptr);
    EXPECT_FALSE(pipe->HasInsulation());
    EXPECT_FALSE(pipe->GetCalculateInsulation());
    EXPECT_NEAR(volumeOf(*pipe), cylinderVolume(4, 30), 1e-6);
    EXPECT_EQ(pipe->GetInsulationVolume(), 0.0);
  }
}

TEST_F(ComponentInsulation, AHandedInSolidStaysWhenTheModuleDoesNotCalculate) {
  auto pipe = insulatedPipe(kAlongX, 1.5);
  pipe->SetClaculateInsulation(false);
  AcDb3dSolid box;
  box.createBox(2, 3, 4);
  EXPECT_EQ(pipe->initInsulationSolidBy(&box), 5100);
  // A null solid is refused by its status and leaves the box handed in before it, whose volume 2 *
  // 3 * 4 = 24 is found after the rebuild.
  EXPECT_EQ(pipe->initInsulationSolidBy(nullptr), -5001);
  ASSERT_TRUE(pipe->updateSolid());
  ASSERT_NE(pipe->GetPointerToInsulationForRead(), nullptr);
  EXPECT_NEAR(volumeOf(*pipe->GetPointerToInsulationForRead()), 24.0, 1e-9);

  // Not shown: the rebuild leaves it alone as well.
  pipe->SetClaculateInsulation(true);
  // With calculation on, a shown insulation would be rebuilt as the annulus; hidden, it must still
  // measure 24.
  pipe->SetShowInsulation(false);
  ASSERT_TRUE(pipe->updateSolid());
  EXPECT_NEAR(volumeOf(*pipe->GetPointerToInsulationForRead()), 24.0, 1e-9);
}

TEST_F(ComponentInsulation, TheBoxFallbackCoversTheComponentExactly) {
  auto pipe = insulatedPipe(kAskew, 1.5);
  ASSERT_TRUE(pipe->updateSolid());
  AcDb3dSolid nothing;
  // Handing in an empty solid clears away the annulus first. Were the annulus still there, its
  // extents would reach beyond the body's and the comparison below would fail.
  pipe->initInsulationSolidBy(&nothing);
  ASSERT_TRUE(pipe->InsulateAsBox());
  const AcDbExtents box = extentsOf(*pipe->GetPointerToInsulationForRead());
  const AcDbExtents body = extentsOf(*pipe);
  // The box takes the body's own extents, with no thickness added.
  EXPECT_TRUE(nearPoint(box.minPoint(), body.minPoint()));
  EXPECT_TRUE(nearPoint(box.maxPoint(), body.maxPoint()));
}

TEST_F(ComponentInsulation, UnitingAndSubtractingTheInsulationChangeTheBodyOnly) {
  auto pipe = insulatedPipe(kAlongX, 1.5);
  ASSERT_TRUE(pipe->updateSolid());
  // The order matters: uniting takes the body from size 4 to 7 and sets the flag, and subtracting
  // brings both back. The insulation solid is measured last to show that neither step used it up.
  ASSERT_TRUE(pipe->UnionInsulation());
  EXPECT_TRUE(pipe->GetWasUnioned());
  EXPECT_NEAR(volumeOf(*pipe), cylinderVolume(7, 30), 1e-6);
  ASSERT_TRUE(pipe->SubtractInsulation());
  EXPECT_FALSE(pipe->GetWasUnioned());
  EXPECT_NEAR(volumeOf(*pipe), cylinderVolume(4, 30), 1e-6);
  EXPECT_NEAR(volumeOf(*pipe->GetPointerToInsulationForRead()), kAnnulus, 1e-6);
  ASSERT_TRUE(pipe->RemoveInsulation());
  // With the insulation removed there is nothing to unite, which is told by false.
  EXPECT_FALSE(pipe->UnionInsulation());
}

TEST_F(ComponentInsulation, TheJigPreviewStopsShortOfAFlangedEnd) {
  // Flanged at connection 0 only: the end-type block of code 2 is 6 long.
  auto pipe =
      makeTestPipe(kAlongX, 4.0, 30.0, false, 3, 9, {-3000, 2, 0, 6, 2, 20, 20, 12, 10, -3000});
  // The preview is drawn without updateSolid and without the insulation flags; only the thickness
  // is set.
  pipe->SetInsulationThickness(1.5);
  PipingCompData *data = pipe->getComDataForWrite();
  ASSERT_EQ(data->getEndTypeAt(0), 2);
  // The covered stretch starts past the flange, 6 along X from connection 0, and runs to
  // connection 1 itself, which has no flange to clear.
  const double start = data->getConnectionPoint(0).x + data->getEndTypeLength(0);
  const double end = data->getConnectionPoint(1).x;
  velmora::RecordingDraw recording;
  ASSERT_TRUE(pipe->DrawPipeInsulationForJigging(recording.asWorldDraw()));
  const std::vector<const velmora::DrawEntry *> drawn = recording.primitives();
  ASSERT_FALSE(drawn.empty());
  // The limits start inside out, so the first point drawn replaces them. The run lies on the X
  // axis, so the distance of a point from the axis is the hypotenuse of its y and z.
  double low = 1e300, high = -1e300, reach = 0.0;
  for (const velmora::DrawEntry *entry : drawn) {
    for (const AcGePoint3d &p : entry->worldPoints) {
      low = std::min(low, p.x);
      high = std::max(high, p.x);
      reach = std::max(reach, std::hypot(p.y, p.z));
    }
    EXPECT_TRUE(entry->traits.sectionable);
  }
  EXPECT_NEAR(low, start, 1e-9);
  EXPECT_NEAR(high, end, 1e-9);
  // One thickness over the pipe's size, not two.
  EXPECT_NEAR(reach, (4.0 + 1.5) / 2, 1e-9);
  // A null draw context is accepted and still reported as success.
  EXPECT_TRUE(pipe->DrawPipeInsulationForJigging(nullptr));
}

} // namespace
