#include "components/inline/CouplingsComponent.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

AcArray<double> arrayOf(std::initializer_list<double> values) {
  AcArray<double> array;
  for (double v : values)
    array.append(v);
  return array;
}

std::vector<double> valuesOf(const AcArray<double> &array) {
  std::vector<double> values;
  for (int i = 0; i < array.length(); ++i)
    values.push_back(array[i]);
  return values;
}

// The block readers and writers are the class's own; this opens them.
struct Blocks : CouplingsComponent {
  explicit Blocks(std::initializer_list<double> values) { setGeoData(arrayOf(values), 1); }
  std::vector<double> block(int marker) const {
    AcArray<double> out;
    out.append(99.0); // emptied first
    getDataAtDataPos(marker, out);
    return valuesOf(out);
  }
  void replace(int marker, std::initializer_list<double> values) {
    setDataAtDataPos(marker, arrayOf(values));
  }
  std::vector<double> all() const { return valuesOf(GeoData); }
};

TEST(GeoDataBlocks, AnEmptyArrayAnswersNothingAndTakesNothing) {
  Blocks data{};
  EXPECT_TRUE(data.block(-3000).empty());
  data.replace(-3000, {14});
  data.setEndtypeAt(0, 14);
  EXPECT_TRUE(data.all().empty());
  EXPECT_EQ(data.getGeoDataValueAt(0), 0.0);
  EXPECT_EQ(data.getMainThickNess(), 0.0);
}

TEST(GeoDataBlocks, EnhanceBlockHoldsTheWallThicknesses) {
  Blocks data{-1000, 0.25, 0.5, -1000};
  EXPECT_EQ(data.getMainThickNess(), 0.25);
  EXPECT_EQ(data.getReduceThickNess(), 0.5);
  EXPECT_EQ(data.getBCD(), 0.0); // position 6 lies past the closing marker
  data.setBCD(9.0);
  EXPECT_EQ(data.all(), (std::vector<double>{-1000, 0.25, 0.5, -1000}));
  data.setMainThickNess(0.3);
  EXPECT_EQ(data.getMainThickNess(), 0.3);

  Blocks unclosed{-1000, 0.25};
  EXPECT_EQ(unclosed.getMainThickNess(), 0.0);
  EXPECT_EQ(unclosed.getReduceThickNess(), 0.0);
}

TEST(GeoDataBlocks, AnUnclosedBlockIsReadToTheEndButNeverWritten) {
  Blocks data{-2000, 7.0};
  EXPECT_EQ(data.block(-2000), (std::vector<double>{7.0}));
  data.replace(-2000, {1, 2});
  EXPECT_EQ(data.all(), (std::vector<double>{-2000, 7.0}));
}

TEST(GeoDataBlocks, ReplacingABlockMovesWhatFollows) {
  Blocks data{5, -3000, 1, 0, 2, -3000, 9};
  data.replace(-3000, {14});
  EXPECT_EQ(data.all(), (std::vector<double>{5, -3000, 14, -3000, 9}));
  data.replace(-3000, {});
  EXPECT_EQ(data.all(), (std::vector<double>{5, -3000, -3000, 9}));
  data.replace(-3000, {1, 2, 3});
  EXPECT_EQ(data.all(), (std::vector<double>{5, -3000, 1, 2, 3, -3000, 9}));
}

TEST(GeoDataBlocks, EndTypeCodeAloneLeavesNoOverallLength) {
  Blocks data{-3000, 1, 0, 2.5, -3000};
  data.setEndtypeAt(0, 14);
  AcArray<double> block;
  data.getEndTypeDataAt(0, block);
  EXPECT_EQ(valuesOf(block), (std::vector<double>{14}));
  EXPECT_EQ(PipingCompData::getOAL(block), 0.0);
}

TEST(GeoDataBlocks, TheBoreOfSomeVariantsIsLimitedByDimensionTwo) {
  Blocks data{6.0, 4.0, 5.0, -1000, 0.25, 0.5, -1000};
  EXPECT_EQ(data.getEnhaceActualSizeAtPost(0), 5.5);
  data.setProgramCode(67);
  EXPECT_EQ(data.getEnhaceActualSizeAtPost(0), 5.0);
  data.setProgramCode(160);
  data.setGeoDataValueAt(2, 6.0);
  EXPECT_EQ(data.getEnhaceActualSizeAtPost(0), 5.5);
}

TEST(GeoDataBlocks, HeadValuesReadClampedAndMarkersAreProtected) {
  Blocks data{4.5, -3.0, -3000, 1, -3000, -12000, -1000.5};
  EXPECT_EQ(data.getGeoDataValueAt(0), 4.5);
  EXPECT_EQ(data.getGeoDataValueAt(1), 0.0);
  EXPECT_EQ(data.getGeoDataValueAt(2), 0.0);
  EXPECT_EQ(data.getGeoDataValueAt(-1), 0.0); // no index before the first
  EXPECT_EQ(data.getGeoDataValueAt(99), 0.0);
  data.setGeoDataValueAt(2, 7.0);
  data.setGeoDataValueAt(5, 7.0);
  data.setGeoDataValueAt(6, 7.0);
  data.setGeoDataValueAt(1, 2.0);
  data.setGeoDataValueAt(7, 2.0);
  EXPECT_EQ(data.all(), (std::vector<double>{4.5, 2.0, -3000, 1, -3000, 7.0, -1000.5}));
}

TEST(GeoDataBlocks, SwappedEndsWriteTheOtherConnectionsBlock) {
  Blocks data{-3000, 1, -3000, -4000, 2, -4000};
  data.setProgramCode(80);
  data.setEndTypeDataAt(0, arrayOf({14}));
  AcArray<double> block;
  data.getEndTypeDataAt(1, block);
  EXPECT_EQ(valuesOf(block), (std::vector<double>{14}));
  data.getEndTypeDataAt(0, block);
  EXPECT_EQ(valuesOf(block), (std::vector<double>{1}));
}

TEST(GeoDataBlocks, BlockReadersClampEveryElement) {
  AcArray<double> block = arrayOf({2, 0, 1.5, -1, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(PipingCompData::getOAL(block), 1.5);
  EXPECT_EQ(PipingCompData::getFaceLength(block), 0.0);
  EXPECT_EQ(PipingCompData::getConnectFaceDiameter(block), 4.0);
  EXPECT_EQ(PipingCompData::getFaceFaceDiameter(block), 5.0);
  EXPECT_EQ(PipingCompData::getConnectHubDiameter(block), 6.0);
  EXPECT_EQ(PipingCompData::getFaceHubDiameter(block), 7.0);
  EXPECT_EQ(PipingCompData::getPipeEngagementLength(block), 8.0);
  EXPECT_EQ(PipingCompData::getConnectionPipeEngagementDiameter(block), 9.0);
  EXPECT_EQ(PipingCompData::getFacePipeEngagementDiameter(block), 10.0);
  EXPECT_EQ(PipingCompData::getOAL(arrayOf({2, 0})), 0.0);
}

} // namespace
