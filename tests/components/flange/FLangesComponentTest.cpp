// The flange's codes, end types, lengths, dimensions, extended-data points,
// unit conversion and record.
#include "FlangeSamples.h"
#include "support/ComponentGripFixture.h"

#include "platform/db/MemoryFiler.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora::test;
using velmora::MemoryFiler;

class Flanges : public InlineComponentFixture {};

// Gives the tests a way to write includeEndtype, which decides whether getMainLen counts the
// lengths of the end types or returns the plain length.
struct TestFlange : FLangesComponent {
  void setIncludeEndtype(bool value) { includeEndtype = value; }
};

// Each row builds a fresh flange and checks three derivations together: the program code from
// component type and end types, the two ends it reports, and the main length. The total length
// stays 3.0 in every row, even where the main length is shorter or zero.
TEST_F(Flanges, CodesEndTypesLengthsAndEndPointsByType) {
  // L 3, PENG 0.5, PSB 0.25.
  struct Row {
    int type;
    int e0, e1; // the data model's end types (-1: no block)
    int code;
    // The ends the flange reports, which need not be those of its blocks: the first row stores 1
    // and 55 and still reports 2 and 1.
    int end0, end1;
    double length;
    // True where getEndPoint lies the main length past the start, false where it stays on the
    // start point.
    bool pastStart;
  };
  // The lengths follow three rules: the full 3.0, 3.0 less PSB (3 - 0.25 = 2.75 for 21, 22, 27 and
  // 66), or PENG alone (0.5 for 24 and 28). For type 20 the end types choose the code: 2 and 1
  // give 154, while 1 and 55, or no blocks, give 16. The unknown type 30 yields code -1 and no
  // length.
  const Row rows[] = {
      {.type = 20, .e0 = 1, .e1 = 55, .code = 16, .end0 = 2, .end1 = 1, .length = 3.0,
       .pastStart = true},
      {.type = 20, .e0 = -1, .e1 = -1, .code = 16, .end0 = 2, .end1 = 1, .length = 3.0,
       .pastStart = true},
      {.type = 20, .e0 = 2, .e1 = 1, .code = 154, .end0 = 2, .end1 = 1, .length = 3.0,
       .pastStart = true},
      {.type = 21, .e0 = -1, .e1 = -1, .code = 22, .end0 = 2, .end1 = 14, .length = 2.75,
       .pastStart = true},
      {.type = 22, .e0 = -1, .e1 = -1, .code = 17, .end0 = 2, .end1 = 1, .length = 2.75,
       .pastStart = true},
      {.type = 23, .e0 = -1, .e1 = -1, .code = 18, .end0 = 2, .end1 = 1, .length = 3.0,
       .pastStart = true},
      {.type = 24, .e0 = -1, .e1 = -1, .code = 19, .end0 = 2, .end1 = 14, .length = 0.5,
       .pastStart = true},
      {.type = 25, .e0 = -1, .e1 = -1, .code = 20, .end0 = 2, .end1 = 55, .length = 3.0,
       .pastStart = false},
      {.type = 26, .e0 = -1, .e1 = -1, .code = 21, .end0 = 2, .end1 = 14, .length = 3.0,
       .pastStart = false},
      {.type = 27, .e0 = -1, .e1 = -1, .code = 116, .end0 = 2, .end1 = 15, .length = 2.75,
       .pastStart = true},
      {.type = 28, .e0 = -1, .e1 = -1, .code = 115, .end0 = 2, .end1 = 14, .length = 0.5,
       .pastStart = true},
      {.type = 29, .e0 = -1, .e1 = -1, .code = 117, .end0 = 2, .end1 = 1, .length = 3.0,
       .pastStart = true},
      {.type = 66, .e0 = -1, .e1 = -1, .code = 23, .end0 = 2, .end1 = 15, .length = 2.75,
       .pastStart = true},
      {.type = 30, .e0 = -1, .e1 = -1, .code = -1, .end0 = 2, .end1 = 55, .length = 0.0,
       .pastStart = false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE("type " + std::to_string(row.type));
    FLangesComponent flange;
    FlangeShape shape;
    shape.componentType = row.type;
    shape.endType0 = row.e0;
    shape.endType1 = row.e1;
    setUp(flange, shape);
    // Starts as true so that the check below passes only if the call itself writes false, which it
    // does even for the unknown type.
    bool approximate = true;
    EXPECT_EQ(flange.getProgramCodeByCompTypeAndEndType(approximate), row.code);
    EXPECT_FALSE(approximate);
    EXPECT_EQ(flange.getProgramCode(), row.code);
    EXPECT_EQ(flange.getEndTypeAt(0), row.end0);
    EXPECT_EQ(flange.getEndTypeAt(1), row.end1);
    EXPECT_EQ(flange.getActualEndTypeAt(1), row.end1);
    EXPECT_DOUBLE_EQ(flange.getMainLen(), row.length);
    EXPECT_DOUBLE_EQ(flange.getTotalLen(), 3.0);
    // Types 25 and 26 have a main length of 3.0 and yet end at their start, so the end point can't
    // be worked out from getMainLen alone.
    const AcGePoint3d end(row.pastStart ? row.length : 0.0, 0, 0);
    EXPECT_TRUE(flange.getEndPoint().isEqualTo(end));
  }
}

// Code 154 is the stub end whose main length depends on its end blocks, hence the assertion on the
// code before anything is measured.
TEST_F(Flanges, StubEndWithEndTypesMeasuresByItsForceFlags) {
  TestFlange flange;
  FlangeShape shape;
  shape.componentType = 20;
  shape.endType0 = 2;
  shape.endType1 = 1;
  shape.oal0 = 0.4;
  shape.oal1 = 0.7;
  setUp(flange, shape);
  ASSERT_EQ(flange.getProgramCode(), 154);
  EXPECT_DOUBLE_EQ(flange.getActualLengthOfEndType(0), 0.4);
  EXPECT_DOUBLE_EQ(flange.getActualLengthOfEndType(1), 0.7);
  // Each end takes its overall length off the main length and gives back its getEndTypeLength.
  // Here that is 3.0 - 0.4 - 0.7 = 1.9, plus whatever the two calls return.
  const double held = flange.getEndTypeLength(0) - 0.4 + flange.getEndTypeLength(1) - 0.7;
  EXPECT_NEAR(flange.getMainLen(), 3.0 + held, 1e-12);
  // With the flag off the end lengths drop out altogether and the full length comes back, with no
  // new data handed over.
  flange.setIncludeEndtype(false);
  EXPECT_DOUBLE_EQ(flange.getMainLen(), 3.0);

  FLangesComponent weldNeck;
  setUp(weldNeck, flangeOfType(22));
  EXPECT_DOUBLE_EQ(weldNeck.getActualLengthOfEndType(0), 0.0);
  // Without end blocks the far end of this type measures as the pipe engagement, 0.5, and the
  // start as nothing.
  EXPECT_DOUBLE_EQ(weldNeck.getActualLengthOfEndType(1), 0.5);
}

TEST_F(Flanges, EnhanceValuesReadAndWriteOnlyInsideTheBlock) {
  FLangesComponent flange;
  setUp(flange, FlangeShape{});
  EXPECT_DOUBLE_EQ(flange.getRFD(), 6.2);
  EXPECT_DOUBLE_EQ(flange.getRFLEN(), 0.06);
  EXPECT_DOUBLE_EQ(flange.getBHD(), 0.75);
  EXPECT_DOUBLE_EQ(flange.getBCD(), 7.5);
  EXPECT_EQ(flange.getBHN(), 8);
  EXPECT_DOUBLE_EQ(flange.getPID(), 4.0);
  EXPECT_DOUBLE_EQ(flange.getFR(), 0.1);
  flange.setBHN(8);
  // The block's opening marker is at index 11, so the count lies seven places after it. The other
  // tests here address block values in the same way.
  EXPECT_EQ(valuesOf(flange)[11 + 7], 8.0);

  // A count stored with a fraction is read whole.
  std::vector<double> values = flangeValues(FlangeShape{});
  // 7.9 tells truncation from rounding: rounding would give 8.
  values[11 + 7] = 7.9;
  flange.setGeoData(toArray(values), 1);
  EXPECT_EQ(flange.getBHN(), 7);

  // Five values: no bolt circle, and its setter changes nothing.
  std::vector<double> shortBlock(values.begin(), values.begin() + 11);
  for (double v : {-1000.0, 0.2, 0.2, 6.0, 0.1, 0.7, -1000.0})
    shortBlock.push_back(v);
  flange.setGeoData(toArray(shortBlock), 1);
  EXPECT_DOUBLE_EQ(flange.getBCD(), 0.0);
  // The bolt circle is the block's sixth value, index 17, which in this short block holds the
  // closing marker. A setter that wrote without checking would overwrite the marker and leave the
  // block open.
  flange.setBCD(9.0);
  flange.setPID(3.0);
  EXPECT_EQ(valuesOf(flange), shortBlock);
  // Inserting before the last element moves the closing marker from index 17 to 18 and puts 7.25
  // where the bolt circle is read.
  shortBlock.insert(shortBlock.end() - 1, 7.25);
  flange.setGeoData(toArray(shortBlock), 1);
  EXPECT_DOUBLE_EQ(flange.getBCD(), 7.25);

  // Unclosed: nothing is there.
  std::vector<double> unclosed(values.begin(), values.begin() + 11 + 13);
  // The values themselves are all present up to index 23; only the closing marker is left out, and
  // that alone makes every getter return zero.
  flange.setGeoData(toArray(unclosed), 1);
  EXPECT_EQ(flange.getBHN(), 0);
  EXPECT_DOUBLE_EQ(flange.getRFD(), 0.0);
}

TEST_F(Flanges, LapJointDiscAndStubEndInsertionPoint) {
  FLangesComponent lap;
  // The extra value 0.3 is what the lap joint returns as the thickness of the stub end's lap.
  setUp(lap, flangeOfType(26, {0.3}));
  EXPECT_DOUBLE_EQ(lap.getPipeThk(), 1.0);
  EXPECT_DOUBLE_EQ(lap.getLapThickFromStubEnd(), 0.3);
  EXPECT_EQ(lap.getPointToInsertLapJoinOnStub(), AcGePoint3d::kOrigin);

  FLangesComponent stub;
  setUp(stub, flangeOfType(20));
  EXPECT_DOUBLE_EQ(stub.getPipeThk(), 0.0);
  // The stub end offers the point one disc thickness, 1, along its axis, while the lap joint above
  // gives the origin.
  EXPECT_TRUE(stub.getPointToInsertLapJoinOnStub().isEqualTo(AcGePoint3d(1, 0, 0)));
}

TEST_F(Flanges, ExtendedDataPointsRestoreThePlacement) {
  const int types[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 66};
  const AcGeVector3d axis = AcGeVector3d(1, 2, 0).normal();
  for (int type : types) {
    SCOPED_TRACE("type " + std::to_string(type));
    FLangesComponent flange;
    setUp(flange, flangeOfType(type));
    flange.setStartPointToDraw(AcGePoint3d(5, 6, 7));
    flange.setDirection(axis);
    // A normal the Z rule would not give, so that p4 must carry it.
    const AcGeVector3d up = axis.crossProduct(AcGeVector3d::kZAxis).normal();
    flange.setNormal(up);
    flange.setTurnLeft(1);
    AcGePoint3d p[6];
    flange.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
    // The comments count the points from one, so p4 is p[3]. It stands off the start by half the
    // disc diameter, 9 / 2 = 4.5, along the normal, which is how the normal can be recovered.
    EXPECT_TRUE(p[3].isEqualTo(AcGePoint3d(5, 6, 7) + up * 4.5));
    // A second flange with the default placement, so that start, axis and normal can only come
    // from the points.
    FLangesComponent back;
    setUp(back, flangeOfType(type));
    back.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
    // Types 25 and 26 lay out their points differently, and a flange of no length has no axis
    // between its first two points; both cases have tests of their own below.
    if (flange.getMainLen() > 0.0 && type != 25 && type != 26) {
      EXPECT_TRUE(back.getStartPointToDraw().isEqualTo(AcGePoint3d(5, 6, 7)));
      EXPECT_TRUE(back.getDirection().isEqualTo(axis));
      EXPECT_TRUE(back.getNormal().isEqualTo(up));
      // The turn is not carried by the points: the source was set to 1, and reading them leaves
      // -1.
      EXPECT_EQ(back.getTurnLeft(), -1);
    }
  }
}

TEST_F(Flanges, ExtendedDataPointsOfTheLapJointAndBlind) {
  FLangesComponent lap;
  setUp(lap, flangeOfType(26, {0.3}));
  AcGePoint3d p[6];
  lap.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  // The lap joint's points run against its direction: the first is the far end at 3, the second
  // the start, and the third lies the lap thickness of 0.3 behind the start.
  EXPECT_TRUE(p[0].isEqualTo(AcGePoint3d(3, 0, 0)));
  EXPECT_TRUE(p[1].isEqualTo(AcGePoint3d::kOrigin));
  EXPECT_TRUE(p[2].isEqualTo(AcGePoint3d(-0.3, 0, 0)));
  EXPECT_TRUE(p[4].isEqualTo(AcGePoint3d(1.5, 0, 0)));
  EXPECT_TRUE(p[5].isEqualTo(AcGePoint3d::kOrigin));
  // The lap joint's points that coincide take the X axis.
  lap.setDirection(AcGeVector3d::kYAxis);
  // The direction was set to Y just before, so an X axis afterwards shows that the call replaced
  // it.
  lap.setLocationFromXdataPoints(p[1], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_TRUE(lap.getDirection().isEqualTo(AcGeVector3d::kXAxis));

  FLangesComponent blind;
  setUp(blind, flangeOfType(25));
  blind.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_TRUE(p[0].isEqualTo(AcGePoint3d::kOrigin));
  // The second point lies at the full length, although getEndPoint of a blind stays on the start.
  // The axis is read from this pair: (1,1,1) to (1,1,4) gives Z.
  EXPECT_TRUE(p[1].isEqualTo(AcGePoint3d(3, 0, 0)));
  EXPECT_TRUE(p[2].isEqualTo(AcGePoint3d::kOrigin));
  blind.setLocationFromXdataPoints(AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 4), p[2], p[3], p[4],
                                   p[5]);
  EXPECT_TRUE(blind.getStartPointToDraw().isEqualTo(AcGePoint3d(1, 1, 1)));
  EXPECT_TRUE(blind.getDirection().isEqualTo(AcGeVector3d::kZAxis));
  // Points that coincide carry no axis: the blind keeps its direction and
  // is moved to them.
  blind.setLocationFromXdataPoints(AcGePoint3d(8, 8, 8), AcGePoint3d(8, 8, 8), p[2], p[3], p[4],
                                   p[5]);
  EXPECT_TRUE(blind.getStartPointToDraw().isEqualTo(AcGePoint3d(8, 8, 8)));
  EXPECT_TRUE(blind.getDirection().isEqualTo(AcGeVector3d::kZAxis));
}

TEST_F(Flanges, AFlangeOfNoLengthFollowsItsMovedPoints) {
  // Flanges whose main length is the pipe engagement, here 0: p1 = p2.
  const AcGeVector3d axis = AcGeVector3d(1, 2, 0).normal();
  const AcGeVector3d up = axis.crossProduct(AcGeVector3d::kZAxis).normal();
  const AcGeVector3d moved(10, -3, 2);
  for (int type : {24, 28}) {
    SCOPED_TRACE("type " + std::to_string(type));
    FlangeShape shape = flangeOfType(type);
    shape.engagement = 0.0;
    FLangesComponent flange;
    setUp(flange, shape);
    ASSERT_DOUBLE_EQ(flange.getMainLen(), 0.0);
    flange.setStartPointToDraw(AcGePoint3d(5, 6, 7));
    flange.setDirection(axis);
    flange.setNormal(up);
    AcGePoint3d p[6];
    flange.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
    ASSERT_TRUE(p[0].isEqualTo(p[1]));
    // All six points move by the same vector, so their offsets from each other, the normal's 4.5
    // included, are unchanged.
    for (AcGePoint3d &point : p)
      point += moved;
    flange.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
    EXPECT_TRUE(flange.getStartPointToDraw().isEqualTo(AcGePoint3d(5, 6, 7) + moved));
    // The flange already held this axis. A coinciding pair must leave it alone here, unlike the
    // lap joint, which falls back to X.
    EXPECT_TRUE(flange.getDirection().isEqualTo(axis));
    EXPECT_TRUE(flange.getNormal().isEqualTo(up));
    EXPECT_EQ(flange.getTurnLeft(), -1);
  }
}

TEST_F(Flanges, UnitConversionKeepsCountsAnglesFlagsAndMarkers) {
  FLangesComponent flange;
  FlangeShape shape;
  shape.taps = 2;
  shape.tapDiameter = 0.5;
  shape.tapAngle = 30.0;
  shape.endType0 = 2;
  shape.extension = {0.3};
  setUp(flange, shape);
  std::vector<double> values = valuesOf(flange);
  // A closed block of two flags at the very end. Scaled as a length, the flag 1 would become 25.4.
  for (double flag : {-12000.0, 1.0, 0.0, -12000.0})
    values.push_back(flag);
  flange.setGeoData(toArray(values), 1);
  flange.setSystemMeasure(2);
  flange.convertDataIfNeed();
  const std::vector<double> converted = valuesOf(flange);
  ASSERT_EQ(converted.size(), values.size());
  EXPECT_EQ(flange.getGeoDataUnit(), 2);
  for (size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE("index " + std::to_string(i));
    double factor = 25.4;
    if (i == 10)
      factor = 0.45359290943563974;
    // Markers, BHN, OTA, OTN, the end-type code and the tap flags.
    const bool kept = values[i] <= -1000.0 || i == 11 + 7 || i == 11 + 9 || i == 11 + 10 ||
                      i == 29 || i >= values.size() - 4;
    // A bolt circle of 7.5 becomes 190.5, while the end-type code 2 and the tap angle 30 must come
    // out untouched. A scaled marker would no longer delimit its block.
    EXPECT_DOUBLE_EQ(converted[i], kept ? values[i] : values[i] * factor);
  }
  // The data now carries unit 2, equal to the system measure, so a second call must not scale it
  // again.
  flange.convertDataIfNeed();
  EXPECT_EQ(valuesOf(flange), converted);
}

class FlangeRecord : public ComponentGripFixture {};

TEST_F(FlangeRecord, RoundTripCarriesTheLapJoint) {
  FLangesComponent flange;
  setUp(flange, flangeOfType(26));
  const AcDbObjectId stub = neighbour();
  flange.setLapJointId(stub);
  MemoryFiler filer;
  ASSERT_EQ(flange.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  FLangesComponent back;
  ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(back.getLapJointId(), stub);
  EXPECT_EQ(valuesOf(back), valuesOf(flange));
  // This flange was never set up, so its code can only follow from the values just read.
  EXPECT_EQ(back.getProgramCode(), 21);
  EXPECT_TRUE(filer.atEnd());
  // The lap joint's id is written last, after everything the base record holds. Reading has to
  // keep that order.
  EXPECT_EQ(filer.items().back().kind, velmora::FilerItemKind::SoftPointerId);
}

TEST_F(FlangeRecord, RecordCutShortKeepsTheLapJointAndFails) {
  FLangesComponent flange;
  setUp(flange, flangeOfType(26));
  flange.setLapJointId(neighbour());
  MemoryFiler filer;
  flange.dwgOutFields(&filer);
  std::string bytes = filer.bytes();
  MemoryFiler cut;
  // Half the bytes end well before the id at the tail of the record, so the read fails before
  // reaching it and must leave the id set beforehand in place.
  cut.setBytes(bytes.substr(0, bytes.size() / 2));
  FLangesComponent back;
  const AcDbObjectId before = neighbour();
  back.setLapJointId(before);
  EXPECT_NE(back.dwgInFields(&cut), Acad::eOk);
  EXPECT_EQ(back.getLapJointId(), before);
}

} // namespace
