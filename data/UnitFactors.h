// The factors of a unit conversion between inch and pound (system measure
// 1) and millimetre and kilogram (2), named once for every class that
// converts its dimensions.
#pragma once

namespace velmora {

struct UnitFactors {
  double length;
  double weight;
};

inline constexpr UnitFactors kInchToMetric{25.4, 0.45359290943563974};
inline constexpr UnitFactors kMetricToInch{0.03937007874015748, 2.20462};

// The factors that take values held in the stored units to the target
// measure; false unless the two are 1 and 2 in either order.
constexpr bool unitFactorsFor(int target, int stored, UnitFactors &factors) {
  if (target == 2 && stored == 1) {
    factors = kInchToMetric;
    return true;
  }
  if (target == 1 && stored == 2) {
    factors = kMetricToInch;
    return true;
  }
  return false;
}

} // namespace velmora
