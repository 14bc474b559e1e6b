// The enhanced weld-neck flange's body against the modelling kernel's own
// cheapest construction of the same shape: one turn of its wall profile
// (raised face, disc, hub and bore) less its bolt holes, cut in one go.
// Volume, extents and faces are the kernel's.
#include "FlangeSamples.h"
#include "support/KernelBody.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <TopTools_ListOfShape.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using namespace velmora::test;

class FlangeBodyKernel : public InlineComponentFixture {};

// The flange of the shape, enhanced, built.
bool buildEnhanced(const FlangeShape &shape, FLangesComponent &flange, AcDb3dSolid &body) {
  setUp(flange, shape);
  flange.setEnhancement(true);
  bool built = false;
  return flange.create3DSolid(&body, built) && built;
}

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
    AcDb3dSolid body;
    ASSERT_TRUE(buildEnhanced(shape, flange, body));
    expectKernelsBody(body, kernelFlange(shape));
  }
}

// The kind's bore as (x, r) corners from the far end back to the face: the
// socket (the reduced size) at the far end of a socket-weld or threaded
// flange and at the face of a slip-on, the main size through a threaded
// one, a stub end bored by its wall, the blind flange not at all.
std::vector<std::pair<double, double>> boreOf(const FlangeShape &f) {
  const double L = f.length, e = f.engagement, socket = f.reduceOD / 2, b = f.bore / 2;
  switch (f.componentType) {
  case 21:
  case 27:
    return {{L, socket}, {L - e, socket}, {L - e, b}, {0, b}};
  case 24:
  case 28:
    return {{L, socket}, {e, socket}, {e, b}, {0, b}};
  case 66:
    return {{L, f.mainOD / 2}, {0, f.mainOD / 2}};
  case 25:
    return {{L, 0}, {0, 0}};
  case 20:
    return {{L, f.hubSmall / 2 - f.wall}, {0, f.hubSmall / 2 - f.wall}};
  default:
    return {{L, b}, {0, b}};
  }
}

// One turn of the kind's wall profile (raised face, disc, hub or none,
// bore) less its bolt holes and taps, cut in one go; the holes start at the
// class's own angle and the taps run along its own directions (between the
// holes). A stub end has no holes.
TopoDS_Shape kernelFlangeOfKind(const FlangeShape &f, const FLangesComponent &flange) {
  std::vector<std::pair<double, double>> profile = {
      {0, f.faceDiameter / 2}, {f.faceLength, f.faceDiameter / 2}, {f.faceLength, f.diameter / 2}};
  if (f.componentType == 25) {
    profile.push_back({f.length, f.diameter / 2});
  } else {
    profile.push_back({f.thickness, f.diameter / 2});
    profile.push_back({f.thickness, f.hubLarge / 2});
    profile.push_back({f.length, f.hubSmall / 2});
  }
  for (const auto &corner : boreOf(f))
    profile.push_back(corner);
  const TopoDS_Shape body = kernelTurnedPolygon(profile);
  if (f.componentType == 20)
    return body;
  TopTools_ListOfShape arguments, tools;
  arguments.Append(body);
  for (int i = 0; i < int(f.holes); ++i) {
    const double a = flange.boltHoleStartAngle(int(f.holes)) + 2 * M_PI * i / f.holes;
    const gp_Pnt at(f.faceLength, -f.boltCircle / 2 * std::sin(a), f.boltCircle / 2 * std::cos(a));
    tools.Append(
        BRepPrimAPI_MakeCylinder(gp_Ax2(at, gp::DX()), f.holeDiameter / 2, f.thickness).Shape());
  }
  for (int k = 0; f.componentType != 25 && k < int(f.taps); ++k) {
    const AcGeVector3d along = flange.tapDirection(k);
    tools.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(f.thickness / 2, 0, 0),
                                                 gp_Dir(along.x, along.y, along.z)),
                                          f.tapDiameter / 2, f.diameter / 2)
                     .Shape());
  }
  BRepAlgoAPI_Cut cut;
  cut.SetArguments(arguments);
  cut.SetTools(tools);
  cut.Build();
  return cut.Shape();
}

struct KindCase {
  const char *name;
  int componentType;
  double bore, hubSmall;
  double taps;
};

TEST_F(FlangeBodyKernel, EachKindIsOneTurnOfItsWallLessItsHolesAndTaps) {
  const KindCase cases[] = {{"slip-on", 24, 3.8, 4.8, 0},
                            {"slip-on socket", 28, 3.8, 4.8, 0},
                            {"socket weld", 21, 3.8, 4.8, 0},
                            {"threaded", 27, 3.8, 4.8, 0},
                            {"weld neck engaged", 22, 4.0, 4.5, 0},
                            {"plain weld", 29, 4.0, 4.5, 0},
                            {"lap joint", 26, 4.6, 5.0, 0},
                            {"blind", 25, 0.0, 0.0, 0},
                            {"threaded through", 66, 0.0, 5.0, 0},
                            {"stub end", 20, 0.0, 4.5, 0},
                            {"orifice, two taps", 23, 4.0, 4.5, 2},
                            {"orifice, three taps", 23, 4.0, 4.5, 3}};
  for (const KindCase &c : cases) {
    SCOPED_TRACE(c.name);
    FlangeShape shape;
    shape.componentType = c.componentType;
    shape.bore = c.bore;
    shape.hubSmall = c.hubSmall;
    shape.taps = c.taps;
    shape.tapDiameter = c.taps > 0 ? 0.5 : 0.0;
    FLangesComponent flange;
    AcDb3dSolid body;
    ASSERT_TRUE(buildEnhanced(shape, flange, body));
    expectKernelsBody(body, kernelFlangeOfKind(shape, flange));
  }
}

// A full-face gasket: its ring drawn out over its thickness less its bolt
// holes, cut in one go, the first at the class's start angle from the
// normal.
TEST_F(FlangeBodyKernel, AGasketIsItsRingLessItsBoltHoles) {
  const double od = 9.0, thickness = 0.125, id = 4.5, first = 0.3, circle = 7.5, hole = 0.75;
  for (int holes : {4, 8}) {
    SCOPED_TRACE(holes);
    GasketBoltComponent gasket;
    setUpJoint(gasket, 55, 6, {4.5, 4.5, od, thickness, 0, 1.0, id},
               {double(holes), first, circle, hole});
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(gasket.create3DSolid(&body, built));
    ASSERT_TRUE(built);
    TopTools_ListOfShape arguments, tools;
    arguments.Append(
        BRepPrimAPI_MakePrism(kernelRing(gp::Origin(), gp::DX(), od, id), gp_Vec(thickness, 0, 0))
            .Shape());
    for (int k = 0; k < holes; ++k) {
      const double a = first + 2 * M_PI * k / holes;
      const gp_Pnt at(0, -circle / 2 * std::sin(a), circle / 2 * std::cos(a));
      tools.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(at, gp::DX()), hole / 2, thickness).Shape());
    }
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.Build();
    expectKernelsBody(body, cut.Shape());
  }
}

} // namespace
