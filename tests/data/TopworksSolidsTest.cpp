// The topworks solids by type: volumes and extents against hand values, and
// the blocks that build nothing.
#include "DataTestComponents.h"

#include "support/BodyMeasures.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmora::test;

namespace {

// A valve 10 long along X from the origin: its turn point is (5, 0, 0); the
// topworks stand up along Z with their side along Y.
class Valve : public PipeLike {
public:
  explicit Valve(const std::vector<double> &positions) {
    setDirection(AcGeVector3d::kXAxis);
    setNormal(AcGeVector3d::kZAxis);
    setTopWorkDirection(AcGeVector3d::kZAxis);
    setTopWorkNormal(AcGeVector3d::kXAxis);
    setTopWorkSide(AcGeVector3d::kYAxis);
    AcArray<double> values;
    values.append(0.0);
    values.append(-11000);
    for (double position : positions)
      values.append(position);
    values.append(-11000);
    setGeoData(values, 0);
  }
};

// Positions 1 onward: the type, then the values of positions 2...
std::vector<double> block(int type, std::vector<double> from4) {
  std::vector<double> positions = {double(type), 0.0, 0.0};
  positions.insert(positions.end(), from4.begin(), from4.end());
  return positions;
}

const AcGePoint3d kTurn(5, 0, 0);

TEST(TopworksSolids, OperatorsOfSimplePiecesHaveTheirHandVolumes) {
  struct Case {
    const char *name;
    std::vector<double> positions;
    double volume;
    double top;
  };
  const Case cases[] = {
      // Stem 2 wide and 3 long, body 4 long and 4 wide, side cylinders
      // touching the body along a line.
      {"cylinder actuator", block(502, {1, 4, 3, 0.5, 2, 0.4, 1.5, 2}),
       cylinderVolume(2, 3) + cylinderVolume(4, 4) + cylinderVolume(1, 2) +
           cylinderVolume(0.8, 1.5),
       7.0},
      // A cone of radius 2 and height 3 under a half ellipsoid 1 high.
      {"dome actuator", block(504, {2, 0, 3}), kPi * 4 * 3 / 3 + 2.0 / 3 * kPi * 4 * 1, 4.0},
      // The square block 4 wide and 1.5 deep holds half of the stem's top
      // 2 units.
      {"stem with a square block", block(505, {1, 0, 3, 2, 1.5}),
       cylinderVolume(2, 3) + 16 * 1.5 - cylinderVolume(2, 2) / 2, 5.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Valve valve(c.positions);
    AcDb3dSolid solid;
    ASSERT_TRUE(valve.drawTopWorks(&solid));
    EXPECT_NEAR(volumeOf(solid), c.volume, 1e-6 * c.volume);
    EXPECT_NEAR(extentsOf(solid).maxPoint().z, c.top, 1e-6);
    EXPECT_NEAR(extentsOf(solid).minPoint().z, 0.0, 1e-6);
  }
}

TEST(TopworksSolids, HandwheelOnTheValveReachesItsRimAndStemTop) {
  // Radius 5, rim 0.5, hub 2 up, four spokes.
  Valve valve(block(507, {5, 0.5, 2, 4}));
  AcDb3dSolid solid;
  ASSERT_TRUE(valve.drawTopWorks(&solid));
  const AcDbExtents box = extentsOf(solid);
  EXPECT_TRUE(nearPoint(box.minPoint(), AcGePoint3d(5 - 5.5, -5.5, 0)));
  EXPECT_TRUE(nearPoint(box.maxPoint(), AcGePoint3d(5 + 5.5, 5.5, 3)));
  // Stem, four spokes of 5 and a ring, less what they share.
  const double ring = 2 * kPi * kPi * 5 * 0.25;
  EXPECT_LT(volumeOf(solid), cylinderVolume(1, 3) + 4 * cylinderVolume(0.5, 5) + ring);
  EXPECT_GT(volumeOf(solid), ring);

  Valve bare(block(507, {5, 0.5, 2, 0}));
  AcDb3dSolid stemAndRim;
  ASSERT_TRUE(bare.drawTopWorks(&stemAndRim));
  EXPECT_LT(volumeOf(stemAndRim), volumeOf(solid));
}

TEST(TopworksSolids, AMirroredPlateCarriesTheWheelToTheOtherSide) {
  // Gear box 2 wide from 2 to 4 up, plate 3 high and 2 thick, wheel of
  // radius 3 in the middle of the plate's face.
  auto wheelOnPlate = [](int mirror) {
    return block(501, {1, 0.5, 4, 2, 3, 2, 3, 1, 3, 0, double(mirror), 4});
  };
  Valve plain(wheelOnPlate(0));
  Valve mirrored(wheelOnPlate(1));
  AcDb3dSolid a, b;
  ASSERT_TRUE(plain.drawTopWorks(&a));
  ASSERT_TRUE(mirrored.drawTopWorks(&b));
  EXPECT_NEAR(extentsOf(a).maxPoint().x, 6 + 3.5, 1e-6);
  EXPECT_NEAR(extentsOf(a).minPoint().x, 6 - 3.5, 1e-6);
  EXPECT_NEAR(extentsOf(b).minPoint().x, 4 - 3.5, 1e-6);
  EXPECT_NEAR(extentsOf(b).maxPoint().x, 4 + 3.5, 1e-6);
  EXPECT_NEAR(volumeOf(a), volumeOf(b), 1e-6 * volumeOf(a));
}

TEST(TopworksSolids, BlocksThatBuildNoOperatorAnswerSoAndLeaveTheTargetAlone) {
  struct Case {
    const char *name;
    std::vector<double> positions;
    bool answer;
  };
  const Case cases[] = {
      {"custom topworks", block(508, {1, 2, 3}), true},
      {"no topworks", block(500, {1, 2, 3}), false},
      {"unknown type", block(510, {1, 2, 3, 4, 5, 6, 7, 8, 9}), false},
      {"block ends before the block depth", block(505, {1, 0, 3, 2}), false},
      {"block ends before the spoke count", block(507, {5, 0.5, 2}), false},
      {"more spokes than a wheel carries", block(507, {5, 0.5, 2, 1e6}), false},
      {"negative stem", block(506, {-1, 2, 3, 0.5, 6}), false},
      {"zero wheel", block(507, {0, 0.5, 2, 4}), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Valve valve(c.positions);
    AcDb3dSolid solid;
    EXPECT_EQ(valve.drawTopWorks(&solid), c.answer);
    EXPECT_TRUE(solid.isNull());
  }
  PipeLike withoutBlock;
  AcDb3dSolid solid;
  EXPECT_FALSE(withoutBlock.drawTopWorks(&solid));
  EXPECT_FALSE(withoutBlock.drawTopWorks(nullptr));
}

} // namespace
