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

} // namespace velmora::units
