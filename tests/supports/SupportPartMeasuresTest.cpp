/*
 * Checks the length, weight and width on the pipe that a part gives for its type, and what a
 * support answers from the parts it holds. These figures are read from the part's values by index,
 * so an expected 13 points to entry 3. Parts reach the support through setSupportPartsData, which
 * replaces those set before.
 */
#include "supports/PipeSupportComponent.h"
#include "supports/SupportItemData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A part whose value k holds 10 + k, so that each rule names its entries.
SupportItemData part(int type, int entries = 16) {
  SupportItemData made;
  made.partType = type;
  for (int k = 0; k < entries; ++k)
    made.values.append(10.0 + k);
  return made;
}

struct Measures {
  int type;
  double length;
  double weight;
  double width;
};

TEST(SupportPartMeasures, LengthWeightAndWidthOnThePipeByPartType) {
  // Entries 0, 1, 2 and 5 are 10, 11, 12 and 15. The angle is about 160.7 degrees and its sine
  // 0.330, so the length comes to 12 - 20 / 0.330, about -48.5: a check of the arithmetic, not of
  // a plausible hanger.
  const double vBottom =
      12.0 - (0.5 * 10.0 + 15.0) / std::sin(std::atan2(5.5, 5.5 - std::sqrt(2.0) * 15.0));
  const std::vector<Measures> table = {
      {kBeamClamp, 12 + 13 + 16, 21, 14},
      {kClevisHanger, 11, 19, 15},
      {kClevisHangerFlatTop, 11 - 5, 18, 15},
      {kClevisHangerVBottom, vBottom, 20, 16},
      {kSupportPipe, 13, 14, 11},
      {kPipeClamp, 12, 24, 15},
      {kPipeShoe, 12, 25, 11},
      {kPlate, 12, 14, 13},
      {kRod, 12, 13, 11},
      {kSaddle, 5 + 14, 16, 15},
      {kSplitRingHanger, 5 + 12, 15, 13},
      {kSpringHanger, 12, 13, 11},
      {kStrap, 5 + 13 + 16, 17, 15},
      {kSwivelRingHanger, 11, 15, 12},
      {kUbolt, 5, 13, 11},
      {kCustomPart, 14, 15, 4.5},
      {0, 0, 0, 4.5},
      {105, 0, 0, 4.5},
  };
  for (const Measures &m : table) {
    SCOPED_TRACE(m.type);
    const SupportItemData measured = part(m.type);
    EXPECT_NEAR(measured.getPartLength(), m.length, 1e-9);
    EXPECT_EQ(measured.getPartWeight(), m.weight);
    PipeSupportComponent support;
    AcArray<double> dimensions;
    // The width falls back to this 4.5 for the custom part and for types 0 and 105; the other
    // types take an entry of their own.
    dimensions.append(4.5);
    support.setGeoData(dimensions, 1);
    support.setSupportPartsData({measured});
    EXPECT_EQ(support.getSupportWidthOnPipe(), m.width);
  }
}

TEST(SupportPartMeasures, ShortValueArraysReadZero) {
  EXPECT_EQ(part(kPlate, 2).getPartLength(), 0.0);
  EXPECT_EQ(part(kPlate, 4).getPartWeight(), 0.0);
  // A V-bottom hanger without opening or thickness reaches its LFB.
  SupportItemData flat = part(kClevisHangerVBottom, 0);
  // With entries 0 and 1 zero and entry 5 absent, the sloped term would be 0 / sin(0), not a
  // number; the length has to come back as entry 2 alone.
  flat.values.append(0.0);
  flat.values.append(0.0);
  flat.values.append(7.0);
  EXPECT_EQ(flat.getPartLength(), 7.0);
}

TEST(SupportPartMeasures, TheFirstPartDiameterAndTheTableName) {
  PipeSupportComponent support;
  EXPECT_EQ(support.getElbowSupportFirstPartDiameter(), 0.0);
  EXPECT_EQ(support.GetTableName(), CString(L"RESX"));
  SupportItemData rod = part(kRod);
  rod.tableName = L"RODS";
  support.setSupportPartsData({rod});
  EXPECT_EQ(support.getElbowSupportFirstPartDiameter(), 11.0);
  EXPECT_EQ(support.GetTableName(), CString(L"RODS"));
  support.setSupportPartsData({part(kPlate)});
  EXPECT_EQ(support.getElbowSupportFirstPartDiameter(), 0.0);
  support.setSupportPartsData({part(kSpringHanger), rod});
  EXPECT_EQ(support.getElbowSupportFirstPartDiameter(), 11.0);
  EXPECT_EQ(support.GetTableName(), CString(L"RESX"));
}

} // namespace
