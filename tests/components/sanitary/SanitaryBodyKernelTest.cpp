// The sanitary family's bodies against the modelling kernel's own cheapest
// construction of the same shapes: a revolved user shape is one turn of its
// profile; a U-bend's bored run is its wall ring turned about the bend's
// axis with its straights drawn out, and a branched one its solids united
// in one go less their bores in another; a valve assembly its tail's and
// its body's pieces united one by one. Volume, extents and faces are the
// kernel's.
#include "SanitarySamples.h"

#include "components/sanitary/UserShapeComponent.h"
#include "support/KernelBody.h"
#include "support/KernelFittingConstructions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace velmora::test;

class SanitaryBodyKernel : public InlineComponentFixture {};

using Profile = std::vector<std::pair<double, double>>;

TEST_F(SanitaryBodyKernel, ARevolvedUserShapeIsOneTurnOfItsProfile) {
  const Profile profiles[] = {
      {{0, 0}, {0, 40}, {20, 40}, {20, 60}, {80, 60}, {80, 40}, {100, 40}, {100, 0}},
      {{0, 0}, {0, 25}, {30, 50}, {70, 50}, {120, 20}, {120, 0}}};
  for (const Profile &profile : profiles) {
    SCOPED_TRACE(profile.size());
    UserShapeComponent shape;
    shape.setUserShapeType(velmora::usershape::kRevolvedProfile);
    AcArray<AcGePoint3d> points;
    for (const auto &p : profile)
      points.append(AcGePoint3d(p.first, p.second, 0));
    shape.setListProfilePoint(points);
    shape.setStartPointToDraw(AcGePoint3d::kOrigin);
    shape.setDirection(AcGeVector3d::kXAxis);
    shape.setNormal(AcGeVector3d::kZAxis);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(shape.create3DSolid(&body, built));
    ASSERT_FALSE(body.isNull());
    expectKernelsBody(body, kernelTurnedPolygon(profile));
  }
}

TEST_F(SanitaryBodyKernel, ABoredUBendIsItsRunsWallWithOrWithoutItsBranch) {
  for (bool branched : {false, true}) {
    SCOPED_TRACE(branched);
    UBendShape u;
    SanitaryComponent bend;
    makeUBend(bend, u, {-1000.0, 4.0, 3.0, -1000.0});
    bend.setUBendHasBranch(branched);
    bend.setEnhancement(true);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(bend.create3DSolid(&body, built));
    ASSERT_TRUE(built);
    // The sample's half turn about z through the start straight's end lifted
    // by the radius, its straights along x.
    expectKernelsBody(body, kernelUBend(kernelUBendOf(bend, u.od, u.radius, u.angle, 4.0,
                                                      u.branchOd, 3.0)));
  }
}

// Plain (no bore), the unbranched run is its disc carried once along the
// straights and the bend by the kernel's pipe of a face.
TEST_F(SanitaryBodyKernel, ASolidUBendIsItsRunsDiscCarriedOnce) {
  UBendShape u;
  SanitaryComponent bend;
  makeUBend(bend, u, {-1000.0, 4.0, 3.0, -1000.0});
  bend.setUBendHasBranch(false);
  bend.setEnhancement(false);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(bend.create3DSolid(&body, built));
  ASSERT_TRUE(built);
  expectKernelsBody(body, kernelUBend(kernelUBendOf(bend, u.od, u.radius, u.angle, 0.0)));
}

TEST_F(SanitaryBodyKernel, AValveAssemblyIsItsTailAndBodyUnited) {
  // The sample: the actuator of 80 over 100, the yoke of 50 over 60, and a
  // body of three ports of 50 over 120, its ports 70 to either side and its
  // stem of 20 reaching 90 on from the middle.
  SanitaryComponent assembly;
  makeAssembly(assembly, AssemblyShape{});
  ASSERT_EQ(assembly.numOfBody(), 1);
  ASSERT_EQ(assembly.bodyTypeOf(1), 3);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(assembly.create3DSolid(&body, built));
  ASSERT_TRUE(built);
  expectKernelsBody(body, kernelValveAssembly({50.0, 80.0, 100.0, 60.0, 120.0,
                                               assembly.getCENPORT_DrawEndType(),
                                               2 * assembly.getDefiniteNo(), 90.0}));
}

} // namespace
