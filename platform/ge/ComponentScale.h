// Sums of squares overflow for components beyond about 1e154 and lose their
// digits below about 1e-154. Lengths and directions of such vectors are
// taken with the components scaled by a power of two, which is exact.
#pragma once

#include <cfloat>
#include <cmath>

namespace velmora::ge {

inline bool squaresFit(double sumOfSquares) {
  return sumOfSquares >= DBL_MIN && sumOfSquares <= DBL_MAX;
}

// The e for which largestMagnitude / 2^e lies in [0.5, 1); 0 for zero, NaN
// and infinity, which no scaling helps.
inline int scaleExponent(double largestMagnitude) {
  if (!(largestMagnitude > 0.0) || std::isinf(largestMagnitude))
    return 0;
  int e = 0;
  std::frexp(largestMagnitude, &e);
  return e;
}

} // namespace velmora::ge
