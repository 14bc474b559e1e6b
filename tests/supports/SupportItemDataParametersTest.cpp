/*
 * Checks how a support part's plain array of numbers is read and written by name, and what is kept
 * beside it in named data fields. The part's type maps a parameter name to a slot, and a slot that
 * is absent reads as zero. Weight, pipe sizes and description formats combine the two stores: a
 * data field supplies or holds the value, and the array may take the result. Setters update what
 * exists and do not lengthen the array.
 */
#include "supports/SupportTestParts.h"

#include <gtest/gtest.h>

namespace {

using velmora::test::supportPart;

// Makes a field with just a name and a number, which is what the weight and pipe size lookups
// need.
TableDataField numberField(const wchar_t *name, double value) {
  TableDataField f;
  f.fieldName = name;
  f.numericValue = value;
  return f;
}

// Subtracting 10 from an expected value gives the slot: LFC is slot 1 of a clevis hanger. The same
// name can be unknown to a neighbouring type, so LFB gives 0 there but slot 2 for the V bottom.
// Types 0 and 105 own no names.
TEST(SupportPartParameters, NamesAreLookedUpByTypeWithoutRegardToCase) {
  struct Lookup {
    int type;
    const wchar_t *name;
    double expected;
  };
  // Each part's value k holds 10 + k.
  const std::vector<Lookup> table = {
      {kClevisHanger, L"MAINSIZE", 10},    {kClevisHanger, L"lfc", 11},
      {kClevisHanger, L"LFB", 0},          {kClevisHangerVBottom, L"LFB", 12},
      {kBeamClamp, L"BOLTDIAMETER", 19},   {kSupportPipe, L"LENGTH", 13},
      {kSupportPipe, L"MAINSIZE", 0},      {kPipeClamp, L"BOLTSET", 23},
      {kPipeClamp, L"NUMBEROFBOLT2", 20},  {kPipeShoe, L"PlateOfX", 24},
      {kPlate, L"WIDTH", 13},              {kRod, L"DIAMETER", 11},
      {kSpringHanger, L"LENGTH", 12},      {kSaddle, L"DROP", 13},
      {kSplitRingHanger, L"GAP", 11},      {kStrap, L"EXTENSION", 13},
      {kSwivelRingHanger, L"UPPERLENGTH", 14}, {kUbolt, L"LEGLENGTH", 12},
      {kCustomPart, L"SCALE", 13},         {0, L"MAINSIZE", 0},
      {105, L"LENGTH", 0},
  };
  for (const Lookup &l : table) {
    SCOPED_TRACE(CString(l.name).GetString());
    SupportItemData part = supportPart(l.type);
    for (int k = 0; k < 16; ++k)
      part.values.append(10.0 + k);
    EXPECT_EQ(part.getParameterValue(l.name), l.expected) << l.type;
  }
}

TEST(SupportPartParameters, ShortArrayReadsZeroAndCommonNamesComeFirst) {
  // Two values are stored, so slot 2 and beyond are missing. Reading there gives 0, as does a
  // negative index.
  SupportItemData hanger = supportPart(kClevisHanger, {{0, 6.0}, {1, 20.0}});
  EXPECT_EQ(hanger.getParameterValue(L"UPPERTHK"), 0.0);
  EXPECT_EQ(hanger.getPartLength(), 20.0);
  EXPECT_EQ(hanger.getValueInArray(-1), 0.0);
  EXPECT_EQ(hanger.getValueInArray(2), 0.0);
  // Writing past the end is dropped without growing the array, so callers must append a slot
  // before they can set it.
  hanger.setValueInArray(2, 5.0);
  EXPECT_EQ(hanger.values.length(), 2);
  // The extents and the pipe sizes do not come from the value array, so they can be asked of this
  // hanger although its type has no such slots.
  hanger.SetCustomSupportMaxExtent(1, 2, 3);
  EXPECT_EQ(hanger.getParameterValue(L"ymax"), 2.0);
  hanger.dataFields = {numberField(L"PipeOD", 6.625)};
  EXPECT_EQ(hanger.getParameterValue(L"PIPEOD"), 6.625);
  EXPECT_EQ(hanger.getParameterValue(L"PIPEID"), 0.0);
}

TEST(SupportPartParameters, WeightIsRecalculatedFromTheWeightPerLength) {
  SupportItemData rod = supportPart(kRod, {{0, 1.0}, {1, 0.75}, {2, 48.0}});
  rod.dataFields = {numberField(L"WEIGHT", 1.5)};
  // Slots 0 to 2 exist but the weight belongs in slot 3. The result 48 * 1.5 / 12 = 6.0 is
  // returned without being stored, until the slot is appended below.
  EXPECT_DOUBLE_EQ(rod.reCalculateWeight(1), 48 * 1.5 / 12);
  EXPECT_EQ(rod.values.length(), 3); // nowhere to keep it
  rod.values.append(0.0);
  EXPECT_DOUBLE_EQ(rod.reCalculateWeight(1), 6.0);
  EXPECT_DOUBLE_EQ(rod.getPartWeight(), 6.0);

  SupportItemData metric = supportPart(kSpringHanger, {{2, 1200.0}, {3, 0.0}});
  // WGT serves as a second name for the weight field. In metric the division is by 1000: 1200 * 2
  // / 1000 = 2.4, and a multiplier of 2 makes it 4.8.
  metric.dataFields = {numberField(L"WGT", 2.0)};
  metric.extraDoubles[1] = 0.0; // no multiplier counts as 1
  EXPECT_DOUBLE_EQ(metric.reCalculateWeight(2), 2.4);
  metric.extraDoubles[1] = 2.0;
  EXPECT_DOUBLE_EQ(metric.reCalculateWeight(2), 4.8);

  // This lookup does respect case: the lower-case field is passed over and the stored 7.0 stays,
  // where 120 * 2 / 12 would give 20.
  SupportItemData lower = supportPart(kSupportPipe, {{3, 120.0}, {4, 7.0}});
  lower.dataFields = {numberField(L"weight", 2.0)};
  EXPECT_EQ(lower.reCalculateWeight(1), 7.0);

  // A plate's weight does not follow from a length, so the stored value is returned despite the
  // field. Type 0 has no weight slot and gives 0.
  SupportItemData plate = supportPart(kPlate, {{4, 3.5}});
  plate.dataFields = {numberField(L"WEIGHT", 2.0)};
  EXPECT_EQ(plate.reCalculateWeight(1), 3.5);
  EXPECT_EQ(supportPart(0, {{4, 1.0}}).getPartWeight(), 0.0);
}

// Formats are stored as data fields under reserved names. Setting the long format twice rewrites
// its field, so two fields result and not three.
TEST(SupportPartParameters, DescriptionFormatsTravelAsOneFieldEach) {
  SupportItemData part = supportPart(kStrap);
  EXPECT_EQ(part.getLongDescriptionFormat(), CString());
  part.setLongDescriptionFormat(L"first");
  part.setLongDescriptionFormat(L"second");
  part.setTagDescriptionFormat(L"tag");
  ASSERT_EQ(part.dataFields.size(), 2u);
  EXPECT_EQ(part.dataFields[0].fieldName, CString(L"[*Long_Description_Format*]"));
  EXPECT_EQ(part.getLongDescriptionFormat(), CString(L"second"));
  EXPECT_EQ(part.getTagDescriptionFormat(), CString(L"tag"));
  EXPECT_EQ(part.getPartNumberFormat(), CString());
  // Reserved format names and the member name are told apart from fields that describe geometry,
  // such as LENGTH.
  EXPECT_TRUE(part.dataFields[0].isFieldNotGeometryData());
  TableDataField member;
  member.fieldName = L"member";
  EXPECT_TRUE(member.isFieldNotGeometryData());
  member.fieldName = L"LENGTH";
  EXPECT_FALSE(member.isFieldNotGeometryData());
}

// The inner diameter is derived, 6.625 - 2 * 0.28 = 6.065. The second call finds the four fields
// and rewrites them, again deriving it: 7 - 2 * 0.5 = 6.0.
TEST(SupportPartParameters, PipeSizeFieldsAreAppendedOnceAndThenUpdated) {
  SupportItemData part = supportPart(kPipeClamp);
  part.addPipeSizeInforToDataFields(6.0, 6.625, 0.28);
  ASSERT_EQ(part.dataFields.size(), 4u);
  const wchar_t *names[] = {L"PIPESIZE", L"PIPEOD", L"PIPETHK", L"PIPEID"};
  const double numbers[] = {6.0, 6.625, 0.28, 6.065};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(part.dataFields[i].fieldName, CString(names[i]));
    EXPECT_NEAR(part.dataFields[i].numericValue, numbers[i], 1e-12);
    EXPECT_EQ(part.dataFields[i].valueKind, 1);
  }
  part.addPipeSizeInforToDataFields(6.0, 7.0, 0.5);
  ASSERT_EQ(part.dataFields.size(), 4u);
  EXPECT_EQ(part.getPipeSizeInfor(L"pipeod"), 7.0);
  EXPECT_EQ(part.getPipeSizeInfor(L"PIPEID"), 6.0);
  EXPECT_EQ(part.getPipeSizeInfor(L"PIPESIZE"), 6.0);
}

// The block lies between two -2000 entries after the ordinary values, and the thickness is the
// first number inside it. In the second case that is 0.75, not the 3.0 before the block. An empty
// or unclosed block gives 0.
TEST(SupportPartParameters, UboltPlateThicknessLivesInTheExtensionBlock) {
  struct Case {
    std::vector<double> values;
    double thickness;
  };
  const std::vector<Case> cases = {
      {{-2000.0, 0.5, -2000.0}, 0.5},
      {{3.0, 1.0, -2000.0, 0.75, 0.1, -2000.0}, 0.75},
      {{-2000.0, -2000.0}, 0.0},
      {{0.5, -2000.0}, 0.0},
      {{}, 0.0},
  };
  for (const Case &c : cases) {
    SupportItemData bolt = supportPart(kUbolt);
    for (double v : c.values)
      bolt.values.append(v);
    EXPECT_EQ(bolt.GetUboltPlateThk(), c.thickness);
    bolt.SetUboltPlateThk(0.25);
    // Setting replaces a thickness that is already there. Where the block has none, nothing is
    // written and the length of the array does not change.
    EXPECT_EQ(bolt.GetUboltPlateThk(), c.thickness == 0.0 ? 0.0 : 0.25);
    EXPECT_EQ(bolt.values.length(), static_cast<int>(c.values.size()));
  }
}

TEST(SupportPartParameters, MainSizeAndClampAngle) {
  EXPECT_EQ(supportPart(kPlate, {{0, 3.0}}).getPartMainSize(), 3.0);
  EXPECT_EQ(supportPart(200, {{0, 3.0}}).getPartMainSize(), 0.0);
  EXPECT_EQ(supportPart(kPipeClamp, {{6, 45.0}}).getPartPipeClampAngle(), 45.0);
  // The angle is slot 6, and this array ends at slot 5, so the 45 is not found. A saddle has no
  // such angle even with slot 6 filled.
  EXPECT_EQ(supportPart(kPipeClamp, {{5, 45.0}}).getPartPipeClampAngle(), 0.0);
  EXPECT_EQ(supportPart(kSaddle, {{6, 45.0}}).getPartPipeClampAngle(), 0.0);
}

} // namespace
