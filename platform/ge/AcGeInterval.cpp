/*
 * Stores a range whose two ends are bounded together by set and freed together by setUnbounded.
 */
#include "platform/ge/AcGeInterval.h"

#include <limits>
#include <utility>

AcGeInterval::AcGeInterval(double lower, double upper) { set(lower, upper); }

AcGeInterval &AcGeInterval::set(double lower, double upper) {
  // Reversed ends are accepted: set(5, 2) stores 2 to 5.
  if (upper < lower)
    std::swap(lower, upper);
  mLower = lower;
  mUpper = upper;
  mBoundedBelow = mBoundedAbove = true;
  return *this;
}

AcGeInterval &AcGeInterval::setUnbounded() {
  // The zeros are only placeholders; contains and length go by the flags.
  mLower = mUpper = 0.0;
  mBoundedBelow = mBoundedAbove = false;
  return *this;
}

void AcGeInterval::getBounds(double &lower, double &upper) const {
  lower = mLower;
  upper = mUpper;
}

double AcGeInterval::length() const {
  return isBounded() ? mUpper - mLower : std::numeric_limits<double>::infinity();
}

bool AcGeInterval::contains(double value, double tol) const {
  return (!mBoundedBelow || value >= mLower - tol) && (!mBoundedAbove || value <= mUpper + tol);
}
