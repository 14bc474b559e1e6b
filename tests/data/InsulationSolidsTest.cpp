// The generic insulation by topology: a run grown by the thickness, the
// legs of tees and crosses, end-type sleeves, and what gets none.
#include "DataTestComponents.h"

#include "support/BodyMeasures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmora::test;

namespace {

// Lets a test write an end-type block as a plain list in the call; an empty list gives an array of
// length 0.
AcArray<double> arrayOf(const std::vector<double> &list) {
  AcArray<double> array;
  for (double v : list)
    array.append(v);
  return array;
}

// A template, because the test components are of different types and need only these three setters
// in common. The fixed placement lets the tests state their extents in plain X, Y and Z.
template <typename Component> void placeAlongX(Component &component) {
  component.setStartPointToDraw(AcGePoint3d(0, 0, 0));
  component.setDirection(AcGeVector3d::kXAxis);
  component.setNormal(AcGeVector3d::kZAxis);
}

TEST(InsulationSolids, AStraightRunIsGrownByTheThicknessAllRound) {
  PipeLike pipe;
  pipe.kindGroup = velmora::kGroupPipe;
  placeAlongX(pipe);
  pipe.mainOd = 4;
  AcDb3dSolid insulation;
  ASSERT_TRUE(pipe.drawInsulation3D(&insulation, 1.5, 9, 0));
  // The thickness counts on both sides of the diameter: 4 + 2 x 1.5 = 7. The length stays 10, so
  // the ends are not covered, and the box runs from 0 to 10 along X.
  EXPECT_NEAR(volumeOf(insulation), cylinderVolume(7, 10), 1e-6);
  EXPECT_TRUE(nearPoint(extentsOf(insulation).minPoint(), AcGePoint3d(0, -3.5, -3.5)));
  EXPECT_TRUE(nearPoint(extentsOf(insulation).maxPoint(), AcGePoint3d(10, 3.5, 3.5)));
}

TEST(InsulationSolids, BranchFittingsGetALegToEveryConnection) {
  TeeLike tee;
  placeAlongX(tee);
  // With equal diameters every leg is 2 + 2 x 0.5 = 3 wide.
  tee.mainOd = tee.reduceOd = 2;
  AcDb3dSolid teeInsulation;
  ASSERT_TRUE(tee.drawInsulation3D(&teeInsulation, 0.5, 14, 0));
  CrossLike cross;
  placeAlongX(cross);
  cross.mainOd = cross.reduceOd = 2;
  AcDb3dSolid crossInsulation;
  ASSERT_TRUE(cross.drawInsulation3D(&crossInsulation, 0.5, 3, 0));
  for (auto *c : {static_cast<PipingCompData *>(&tee), static_cast<PipingCompData *>(&cross)}) {
    AcDb3dSolid &solid = c == &tee ? teeInsulation : crossInsulation;
    const AcDbExtents box = extentsOf(solid);
    // Each leg reaches its connection, 1.5 wide about it.
    for (const AcGePoint3d &end : {c->getStartPointToDraw(), c->getEndPoint(), c->getLeftPoint()})
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(box.minPoint()[axis], end[axis] + 1e-6);
        EXPECT_GE(box.maxPoint()[axis], end[axis] - 1e-6);
      }
  }
  // The loop checks the start, end and left points only. The cross's right leg shows here, as the
  // volume it has beyond the tee's.
  EXPECT_GT(volumeOf(crossInsulation), volumeOf(teeInsulation));
}

TEST(InsulationSolids, KindsWithoutAGenericInsulationAnswerFalse) {
  PipeLike shape;
  AcDb3dSolid solid;
  EXPECT_FALSE(shape.drawInsulation3D(&solid, 1.0, 16, 0)); // user shapes
  EXPECT_FALSE(shape.drawInsulation3D(&solid, 1.0, 3, 0));  // a cross's group on two ends
  EXPECT_FALSE(shape.drawInsulation3D(nullptr, 1.0, 9, 0));
  // The solid went through two refused calls and must still have no body.
  EXPECT_TRUE(solid.isNull());
}

TEST(InsulationSolids, AnEndTypeSleeveWithoutFaceStartsOneThicknessBeforeItsPoint) {
  PipeLike pipe;
  placeAlongX(pipe);
  // GetHasEndTypes needs a filed end-type block.
  pipe.setGeoData(arrayOf({0, -3000, 2, 0, 6, 0, 20, 20, 12, 10, -3000}), 0);
  const AcGePoint3d P(0, 0, 0);
  const AcGeVector3d u(1, 0, 0);
  AcDb3dSolid sleeve;
  ASSERT_TRUE(pipe.drawInsulation3DMode(&sleeve, 1.0, P, u, arrayOf({2, 0, 6, 0, 20, 20, 12, 10})));
  // Each diameter grows by twice the thickness, 12 to 14 and 10 to 12. The length 6 gains one
  // thickness at the front, which gives 7 and a start at x = -1.
  EXPECT_NEAR(volumeOf(sleeve), frustumVolume(14, 12, 7), 1e-6);
  EXPECT_NEAR(extentsOf(sleeve).minPoint().x, -1.0, 1e-9);

  AcDb3dSolid faceAndHub;
  ASSERT_TRUE(
      pipe.drawInsulation3DMode(&faceAndHub, 1.0, P, u, arrayOf({2, 0, 6, 2, 20, 20, 12, 10})));
  // A face of length 2 now takes the front: diameter 20 + 2 = 22 and length 2 + 1 = 3. The hub
  // keeps the remaining 6 - 2 = 4, so the whole is 7 long as before.
  EXPECT_NEAR(volumeOf(faceAndHub), cylinderVolume(22, 3) + frustumVolume(14, 12, 4), 1e-6);

  // One solid serves both refusals, an empty end-type list and the call without enhancement, and
  // stays null through both.
  AcDb3dSolid none;
  EXPECT_FALSE(pipe.drawInsulation3DMode(&none, 1.0, P, u, arrayOf({})));
  // Without enhancement the outer flange insulation builds nothing.
  EXPECT_FALSE(
      pipe.insulateEndType3DMode(&none, P, u, arrayOf({2, 0, 6, 2, 20, 20, 12, 10}), 1.0, 0));
  EXPECT_TRUE(none.isNull());
}

} // namespace
