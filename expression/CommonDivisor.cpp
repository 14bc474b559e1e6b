#include "expression/CommonDivisor.h"

#include <cmath>

namespace velmora {

namespace {
constexpr double kEpsilon = 1e-16;
// Each pass subtracts the smaller value once, so the passes grow with the
// ratio of the values; beyond this many the pair is taken as coprime.
constexpr long kMaxPasses = 1000000;
} // namespace

double commonDivisor(double a, double b) {
  if (std::fabs(a - b) < kEpsilon)
    return a;
  long passes = 0;
  while (std::fabs(a - b) > kEpsilon) {
    if (a < 1.0 || b < 1.0)
      return 1.0;
    double nextA = 0.0;
    double nextB = 0.0;
    if (a > b) {
      nextA = b;
      nextB = a - b;
    } else {
      nextA = b - a;
      nextB = a;
    }
    // Once the smaller value no longer changes the larger, nothing meets.
    if ((nextA == b && nextB == a) || ++passes > kMaxPasses)
      return 1.0;
    a = nextA;
    b = nextB;
    if (a < 1.0 || b < 1.0)
      return 1.0;
  }
  return std::fabs(a - b) < kEpsilon ? a : 1.0;
}

} // namespace velmora
