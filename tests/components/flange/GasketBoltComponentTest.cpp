// The joint items' codes, end types, lengths, table and extension values,
// the filling of the extension block, the bolt length from extended data,
// extended-data points, unit conversion and listing.
#include "FlangeSamples.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace velmora::test;

// Builds bolt sets (54), gaskets (55) and welds (56) from flat lists of doubles and checks what
// the accessors read from them and write back. A list is a head of table values, optionally
// followed by an enhance block and an extension block, each enclosed by large negative markers,
// the enhance block first when both are given. Getters must not take a marker or a block's value
// for a table value, and setters must leave the rest of the list alone, so many tests compare the
// whole list through valuesOf. The tests share no component; each sets up its own.
class JointItems : public InlineComponentFixture {};

// A bolt set: main 4.5, reduced 4.5, 8 bolts of 0.625 in, bolt length 4,
// weight 3, type 1, 2 nuts of 0.5, extension 0.25, tolerance 0, washer
// 0.125, 1 washer.
std::vector<double> boltSetHead() {
  // Thirteen values, at indexes 0 to 12. The tests below address them by position, such as 5 for
  // the weight, 6 for the type and 12 for the washer count, so a value inserted here shifts them
  // all.
  return {4.5, 4.5, 8, 0.625, 4.0, 3.0, 1, 2, 0.5, 0.25, 0.0, 0.125, 1};
}

TEST_F(JointItems, CodesEndTypesLengthsAndWeightsByItem) {
  struct Row {
    int type;
    int code;
    int endType;
    double length;
    int weightIndex;
  };
  // Type 57 stands for an item this class does not handle: code -1, length 0 and no weight index.
  const Row rows[] = {
      {54, 24, 55, 4.0, 5}, {55, 25, 2, 0.125, 5}, {56, 173, 1, 0.25, 4}, {57, -1, 55, 0.0, -1}};
  for (const Row &row : rows) {
    SCOPED_TRACE("type " + std::to_string(row.type));
    GasketBoltComponent item;
    // The values at indexes 2, 3 and 4 differ, so the length tells which one was used: the weld
    // takes 0.25 from index 2, the gasket 0.125 from index 3.
    setUpJoint(item, row.type, 6, {4.5, 4.5, 0.25, 0.125, 4.0, 1.0, 0.5});
    if (row.type == 54)
      setUpJoint(item, row.type, 6, boltSetHead());
    // Starts as true so that the check below proves the call clears it.
    bool approximate = true;
    EXPECT_EQ(item.getProgramCodeByCompTypeAndEndType(approximate), row.code);
    EXPECT_FALSE(approximate);
    EXPECT_EQ(item.getEndTypeAt(0), row.endType);
    EXPECT_EQ(item.getActualEndTypeAt(1), row.endType);
    EXPECT_DOUBLE_EQ(item.getMainLen(), row.length);
    EXPECT_DOUBLE_EQ(item.getTotalLen(), row.length);
    EXPECT_EQ(item.getWeightIndex(), row.weightIndex);
    // The item starts at the origin facing +X, so its end lies at its length on that axis.
    EXPECT_TRUE(item.getEndPoint().isEqualTo(AcGePoint3d(row.length, 0, 0)));
  }
}

TEST_F(JointItems, TableFieldsStopAtTheEnhanceBlock) {
  GasketBoltComponent set;
  setUpJoint(set, 54, 6, boltSetHead());
  EXPECT_EQ(set.getNoSet(), 8);
  EXPECT_DOUBLE_EQ(set.getBoltDia(), 0.625);
  EXPECT_EQ(set.getBoltType(), 1);
  EXPECT_EQ(set.getNumberNuts(), 2);
  EXPECT_TRUE(set.hasTableField(12));
  // The head fills indexes 0 to 12 and no block follows, so 13 is past the end of the list.
  EXPECT_FALSE(set.hasTableField(13));

  // The enhance block opening at index 5.
  GasketBoltComponent cut;
  // The type's index 6 now holds the enhance value 0.1 and the nut count's index 7 the closing
  // marker. Neither may be read: the type and the nut count fall back to 1, the washer count to 0.
  // The length at index 4 is still in the head.
  setUpJoint(cut, 54, 6, {4.5, 4.5, 8, 0.625, 4.0}, {}, {0.1});
  EXPECT_EQ(cut.getBoltType(), 1);
  EXPECT_EQ(cut.getNumberNuts(), 1);
  EXPECT_EQ(cut.getNumberWashers(), 0);
  EXPECT_DOUBLE_EQ(cut.getBoltLength(), 4.0);
  // A setter whose field is not in the head must write nothing, or it would overwrite the enhance
  // value at index 6.
  const std::vector<double> before = valuesOf(cut);
  cut.setBoltType(2);
  EXPECT_EQ(valuesOf(cut), before);

  GasketBoltComponent empty;
  // With no values at all the bolt count falls back to 1, not 0.
  EXPECT_EQ(empty.getNoSet(), 1);
  EXPECT_FALSE(empty.hasTableField(0));

  GasketBoltComponent ring;
  setUpJoint(ring, 55, 6, {4.5, 4.5, 8.0, 0.125, 3.0, 1.0, 0.0});
  EXPECT_EQ(ring.getRingNumber(), 3);
  GasketBoltComponent weld;
  setUpJoint(weld, 56, 6, {4.5, 4.5, 0.25, 2.0, 3.0, 1.0, 0.5});
  // Index 4 holds 3 here as it does for the gasket, but it is a ring number for gaskets only, so a
  // weld answers 0.
  EXPECT_EQ(weld.getRingNumber(), 0);
  EXPECT_EQ(weld.getWeldType(), 2);
  // A diameter is kept whole.
  ring.setGasInsideDia(3.75);
  EXPECT_DOUBLE_EQ(ring.getGasInsideDia(), 3.75);
}

TEST_F(JointItems, TheHeadsLastValueIsReadAndWritten) {
  // The washers, the head's last value, before whatever block follows, or
  // with none.
  struct Row {
    const char *what;
    std::vector<double> extension, enhance;
  };
  const Row rows[] = {{"the head alone", {}, {}},
                      {"an enhance block after", {}, {0.1}},
                      {"an extension block after", {1, 2, 3, 4, 5}, {}}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    GasketBoltComponent set;
    setUpJoint(set, 54, 6, boltSetHead(), row.extension, row.enhance);
    EXPECT_EQ(set.getNumberWashers(), 1);
    EXPECT_DOUBLE_EQ(set.getBoltWasherThk(), 0.125);
    // The whole list is compared, so a write that also touched a neighbour or a marker would show.
    std::vector<double> expected = valuesOf(set);
    set.setNumberWashers(3);
    expected[12] = 3;
    EXPECT_EQ(valuesOf(set), expected);
    EXPECT_EQ(set.getNumberWashers(), 3);
  }
  // A short head: the next block's marker and values are no table fields.
  GasketBoltComponent shortHead;
  // The extension block opens at index 5 and its nine sevens cover indexes 6 to 14, so reading the
  // type at 6 or the washer count at 12 without regard to the marker would give 7.
  setUpJoint(shortHead, 54, 6, {4.5, 4.5, 8, 0.625, 4.0}, {7, 7, 7, 7, 7, 7, 7, 7, 7});
  EXPECT_EQ(shortHead.getBoltType(), 1);
  EXPECT_EQ(shortHead.getNumberWashers(), 0);
  const std::vector<double> before = valuesOf(shortHead);
  shortHead.setNumberWashers(3);
  EXPECT_EQ(valuesOf(shortHead), before);
}

TEST_F(JointItems, ExtensionBlockIsFilledUpToFiveValues) {
  struct Row {
    const char *what;
    std::vector<double> before, after;
  };
  // A closed block is padded with zeros in front of its closing marker, and what follows moves
  // along. An unclosed one gives no sign of where it ends, so 7 and 8 are not taken as its values:
  // a fresh block of zeros goes in and they end up behind it. A block already longer than five
  // values is left as it is.
  const Row rows[] = {
      {"no block", {1, 2}, {1, 2, -2000, 0, 0, 0, 0, 0, -2000}},
      {"two values, more after", {1, -2000, 7, 8, -2000, 9}, {1, -2000, 7, 8, 0, 0, 0, -2000, 9}},
      {"two values at the end", {1, -2000, 7, 8, -2000}, {1, -2000, 7, 8, 0, 0, 0, -2000}},
      {"opening marker last", {1, -2000}, {1, -2000, 0, 0, 0, 0, 0, -2000}},
      {"unclosed", {1, -2000, 7, 8}, {1, -2000, 0, 0, 0, 0, 0, -2000, 7, 8}},
      {"full", {-2000, 1, 2, 3, 4, 5, 6, -2000}, {-2000, 1, 2, 3, 4, 5, 6, -2000}},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    GasketBoltComponent item;
    item.setGeoData(toArray(row.before), 1);
    item.convertDataForOldDBX();
    EXPECT_EQ(valuesOf(item), row.after);
  }
  GasketBoltComponent gasket;
  setUpJoint(gasket, 55, 6, {4.5, 4.5});
  // The gasket has no extension block yet; the setter has to create a full one before it can store
  // the hole count in its first place.
  gasket.setGasNumberHole(12);
  EXPECT_EQ(valuesOf(gasket), (std::vector<double>{4.5, 4.5, -2000, 12, 0, 0, 0, 0, -2000}));
  EXPECT_EQ(gasket.getGasNumberHole(), 12);
  // The last value of a block at the end of the array can be set.
  gasket.setGasBoltHoleDia(0.75);
  EXPECT_DOUBLE_EQ(gasket.getGasBoltHoleDia(), 0.75);

  GasketBoltComponent weld;
  // The sign of the length says which way from the start the weld lies, so it must survive
  // reading.
  setUpJoint(weld, 56, 6, {4.5}, {1, -0.5});
  EXPECT_DOUBLE_EQ(weld.getSocketWeldEndTypeLen(), -0.5);
  EXPECT_EQ(weld.getSocketWeldType(), 1);
}

TEST_F(JointItems, BoltLengthFromExtendedDataKeepsTheLongest) {
  GasketBoltComponent set;
  std::vector<double> head = boltSetHead();
  head[6] = 2; // both sides
  setUpJoint(set, 54, 6, head, {0, 0, 0, 0, 0}, {0.1});
  // The length in the table is 4, so 2 is ignored, and the assembly length keeps the zero it was
  // set up with.
  set.setBoltLengthFromXdata(2.0);
  EXPECT_DOUBLE_EQ(set.getBoltLength(), 4.0);
  EXPECT_DOUBLE_EQ(set.getBoltAssemblyLength(), 0.0);
  // A value that is not a number must not replace the length either.
  set.setBoltLengthFromXdata(std::numeric_limits<double>::quiet_NaN());
  EXPECT_DOUBLE_EQ(set.getBoltLength(), 4.0);
  // 2 x 2 nuts of 0.5, 2 x 0.25 extension, 2 x 0.125 washer: 2.75.
  set.setBoltLengthFromXdata(5.0);
  EXPECT_DOUBLE_EQ(set.getBoltLength(), 5.0);
  EXPECT_DOUBLE_EQ(set.getBoltAssemblyLength(), 2.25);
}

TEST_F(JointItems, ExtendedDataPointsAndRestore) {
  GasketBoltComponent gasket;
  setUpJoint(gasket, 55, 6, {4.5, 4.5, 8.0, 0.125});
  gasket.setStartPointToDraw(AcGePoint3d(1, 2, 3));
  // Filled with a value no case expects, so a point the call fails to set is noticed.
  AcGePoint3d p[6];
  for (AcGePoint3d &point : p)
    point = AcGePoint3d(9, 9, 9);
  gasket.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  // The first point is the end, the thickness of 0.125 along +X from the start at x = 1; the
  // second is the start.
  EXPECT_TRUE(p[0].isEqualTo(AcGePoint3d(1.125, 2, 3)));
  EXPECT_TRUE(p[1].isEqualTo(AcGePoint3d(1, 2, 3)));
  EXPECT_TRUE(p[4].isEqualTo(AcGePoint3d(1, 2, 3)));
  EXPECT_TRUE(p[2].isEqualTo(AcGePoint3d::kOrigin));
  GasketBoltComponent back;
  setUpJoint(back, 55, 6, {4.5, 4.5, 8.0, 0.125});
  // Turned away from +X first, so the direction found below can only have come from the points.
  back.setDirection(AcGeVector3d::kYAxis);
  back.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_TRUE(back.getStartPointToDraw().isEqualTo(AcGePoint3d(1, 2, 3)));
  EXPECT_TRUE(back.getDirection().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(back.getNormal().isEqualTo(AcGeVector3d::kZAxis));
  // The side points towards the drawing's X axis as far as it can.
  EXPECT_EQ(back.getTurnLeft(), -1);

  // A gasket of no thickness keeps the way it faced.
  GasketBoltComponent flat;
  setUpJoint(flat, 55, 6, {4.5, 4.5, 8.0, 0.0});
  // Start and end coincide at thickness 0, so the points give no direction and +Y has to be kept.
  flat.setDirection(AcGeVector3d::kYAxis);
  flat.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  flat.setLocationFromXdataPoints(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_TRUE(flat.getDirection().isEqualTo(AcGeVector3d::kYAxis));

  GasketBoltComponent set;
  setUpJoint(set, 54, 6, boltSetHead());
  set.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  EXPECT_TRUE(p[0].isEqualTo(AcGePoint3d(4, 0, 0)));
  for (int i = 1; i < 6; ++i)
    EXPECT_TRUE(p[i].isEqualTo(AcGePoint3d::kOrigin));
  GasketBoltComponent weld;
  setUpJoint(weld, 56, 6, {4.5, 4.5, 0.25});
  weld.getConnectionPointsForXdata(p[0], p[1], p[2], p[3], p[4], p[5]);
  // A weld gives its end as the fifth point, where the gasket gives its start.
  EXPECT_TRUE(p[4].isEqualTo(AcGePoint3d(0.25, 0, 0)));
  EXPECT_TRUE(p[5].isEqualTo(AcGePoint3d::kOrigin));
}

TEST_F(JointItems, UnitConversionKeepsCountsTypesAndTheBoltDiameter) {
  GasketBoltComponent set;
  setUpJoint(set, 54, 6, boltSetHead(), {10, 1, 0.5, 2, 1}, {0.1});
  // Data marked with unit 2 under system measure 1 calls for a conversion from millimetres to
  // inches and from kilograms to pounds.
  set.setGeometryDataUnits(2);
  const std::vector<double> before = valuesOf(set);
  set.setSystemMeasure(1);
  set.convertDataIfNeed();
  const std::vector<double> after = valuesOf(set);
  ASSERT_EQ(after.size(), before.size());
  const double l = 0.03937007874015748;
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE("index " + std::to_string(i));
    double factor = l;
    // Index 5 is the weight: 3 becomes 6.61386, while the length of 4 at index 4 becomes about
    // 0.1575.
    if (i == 5)
      factor = 2.20462;
    // Bolt count, bolt diameter, type, nut count and washer count stay, and so do the block
    // markers, which could not be found again if they were scaled.
    if (i == 2 || i == 3 || i == 6 || i == 7 || i == 12 || before[i] <= -1000.0)
      factor = 1.0;
    // The extension block (from index 16): circle, flange thickness and
    // grip length convert; the start angle and the end-nut flag stay.
    if (i == 19 || i == 21)
      factor = 1.0;
    EXPECT_DOUBLE_EQ(after[i], before[i] * factor);
  }
  // A second call must change nothing, or each call would shrink the lengths by 25.4 again.
  set.convertDataIfNeed();
  EXPECT_EQ(valuesOf(set), after);
}

TEST_F(JointItems, BoltSetListsItsBolts) {
  GasketBoltComponent set;
  setUpJoint(set, 54, 6, boltSetHead(), {10, 0, 0, 2, 0}, {0.1});
  CStringArray lines;
  set.getPrintInfo(lines);
  CStringArray common;
  // The base class's own lines come first; counting them here keeps the test independent of how
  // many there are.
  set.PipingCompBase_2I::getPrintInfo(common);
  const wchar_t *own[] = {
      L"bolts type       : 1",
      L"          number : 8",
      L" circle diameter : 10.000",
      L"  starting angle : 0.000 (degrees)",
      L"  1st bolt(x,y,z): (0.000,0.000,5.000)",
      L" total len: 4.000",
      L" extension: 0.250",
      L" nuts num : 2",
      L" nuts thck: 0.500",
      L" wshr num : 1",
      L" wshr thck: 0.125",
  };
  // Checked before the loop, which indexes the eleven lines after the common ones. The first bolt
  // stands at z = 5, half the circle of 10 along the normal.
  ASSERT_EQ(lines.GetSize(), common.GetSize() + 11);
  for (int i = 0; i < 11; ++i)
    EXPECT_STREQ(lines[common.GetSize() + i].GetString(), own[i]);

  GasketBoltComponent gasket;
  setUpJoint(gasket, 55, 6, {4.5, 4.5, 8.0, 0.125});
  // The array still holds the bolt set's lines; the count below is only right if the call empties
  // it first.
  gasket.getPrintInfo(lines);
  EXPECT_EQ(lines.GetSize(), common.GetSize());
}

TEST_F(JointItems, FlatItemsShowAsTheir2DMark) {
  GasketBoltComponent gasket;
  setUpJoint(gasket, 55, 6, {4.5, 4.5, 8.0, 0.0});
  EXPECT_TRUE(gasket.showGasketWeldBoltAs2DMode());
  // Half the outside diameter of 8; the weld below gives half its main size, 4.5 / 2 = 2.25.
  EXPECT_DOUBLE_EQ(gasket.rate(), 4.0);
  GasketBoltComponent weld;
  setUpJoint(weld, 56, 6, {4.5, 4.5, 0.0}, {0, 0, 1});
  EXPECT_TRUE(weld.showGasketWeldBoltAs2DMode());
  EXPECT_DOUBLE_EQ(weld.rate(), 2.25);
  // The third extension value is back to 0, and a length of 0 alone does not make a weld show as
  // its 2D mark.
  setUpJoint(weld, 56, 6, {4.5, 4.5, 0.0}, {0, 0, 0});
  EXPECT_FALSE(weld.showGasketWeldBoltAs2DMode());
}

} // namespace
