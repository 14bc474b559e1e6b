// The bored elbow's body against the modelling kernel's own cheapest
// construction of the same shape: its wall ring turned about the bend's
// axis (and drawn out along straight tangents). Volume, extents and faces
// are the kernel's.
#include "components/elbow/ElbowSamples.h"

#include "support/BodyMeasures.h"
#include "support/KernelBody.h"
#include "support/KernelFittingConstructions.h"

#include <BRepCheck_Analyzer.hxx>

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

// A round of r0 carried along an arc of length L on its centre, its radius
// running linearly to r1: pi L (r0^2 + r0 r1 + r1^2) / 3.
double scaledRoundVolume(double d0, double d1, double length) {
  const double r0 = d0 / 2, r1 = d1 / 2;
  return kPi * length * (r0 * r0 + r0 * r1 + r1 * r1) / 3;
}

TEST(ReducingElbowBody, PlainIsTheKernelsOneScaledSweepAndSound) {
  struct Reducing {
    double large, small, radius, angle;
  };
  for (const Reducing &c : {Reducing{168.3, 114.3, 228.6, kPi / 2},
                            Reducing{60.3, 48.3, 76.2, kPi / 4}}) {
    SCOPED_TRACE(c.small);
    ElbowShape shape;
    shape.mainDiameter = c.large;
    shape.reducedDiameter = c.small;
    shape.radius = c.radius;
    shape.angle = c.angle;
    shape.programCode = 4;
    auto elbow = makeElbow(shape);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(elbow.create3DSolid(&body, built));
    EXPECT_TRUE(BRepCheck_Analyzer(body.body().shape()).IsValid());
    EXPECT_NEAR(velmora::test::kernelVolumeOf(body.body().shape()),
                scaledRoundVolume(c.large, c.small, c.radius * c.angle),
                1e-9 * scaledRoundVolume(c.large, c.small, c.radius * c.angle));
    velmora::test::expectKernelsBody(
        body, velmora::test::kernelScaledBend({c.large, 0.0, c.radius, c.angle}, c.large, c.small));
  }
}

// A socket-weld reducing elbow on a bend tighter than its pipe: its start
// shrunk to 1.98 R, the bored sweep to the small end, and the ring of the
// full pipe about the start's bore 0.25 behind it.
TEST(ReducingElbowBody, TightSocketWeldIsItsBoredSweepOnTheRingOfThePipe) {
  struct Tight {
    double pipe, small, wall, radius, angle;
  };
  for (const Tight &c : {Tight{60.3, 48.3, 3.91, 25.0, kPi / 2}, Tight{114.3, 88.9, 6.02, 50.0, kPi / 4}}) {
    SCOPED_TRACE(c.pipe);
    ElbowShape shape;
    shape.mainDiameter = c.pipe;
    shape.reducedDiameter = c.small;
    shape.radius = c.radius;
    shape.angle = c.angle;
    shape.programCode = 31;
    shape.type = 7;
    auto elbow = makeElbow(shape, {14, 0, 0}, {14, 0, 0});
    AcArray<double> values;
    elbow.getGeoData(values);
    for (double v : {-1000.0, c.wall, c.wall, -1000.0})
      values.append(v);
    elbow.setGeoData(values, 1);
    elbow.setEnhancement(true);
    elbow.setSystemMeasure(2);
    bool fallback = false;
    ASSERT_EQ(elbow.getProgramCodeByCompTypeAndEndType(fallback), 31);
    AcDb3dSolid body;
    bool built = false;
    ASSERT_TRUE(elbow.create3DSolid(&body, built));
    EXPECT_TRUE(BRepCheck_Analyzer(body.body().shape()).IsValid());
    const double start = 1.98 * c.radius, length = c.radius * c.angle;
    const double b0 = start - 2 * c.wall, b1 = c.small - 2 * c.wall;
    const double volume = scaledRoundVolume(start, c.small, length) -
                          scaledRoundVolume(b0, b1, length) +
                          kPi * (c.pipe * c.pipe - b0 * b0) / 4 * 0.25;
    EXPECT_NEAR(velmora::test::kernelVolumeOf(body.body().shape()), volume, 1e-9 * volume);
    // The kernel's sweep so near the bend's axis strays from its own
    // surface by some 1e-9 of the volume and 1e-3 of the extents: the
    // volume and the extents by their closed forms instead.
    const AcDbExtents box = velmora::test::extentsOf(body);
    EXPECT_NEAR(box.minPoint().x, -0.25, 1e-6);
    EXPECT_NEAR(box.minPoint().z, -c.pipe / 2, 1e-6);
    EXPECT_NEAR(box.maxPoint().z, c.pipe / 2, 1e-6);
    EXPECT_NEAR(box.minPoint().y, -c.pipe / 2, 1e-6);
    if (c.angle == kPi / 2) {
      // The outer side of the shrinking tube reaches farthest just before
      // the end, (R + r(t)) sin t at its greatest, r running linearly from
      // the start's radius to the small end's.
      const auto reach = [&](double t) {
        return (c.radius + (start + (c.small - start) * t / c.angle) / 2) * std::sin(t);
      };
      double low = 0.0, high = c.angle;
      for (int i = 0; i < 200; ++i) {
        const double a = low + (high - low) / 3, b = high - (high - low) / 3;
        if (reach(a) < reach(b))
          low = a;
        else
          high = b;
      }
      EXPECT_GT(reach(low), c.radius + c.small / 2 + 1e-3);
      EXPECT_NEAR(box.maxPoint().x, reach(low), 1e-6);
    }
  }
}

// The insulation of an elbow of one size: its grown round turned about the
// bend's axis, or with straights carried once along them and the bend.
TEST(ElbowInsulationBody, IsItsRoundCarriedOnceAlongTheTangentsAndTheBend) {
  struct Insulated {
    double d, radius, angle, startStraight, endStraight, thickness;
  };
  for (const Insulated &c : {Insulated{168.3, 228.6, kPi / 2, 0, 0, 50},
                             Insulated{60.3, 180, kPi / 3, 40, 70, 25},
                             Insulated{114.3, 171.45, kPi / 4, 0, 30, 30}}) {
    SCOPED_TRACE(c.endStraight);
    ElbowShape shape;
    shape.mainDiameter = shape.reducedDiameter = c.d;
    shape.radius = c.radius;
    shape.angle = c.angle;
    shape.startStraight = c.startStraight;
    shape.endStraight = c.endStraight;
    auto elbow = makeElbow(shape);
    AcDb3dSolid insulation;
    ASSERT_TRUE(elbow.drawInsulation3D(&insulation, c.thickness, 4, 4));
    EXPECT_TRUE(BRepCheck_Analyzer(insulation.body().shape()).IsValid());
    const double d = c.d + 2 * c.thickness;
    const double volume =
        kPi * d * d / 4 * (c.radius * c.angle + c.startStraight + c.endStraight);
    EXPECT_NEAR(velmora::test::kernelVolumeOf(insulation.body().shape()), volume, 1e-9 * volume);
    auto gp = [](const AcGePoint3d &p) { return gp_Pnt(p.x, p.y, p.z); };
    velmora::test::expectKernelsBody(
        insulation,
        velmora::test::kernelUBend({gp(elbow.getEndTypeConnectionPoint(0)),
                                    gp(elbow.getStraightStartPoint()),
                                    gp(elbow.getStraightEndPoint()),
                                    gp(elbow.getEndTypeConnectionPoint(1)), c.radius, c.angle, d,
                                    0.0}));
  }
}

} // namespace
