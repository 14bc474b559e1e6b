// The in-line bodies against the modelling kernel's own cheapest
// construction of the same shapes: a bored pipe and a union are their wall
// ring drawn out, a bored bent tube its wall ring turned about the bend's
// axis, a socket-weld coupling and a concentric reducer one turn of their
// wall profile. Volume, extents and faces are the kernel's.
#include "InlineSamples.h"
#include "ReducerAndUnionTestData.h"
#include "support/KernelBody.h"

#include <BRepPrimAPI_MakePrism.hxx>

#include <gtest/gtest.h>

namespace {

using namespace velmora::test;
using velmora::kPi;

class InlineBodyKernel : public InlineComponentFixture {};

// The -1000 block of the wall, put before the rest.
void enhance(PipeComponent &pipe, double wall) {
  std::vector<double> values = valuesOf(pipe);
  values.insert(values.begin() + 8, {-1000.0, wall, wall, -1000.0});
  pipe.setGeoData(toArray(values), 1);
  pipe.setEnhancement(true);
}

TEST_F(InlineBodyKernel, ABoredPipeIsItsWallRingDrawnOut) {
  PipeComponent pipe;
  PipeShape shape;
  shape.length = 1000.0;
  shape.outerDiameter = 168.3;
  setUp(pipe, shape);
  enhance(pipe, 7.11);
  AcDb3dSolid body;
  bool made = false;
  ASSERT_TRUE(pipe.create3DSolid(&body, made));
  expectKernelsBody(body, BRepPrimAPI_MakePrism(kernelRing(gp::Origin(), gp::DX(), 168.3, 154.08),
                                                gp_Vec(1000, 0, 0))
                              .Shape());
}

TEST_F(InlineBodyKernel, ABoredBentTubeIsOneTurnOfItsWallRing) {
  for (double angle : {kPi / 3, kPi / 2, kPi}) {
    SCOPED_TRACE(angle);
    PipeComponent tube;
    PipeShape shape;
    shape.programCode = 208;
    shape.tubingType = PipeComponent::kBentTube;
    shape.bendRadius = 180.0;
    shape.bendAngle = angle;
    shape.outerDiameter = 60.3;
    setUp(tube, shape);
    enhance(tube, 3.91);
    AcDb3dSolid body;
    bool made = false;
    ASSERT_TRUE(tube.create3DSolid(&body, made));
    EXPECT_TRUE(made);
    // From the origin along x, turning to +y about the z axis through
    // (0, 180, 0).
    expectKernelsBody(body, BRepPrimAPI_MakeRevol(kernelRing(gp::Origin(), gp::DX(), 60.3, 52.48),
                                                  gp_Ax1(gp_Pnt(0, 180, 0), gp::DZ()), angle)
                                .Shape());
  }
}

TEST_F(InlineBodyKernel, AUnionIsItsNutsRingDrawnOut) {
  inlinetest::Union unit(60, inlinetest::toArray({60.3, 60.3, 60.0, 90.0, 2.0}));
  unit.setEnhancement(true);
  AcDb3dSolid body;
  bool made = false;
  ASSERT_TRUE(unit.create3DSolid(&body, made));
  expectKernelsBody(
      body, BRepPrimAPI_MakePrism(kernelRing(gp::Origin(), gp::DX(), 90.0, 60.3), gp_Vec(60, 0, 0))
                .Shape());
}

TEST_F(InlineBodyKernel, ASocketWeldCouplingIsOneTurnOfItsWallProfile) {
  // Hub 76 over 50 from an end type's OAL (25) before the start, sockets
  // 12.5 deep of the pipe's 60.3, the bore of its wall between them.
  CouplingsComponent coupling;
  std::vector<double> values = {60.3,    60.3, 50.0, 76.0, 1.0,  -1000.0, 3.91,
                                3.91,    -1000.0, -2000.0, 1.0, 2.0, 0.5, -2000.0};
  appendEndType(values, 0, 14, 25.0, 12.5);
  appendEndType(values, 1, 14, 25.0, 12.5);
  handOver(coupling, values, 30, 2);
  coupling.setEnhancement(true);
  AcDb3dSolid body;
  bool made = false;
  ASSERT_TRUE(coupling.create3DSolid(&body, made));
  const double r = 30.15, b = 30.15 - 3.91;
  expectKernelsBody(body, kernelTurnedPolygon({{-25, r},
                                               {-25, 38},
                                               {25, 38},
                                               {25, r},
                                               {12.5, r},
                                               {12.5, b},
                                               {-12.5, b},
                                               {-12.5, r}}));
}

TEST_F(InlineBodyKernel, AConcentricReducerIsOneTurnOfItsWallProfile) {
  // 168.3 to 114.3 over 152, tangents of 25 at the large and 20 at the
  // small end, walls 7.11 and 6.02.
  inlinetest::Reducer reducer(
      15, inlinetest::geoData({168.3, 114.3, 152, 0, 20, 25, 0}, {}, {}, 0, 0, 7.11, 6.02));
  reducer.setEnhancement(true);
  AcDb3dSolid body;
  bool made = false;
  ASSERT_TRUE(reducer.create3DSolid(&body, made));
  const double R = 84.15, r = 57.15;
  expectKernelsBody(body, kernelTurnedPolygon({{0, R - 7.11},
                                               {0, R},
                                               {25, R},
                                               {132, r},
                                               {152, r},
                                               {152, r - 6.02},
                                               {132, r - 6.02},
                                               {25, R - 7.11}}));
}

} // namespace
