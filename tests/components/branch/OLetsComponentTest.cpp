/*
 * Checks what an olet reads from its stored record and what it derives from it: program code,
 * family, sizes, seating entries, widest diameter and angle. The record is a flat list of numbers:
 * nine head values, an optional seating block between two -2000 markers, then the end type's data.
 * Getters and setters work on positions in that list, so short or unclosed records are tested as
 * well as full ones. The last tests convert the record's units and send it through a filer and
 * back.
 */
#include "OletSamples.h"

#include "platform/db/MemoryFiler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace velmora::test;

// An olet whose drawing flag the entity would copy in.
struct TestOlet : OLetsComponent {
  // Reaches the base class's flag from a derived class, as the angle test needs both of its
  // states.
  void setDrawLateralOletByAngle(bool value) { drawLateralOletByAngle = value; }
};

TEST(Olets, ProgramCodeByTypeAndBranchEnd) {
  struct Case {
    int type;
    int branchEnd;
    int code;
    bool nonStandard;
  };
  // Types 33 to 36 each have their own run of codes, picked by the branch end: for 33, ends 14, 15
  // and 1 give 57, 58 and 59. Another end may still get a code but be reported as non-standard, as
  // end 2 gets 58. An unknown type gives -1 and is not reported so.
  const Case cases[] = {
      {33, 14, 57, false},  {33, 15, 58, false}, {33, 1, 59, false},   {33, 2, 58, true},
      {34, 14, 60, false},  {34, 15, 61, false}, {34, 1, 62, false},   {34, 55, 60, true},
      {35, 14, 120, false}, {35, 15, 121, false}, {35, 1, 122, false}, {35, 18, 121, true},
      {36, 19, 123, false}, {36, 1, 124, false}, {36, 18, 124, false}, {36, 14, 123, true},
      {37, 1, -1, false},   {-1, 1, -1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.branchEnd));
    OLetsComponent olet = oletOf({.type = c.type, .branchEnd = {.code = c.branchEnd}});
    // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
    // fails.
    bool nonStandard = !c.nonStandard;
    EXPECT_EQ(olet.getProgramCodeByCompTypeAndEndType(nonStandard), c.code);
    EXPECT_EQ(nonStandard, c.nonStandard);
  }
  EXPECT_EQ(OLetsComponent::familyOf(58), OLetsComponent::kElbowSeated);
  EXPECT_EQ(OLetsComponent::familyOf(61), OLetsComponent::kStraight);
  EXPECT_EQ(OLetsComponent::familyOf(121), OLetsComponent::kLateral);
  EXPECT_EQ(OLetsComponent::familyOf(124), OLetsComponent::kStem);
  // 63 lies just past the last straight code, 62, and must not fall into that family.
  EXPECT_EQ(OLetsComponent::familyOf(63), OLetsComponent::kNoFamily);
}

TEST(Olets, DimensionsAndSizesReadTheHead) {
  OLetsComponent olet = oletOf({.mainOd = 4.5, .psa = 4.0, .hub = 2.0, .proj = 3.0,
                                .branchEnd = {.code = 15, .oal = 0.75}});
  EXPECT_EQ(olet.getMainSizeOD(), 4.0); // the header's, as every placement reads it
  EXPECT_EQ(olet.getReduceSizeOD(), 4.5);
  EXPECT_EQ(olet.getTotalLen(), 3.0);
  // The weight is the ninth head value, index 8; the conversion test below relies on the same
  // position.
  EXPECT_EQ(olet.getWeightIndex(), 8);
  EXPECT_EQ(olet.getWeight(), 7.5);
  EXPECT_EQ(olet.getSocThrd(), 0.75);
  EXPECT_EQ(olet.getPENG(), 0.5);
  EXPECT_EQ(olet.getPSB(), 0.25);
  EXPECT_EQ(olet.getPOD(), 3.5);
  EXPECT_EQ(olet.getActualNODMain(), 4.0);
  EXPECT_EQ(olet.getActualNODBrh(), 2.0);
  olet.setSystemMeasure(2);
  // The nominal size follows the system measure at once, 4 * 25.4 = 101.6, without the record
  // being converted first.
  EXPECT_EQ(olet.getActualNODMain(), 4.0 * 25.4);
  olet.setPSA(5.0);
  olet.setProj(3.5);
  olet.setMainOd(6.0);
  EXPECT_EQ(olet.getPSA(), 5.0);
  EXPECT_EQ(olet.getProj(), 3.5);
  EXPECT_EQ(olet.getMainOd(), 6.0);
  EXPECT_EQ(olet.getTurnLen(), 0.0);
  EXPECT_EQ(olet.getLeftLen(), 0.0);

  // A record too short for the head reads zeros and takes no writes.
  OLetsComponent bare;
  bare.setProj(3.0);
  // The setter must not lengthen the record to make room, so the length stays 0 too.
  EXPECT_EQ(bare.getProj(), 0.0);
  EXPECT_EQ(bare.getGeoDataLength(), 0);
}

TEST(Olets, SeatingEntriesOnlyFromAClosedBlockLongEnough) {
  const Seating full{.shortCenterline = 1.0, .radiusElbow = 6.0, .mainDiameter = 4.5,
                     .reduceDiameter = 3.5, .angleElbow = 1.5, .branchOd = 2.375,
                     .branchWall = 0.154, .connectToPos = 1.0};
  OLetsComponent olet = oletOf({.seating = full});
  EXPECT_EQ(olet.getShortCenterline(), 1);
  EXPECT_EQ(olet.getRadiusElbow(), 6.0);
  EXPECT_EQ(olet.getMainDiameterCompAttach(), 4.5);
  EXPECT_EQ(olet.getReduceDiameterCompAttach(), 3.5);
  EXPECT_EQ(olet.getAngleElbow(), 1.5);
  EXPECT_EQ(olet.getODCompAttach(), 2.375);
  EXPECT_EQ(olet.getThicknessCompAttach(), 0.154);
  EXPECT_EQ(olet.getConnectToPosElbow(), 1);
  olet.setODCompAttach(2.5);
  olet.setConnectToPosElbow(0);
  EXPECT_EQ(olet.getODCompAttach(), 2.5);
  EXPECT_EQ(olet.getConnectToPosElbow(), 0);

  // Truncated towards zero.
  for (double stored : {0.9, -0.5}) {
    // Rounding would turn 0.9 into 1, and rounding down would turn -0.5 into -1, which is the
    // answer for a missing entry.
    OLetsComponent rounded = oletOf({.seating = Seating{.connectToPos = stored}});
    EXPECT_EQ(rounded.getConnectToPosElbow(), 0) << stored;
  }

  // A block of five values, one never closed, and a lone marker.
  struct Cut {
    const char *what;
    std::vector<double> block;
    double angleElbow;
  };
  // Closed after five values, the block still yields its fifth, the elbow angle of 1.5. The
  // unclosed block holds the same 1.5 and must read 0, because entries count only once the closing
  // marker is found.
  const Cut cuts[] = {
      {"five values", {-2000.0, 1.0, 6.0, 4.5, 3.5, 1.5, -2000.0}, 1.5},
      {"unclosed", {-2000.0, 1.0, 6.0, 4.5, 3.5, 1.5, 2.0, 0.1, 1.0}, 0.0},
      {"a lone marker", {-2000.0}, 0.0},
      {"no block", {}, 0.0},
  };
  for (const Cut &cut : cuts) {
    SCOPED_TRACE(cut.what);
    std::vector<double> values = {4.5, 4.0, 2.0, 3.0, 45.0, 0.5, 0.25, 3.5, 7.5};
    values.insert(values.end(), cut.block.begin(), cut.block.end());
    OLetsComponent short_;
    short_.setGeoData(toArray(values), 1);
    EXPECT_EQ(short_.getAngleElbow(), cut.angleElbow);
    EXPECT_EQ(short_.getODCompAttach(), 0.0);
    EXPECT_EQ(short_.getThicknessCompAttach(), 0.0);
    // Absent reads as -1 and not 0, since 0 is a real end of the elbow.
    EXPECT_EQ(short_.getConnectToPosElbow(), -1);
    short_.setODCompAttach(9.0);
    short_.setConnectToPosElbow(1);
    // Comparing the whole record shows that the setters neither overwrote a neighbouring value or
    // marker nor appended one.
    EXPECT_EQ(valuesOf(short_), values) << "an absent entry takes no write";
  }
  OLetsComponent unclosed;
  unclosed.setGeoData(toArray({4.5, 4.0, 2.0, 3.0, 45.0, 0, 0, 0, 1, -2000.0, 1.0, 6.0}), 1);
  // The record does hold 1.0 and 6.0 after the marker; without a closing marker both are ignored.
  EXPECT_EQ(unclosed.getShortCenterline(), 0);
  EXPECT_EQ(unclosed.getRadiusElbow(), 0.0);
}

TEST(Olets, WidestDiameterByFamily) {
  struct Case {
    int type;
    int branchEnd;
    double expected;
  };
  // Hub 2, projection 1.
  const Case cases[] = {
      {33, 15, 2.66},
      {34, 15, 2.0 + std::sqrt(2.0) * 0.33},
      {35, 1, 2.66},
      {36, 1, 3.32},
      {40, 1, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.type);
    OLetsComponent olet = oletOf({.type = c.type, .hub = 2.0, .proj = 1.0,
                                  .branchEnd = {.code = c.branchEnd}});
    EXPECT_NEAR(olet.getBigOd(), c.expected, 1e-12);
  }
  EXPECT_NEAR(oletOf({.type = 34, .hub = 2.0, .proj = 1.0, .branchEnd = {.code = 15}}).getBigOd(),
              2.46669047558, 1e-10);
}

TEST(Olets, TheOletAngleIsStoredOrFortyFive) {
  TestOlet olet;
  setUp(olet, {.type = 35, .angleDegrees = 60.0});
  EXPECT_EQ(olet.getOletAngle(), 60.0);
  EXPECT_NEAR(olet.getOletAngleRadian(), velmora::kPi / 3.0, 1e-15);
  // With the flag off the stored 60 is passed over for a fixed 45; switching it back on makes the
  // stored angle count again.
  olet.setDrawLateralOletByAngle(false);
  EXPECT_EQ(olet.getOletAngle(), 45.0);
  olet.setDrawLateralOletByAngle(true);
  olet.setOletAngle(-30.0);
  // A negative angle comes back as 0, not as -30 or its absolute value.
  EXPECT_EQ(olet.getOletAngle(), 0.0);
}

TEST(Olets, UnitConversionKeepsTheAngleAndTheSeatingBlock) {
  const Seating seating{.shortCenterline = 1.0, .radiusElbow = 6.0, .mainDiameter = 4.5};
  OLetsComponent olet = oletOf({.type = 33,
                                .branchEnd = {.code = 15, .oal = 0.5, .faceFace = 1.0},
                                .seating = seating});
  const std::vector<double> before = valuesOf(olet);
  olet.setSystemMeasure(2);
  // Setting the measure leaves the record as it is; this call rescales it.
  olet.convertDataIfNeed();
  EXPECT_EQ(olet.getGeometryDataUnits(), 2);
  const std::vector<double> after = valuesOf(olet);
  // The loop below indexes both lists by the same position, so their sizes must match first.
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(i);
    // Lengths go from inches to millimetres and the weight from pounds to kilograms. The seating
    // block takes up ten positions, 9 to 18: two markers around eight entries. Its lengths stay
    // unscaled, so the radius of 6.0 is still 6.0 afterwards.
    double factor = 25.4;
    if (i == 8)
      factor = 0.45359290943563974;
    else if (i == 4 || (i >= 9 && i <= 18)) // the angle and the seating block
      factor = 1.0;
    else if (i == 19 || i == 20 || i == 31) // the end type's markers and code
      factor = 1.0;
    EXPECT_DOUBLE_EQ(after[i], before[i] * factor);
  }
  // Once converted, again does nothing.
  olet.convertDataIfNeed();
  // A second scaling would multiply the lengths by 25.4 again, so the values must match exactly.
  EXPECT_EQ(valuesOf(olet), after);
}

TEST(Olets, TheRecordComesBackAsWritten) {
  OLetsComponent written = oletOf(
      {.type = 35, .branchEnd = {.code = 15, .oal = 0.5}, .seating = Seating{.radiusElbow = 6.0}});
  // Set by hand, so that the code read back must come from the filer and not from a fresh
  // derivation.
  written.setProgramCode(121);
  velmora::MemoryFiler filer;
  ASSERT_EQ(written.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  OLetsComponent read;
  ASSERT_EQ(read.dwgInFields(&filer), Acad::eOk);
  // Reading must use up exactly what was written; a field missing on either side would leave the
  // filer short of its end or past it.
  EXPECT_TRUE(filer.atEnd());
  EXPECT_EQ(valuesOf(read), valuesOf(written));
  EXPECT_EQ(read.getProgramCode(), 121);
  EXPECT_EQ(read.getRadiusElbow(), 6.0);
  EXPECT_EQ(read.getSocThrd(), 0.5);
}

} // namespace
