// Reducer and union bodies as the component entity rebuilds them: wherever
// and however the component is placed, the body has its volume and an
// eccentric reducer keeps its flat side where the component says.
#include "ReducerAndUnionTestData.h"
#include "support/BodyMeasures.h"
#include "support/ModuleFixture.h"

#include "entity/Velmora_Plant_Component.h"

#include <memory>

using namespace inlinetest;
using velmora::test::frustumVolume;
using velmora::test::centroidOf;
using velmora::test::volumeOf;

namespace {

// One frame to build a component in. In kPlacements each direction has unit length and is
// perpendicular to its normal, for instance (1,2,3)·(3,0,-1) = 0, so distances along it are true
// lengths. The sign of turnLeft picks the side the side vector points to.
struct Placement {
  AcGePoint3d start;
  AcGeVector3d direction, normal;
  int turnLeft;
};

const Placement kPlacements[] = {
    {AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1), -1},
    {AcGePoint3d(120.5, -40, 7.25), AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0), -1},
    {AcGePoint3d(-3, 8, 1000), AcGeVector3d(1, 2, 3).normal(), AcGeVector3d(3, 0, -1).normal(), -1},
    // Mirrored: the side vector turned over.
    {AcGePoint3d(-3, 8, 1000), AcGeVector3d(1, 2, 3).normal(), AcGeVector3d(3, 0, -1).normal(), 1},
};

// Geometry parameters are created before the data object is asked for, and the program code is
// derived last, once the dimensions are in. A failed creation is only recorded: the function
// returns a value, so a gtest ASSERT cannot be used here.
std::unique_ptr<Velmora_Plant_Component>
componentOf(int group, int type, const AcArray<double> &values, const Placement &at) {
  auto component = std::make_unique<Velmora_Plant_Component>(group, CString(L"in-line"));
  component->setCompType(type);
  EXPECT_TRUE(component->createNewGeoParam(type, false));
  PipingCompData *data = component->getComDataForWrite();
  data->setGeoData(values, 1);
  data->setSystemMeasure(1);
  data->setStartPointToDraw(at.start);
  data->setDirection(at.direction);
  data->setNormal(at.normal);
  data->setTurnLeft(at.turnLeft);
  data->setDrawMode(3);
  bool approximated = false;
  component->setProgramCode(data->getProgramCodeByCompTypeAndEndType(approximated));
  return component;
}

using ReducerAndUnionBody = ModuleFixture;

TEST_F(ReducerAndUnionBody, AnEccentricReducerKeepsItsFlatSideInEveryFrame) {
  // 100 to 60 across over 40, no tangents.
  const AcArray<double> values = toArray({100, 60, 40});
  auto reference = componentOf(10, 16, values, kPlacements[0]);
  ASSERT_TRUE(reference->updateSolid());
  // The reference starts at the origin, so its centroid is the offset itself. The small end sits
  // 20 off axis over a length of 40 and the centroid lies about 16.7 along, which puts y near
  // -8.4.
  const AcGeVector3d offset = centroidOf(*reference) - AcGePoint3d::kOrigin;
  // The small end leans towards the flat side, -y in the canonical frame.
  EXPECT_LT(offset.y, -1.0);
  for (const Placement &at : kPlacements) {
    auto reducer = componentOf(10, 16, values, at);
    ASSERT_TRUE(reducer->updateSolid());
    // Sliding the round sections sideways leaves the volume alone, so the frustum formula holds
    // for the eccentric shape too.
    EXPECT_NEAR(volumeOf(*reducer), frustumVolume(100, 60, 40), 1e-6 * frustumVolume(100, 60, 40));
    const PipingCompData *data = reducer->getComDataForRead();
    const AcGeVector3d x = data->getDirection().normal();
    const AcGeVector3d y = data->getVside().normal();
    // Built from the side vector, z turns over with y in the mirrored placement; the body is
    // symmetric across that plane, so offset.z is about zero either way.
    const AcGeVector3d z = x.crossProduct(y);
    const AcGePoint3d expected = at.start + x * offset.x + y * offset.y + z * offset.z;
    EXPECT_TRUE(centroidOf(*reducer).isEqualTo(expected, AcGeTol(1e-6, 1e-6)));
  }
}

TEST_F(ReducerAndUnionBody, AUnionIsItsNutWherePlaced) {
  for (const Placement &at : kPlacements) {
    auto unit = componentOf(15, 60, toArray({4.5, 4.5, 3.0, 6.0, 2.0}), at);
    ASSERT_TRUE(unit->updateSolid());
    EXPECT_NEAR(volumeOf(*unit), velmora::test::cylinderVolume(6.0, 3.0), 1e-9);
    // Half of the nut's length of 3.0.
    EXPECT_TRUE(centroidOf(*unit).isEqualTo(at.start + at.direction * 1.5, AcGeTol(1e-6, 1e-6)));
  }
}

TEST_F(ReducerAndUnionBody, ABadReducerKeepsTheBodyItHad) {
  auto reducer = componentOf(10, 15, toArray({100, 60, 40}), kPlacements[1]);
  ASSERT_TRUE(reducer->updateSolid());
  const double before = volumeOf(*reducer);
  // The start is now smaller than the end, 60 against 100. The rebuild must report failure and
  // leave the earlier solid in place.
  reducer->getComDataForWrite()->setGeoData(toArray({60, 100, 40}), 1);
  EXPECT_FALSE(reducer->updateSolid());
  EXPECT_NEAR(volumeOf(*reducer), before, 1e-9 * before);
}

} // namespace
