/*
 * Checks what a support does to its list of parts when the list is set, and what it answers about
 * a custom drawing. Setting the list works out sideways offsets for runs of clamps, U-bolts and
 * saddles from the part beneath them, and leaves one length jig at most. The tests therefore read
 * the parts back through partsOf instead of trusting the list they passed in. Drawing queries
 * depend on the number of parts, on the part type and on the version held by the support.
 */
#include "supports/SupportTestParts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using velmora::test::partsOf;
using velmora::test::VersionedSupport;

SupportItemData part(int type, std::initializer_list<std::pair<int, double>> values = {}) {
  return velmora::test::supportPart(type, values);
}

TEST(SupportParts, SpreadARunOfClampsOverTheShoeThatFollows) {
  PipeSupportComponent support;
  // Slot 5 is the clamp's width and slot 6 its angle, where 0 is flat and 90 upright.
  const SupportItemData flatClamp = part(kPipeClamp, {{5, 50.0}, {6, 0.0}});
  const SupportItemData shoe = part(kPipeShoe, {{1, 300.0}});
  support.setSupportPartsData({flatClamp, flatClamp, shoe});
  std::vector<SupportItemData> parts = partsOf(support);
  ASSERT_EQ(parts.size(), 3u);
  // The outer clamps end flush with the shoe: (300 - 50) / 2 = 125 to either side of the middle.
  EXPECT_DOUBLE_EQ(parts[0].offset, -125.0);
  EXPECT_DOUBLE_EQ(parts[1].offset, 125.0);
  EXPECT_TRUE(parts[0].isHorizontal && parts[1].isHorizontal);
  EXPECT_DOUBLE_EQ(parts[2].offset, 0.0);

  // Upright clamps are not spread; nor is anything over a shoe of no length.
  const SupportItemData uprightClamp = part(kPipeClamp, {{5, 50.0}, {6, 90.0}});
  support.setSupportPartsData({uprightClamp, uprightClamp, shoe});
  parts = partsOf(support);
  EXPECT_DOUBLE_EQ(parts[0].offset, 0.0);
  EXPECT_DOUBLE_EQ(parts[1].offset, 0.0);
  EXPECT_FALSE(parts[0].isHorizontal || parts[1].isHorizontal);
  // Without a length to spread over, the same formula would give (0 - 50) / 2 = -25 and cross the
  // clamps over; the offsets stay 0 instead.
  support.setSupportPartsData({flatClamp, flatClamp, part(kPipeShoe, {{1, 0.0}})});
  parts = partsOf(support);
  EXPECT_DOUBLE_EQ(parts[0].offset, 0.0);
  EXPECT_DOUBLE_EQ(parts[1].offset, 0.0);

  // getSupportPartsData appends.
  std::vector<SupportItemData> appended(1);
  support.getSupportPartsData(appended);
  EXPECT_EQ(appended.size(), 4u);
}

TEST(SupportParts, SpreadUboltsByTheWidthsOfTheSaddlesUnderThem) {
  PipeSupportComponent support;
  const SupportItemData ubolt = part(kUbolt, {{1, 10.0}});
  const SupportItemData saddle = part(kSaddle, {{5, 40.0}});
  const SupportItemData plate = part(kPlate, {{2, 600.0}});
  support.setSupportPartsData({ubolt, ubolt, ubolt, saddle, saddle, saddle, plate});
  const std::vector<SupportItemData> parts = partsOf(support);
  ASSERT_EQ(parts.size(), 7u);
  // Saddles spread over the plate by (600 - 40) / 2 = 280, with the middle one at 0. Each U-bolt
  // takes the offset of its saddle; its own 10 would have given 295.
  const double expected[] = {-280, 0, 280, -280, 0, 280, 0};
  for (size_t i = 0; i < parts.size(); ++i)
    EXPECT_DOUBLE_EQ(parts[i].offset, expected[i]) << i;
}

TEST(SupportParts, KeepTheLengthJigOnTheFirstPartOnly) {
  PipeSupportComponent support;
  SupportItemData rod = part(kRod);
  rod.lengthByJig = true;
  SupportItemData pipe = part(kSupportPipe);
  pipe.lengthByJig = true;
  // The rod is second in the list but the first to carry the flag, so it keeps it and the pipe
  // after it loses it.
  support.setSupportPartsData({part(kBeamClamp), rod, pipe});
  const std::vector<SupportItemData> parts = partsOf(support);
  EXPECT_TRUE(parts[1].lengthByJig);
  EXPECT_FALSE(parts[2].lengthByJig);
}

TEST(SupportParts, AnswerCustomDrawingQueriesForOnePartOnly) {
  VersionedSupport support;
  support.setVersion(3003);
  SupportItemData custom = part(kCustomPart);
  custom.customDwgFolder = L"D:\\supports";
  custom.customDwgFile = L"Hanger.dwg";
  custom.customDwgScale = 2.5;
  custom.extraTexts[0] = L"D:\\new\\Hanger.dwg";
  custom.assemblyPointId = AcDbObjectId::kNull;
  support.setSupportPartsData({custom});
  EXPECT_TRUE(support.isCustomSupport());
  EXPECT_DOUBLE_EQ(support.GetCustomDWGScale(), 2.5);
  // At 3003 the path comes from extraTexts[0], while the folder and file below are still answered
  // from their own fields. The two differ here so that a mix-up shows.
  EXPECT_EQ(support.GetCustomDWGFilePath(), CString(L"D:\\new\\Hanger.dwg"));
  CString folder(L"x"), file(L"y");
  double scale = 0.0;
  support.getCustomPipeSupportData(folder, file, scale);
  EXPECT_EQ(folder, CString(L"D:\\supports"));
  EXPECT_EQ(file, CString(L"Hanger.dwg"));
  EXPECT_DOUBLE_EQ(scale, 2.5);
  support.SetCustomDWGFilePath(L"E:\\other.dwg");
  EXPECT_EQ(support.GetCustomDWGFilePath(), CString(L"E:\\other.dwg"));

  // Not custom: neutral answers at 3003, folder and file before it.
  SupportItemData rod = part(kRod);
  rod.customDwgFolder = L"F";
  rod.customDwgFile = L"G";
  // The rod has a folder and a file but is not a custom part, so getCustomPipeSupportData clears
  // the old texts in its arguments and sets the scale to 1.
  support.setSupportPartsData({rod});
  EXPECT_FALSE(support.isCustomSupport());
  EXPECT_DOUBLE_EQ(support.GetCustomDWGScale(), 1.0);
  support.getCustomPipeSupportData(folder, file, scale);
  EXPECT_TRUE(folder.IsEmpty() && file.IsEmpty());
  EXPECT_DOUBLE_EQ(scale, 1.0);
  support.setVersion(3003);
  EXPECT_TRUE(support.GetCustomDWGFilePath().IsEmpty());
  support.setVersion(3002);
  // Before 3003 the path is the folder and file joined by a backslash, whatever the part type.
  EXPECT_EQ(support.GetCustomDWGFilePath(), CString(L"F\\G"));

  // Several parts answer nothing.
  support.setSupportPartsData({custom, custom});
  EXPECT_FALSE(support.isCustomSupport());
  EXPECT_TRUE(support.GetCustomDWGFilePath().IsEmpty());
  EXPECT_TRUE(support.GetPointIdOfAssembly().isNull());
  support.setSupportPartsData({});
  EXPECT_TRUE(support.GetCustomDWGFilePath().IsEmpty());
}

} // namespace
