#include "DataTestComponents.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace velmora::test;

namespace {

AcArray<double> values(const std::vector<double> &list) {
  AcArray<double> array;
  for (double v : list)
    array.append(v);
  return array;
}

struct DrawableCase {
  const char *name;
  std::vector<double> block;
  bool drawable;
};

TEST(EndTypeQueries, WhetherAnEndTypeHasWhatItNeedsToBeDrawn) {
  const std::vector<DrawableCase> cases = {
      {"no overall length", {18, 0, 0.00005}, false},
      {"socket end with a length", {18, 0, 1}, true},
      {"empty block", {}, false},
      {"butt weld with only a face diameter", {1, 0, 1, 0, 2, 0, 0, 0}, false},
      {"butt weld with both face diameters", {1, 0, 1, 0, 2, 3, 0, 0}, true},
      {"flange with a face-face diameter only", {2, 0, 1, 0, 0, 3, 0, 0}, true},
      {"raised face with a face-face diameter only", {20, 0, 1, 0, 0, 3, 0, 0}, false},
      {"raised face with its face", {20, 0, 1, 0.5, 2, 3, 0, 0}, true},
      {"ferrule by its face hub", {3, 0, 1, 0, 0, 0, 0, 0.001}, true},
      {"square end", {16, 0, 1, 0, 0, 0, 0.0002, 0}, false},
      {"clamp by its largest diameter", {11, 0, 1, 0, 0, 0.0004, 0, 0}, true},
      {"three values count only up to the length", {20, 0, 1}, false},
      {"engineering end on a sized connection", {0, 0, 1}, true},
  };
  PipeLike pipe;
  for (const DrawableCase &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pipe.CheckEndTypeDataToDraw(values(c.block), 0), c.drawable);
  }
  PipeLike unsized;
  unsized.mainOd = 0.0;
  EXPECT_FALSE(unsized.CheckEndTypeDataToDraw(values({0, 0, 1}), 0));
}

// End-type block of connection 0, then its custom block (eight values).
std::vector<double> withCustomBlock(double endType, const std::vector<double> &custom) {
  std::vector<double> array = {5.0, -3000, endType, 0, 1, -3000, -3000};
  array.insert(array.end(), custom.begin(), custom.end());
  array.push_back(-3000);
  return array;
}

TEST(EndTypeQueries, CustomBlockFlags) {
  PipeLike pipe;
  pipe.setGeoData(values(withCustomBlock(2, {15, 1, 1, 1, 1, 1, 42, 1})), 1);
  EXPECT_TRUE(pipe.IsCustomEndTypeAtConnection(0));
  EXPECT_TRUE(pipe.IsForceMatchEndType(0));
  EXPECT_TRUE(pipe.IsStubEndEndType(0));
  EXPECT_TRUE(pipe.IsDisableWeldInsertionEndType(0));
  EXPECT_TRUE(pipe.IsDisableGasketInsertionEndType(0));
  EXPECT_TRUE(pipe.IsDisableBoltInsertionEndType(0));
  EXPECT_TRUE(pipe.IsForceEndTypeLengthWithinComponentLength(0));
  int id = 0;
  EXPECT_TRUE(pipe.GetBackUpFlangeId(0, id));
  EXPECT_EQ(id, 42);
  EXPECT_FALSE(pipe.IsForceMatchEndType(1)) << "connection 1 has no blocks";

  PipeLike sameCode;
  sameCode.setGeoData(values(withCustomBlock(2, {2, 0, 0, 0, 0, 0, 0, 0})), 1);
  EXPECT_FALSE(sameCode.IsCustomEndTypeAtConnection(0)) << "the custom code equals the end type";
  PipeLike none;
  none.setGeoData(values(withCustomBlock(2, {-1, 0, 0, 0, 0, 0, 0, 0})), 1);
  EXPECT_FALSE(none.IsCustomEndTypeAtConnection(0));
}

TEST(EndTypeQueries, StubEndNeedsAFlangedEnd) {
  PipeLike pipe;
  pipe.setGeoData(values(withCustomBlock(1, {15, 0, 1, 0, 0, 0, 42, 0})), 1);
  EXPECT_FALSE(pipe.IsStubEndEndType(0));
}

TEST(EndTypeQueries, ACustomBlockOfSevenValuesIsAbsent) {
  std::vector<double> array = {5.0, -3000, 2, 0, 1, -3000, -3000, 15, 1, 1, 1, 1, 1, 42, -3000};
  PipeLike pipe;
  pipe.setGeoData(values(array), 1);
  EXPECT_FALSE(pipe.IsCustomEndTypeAtConnection(0));
  EXPECT_FALSE(pipe.IsForceMatchEndType(0));
  int id = 7;
  EXPECT_FALSE(pipe.GetBackUpFlangeId(0, id));
  EXPECT_EQ(id, -1);
}

TEST(EndTypeQueries, SharedStartCodesReadConnectionZerosBlocks) {
  PipeLike pipe;
  pipe.setProgramCode(167);
  pipe.setGeoData(values(withCustomBlock(2, {15, 1, 0, 0, 0, 0, 0, 0})), 1);
  EXPECT_TRUE(pipe.IsCustomEndTypeAtConnection(0));
  EXPECT_FALSE(pipe.IsForceMatchEndType(0));
  EXPECT_TRUE(pipe.IsForceMatchEndType(2));
}

TEST(EndTypeQueries, LargestEndTypeDiameter) {
  CrossLike cross;
  cross.setGeoData(values({1, -3000, 2, 0, 1, 0, 4.5, -3000, -5000, 14, 0, 1, 0, 6.0, -5000}), 1);
  double diameter = -1;
  Adesk::Int64 count = 10;
  EXPECT_TRUE(cross.GetMaxEntTypeDiameter(diameter, count));
  EXPECT_DOUBLE_EQ(diameter, 6.0);
  EXPECT_EQ(count, 12);

  PipeLike bare;
  count = 3;
  EXPECT_FALSE(bare.GetMaxEntTypeDiameter(diameter, count));
  EXPECT_EQ(diameter, 0.0);
  EXPECT_EQ(count, 3);
}

TEST(EndTypeQueries, HasEndTypesWithFiveValuesInABlock) {
  TeeLike tee;
  tee.setGeoData(values({1, -5000, 1, 0, 1, 0, 2, -5000}), 1);
  EXPECT_TRUE(tee.GetHasEndTypes());
  PipeLike pipe;
  pipe.setGeoData(values({1, -5000, 1, 0, 1, 0, 2, -5000}), 1);
  EXPECT_FALSE(pipe.GetHasEndTypes()) << "connection 2 is not a pipe's";
  pipe.setGeoData(values({1, -3000, 1, 0, 1, 0, -3000}), 1);
  EXPECT_FALSE(pipe.GetHasEndTypes());
}

TEST(EndTypeQueries, RestoringCustomBlocksWritesOnlyInsideTheArray) {
  const std::vector<double> backup = withCustomBlock(2, {15, 1, 2, 3, 4, 5, 6, 7});
  PipeLike pipe;
  pipe.setGeoData(values({9, 9, 9, 9, 9, 9, 9, 9, 9, 9}), 1);
  pipe.RestoreCustomEndtypeData(values(backup));
  AcArray<double> after;
  pipe.getGeoData(after);
  ASSERT_EQ(after.length(), 10);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(after[i], 9) << i;
  EXPECT_EQ(after[7], 15);
  EXPECT_EQ(after[9], 2);

  std::map<int, double> found;
  found[8] = -5;
  pipe.GetCustomEndtypeDataAtPos(0, values(backup), found);
  EXPECT_EQ(found[8], -5) << "an index already in the map keeps its value";
  EXPECT_EQ(found[14], 7);
}

} // namespace
