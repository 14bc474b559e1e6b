// The rebuilt body: built in the canonical frame and ending where the
// component is in any rotated or mirrored frame, shared between identical
// components, rebuilt after reading and when misplaced, kept when a build
// fails; placement tests and weights.
#include "BodyTestComponents.h"
#include "support/BodyMeasures.h"
#include "support/ModuleFixture.h"

#include "data/PipingCompData.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"

#include <cmath>
#include <memory>
#include <string>

using namespace velmora::test;

namespace {

// BodyTestPipe keeps its build count and its fail switch in state that outlives a single
// component, so both are set back before each test.
class ComponentBody : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // Tests compare the count with absolute numbers such as 0, 1 and 2, so builds left from an
    // earlier test would fail them.
    BodyTestPipe::builds() = 0;
    // The failed-build test leaves the switch on when it ends; without this line the tests after
    // it could not build.
    BodyTestPipe::failing() = false;
  }
};

// In each row the two vectors are perpendicular unit vectors, for example (1, 2, 3) and (3, 0, -1)
// with 3 + 0 - 3 = 0. Tests pick rows 0, 1 and 2 by index, so a new row belongs at the end.
const TestPipePlacement kPlacements[] = {
    {AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1), -1},
    {AcGePoint3d(120.5, -40, 7.25), AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0), -1},
    {AcGePoint3d(-3, 8, 1000), AcGeVector3d(1, 2, 3).normal(), AcGeVector3d(3, 0, -1).normal(), -1},
    // The side turned over: a mirrored frame.
    {AcGePoint3d(-3, 8, 1000), AcGeVector3d(1, 2, 3).normal(), AcGeVector3d(3, 0, -1).normal(), 1},
    {AcGePoint3d(5e4, 5e4, -2e4), AcGeVector3d(-1, -1, 0).normal(), AcGeVector3d(0, 0, -1), 1},
};

// The tight box of a cylinder of radius r on the axis a-b.
AcDbExtents cylinderBox(const AcGePoint3d &a, const AcGePoint3d &b, double r) {
  // The ends must differ, since a zero-length axis has no direction.
  const AcGeVector3d d = (b - a).normal();
  AcGePoint3d low, high;
  for (int i = 0; i < 3; ++i) {
    // The end discs stand square to the axis, so along coordinate i they reach r * sqrt(1 -
    // d[i]^2). With r = 2 and the axis along x that is 0 in x and 2 in y and z. Rounding can take
    // d[i]^2 just above 1, and the max keeps the root from becoming NaN.
    const double reach = r * std::sqrt(std::max(0.0, 1.0 - d[i] * d[i]));
    low[i] = std::min(a[i], b[i]) - reach;
    high[i] = std::max(a[i], b[i]) + reach;
  }
  return AcDbExtents(low, high);
}

TEST_F(ComponentBody, APlainBodyPlacedAnywhereEndsWhereTheComponentIs) {
  for (const TestPipePlacement &at : kPlacements) {
    auto pipe = makeTestPipe(at, 4.0, 30.0);
    ASSERT_TRUE(pipe->updateSolid());
    const AcGePoint3d start = pipe->getComDataForWrite()->getConnectionPoint(0);
    const AcGePoint3d end = pipe->getComDataForWrite()->getConnectionPoint(1);
    EXPECT_TRUE(nearPoint(start, at.start, 1e-9));
    // The volume is the same in every placement, so it checks the shape alone; the box below
    // checks the place. Its radius 2.0 is half the main size 4.0.
    EXPECT_NEAR(volumeOf(*pipe), cylinderVolume(4.0, 30.0), 1e-6);
    const AcDbExtents expected = cylinderBox(start, end, 2.0);
    EXPECT_TRUE(nearPoint(extentsOf(*pipe).minPoint(), expected.minPoint()));
    EXPECT_TRUE(nearPoint(extentsOf(*pipe).maxPoint(), expected.maxPoint()));
  }
}

TEST_F(ComponentBody, ASidedBodyKeepsItsSideInRotatedAndMirroredFrames) {
  // The last argument adds the lug. Row 0 starts at the origin and runs along x, so the plain
  // pipe's centroid would be (15, 0, 0), and what is left over is the lug's share.
  auto reference = makeTestPipe(kPlacements[0], 4.0, 30.0, true);
  ASSERT_TRUE(reference->updateSolid());
  // The lug's pull on the centroid, seen in the component's own frame.
  const AcGeVector3d offset = centroidOf(*reference) - AcGePoint3d(15, 0, 0);
  const double volume = volumeOf(*reference);
  for (const TestPipePlacement &at : kPlacements) {
    auto pipe = makeTestPipe(at, 4.0, 30.0, true);
    ASSERT_TRUE(pipe->updateSolid());
    const PipingCompData *data = pipe->getComDataForRead();
    const AcGeVector3d x = data->getDirection().normal();
    const AcGeVector3d y = data->getVside().normal();
    // The third axis is derived from the direction and the side, so a turned side reaches the
    // expected centroid through y and z together.
    const AcGeVector3d z = x.crossProduct(y);
    // Half the length, 15, plus the lug's offset, measured along this component's own axes.
    const AcGePoint3d expected = at.start + x * (15 + offset.x) + y * offset.y + z * offset.z;
    EXPECT_TRUE(nearPoint(centroidOf(*pipe), expected));
    EXPECT_NEAR(volumeOf(*pipe), volume, 1e-6);
  }
}

TEST_F(ComponentBody, IdenticalComponentsShareOneBuiltBody) {
  auto first = makeTestPipe(kPlacements[1], 4.0, 30.0);
  auto second = makeTestPipe(kPlacements[2], 4.0, 30.0);
  auto other = makeTestPipe(kPlacements[2], 6.0, 30.0);
  ASSERT_TRUE(first->updateSolid());
  ASSERT_TRUE(second->updateSolid());
  // The two differ only in placement, so the second takes the body built for the first.
  EXPECT_EQ(BodyTestPipe::builds(), 1);
  ASSERT_TRUE(other->updateSolid());
  EXPECT_EQ(BodyTestPipe::builds(), 2);
  EXPECT_NEAR(volumeOf(*second), cylinderVolume(4.0, 30.0), 1e-6);
  EXPECT_NEAR(volumeOf(*other), cylinderVolume(6.0, 30.0), 1e-6);
  // Sharing must not leave the second body at the first one's place, so its box is checked against
  // its own row.
  EXPECT_TRUE(nearPoint(
      extentsOf(*second).minPoint(),
      cylinderBox(kPlacements[2].start, kPlacements[2].start + kPlacements[2].direction * 30, 2)
          .minPoint()));
}

TEST_F(ComponentBody, DrawModesWithoutABodyBuildNone) {
  for (int mode : {1, 2, 4}) {
    auto pipe = makeTestPipe(kPlacements[1], 4.0, 30.0, false, mode);
    // Having no body in these modes counts as success: the answer is true although the solid stays
    // null.
    EXPECT_TRUE(pipe->updateSolid());
    EXPECT_TRUE(pipe->isNull());
  }
  EXPECT_EQ(BodyTestPipe::builds(), 0);
}

TEST_F(ComponentBody, AFailedBuildKeepsThePreviousBodyAndAnswersFalse) {
  auto pipe = makeTestPipe(kPlacements[2], 4.0, 30.0);
  ASSERT_TRUE(pipe->updateSolid());
  const AcDbExtents before = extentsOf(*pipe);
  // The new size calls for a body that has not been built yet. With the size left at 4.0 an
  // existing body might serve, and the failing build would not be reached.
  pipe->getComDataForWrite()->setMainSize(8.0);
  BodyTestPipe::failing() = true;
  EXPECT_FALSE(pipe->updateSolid());
  // The data now says 8.0 while the body is still the one of size 4.0.
  EXPECT_NEAR(volumeOf(*pipe), cylinderVolume(4.0, 30.0), 1e-6);
  EXPECT_TRUE(nearPoint(extentsOf(*pipe).minPoint(), before.minPoint()));
  // The body is built in the canonical frame, so a failure must also leave the data at its real
  // placement.
  EXPECT_TRUE(nearPoint(pipe->getComDataForWrite()->getConnectionPoint(0), kPlacements[2].start));
}

// The database takes over the released component and ends with this function, so what the caller
// gets comes from the written bytes alone. The checks are EXPECTs because ASSERT cannot be used in
// a function that returns a value.
std::unique_ptr<AcDbDatabase> savedAndOpened(std::unique_ptr<Velmora_Plant_Component> component) {
  AcDbDatabase db;
  EXPECT_EQ(velmora::appendToModelSpace(&db, component.release()), Acad::eOk);
  std::string bytes;
  EXPECT_EQ(velmora::DrawingFile::write(&db, bytes), Acad::eOk);
  auto opened = std::make_unique<AcDbDatabase>(false, true);
  EXPECT_EQ(velmora::DrawingFile::read(bytes, opened.get()), Acad::eOk);
  return opened;
}

TEST_F(ComponentBody, AComponentSavedInASolidModeIsOpenedWithItsBodyRebuilt) {
  // Modes 3 and 5 come back with a body, mode 2 without one.
  for (int mode : {3, 5, 2}) {
    auto db = savedAndOpened(makeTestPipe(kPlacements[2], 4.0, 30.0, false, mode));
    const std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(db.get());
    ASSERT_EQ(ids.size(), 1u);
    Velmora_Plant_Component *opened = nullptr;
    ASSERT_EQ(acdbOpenObject(opened, ids[0], AcDb::kForRead), Acad::eOk);
    if (mode == 2)
      EXPECT_TRUE(opened->isNull());
    else
      EXPECT_NEAR(volumeOf(*opened), cylinderVolume(4.0, 30.0), 1e-6);
    // The component has to be closed before its database is destroyed at the end of the pass.
    opened->close();
  }
}

TEST_F(ComponentBody, AMisplacedBodyIsRebuiltAndAPlacedOneKept) {
  auto pipe = makeTestPipe(kPlacements[1], 4.0, 30.0);
  // The box lies around the origin while the pipe starts at (120.5, -40, 7.25), so it reaches no
  // part of the pipe and counts as misplaced.
  AcDb3dSolid far;
  far.createBox(1, 1, 1);
  pipe->shareBodyOf(&far);
  pipe->reconstructInvalidComponentSolid();
  EXPECT_EQ(BodyTestPipe::builds(), 1);
  EXPECT_NEAR(volumeOf(*pipe), cylinderVolume(4.0, 30.0), 1e-6);

  // A body that reaches 0.01 beyond connection point 0 stays as it is.
  AcDb3dSolid atStart;
  atStart.createBox(1, 1, 1);
  atStart.transformBy(AcGeMatrix3d::translation(kPlacements[1].start - AcGePoint3d::kOrigin));
  pipe->shareBodyOf(&atStart);
  pipe->reconstructInvalidComponentSolid();
  // The count stands still, and the volume of 1 shows that the box is still there; the pipe's own
  // body would have about 377.
  EXPECT_EQ(BodyTestPipe::builds(), 1);
  EXPECT_NEAR(volumeOf(*pipe), 1.0, 1e-9);
}

TEST_F(ComponentBody, ARecordWhoseSolidDoesNotReadGivesAStatusAndNoBody) {
  auto pipe = makeTestPipe(kPlacements[2], 4.0, 30.0);
  auto *topworks = new AcDb3dSolid();
  topworks->createBox(1, 2, 3);
  pipe->adoptTopWorksSolid(topworks);
  pipe->setTurnOnTopWork(1);
  velmora::MemoryFiler written(AcDb::kFileFiler);
  ASSERT_EQ(pipe->dwgOutFields(&written), Acad::eOk);
  const std::string whole = written.bytes();
  // One cut falls halfway through the record, the other 40 bytes before its end, so reading is
  // broken off both early and late.
  for (size_t cut : {whole.size() / 2, whole.size() - 40}) {
    velmora::MemoryFiler damaged(AcDb::kFileFiler);
    damaged.setBytes(whole.substr(0, cut));
    Velmora_Plant_Component read;
    EXPECT_EQ(read.dwgInFields(&damaged), Acad::eMakeMeProxy);
    EXPECT_TRUE(read.isNull());
    EXPECT_EQ(read.GetPointerToTopworkForRead(), nullptr);
    // A record that fails to read must not set off a rebuild either.
    EXPECT_EQ(BodyTestPipe::builds(), 0);
  }
}

TEST_F(ComponentBody, APipeAskingForAnotherLengthIsRebuiltAndAnotherPlaceIsAMove) {
  auto pipe = makeTestPipe(kPlacements[0], 4.0, 30.0);
  const AcGePoint3d start(0, 0, 0);
  const AcGeVector3d x(1, 0, 0), z(0, 0, 1);
  struct Case {
    AcGePoint3d start, end;
    AcGeVector3d direction, normal;
    // 0 means nothing to do, 1 a move and 2 a rebuild. Against the length of 30, an end at 30.1 is
    // still a move and one at 30.2 a rebuild; a shift of both ends by 1 or a turned normal is a
    // move.
    int answer;
  };
  const Case cases[] = {
      {start, AcGePoint3d(30, 0, 0), x, z, 0},
      {start, AcGePoint3d(30.1, 0, 0), x, z, 1}, // a change of 0.1 is no new length
      {start, AcGePoint3d(30.2, 0, 0), x, z, 2},
      {AcGePoint3d(1, 0, 0), AcGePoint3d(31, 0, 0), x, z, 1},
      {start, AcGePoint3d(30, 0, 0), x, AcGeVector3d(0, 1, 0), 1},
  };
  // All cases ask the same pipe, so the question itself must not change it.
  for (const Case &c : cases)
    EXPECT_EQ(pipe->UpdatingOrTransformOrNothing(c.start, c.end, c.direction, c.normal), c.answer);
}

TEST_F(ComponentBody, AWeightIsTheVolumeOfMaterialTimesTheDensity) {
  auto pipe = makeTestPipe(kPlacements[2], 4.0, 30.0);
  // No updateSolid call comes first. The volume is about 377, so a density of 0.5 gives about
  // 188.5.
  pipe->calculateWeight(0.5, 0.0, 0.0);
  EXPECT_NEAR(pipe->getComDataForRead()->getWeight(), 0.5 * cylinderVolume(4.0, 30.0), 1e-6);
  // A start value no weight can have, so a result that was not written would show.
  double bolt = -1.0;
  pipe->calculateWeightForBolt(2.0, bolt);
  EXPECT_NEAR(bolt, 2.0 * cylinderVolume(4.0, 30.0), 1e-6);
}

} // namespace
