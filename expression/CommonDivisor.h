// The common divisor of two coefficients by repeated subtraction, as the
// simplifier reduces fractions with it.
#pragma once

namespace velmora {

// 1.0 means there is nothing to reduce: either member fell below 1, the
// values never met, or the subtraction made no progress within its bound.
double commonDivisor(double a, double b);

} // namespace velmora
