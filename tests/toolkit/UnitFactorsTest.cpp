#include "toolkit/UnitFactors.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora::units;

constexpr double kFoot = 0.3048; // metres

struct FactorPair {
  const char *name;
  double there;
  double back;
  double tolerance;
};

TEST(UnitFactors, EachFactorUndoesItsOpposite) {
  const FactorPair pairs[] = {
      {"length", kInchToMillimetre, kMillimetreToInch, 1e-15},
      {"weight", kPoundToKilogram, kKilogramToPound, 1e-15},
      {"weight per length", kPoundPerFootToKilogramPerMetre, kKilogramPerMetreToPoundPerFoot,
       1e-15},
  };
  for (const FactorPair &p : pairs) {
    SCOPED_TRACE(p.name);
    EXPECT_NEAR(p.there * p.back, 1.0, p.tolerance);
  }
}

TEST(UnitFactors, AWeightPerLengthIsAWeightOverAFoot) {
  EXPECT_NEAR(kPoundPerFootToKilogramPerMetre, kPoundToKilogram / kFoot, 1e-6);
  EXPECT_DOUBLE_EQ(kInchToMillimetre, 25.4);
  EXPECT_NE(kMeasureImperial, kMeasureMetric);
}

} // namespace
