#include "TeeWyeSamples.h"

#include "components/branch/BranchArmLength.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora::test;

constexpr double kArm = 6.0;
// Socket-weld ends: their whole length is inside the catalogue dimension and
// none of it counts as the end type's own length.
constexpr double kSocketDepth = 1.5;

bool isNonStandard(int code) { return code == 147; }

TEST(BranchArmLength, TheRawDimensionOnlyWhenNothingAsksForTheCorrection) {
  // Fields: includeEndtype, forced, stored code, the arm length.
  struct Case {
    bool includeEndtype;
    bool forced;
    int storedCode;
    double arm;
  };
  const double corrected = kArm - kSocketDepth;
  const Case cases[] = {
      {false, false, 147, kArm},
      {false, false, 8, corrected},
      {false, true, 147, corrected},
      {false, true, 8, corrected},
      {true, false, 147, corrected},
      {true, false, 8, corrected},
      {true, true, 147, corrected},
      {true, true, 8, corrected},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "include " << c.includeEndtype << " forced " << c.forced
                                    << " code " << c.storedCode);
    std::vector<double> values = {4.0, 4.0, kArm, kArm, kArm, 0.0};
    appendEndType(values, 0, kSocketWeld, kSocketDepth);
    if (c.forced)
      appendForcedWithin(values, 0);
    TeesComponent tee;
    tee.setGeoData(toArray(values), 1);
    tee.setProgramCode(c.storedCode);
    EXPECT_DOUBLE_EQ(velmora::branch::armLength(tee, c.includeEndtype, 0, 2, isNonStandard), c.arm);
  }
}

TEST(BranchArmLength, AnEndTypeLongerThanItsArmGivesANegativeLength) {
  std::vector<double> values = {4.0, 4.0, 1.0};
  appendEndType(values, 0, kSocketWeld, 2.5);
  TeesComponent tee;
  tee.setGeoData(toArray(values), 1);
  tee.setProgramCode(8);
  EXPECT_DOUBLE_EQ(velmora::branch::armLength(tee, false, 0, 2, isNonStandard), -1.5);
}

TEST(BranchArmLength, AnEndTypeWithItsOwnLengthAddsItBack) {
  // A flanged end counts its whole length as its own: the correction nets
  // to nothing, however the code reads.
  std::vector<double> values = {4.0, 4.0, kArm};
  appendEndType(values, 0, kFlanged, 2.0);
  TeesComponent tee;
  tee.setGeoData(toArray(values), 1);
  tee.setProgramCode(8);
  EXPECT_DOUBLE_EQ(velmora::branch::armLength(tee, true, 0, 2, isNonStandard), kArm);
}

} // namespace
