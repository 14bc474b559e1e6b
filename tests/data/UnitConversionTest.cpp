/*
 * Checks how a component's value array moves between unit system 1 (inches, pounds) and 2
 * (millimetres, kilograms). Lengths scale by 25.4 and the weight by its own factor, while markers,
 * type codes, counts and flags must keep their values. A conversion runs when the stored units
 * differ from the system measure, and it then records the new units, which makes a repeated call
 * harmless. Topworks added later are converted on their own before they join the array.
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

std::vector<double> geoDataOf(const PipingCompData &data) {
  AcArray<double> array;
  data.getGeoData(array);
  return std::vector<double>(array.begin(), array.end());
}

// A failed ASSERT leaves only this helper, so the calling test carries on with its remaining
// checks.
void expectValues(const std::vector<double> &actual, const std::vector<double> &expected) {
  ASSERT_EQ(actual.size(), expected.size());
  // The tolerance grows with the expected value, so that 2.54e301 can be compared as well as 0.5.
  for (std::size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-9 * (1.0 + std::abs(expected[i]))) << "index " << i;
}

// storedUnits is the system the before values are in and systemMeasure the one they must end in. A
// weightIndex of -1 means that no entry is a weight.
struct ConversionCase {
  const char *name;
  int systemMeasure;
  int storedUnits;
  int weightIndex;
  std::vector<double> before;
  std::vector<double> after;
};

// The reciprocal of 2.20462, the factor used the other way: 10 kilograms become 22.0462 pounds,
// and 6 pounds become 6 * kLb = 2.72156 kilograms.
const double kLb = 0.45359290943563974;

TEST(UnitConversion, DimensionArrayByRegion) {
  // What an entry means depends on the block around it. In a -3000 block the first entry is a code
  // and stays, while the next ones are lengths: 2, 0.5, 2.0 become 2, 12.7, 50.8. In a -12000
  // block both flags stay.
  const std::vector<ConversionCase> cases = {
      {"head with its weight", 2, 1, 2, {2.0, 0.5, 6.0}, {50.8, 12.7, 2.7215574566138385}},
      {"end-type block keeps its code",
       2,
       1,
       -1,
       {-3000, 2, 0.5, 2.0, -3000},
       {-3000, 2, 12.7, 50.8, -3000}},
      {"enhance and extension blocks",
       2,
       1,
       -1,
       {1, -1000, 0.25, 0.5, -1000, -2000, 2, -2000},
       {25.4, -1000, 6.35, 12.7, -1000, -2000, 50.8, -2000}},
      {"back to inches and pounds",
       1,
       2,
       1,
       {50.8, 10.0, -14000, 14, 25.4, -14000},
       {2.0, 22.0462, -14000, 14, 1.0, -14000}},
      {"a value truncating to a marker opens a block",
       2,
       1,
       -1,
       {1, -1000.4, 3, -1000},
       {25.4, -1000.4, 76.2, -1000}},
      {"flange tap flags and their markers stay",
       2,
       1,
       -1,
       {-3000, 1, 1, -3000, -12000, 1, 0, -12000},
       {-3000, 1, 25.4, -3000, -12000, 1, 0, -12000}},
      {"values no int can hold are no markers",
       2,
       1,
       -1,
       {1e12, -1e300, -3000, 1e12, 1e12, -3000},
       {2.54e13, -2.54e301, -3000, 1e12, 2.54e13, -3000}},
  };
  for (const ConversionCase &c : cases) {
    SCOPED_TRACE(c.name);
    PipeLike pipe;
    pipe.weightIndex = c.weightIndex;
    pipe.setGeoData(values(c.before), c.storedUnits);
    pipe.setSystemMeasure(c.systemMeasure);
    pipe.convertDataIfNeed();
    expectValues(geoDataOf(pipe), c.after);
    // The units must be updated together with the values, or the next call would scale them again.
    EXPECT_EQ(pipe.getGeometryDataUnits(), c.systemMeasure);
  }
}

TEST(UnitConversion, ConvertingTwiceChangesNothing) {
  PipeLike pipe;
  pipe.weightIndex = 2;
  pipe.setGeoData(values({2.0, 0.5, 6.0, -3000, 1, 0, 2, -3000}), 1);
  pipe.setSystemMeasure(2);
  pipe.convertDataIfNeed();
  const std::vector<double> once = geoDataOf(pipe);
  pipe.convertDataIfNeed();
  // Exact equality is meant here: even a tiny rounding change would show that the second call
  // touched the values.
  EXPECT_EQ(geoDataOf(pipe), once);
}

TEST(UnitConversion, EqualOrUnknownSystemsLeaveEverything) {
  // With 2 the stored units equal the measure. With 0 they are unknown, and the measure of 1 gives
  // no ground for scaling.
  for (int units : {2, 0}) {
    PipeLike pipe;
    pipe.setGeoData(values({2.0, 0.5}), units);
    pipe.setSystemMeasure(2);
    if (units == 0)
      pipe.setSystemMeasure(1);
    const int unitsBefore = pipe.getGeometryDataUnits();
    pipe.convertDataIfNeed();
    expectValues(geoDataOf(pipe), {2.0, 0.5});
    EXPECT_EQ(pipe.getGeometryDataUnits(), unitsBefore);
  }
}

TEST(UnitConversion, CustomEndTypeBlocksKeepCodesAndFlags) {
  // End-type block, then the custom block: the third marker, closed nine
  // places on.
  const std::vector<double> before = {1.0, -3000, 14, 0, 1.5, -3000, -3000, 15,
                                      1,   1,     0,  0, 1,   7,     1,     -3000};
  // The markers at index 6 and 15 enclose only codes and flags, so each 1 in there must stay 1 and
  // not become 25.4. In the block before, only 1.5 is a length.
  PipeLike pipe;
  pipe.setGeoData(values(before), 1);
  pipe.setSystemMeasure(2);
  pipe.convertDataIfNeed();
  expectValues(geoDataOf(pipe),
               {25.4, -3000, 14, 0, 1.5 * 25.4, -3000, -3000, 15, 1, 1, 0, 0, 1, 7, 1, -3000});
}

TEST(UnitConversion, TopworksBlockKeepsTypeCountsAndPlacements) {
  // Type 501: positions 12, 14 and 15 kept, the weight at 13.
  std::vector<double> block = {-11000, 501};
  for (int position = 2; position <= 15; ++position)
    block.push_back(position);
  block.push_back(-11000);
  PipeLike pipe;
  pipe.setGeoData(values(block), 1);
  pipe.setSystemMeasure(2);
  pipe.convertDataIfNeed();
  const std::vector<double> after = geoDataOf(pipe);
  ASSERT_EQ(after.size(), block.size());
  EXPECT_EQ(after[1], 501);
  // The marker is at index 0 here, so position and index agree and each entry equals its own
  // position: 2 becomes 50.8, 12 stays 12 and 13 becomes 13 * kLb.
  for (int position = 2; position <= 15; ++position) {
    double expected = position * 25.4;
    if (position == 12 || position == 14 || position == 15)
      expected = position;
    if (position == 13)
      expected = position * kLb;
    EXPECT_NEAR(after[position], expected, 1e-9) << "position " << position;
  }
}

TEST(UnitConversion, AddedTopworksAreConvertedOnTheWayIn) {
  PipeLike pipe;
  pipe.setSystemMeasure(2);
  pipe.setGeoData(values({1.0, -11000, 504, 1, -11000}), 2);
  // Type 507: entry 6 (the spoke count) kept, entry 7 the weight.
  AcArray<double> topworks = values({507, 1, 2, 3, 4, 5, 6, 7});
  // The values come in system 1 and the array is in 2, so only the new block is scaled; the
  // leading 1.0 stays. The old 504 block is replaced, and the method supplies both markers.
  pipe.addTopWorksData(topworks, 1);
  expectValues(geoDataOf(pipe),
               {1.0, -11000, 507, 25.4, 50.8, 76.2, 101.6, 127.0, 6, 7 * kLb, -11000});
  EXPECT_EQ(pipe.getGeometryDataUnits(), 2);
  EXPECT_EQ(pipe.getTopWorksType(), 507);
  EXPECT_NEAR(pipe.getTopworksWeight(), 7 * kLb, 1e-12);

  pipe.addTopWorksData(AcArray<double>(), 1);
  EXPECT_EQ(pipe.getTopWorksType(), 507) << "an empty block leaves the present one";

  // Units equal to the array's own mean no scaling, and a block shorter than its type's weight
  // position is still filed.
  pipe.addTopWorksData(values({505, 1, 2}), 2);
  expectValues(geoDataOf(pipe), {1.0, -11000, 505, 1, 2, -11000});
}

} // namespace
