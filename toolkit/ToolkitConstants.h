// The constants the whole module shares, and the one membership test its
// program-code rules use. Create3DSolidFunction carries the same values under
// the names its callers know.
#pragma once

#include <initializer_list>

namespace velmora {

inline constexpr double kPi = 3.141592653589793;
// A length, diameter or angle below this counts as zero; two closer than this
// count as equal.
inline constexpr double kCalcEpsilon = 0.0001;
// The coarse tolerance of surface hits and support lengths.
inline constexpr double kCompEpsilon = 0.1;
// An angle this close to pi counts as a half turn.
inline constexpr double kHalfTurnTolerance = 0.002;

template <class T> constexpr bool isOneOf(T value, std::initializer_list<T> set) {
  for (const T &member : set)
    if (member == value)
      return true;
  return false;
}

} // namespace velmora
