// The bored elbow's body against the modelling kernel's own cheapest
// construction of the same shape: its wall ring turned about the bend's
// axis (and drawn out along straight tangents). Volume, extents and faces
// are the kernel's.
#include "components/elbow/ElbowSamples.h"

#include "support/KernelBody.h"
#include "support/KernelFittingConstructions.h"

#include <gtest/gtest.h>

#include <string>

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
  return velmora::test::kernelTurnedElbow(
      {c.d, c.wall, c.radius, c.angle, c.startStraight, c.endStraight});
}

// The sample elbow of the shape, enhanced with both walls, built.
bool buildBored(const ElbowShape &shape, double wall, AcDb3dSolid &body) {
  auto elbow = makeElbow(shape);
  AcArray<double> values;
  elbow.getGeoData(values);
  for (double v : {-1000.0, wall, wall, -1000.0})
    values.append(v);
  elbow.setGeoData(values, 1);
  elbow.setEnhancement(true);
  bool built = false;
  return elbow.create3DSolid(&body, built) && built;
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
  AcDb3dSolid body;
  ASSERT_TRUE(buildBored(shape, c.wall, body)) << c.name;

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

struct MitreCase {
  double d, wall, radius, angle;
  int segments;
};

TEST(MitredElbowBody, IsTheKernelsSweptRoundLessItsSweptBore) {
  const MitreCase cases[] = {{168.3, 7.11, 228.6, kPi / 2, 4},
                             {168.3, 7.11, 228.6, kPi / 2, 2},
                             {60.3, 3.91, 90.0, kPi / 4, 3},
                             {114.3, 6.02, 171.45, kPi, 5}};
  for (const MitreCase &c : cases) {
    SCOPED_TRACE(c.segments);
    SCOPED_TRACE(c.angle);
    ElbowShape shape;
    shape.mainDiameter = shape.reducedDiameter = c.d;
    shape.radius = c.radius;
    shape.angle = c.angle;
    shape.subProgramCode = shape.type = 120;
    shape.segments = c.segments;
    AcDb3dSolid body;
    ASSERT_TRUE(buildBored(shape, c.wall, body));
    // The sample's mitred centre line runs from the origin along x.
    velmora::test::expectKernelsBody(
        body, velmora::test::kernelMitredElbow({c.d, c.wall, c.radius, c.angle}, c.segments));
  }
}

TEST(ReducingElbowBody, IsTheKernelsScaledSweepLessItsScaledBore) {
  struct Reducing {
    double large, small, wall, radius, angle;
  };
  for (const Reducing &c : {Reducing{168.3, 114.3, 6.02, 228.6, kPi / 2},
                            Reducing{60.3, 48.3, 3.68, 76.2, kPi / 4}}) {
    SCOPED_TRACE(c.small);
    ElbowShape shape;
    shape.mainDiameter = c.large;
    shape.reducedDiameter = c.small;
    shape.radius = c.radius;
    shape.angle = c.angle;
    shape.programCode = 4;
    AcDb3dSolid body;
    ASSERT_TRUE(buildBored(shape, c.wall, body));
    // The sample's bend from the origin along x, its large end first.
    velmora::test::expectKernelsBody(
        body, velmora::test::kernelReducingElbow({c.large, c.wall, c.radius, c.angle}, c.small));
  }
}

} // namespace
