// The enhanced weld-neck flange's body against the modelling kernel's own
// cheapest construction of the same shape: one turn of its wall profile
// (raised face, disc, hub and bore) less its bolt holes, cut in one go.
// Volume, extents and faces are the kernel's.
#include "FlangeSamples.h"
#include "support/KernelBody.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopTools_ListOfShape.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velmora::test;

class FlangeBodyKernel : public InlineComponentFixture {};

TopoDS_Shape kernelFlange(const FlangeShape &f) {
  const TopoDS_Shape body = kernelTurnedPolygon({{0, f.bore / 2},
                                                 {0, f.faceDiameter / 2},
                                                 {f.faceLength, f.faceDiameter / 2},
                                                 {f.faceLength, f.diameter / 2},
                                                 {f.thickness, f.diameter / 2},
                                                 {f.thickness, f.hubLarge / 2},
                                                 {f.length, f.hubSmall / 2},
                                                 {f.length, f.bore / 2}});
  TopTools_ListOfShape arguments, tools;
  arguments.Append(body);
  for (int i = 0; i < int(f.holes); ++i) {
    const double a = 2 * M_PI * i / f.holes;
    const gp_Pnt at(f.faceLength, -f.boltCircle / 2 * std::sin(a), f.boltCircle / 2 * std::cos(a));
    tools.Append(
        BRepPrimAPI_MakeCylinder(gp_Ax2(at, gp::DX()), f.holeDiameter / 2, f.thickness).Shape());
  }
  BRepAlgoAPI_Cut cut;
  cut.SetArguments(arguments);
  cut.SetTools(tools);
  cut.Build();
  return cut.Shape();
}

TEST_F(FlangeBodyKernel, AWeldNeckFlangeIsOneTurnOfItsWallLessItsBoltHoles) {
  for (double holes : {4.0, 8.0, 12.0}) {
    SCOPED_TRACE(holes);
    FlangeShape shape;
    shape.holes = holes;
    FLangesComponent flange;
    setUp(flange, shape);
    flange.setEnhancement(true);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(flange.create3DSolid(&body, built));
    ASSERT_TRUE(built);
    expectKernelsBody(body, kernelFlange(shape));
  }
}

} // namespace
