// The bored elbow's body against the modelling kernel's own cheapest
// construction of the same shape: its wall ring turned about the bend's
// axis (and drawn out along straight tangents). Volume, extents and faces
// are the kernel's.
#include "components/elbow/ElbowSamples.h"

#include "support/KernelBody.h"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepPrimAPI_MakePrism.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velmora::kPi;
using velmora::test::ElbowShape;
using velmora::test::kernelRing;
using velmora::test::makeElbow;

struct Case {
  const char *name;
  int code;
  double d, wall, radius, angle, startStraight, endStraight;
};

// The sample elbow starts at the origin along x; its bend starts past the
// start tangent and turns to +y about the z axis through (s, R, 0).
TopoDS_Shape kernelBody(const Case &c) {
  const double b = c.d - 2 * c.wall;
  const double s = c.startStraight;
  const gp_Pnt arcStart(s, 0, 0);
  TopoDS_Shape body = BRepPrimAPI_MakeRevol(kernelRing(arcStart, gp::DX(), c.d, b),
                                            gp_Ax1(gp_Pnt(s, c.radius, 0), gp::DZ()), c.angle)
                          .Shape();
  if (c.startStraight > 0)
    body = BRepAlgoAPI_Fuse(body, BRepPrimAPI_MakePrism(kernelRing(arcStart, gp::DX(), c.d, b),
                                                        gp_Vec(-c.startStraight, 0, 0)))
               .Shape();
  if (c.endStraight > 0) {
    const gp_Pnt arcEnd(s + c.radius * std::sin(c.angle), c.radius * (1 - std::cos(c.angle)), 0);
    const gp_Dir along(std::cos(c.angle), std::sin(c.angle), 0);
    body = BRepAlgoAPI_Fuse(body, BRepPrimAPI_MakePrism(kernelRing(arcEnd, along, c.d, b),
                                                        gp_Vec(along) * c.endStraight))
               .Shape();
  }
  return body;
}

class BoredElbowBody : public ::testing::TestWithParam<Case> {};

TEST_P(BoredElbowBody, IsTheKernelsTurnOfItsWallRing) {
  const Case &c = GetParam();
  ElbowShape shape;
  shape.mainDiameter = shape.reducedDiameter = c.d;
  shape.radius = c.radius;
  shape.angle = c.angle;
  shape.programCode = c.code;
  shape.startStraight = c.startStraight;
  shape.endStraight = c.endStraight;
  auto elbow = makeElbow(shape);
  AcArray<double> values;
  elbow.getGeoData(values);
  for (double v : {-1000.0, c.wall, c.wall, -1000.0})
    values.append(v);
  elbow.setGeoData(values, 1);
  elbow.setEnhancement(true);
  AcDb3dSolid body;
  bool built = false;
  ASSERT_TRUE(elbow.create3DSolid(&body, built)) << c.name;
  ASSERT_TRUE(built);

  SCOPED_TRACE(c.name);
  velmora::test::expectKernelsBody(body, kernelBody(c));
}

// Long radius 1.5 D, short radius 1 D; code 200 is the bend with tangents.
INSTANTIATE_TEST_SUITE_P(
    Elbows, BoredElbowBody,
    ::testing::Values(Case{"long radius 90", 3, 168.3, 7.11, 228.6, kPi / 2, 0, 0},
                      Case{"short radius 90", 3, 168.3, 7.11, 152.4, kPi / 2, 0, 0},
                      Case{"long radius 45", 3, 168.3, 7.11, 228.6, kPi / 4, 0, 0},
                      Case{"short radius 45", 3, 60.3, 3.91, 60.3, kPi / 4, 0, 0},
                      Case{"bend with tangents", 200, 60.3, 3.91, 180, kPi / 3, 40, 70}),
    [](const ::testing::TestParamInfo<Case> &info) {
      std::string name = info.param.name;
      for (char &ch : name)
        if (ch == ' ')
          ch = '_';
      return name;
    });

} // namespace
