// The spectacle family's codes, lengths, open flag, extended-data points,
// unit conversion and bodies against closed forms.
#include "FlangeSamples.h"
#include "support/BodyMeasures.h"

#include "platform/solid/AcDb3dSolid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace velmora::test;

// Checks the single disc (57), the spectacle (58) and the convoluted body (59) as data and as
// solids. The first tests work on the value list: lengths by item, the open flag in the extension
// block, unit conversion, and the trip out to extended-data points and back. The later ones build
// solids and compare their volumes with formulas worked out in the test, using volumeOfBody and
// lumpsOf. Types 60 and 70 stand for items the class does not handle.
class Spectacles : public InlineComponentFixture {};

// Main 100, reduced 100, disc 200, plate 10, centre distance 250, weight 9.
std::vector<double> spectacleHead() { return {100, 100, 200, 10, 250, 9}; }

TEST_F(Spectacles, CodesEndTypesAndLengthsByItem) {
  struct Row {
    int type;
    int code;
    int endType;
    double length, left;
  };
  // The plate thickness of 10 is the length of the disc and the spectacle, while the convoluted
  // body runs along the centre distance of 250. Only the spectacle has that distance as its left
  // length, to its second disc.
  const Row rows[] = {
      {57, 42, 2, 10, 0}, {58, 101, 2, 10, 250}, {59, 102, 55, 250, 0}, {60, -1, 55, 0, 0}};
  for (const Row &row : rows) {
    SCOPED_TRACE("type " + std::to_string(row.type));
    SpecBLDRingComponent item;
    setUpJoint(item, row.type, 12, spectacleHead());
    bool approximate = true;
    EXPECT_EQ(item.getProgramCodeByCompTypeAndEndType(approximate), row.code);
    EXPECT_FALSE(approximate);
    EXPECT_EQ(item.getEndTypeAt(1), row.endType);
    EXPECT_DOUBLE_EQ(item.getMainLen(), row.length);
    EXPECT_DOUBLE_EQ(item.getLeftLen(), row.left);
    EXPECT_DOUBLE_EQ(item.getTurnLen(), 0.0);
    EXPECT_TRUE(item.midPoint().isEqualTo(AcGePoint3d(row.length / 2, 0, 0)));
  }
}

TEST_F(Spectacles, OpenFlagLivesInTheExtensionBlock) {
  struct Row {
    double value;
    bool open;
  };
  // The value counts by its whole part, and only 1 means open: 1.7 gives 1, while 0.99 gives 0.
  for (const Row &row : {Row{1.7, true}, Row{2.0, false}, Row{0.99, false}, Row{-1.0, false}}) {
    SCOPED_TRACE(row.value);
    SpecBLDRingComponent item;
    setUpJoint(item, 58, 12, spectacleHead(), {row.value});
    EXPECT_EQ(item.isSpecTacleOpen(), row.open);
  }
  SpecBLDRingComponent item;
  setUpJoint(item, 58, 12, spectacleHead());
  // The block is empty, its markers side by side. The setter must not write, or it would overwrite
  // the closing marker.
  item.setGeoData(toArray({100, 100, 200, 10, 250, 9, -2000, -2000}), 1);
  item.setSpecTacleOpen(true);
  EXPECT_FALSE(item.isSpecTacleOpen());
  EXPECT_EQ(valuesOf(item), (std::vector<double>{100, 100, 200, 10, 250, 9, -2000, -2000}));
  // Of two blocks the first one holds the flag; the value 1 in the second stays as it is.
  item.setGeoData(toArray({100, -2000, 0, -2000, -2000, 1, -2000}), 1);
  item.setSpecTacleOpen(true);
  EXPECT_EQ(valuesOf(item), (std::vector<double>{100, -2000, 1, -2000, -2000, 1, -2000}));
}

TEST_F(Spectacles, RestoreFromOwnPointsKeepsTheSecondDiscOnItsSide) {
  for (int turn : {-1, 1}) {
    SCOPED_TRACE(turn);
    SpecBLDRingComponent item;
    setUpJoint(item, 58, 12, spectacleHead());
    item.setTurnLeft(turn);
    // The side is compared as a vector because the turn sign does not survive the trip: both cases
    // come back with -1, yet the second disc has to lie where it was.
    const AcGeVector3d side = item.getVside();
    AcGePoint3d p[6];
    item.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
    SpecBLDRingComponent back;
    setUpJoint(back, 58, 12, spectacleHead());
    back.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_TRUE(back.getVside().isEqualTo(side));
    EXPECT_TRUE(back.getDirection().isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_EQ(back.getTurnLeft(), -1);
  }
  // The convoluted body takes its length from the points; points that
  // coincide keep its length and frame and move it to them.
  SpecBLDRingComponent body;
  setUpJoint(body, 59, 12, spectacleHead());
  // The centre distance was 250; the two points are 300 apart, and that becomes both the stored
  // distance and the length.
  body.setLocationFromXdataPoints(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0), {}, {}, {}, {});
  EXPECT_DOUBLE_EQ(body.getCoal(), 300.0);
  EXPECT_DOUBLE_EQ(body.getMainLen(), 300.0);
  EXPECT_TRUE(body.getNormal().isEqualTo(AcGeVector3d::kZAxis));
  // Points that coincide give neither a length nor a direction, so only the start may change.
  body.setLocationFromXdataPoints(AcGePoint3d(5, 5, 5), AcGePoint3d(5, 5, 5), {}, {}, {}, {});
  EXPECT_DOUBLE_EQ(body.getCoal(), 300.0);
  EXPECT_TRUE(body.getStartPointToDraw().isEqualTo(AcGePoint3d(5, 5, 5)));
  EXPECT_TRUE(body.getDirection().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(body.getNormal().isEqualTo(AcGeVector3d::kZAxis));
}

TEST_F(Spectacles, AnItemOfNoLengthFollowsItsMovedPoints) {
  // Plate thickness 0: the item's two points coincide.
  const AcGeVector3d moved(10, -3, 2);
  for (int type : {57, 58}) {
    SCOPED_TRACE(type);
    SpecBLDRingComponent item;
    setUpJoint(item, type, 12, {100, 100, 200, 0, 250, 9});
    ASSERT_DOUBLE_EQ(item.getMainLen(), 0.0);
    item.setStartPointToDraw(AcGePoint3d(5, 6, 7));
    // Direction and normal differ from the defaults, so a restore that reset the frame would show.
    item.setDirection(AcGeVector3d::kYAxis);
    item.setNormal(AcGeVector3d::kXAxis);
    AcGePoint3d p[6];
    item.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
    // The case only means something if the two points do coincide.
    ASSERT_TRUE(p[0].isEqualTo(p[1]));
    for (AcGePoint3d &point : p)
      point += moved;
    item.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_TRUE(item.getStartPointToDraw().isEqualTo(AcGePoint3d(5, 6, 7) + moved));
    EXPECT_TRUE(item.getDirection().isEqualTo(AcGeVector3d::kYAxis));
    EXPECT_TRUE(item.getNormal().isEqualTo(AcGeVector3d::kXAxis));
  }
}

TEST_F(Spectacles, UnitConversionKeepsTheOpenFlag) {
  // Both extension values, the flag and the 25, must come through unscaled, since a flag of 1
  // turned into 0.039 would read as closed.
  SpecBLDRingComponent item;
  setUpJoint(item, 58, 12, spectacleHead(), {1.0, 25.0});
  item.setGeometryDataUnits(2);
  item.setSystemMeasure(1);
  item.convertDataIfNeed();
  const double l = 0.03937007874015748;
  const std::vector<double> expected = {100 * l, 100 * l, 200 * l, 10 * l, 250 * l, 9 * 2.20462,
                                        -2000,   1.0,     25.0,    -2000};
  const std::vector<double> converted = valuesOf(item);
  ASSERT_EQ(converted.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_DOUBLE_EQ(converted[i], expected[i]);
  // The converted data must not be converted a second time.
  item.convertDataIfNeed();
  EXPECT_EQ(valuesOf(item), converted);
}

// Exploding a body of several lumps gives one solid each.
int lumpsOf(const AcDb3dSolid &solid) {
  AcDbVoidPtrArray parts;
  // The parts are new entities that belong to the caller, hence the delete in the loop.
  solid.AcDb3dSolid::subExplode(parts);
  int solids = 0;
  for (int i = 0; i < parts.length(); ++i) {
    auto *part = static_cast<AcDbEntity *>(parts[i]);
    solids += part->isKindOf(AcDb3dSolid::desc()) ? 1 : 0;
    delete part;
  }
  // A body of a single lump breaks up into its faces and not into solids, so a count of zero means
  // one lump.
  return solids == 0 ? 1 : solids;
}

double volumeOfBody(SpecBLDRingComponent &item, bool expectBuilt = true) {
  AcDb3dSolid solid;
  bool built = false;
  const bool made = item.create3DSolid(&solid, built);
  EXPECT_EQ(made, expectBuilt);
  // A body that was not built counts as volume 0, so the caller's comparison fails as well.
  return built ? volumeOf(solid) : 0.0;
}

TEST_F(Spectacles, SingleDiscAndItsRing) {
  SpecBLDRingComponent disc;
  // The last value is the wall. As a ring the disc gets a bore of the main size less two walls:
  // 114.3 - 2 x 6.02 = 102.26.
  setUpJoint(disc, 57, 12, {114.3, 114.3, 200, 3, 0, 1}, {}, {6.02});
  EXPECT_NEAR(volumeOfBody(disc), cylinderVolume(200, 3), 1e-6);
  disc.setEnhancement(true);
  EXPECT_NEAR(volumeOfBody(disc), cylinderVolume(200, 3) - cylinderVolume(102.26, 3), 1e-6);
}

TEST_F(Spectacles, SpectacleDiscsWebAndBore) {
  // The web, 60 across and 7 thick, between where the chord at 25 meets
  // the two rims (h from each axis); it overlaps each disc by the circle
  // segment beyond the chord.
  const double h = std::sqrt(100.0 * 100.0 - 25.0 * 25.0);
  // h is about 96.82, so the web is 250 - 193.65 = 56.35 long. Its half width of 30 is more than
  // the 25 of the chord, so each whole segment lies inside the web and is subtracted once per
  // disc.
  const double web = 60.0 * (250.0 - 2 * h) * 7.0;
  const double segment = 100.0 * 100.0 * std::acos(h / 100.0) - h * 25.0;
  const double discs = 2 * cylinderVolume(200, 10);
  const double expected = discs + web - 2 * segment * 7.0 - cylinderVolume(100, 10);
  // One of the two discs has the bore of 100 whether the spectacle is open or closed, so the
  // expected volume is the same.
  for (double open : {1.0, 0.0}) {
    SCOPED_TRACE(open);
    SpecBLDRingComponent item;
    setUpJoint(item, 58, 12, spectacleHead(), {open});
    AcDb3dSolid solid;
    bool built = false;
    ASSERT_TRUE(item.create3DSolid(&solid, built));
    EXPECT_NEAR(volumeOf(solid), expected, 1e-4);
    // One body: the web joins both discs.
    EXPECT_EQ(lumpsOf(solid), 1);
    // The second disc lies on the side vector.
    const AcDbExtents box = extentsOf(solid);
    const AcGeVector3d side = item.getVside();
    // The side may point to +Y or -Y; multiplying by it turns the far edge into a positive
    // distance, 250 to the second centre plus the radius of 100.
    EXPECT_NEAR(std::max(box.maxPoint().y * side.y, box.minPoint().y * side.y), 350.0, 1e-6);
  }
  // A disc too small for the web's chord: neither web nor second disc.
  SpecBLDRingComponent small;
  // The radius of 20 never reaches the chord's 25, so h would be the root of a negative number.
  // The bore of 100 is not cut from the disc of 40 either.
  setUpJoint(small, 58, 12, {100, 100, 40, 10, 250, 9}, {0.0});
  AcDb3dSolid solid;
  bool built = false;
  small.create3DSolid(&solid, built);
  EXPECT_TRUE(built);
  EXPECT_NEAR(volumeOf(solid), cylinderVolume(40, 10), 1e-6);
}

TEST_F(Spectacles, ConvolutedBodyPitchAndPlates) {
  // Plates 10 thick of 110; between them 80 of nine half rounds of radius
  // 80 / 9 / 2 about radius 55, five out and four in.
  SpecBLDRingComponent body;
  setUpJoint(body, 59, 12, {100, 100, 0, 10, 100, 9});
  // The counts agree with a pitch of 0.75 x the plate, rounded down to an odd number: 80 / 7.5 is
  // 10.67, which gives 10 and then 9. An odd count lets the body begin and end with an outward
  // round. Without a plate or without room there are none.
  EXPECT_EQ(SpecBLDRingComponent::convolutionCount(80, 10), 9);
  EXPECT_EQ(SpecBLDRingComponent::convolutionCount(21.9 * 7.5, 10), 21);
  EXPECT_EQ(SpecBLDRingComponent::convolutionCount(80, 0), 0);
  EXPECT_EQ(SpecBLDRingComponent::convolutionCount(-5, 10), 0);
  const double big = 55.0, r = 80.0 / 9.0 / 2.0;
  const double lobe = kPi * r * r / 2.0;
  // Distance of a half circle's centroid from its diameter. A half round turned about the axis has
  // its area times the path of that centroid as volume, so the outward ones count at 55 + offset
  // and the inward ones at 55 - offset.
  const double offset = 4.0 * r / (3.0 * kPi);
  const double convolutions =
      kPi * big * big * 80.0 + 2.0 * kPi * lobe * (5.0 * (big + offset) - 4.0 * (big - offset));
  EXPECT_NEAR(volumeOfBody(body), 2 * cylinderVolume(110, 10) + convolutions, 1e-3);

  // No room between the plates: the plates alone.
  SpecBLDRingComponent stub;
  // The length of 20 is used up by the two plates of 10.
  setUpJoint(stub, 59, 12, {100, 100, 0, 10, 20, 9});
  EXPECT_NEAR(volumeOfBody(stub), 2 * cylinderVolume(110, 10), 1e-6);
}

TEST_F(Spectacles, HostileSizesBuildNothing) {
  SpecBLDRingComponent item;
  // An infinite disc size has to be refused before any solid is made, which leaves the flag false
  // and the solid null.
  setUpJoint(item, 58, 12, {100, 100, std::numeric_limits<double>::infinity(), 10, 250, 9});
  AcDb3dSolid solid;
  bool built = false;
  EXPECT_FALSE(item.create3DSolid(&solid, built));
  EXPECT_FALSE(built);
  EXPECT_TRUE(solid.isNull());
  SpecBLDRingComponent unknown;
  setUpJoint(unknown, 70, 12, spectacleHead());
  EXPECT_FALSE(unknown.create3DSolid(&solid, built));
}

} // namespace
