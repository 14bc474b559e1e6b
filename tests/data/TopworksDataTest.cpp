/*
 * Exercises the part of a component's value array that lies between two -11000 markers: reading
 * its type, weight, flags and turn point, writing single entries and removing the whole block.
 * Each test files an array through setGeoData and then asks the accessors, which find the block by
 * its markers. Arrays that are cut short, unclosed or hold impossible values must give fallback
 * answers without being written past their end. The last test covers the topworks frame, which is
 * set apart from the array.
 */
#include "DataTestComponents.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmora::test;

namespace {

AcArray<double> values(const std::vector<double> &list) {
  AcArray<double> array;
  for (double v : list)
    array.append(v);
  return array;
}

// Positions count from the opening marker, so position 1 is the type and position p sits at array
// index p + 1 here, behind the leading 7. Each position from 2 on holds ten times its number:
// position 14 reads 140.
std::vector<double> block501(int lastPosition) {
  std::vector<double> array = {7.0, -11000, 501};
  for (int position = 2; position <= lastPosition; ++position)
    array.push_back(position * 10.0);
  array.push_back(-11000);
  return array;
}

TEST(TopworksData, ATypeNoIntCanHoldIsNoKnownType) {
  PipeLike valve;
  valve.setGeoData(
      values({7, -11000, 1e12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, -11000}), 1);
  EXPECT_EQ(valve.getTopWorksType(), -1);
  EXPECT_EQ(valve.getTopworksWeightIndex(), -1);
  EXPECT_EQ(valve.getTopWorkMirrorPlate(), 0);
}

TEST(TopworksData, ALoneMarkerAtTheEndIsNoTopworks) {
  PipeLike valve;
  // With nothing after the marker there is no type to read, and the answer is 500, not the -1
  // given for an unreadable type.
  valve.setGeoData(values({1, 2, -11000}), 1);
  EXPECT_EQ(valve.getTopWorksType(), 500);
  EXPECT_EQ(valve.getTopworksWeightIndex(), -1);
  EXPECT_EQ(valve.getTopworksWeight(), 0.0);
  AcGePoint3d point;
  EXPECT_FALSE(valve.getTopWorkTurnPoint(point));
}

TEST(TopworksData, WeightIndexByType) {
  // Pairs of type and weight position, -1 where the type has none. The arrays below end right
  // after the type, so the index must follow from the type alone, whatever the array's length.
  const std::vector<std::pair<int, int>> cases = {{501, 13}, {502, 12}, {503, 12}, {504, 7},
                                                  {505, 9},  {506, 9},  {507, 8},  {508, 7},
                                                  {509, 7},  {510, -1}};
  for (const auto &c : cases) {
    PipeLike valve;
    valve.setGeoData(values({3, -11000, static_cast<double>(c.first), -11000}), 1);
    // The opening marker is at index 1, so 501 gives 1 + 13 = 14.
    EXPECT_EQ(valve.getTopworksWeightIndex(), c.second < 0 ? -1 : 1 + c.second) << c.first;
  }
}

TEST(TopworksData, MirrorPlateAndWheelPosition) {
  PipeLike valve;
  valve.setGeoData(values(block501(15)), 1);
  EXPECT_EQ(valve.getTopWorkMirrorPlate(), 140);
  EXPECT_EQ(valve.getTopWorkWheelPosition(), 150);
  valve.setTopWorkMirrorPlate(1);
  valve.setTopWorkWheelPosition(2);
  EXPECT_EQ(valve.getTopWorkMirrorPlate(), 1);
  EXPECT_EQ(valve.getTopWorkWheelPosition(), 2);
  valve.setTopworksWeight(8.5);
  EXPECT_EQ(valve.getTopworksWeight(), 8.5);

  PipeLike shortBlock;
  // After the pop 15 entries remain, indices 0 to 14, while position 14 would need index 15. Reads
  // then give 0 and the write is dropped.
  std::vector<double> array = block501(13);
  array.pop_back(); // the array ends inside the block, before position 14
  shortBlock.setGeoData(values(array), 1);
  EXPECT_EQ(shortBlock.getTopWorkMirrorPlate(), 0);
  EXPECT_EQ(shortBlock.getTopWorkWheelPosition(), 0);
  shortBlock.setTopWorkMirrorPlate(1);
  AcArray<double> after;
  shortBlock.getGeoData(after);
  EXPECT_EQ(after.length(), static_cast<int>(array.size())) << "nothing written past the end";
}

TEST(TopworksData, TurnPointRisesAlongTheTopworksDirection) {
  PipeLike valve; // turn point at (5, 0, 0)
  valve.setTopWorkDirection({0, 0, 1});
  // The rise is position 6 plus half of position 5: 30 + 10 / 2 = 35.
  valve.setGeoData(values({2, -11000, 502, 0, 0, 0, 10, 30, -11000}), 1);
  AcGePoint3d point;
  ASSERT_TRUE(valve.getTopWorkTurnPoint(point));
  EXPECT_TRUE(point.isEqualTo({5, 0, 35}));

  // For type 508 the value 2 at position 6 yields no point, while 1 yields a point one unit up.
  valve.setGeoData(values({2, -11000, 508, 0, 0, 0, 0, 2, -11000}), 1);
  EXPECT_FALSE(valve.getTopWorkTurnPoint(point));
  valve.setGeoData(values({2, -11000, 508, 0, 0, 0, 0, 1, -11000}), 1);
  ASSERT_TRUE(valve.getTopWorkTurnPoint(point));
  EXPECT_TRUE(point.isEqualTo({5, 0, 1}));

  // Position 7 holds 4 and position 10 holds 10, so the rise is 4 + 10 / 5 = 6.
  valve.setGeoData(values({2, -11000, 501, 0, 0, 0, 0, 0, 4, 0, 0, 10, -11000}), 1);
  ASSERT_TRUE(valve.getTopWorkTurnPoint(point));
  EXPECT_TRUE(point.isEqualTo({5, 0, 6})) << "stem length plus a fifth of the wheel radius";

  valve.setGeoData(values({2, -11000, 507, 1, 2, -11000}), 1);
  EXPECT_FALSE(valve.getTopWorkTurnPoint(point));
}

TEST(TopworksData, RemovingTheBlockKeepsEverythingElse) {
  PipeLike valve;
  valve.setGeoData(values({1, -1000, 0.5, -1000, -11000, 501, 3, 4, -11000, 9}), 1);
  valve.removeTopWorkData();
  AcArray<double> after;
  valve.getGeoData(after);
  const std::vector<double> expected = {1, -1000, 0.5, -1000, 9};
  ASSERT_EQ(after.length(), static_cast<int>(expected.size()));
  for (int i = 0; i < after.length(); ++i)
    EXPECT_EQ(after[i], expected[i]);

  PipeLike unclosed;
  // Without a closing marker only the marker itself goes; 501 and 3 stay as ordinary values.
  unclosed.setGeoData(values({1, -11000, 501, 3}), 1);
  unclosed.removeTopWorkData();
  AcArray<double> rest;
  unclosed.getGeoData(rest);
  ASSERT_EQ(rest.length(), 3);
  EXPECT_EQ(rest[1], 501);
}

TEST(TopworksData, FrameReplacesZeroVectorsFromTheArguments) {
  PipeLike valve;
  valve.setTopWorkLocation({0, 0, 0}, {0, 1, 0}, {0, 0, 0});
  EXPECT_TRUE(valve.getTopWorkDirection().isEqualTo({1, 0, 0}));
  EXPECT_TRUE(valve.getTopWorkNormal().isEqualTo({0, 1, 0}));
  // The side comes from the arguments as passed: normal x (zero) direction.
  EXPECT_TRUE(valve.getTopWorkSide().isZeroLength());

  // A direction that is not zero is kept at its length of 2, but the normal derived from it is a
  // unit vector.
  valve.setTopWorkLocation({0, 0, 2}, {0, 0, 0}, {0, 0, 0});
  EXPECT_TRUE(valve.getTopWorkDirection().isEqualTo({0, 0, 2}));
  EXPECT_TRUE(valve.getTopWorkNormal().isEqualTo(AcGeVector3d(0, 0, 2).perpVector().normal()));
  EXPECT_TRUE(valve.getTopWorkSide().isZeroLength());
}

} // namespace
