// End-type solids by code against hand volumes: plain ends, bevels, flange
// faces and hubs, sockets, squares, hexagons, bull plugs, bores and face
// discs, and the blocks that build nothing.
#include "DataTestComponents.h"

#include "support/BodyMeasures.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace velmora::test;

namespace {

AcArray<double> arrayOf(const std::vector<double> &list) {
  AcArray<double> array;
  for (double v : list)
    array.append(v);
  return array;
}

// A pipe of outside diameter 10 whose wall is `wall` thick (enhanced when
// the wall is given), in metric or imperial units.
class Pipe : public PipeLike {
public:
  Pipe(double wall = 0.0, int measure = 2) {
    mainOd = 10.0;
    reduceOd = 10.0;
    setDirection(AcGeVector3d::kXAxis);
    setNormal(AcGeVector3d::kZAxis);
    setSystemMeasure(measure);
    setGeoData(arrayOf({0, -1000, wall, wall, -1000}), measure);
    setEnhancement(wall > 0.0);
  }
};

const AcGePoint3d kP(1, 2, 3);
const AcGeVector3d kU(0, 0, 1);

struct Case {
  const char *name;
  double wall; // 0: not enhanced
  std::vector<double> block;
  double volume;
  int programCode = 1;
};

const Case kCases[] = {
    {"plain engagement end", 0, {0, 0, 5}, cylinderVolume(10, 5)},
    {"plain end bored", 1.5, {0, 0, 5}, cylinderVolume(10, 5) - cylinderVolume(7, 5)},
    {"bevel of 10 to 8", 0, {1, 0, 4, 0, 10, 8}, frustumVolume(10, 8, 4)},
    {"bevel bored by a bore of 7",
     1.5,
     {1, 0, 4, 0, 10, 8},
     frustumVolume(10, 8, 4) - cylinderVolume(7, 4)},
    {"bevel not bored by a bore of 9", 0.5, {1, 0, 4, 0, 10, 8}, frustumVolume(10, 8, 4)},
    {"bevel of hub diameters", 0, {1, 0, 4, 0, 0, 0, 8, 9}, frustumVolume(9, 8, 4)},
    {"flange face without hub over the whole length",
     0,
     {2, 0, 6, 2, 20, 20},
     cylinderVolume(20, 6)},
    {"flange face and hub",
     0,
     {2, 0, 6, 2, 20, 20, 12, 10},
     cylinderVolume(20, 2) + frustumVolume(12, 10, 4)},
    {"socket weld hub over the whole length", 0, {14, 0, 5, 0, 0, 0, 8, 6}, frustumVolume(8, 6, 5)},
    {"socket weld cut by its socket and bore",
     3,
     {14, 0, 5, 0, 0, 0, 8, 6, 3, 5, 5},
     frustumVolume(8, 6, 5) - cylinderVolume(5, 3) - cylinderVolume(4, 2)},
    {"flange without face or hub dimensions but its outline",
     0,
     {2, 0, 5, 0, 0, 7, 0, 9},
     frustumVolume(7, 9, 5)},
    {"no end type on a plain pipe variant", 0, {55, 0, 3, 0}, cylinderVolume(10, 3), 125},
    {"hexagon of corner radius 4", 0, {3, 0, 5, 0, 0, 0, 0, 8}, 3 * std::sqrt(3.0) / 2 * 16 * 5},
    {"square inscribed in a circle of 8", 0, {16, 0, 5, 0, 0, 0, 8}, 32.0 * 5},
    // A dome of height 2 on a base of radius 3: a cap of its sphere.
    {"bull plug", 0, {17, 0, 2, 2, 6}, kPi * 2 * (3 * 9 + 4) / 6},
};

class EndTypeSolid : public ::testing::TestWithParam<Case> {};

TEST_P(EndTypeSolid, HasItsHandVolumeOutwardFromItsPoint) {
  const Case &c = GetParam();
  Pipe pipe(c.wall);
  pipe.setProgramCode(c.programCode);
  AcDb3dSolid solid;
  ASSERT_TRUE(pipe.drawEndType3DMode(&solid, kP, kU, arrayOf(c.block), 0, false));
  EXPECT_NEAR(volumeOf(solid), c.volume, 1e-6 * c.volume);
  EXPECT_NEAR(extentsOf(solid).minPoint().z, kP.z, 1e-6);
  EXPECT_NEAR(extentsOf(solid).maxPoint().z, kP.z + c.block[2], 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Codes, EndTypeSolid, ::testing::ValuesIn(kCases));

TEST(EndTypeSolids, AFaceDiscIsAddedInsideThePointInEnhancedModeOnly) {
  const AcArray<double> flange = arrayOf({2, 0, 6, 2, 20, 20});
  struct Case {
    double wall;
    int measure;
    double disc;
  };
  // A wall too thin to bore: enhanced, nothing cut.
  for (const Case &c : {Case{0.00001, 2, 0.25}, Case{0.00001, 1, 0.01}, Case{0.0, 2, 0.0}}) {
    Pipe pipe(c.wall, c.measure);
    pipe.setEnhancement(c.wall > 0.0);
    AcDb3dSolid solid;
    ASSERT_TRUE(pipe.drawEndType3DMode(&solid, kP, kU, flange, 0, true));
    EXPECT_NEAR(volumeOf(solid), cylinderVolume(20, 6 + c.disc), 1e-6);
    EXPECT_NEAR(extentsOf(solid).minPoint().z, kP.z - c.disc, 1e-9);
  }
}

TEST(EndTypeSolids, BlocksTooShortOrOfNoBodyBuildNothing) {
  const std::vector<std::vector<double>> blocks = {
      {}, {18, 0, 5, 1, 2, 3, 4}, {19, 0, 5}, {-1, 0, 5}, {2, 0, 5}, {1, 0, 5}, {55, 0, 3, 0}};
  for (const std::vector<double> &block : blocks) {
    Pipe pipe;
    AcDb3dSolid solid;
    EXPECT_FALSE(pipe.drawEndType3DMode(&solid, kP, kU, arrayOf(block), 0, false));
    EXPECT_TRUE(solid.isNull());
  }
  Pipe pipe;
  EXPECT_FALSE(pipe.drawEndType3DMode(nullptr, kP, kU, arrayOf({0, 0, 5}), 0, false));
}

// Two flanged ends on a pipe 20 long: their end-type blocks filed in
// GeoData.
class FlangedPipe : public Pipe {
public:
  FlangedPipe() {
    mainLen = 20;
    AcArray<double> values = arrayOf({0});
    for (int marker : {-3000, -4000}) {
      values.append(marker);
      for (double v : {2.0, 0.0, 6.0, 2.0, 20.0, 20.0, 12.0, 10.0})
        values.append(v);
      values.append(marker);
    }
    setGeoData(values, 2);
  }
};

TEST(EndTypeSolids, EveryConnectionAddsItsEndTypeToTheBody) {
  const double flange = cylinderVolume(20, 2) + frustumVolume(12, 10, 4);
  FlangedPipe pipe;
  pipe.setProgramCode(1);
  AcDb3dSolid body;
  ASSERT_TRUE(pipe.drawEndType3D(&body, false));
  EXPECT_NEAR(volumeOf(body), 2 * flange, 1e-6 * flange);

  ASSERT_TRUE(Create3DSolidFunction::createCylinder(&body, pipe.getEndTypeConnectionPoint(0),
                                                    pipe.getEndTypeConnectionPoint(1), 10));
  const double tube = volumeOf(body);
  ASSERT_TRUE(pipe.drawEndType3D(&body, true));
  EXPECT_NEAR(volumeOf(body), tube + 2 * flange, 1e-6 * flange);

  for (int code : {38, 51, 52}) {
    pipe.setProgramCode(code);
    AcDb3dSolid none;
    EXPECT_TRUE(pipe.drawEndType3D(&none, false));
    EXPECT_TRUE(none.isNull());
  }
}

} // namespace
