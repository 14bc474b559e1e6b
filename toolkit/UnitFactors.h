// The unit factors by name (toolkit/UnitFactors.def) and the measure
// systems they convert between:
//
//   if (data.getSystemMeasure() == velmora::units::kMeasureMetric)
//     size *= velmora::units::kInchToMillimetre;
#pragma once

namespace velmora::units {

#define UNIT_FACTOR(Name, factor) inline constexpr double k##Name = factor;
#include "toolkit/UnitFactors.def"

// The measure systems a record names.
inline constexpr int kMeasureImperial = 1;
inline constexpr int kMeasureMetric = 2;

// The factor that takes lengths kept in the stored system into the target
// one; 0 unless one is imperial and the other metric.
constexpr double lengthFactorInto(int target, int stored) {
  if (target == kMeasureMetric && stored == kMeasureImperial)
    return kInchToMillimetre;
  if (target == kMeasureImperial && stored == kMeasureMetric)
    return kMillimetreToInch;
  return 0.0;
}

} // namespace velmora::units
