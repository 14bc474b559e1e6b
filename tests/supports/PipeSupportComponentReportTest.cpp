/*
 * Checks the report lines and the weights that a pipe support derives from its parts' value
 * arrays. The tests fill a support with parts made by supportPart, then read back CPSReportItem
 * lines or weights. A part's type decides which slots of its array feed the name, length, diameter
 * and weight. The measuring system is set before a report or a recalculation, because it decides
 * how a weight per length is scaled. Report lines are appended to the caller's vector, while
 * weights live both in the parts and in the support's own geometry data.
 */
#include "supports/SupportTestParts.h"

#include <gtest/gtest.h>

namespace {

using velmora::test::supportPart;
using velmora::test::VersionedSupport;

// One expected report line: the part type put in and the results read back for it. Figures are
// spelled as sums and products of slot values, so that a wrong slot shows up as a wrong number.
struct Line {
  int type;
  const wchar_t *text;
  double length;
  double diameter;
  double weight;
};

// An expected figure names its source slots: the clevis hanger's length 11 + 16 is slot 1 plus
// slot 6. The pipe is 13 inches at 14 per foot, 14 * 13 / 12 or about 15.17. Type 300 is unknown
// and still gets a line, with an empty name and zeros.
TEST(PipeSupportReport, OneLinePerPartFilledByItsType) {
  // Each part's value k holds 10 + k; imperial, so weights per foot.
  const std::vector<Line> table = {
      {kBeamClamp, L"Beam Clamp", 20, 19, 21},
      {kClevisHanger, L"Clevis Hanger", 11 + 16, 18, 19},
      {kClevisHangerFlatTop, L"Clevis Hanger Flat Top", 11, 17, 18},
      {kClevisHangerVBottom, L"Clevis Hanger V Bottom", 12 + 17, 19, 20},
      {kSupportPipe, L"Pipe", 13, 11, 14 * 13 / 12.0},
      {kPipeClamp, L"Pipe Clamp", 11 + 12, 11, 24},
      {kPipeShoe, L"Pipe Shoe", 11, 0, 25},
      {kPlate, L"Plate", 12, 0, 14},
      {kRod, L"Rod", 12, 11, 13 * 12 / 12.0},
      {kSaddle, L"Saddle", 12, 0, 16},
      {kSplitRingHanger, L"Split Ring Hanger", 0, 14, 15},
      {kSpringHanger, L"Spring Hanger", 12, 11, 13 * 12 / 12.0},
      {kStrap, L"Strap", 11 + 12, 0, 17},
      {kSwivelRingHanger, L"Swivel Ring Hanger", 11 + 14, 0, 15},
      {kUbolt, L"Ubolt", 12, 11, 13},
      {kCustomPart, L"Custom", 14, 0, 15},
      {300, L"", 0, 0, 0},
  };
  VersionedSupport support(3002);
  support.setSystemMeasure(1);
  support.setMainSize(6.0);
  support.setSupportName(L"PS-7");
  std::vector<SupportItemData> parts;
  for (const Line &l : table) {
    SupportItemData part = supportPart(l.type);
    for (int k = 0; k < 16; ++k)
      part.values.append(10.0 + k);
    part.partNumber = L"PN";
    // Slot 6 would otherwise hold 16. For a clamp it is the angle that picks the plain name or the
    // horizontal one, which the next test gets with 0.
    if (l.type == kPipeClamp)
      part.values[6] = 90.0; // upright

    parts.push_back(part);
  }
  support.setSupportPartsData(parts);
  // Part i's line lands at index i + 1, so the 17 parts leave 18 lines.
  std::vector<CPSReportItem> lines(1); // kept: the vector is added to
  ASSERT_TRUE(support.getSupportReport(lines));
  ASSERT_EQ(lines.size(), table.size() + 1);
  for (size_t i = 0; i < table.size(); ++i) {
    const Line &l = table[i];
    const CPSReportItem &line = lines[i + 1];
    SCOPED_TRACE(l.type);
    EXPECT_EQ(line.GetType(), CString(l.text));
    EXPECT_NEAR(line.GetLength(), l.length, 1e-12);
    EXPECT_NEAR(line.GetDiameter(), l.diameter, 1e-12);
    EXPECT_NEAR(line.GetWeight(), l.weight, 1e-12);
    EXPECT_EQ(line.GetOriginalLength(), line.GetLength());
    EXPECT_EQ(line.GetOriginalWeight(), line.GetWeight());
    EXPECT_EQ(line.GetPipeSize(), 6.0);
    EXPECT_EQ(line.GetSupportName(), CString(L"PS-7"));
    EXPECT_EQ(line.GetDisplayedType(), CString(L"PS-7"));
    EXPECT_EQ(line.GetPartNumber(), CString(L"PN"));
    EXPECT_EQ(line.GetQuantity(), 1);
    EXPECT_EQ(line.GetDescription(), CString(L"Pipe Clamp"));
  }
  // Index 1 is the first table row. Both widths come from slot 5 (15) and the clamp depth from
  // slot 2 (12).
  const CPSReportItem &beam = lines[1];
  EXPECT_EQ(beam.GetBeamWidth(), 15.0);
  EXPECT_EQ(beam.GetFlangeWidth(), 15.0);
  EXPECT_EQ(beam.GetBeamClampDepth(), 12.0);
  // Row 7 of the table: width from slot 3, thickness from slot 1, length from slot 2. The pipe
  // shoe sits just before it, at index 7, and takes its flange width from slot 5.
  const CPSReportItem &plate = lines[8];
  EXPECT_EQ(plate.GetPlateWidth(), 13.0);
  EXPECT_EQ(plate.GetPlateThickness(), 11.0);
  EXPECT_EQ(plate.GetPlateLength(), 12.0);
  EXPECT_EQ(lines[7].GetFlangeWidth(), 15.0);
}

// In metric the weight is per 1000 of length, so the pipe's 3000 at 2.5 gives 7.5. An angle of 0
// in slot 6 renames the clamp.
TEST(PipeSupportReport, SaddleMetricPipeAndHorizontalClamp) {
  VersionedSupport support(3002);
  support.setSystemMeasure(2);
  SupportItemData clamp = supportPart(kPipeClamp, {{6, 0.0}});
  support.setSupportPartsData({supportPart(kSaddle, {{1, 8.0}, {2, 10.0}, {4, 0.5}}),
                               supportPart(kSupportPipe, {{3, 3000.0}, {4, 2.5}}), clamp});
  std::vector<CPSReportItem> lines;
  ASSERT_TRUE(support.getSupportReport(lines));
  EXPECT_EQ(lines[0].GetLength(), 10.0);
  EXPECT_EQ(lines[0].GetPlateLength(), 10.0);
  EXPECT_EQ(lines[0].GetPlateWidth(), 8.0);
  EXPECT_EQ(lines[0].GetPlateThickness(), 0.5);
  EXPECT_DOUBLE_EQ(lines[1].GetWeight(), 7.5);
  EXPECT_EQ(lines[2].GetType(), CString(L"Pipe Clamp Horizontal"));
  // A second report on the same vector adds its three lines again and does not replace the first
  // three.
  EXPECT_TRUE(support.getSupportReport(lines));
  EXPECT_EQ(lines.size(), 6u);
  // A support without parts reports false, though the type names can still be asked of it. An
  // unknown type gives an empty name, not an error.
  VersionedSupport empty;
  std::vector<CPSReportItem> none;
  EXPECT_FALSE(empty.getSupportReport(none));
  EXPECT_EQ(empty.getReportType(kPipeClamp, false), CString(L"Pipe Clamp"));
  EXPECT_EQ(empty.getReportType(88, false), CString());
}

// Slot 1 of the geometry data holds the support's own weight, here 3.0. The parts' weights also
// sum to 3.0: 1.0 for the plate, 2.0 for the first rod and nothing for the empty one.
TEST(PipeSupportWeights, WholeSupportAndItsParts) {
  VersionedSupport support(3002);
  AcArray<double> dims;
  dims.append(4.5);
  dims.append(3.0);
  support.setGeoData(dims, 1);
  support.setSupportPartsData(
      {supportPart(kPlate, {{4, 1.0}}), supportPart(kRod, {{3, 2.0}}), supportPart(kRod)});
  EXPECT_EQ(support.getSupportWeight(), 3.0);
  // The weight is written into each part that has a weight slot, not divided among them: two parts
  // at 5.0 make 10.0.
  support.setSupportWeight(5.0);
  EXPECT_EQ(support.getSupportWeight(), 10.0); // the short part has no weight entry
  // A weight this small is ignored, and the earlier one stays. The support's own weight has also
  // stayed at 3.0 throughout.
  support.setSupportWeight(0.00005);
  EXPECT_EQ(support.getSupportWeight(), 10.0);
  support.setSupportWeightToSupportItempData(1.0); // not one part: nothing
  EXPECT_EQ(support.getSupportWeight(), 10.0);
  EXPECT_EQ(support.getWeight(), 3.0);

  VersionedSupport point;
  point.setGeoData(dims, 1);
  // As an assembly component point the support reads and writes its weight in geometry slot 1,
  // with no parts involved.
  point.SetAssemblyComponentPoint(true);
  EXPECT_EQ(point.getSupportWeight(), 3.0);
  point.setSupportWeight(8.0);
  EXPECT_EQ(point.getSupportWeight(), 8.0);
  EXPECT_EQ(point.getGeoDataValueAt(1), 8.0);

  VersionedSupport rod;
  rod.setGeoData(dims, 1);
  rod.setSystemMeasure(1);
  // Slot 3 is present but zero, so the result has somewhere to go: 24 inches at 3.0 per foot is 24
  // * 3 / 12 = 6.0. Recalculating also replaces the support's own 3.0.
  SupportItemData part = supportPart(kRod, {{2, 24.0}, {3, 0.0}});
  TableDataField perFoot;
  perFoot.fieldName = L"WEIGHT";
  perFoot.numericValue = 3.0;
  part.dataFields = {perFoot};
  rod.setSupportPartsData({part});
  rod.reCalculateWeight();
  EXPECT_DOUBLE_EQ(rod.getWeight(), 6.0);
  EXPECT_DOUBLE_EQ(rod.getSupportWeight(), 6.0);
  rod.setSupportWeightToSupportItempData(0.00005);
  EXPECT_DOUBLE_EQ(rod.getSupportWeight(), 6.0);
  rod.setSupportWeightToSupportItempData(4.0);
  EXPECT_DOUBLE_EQ(rod.getSupportWeight(), 4.0);
}

} // namespace
