/*
 * Holds two bounds with a flag for each. A bound means something only while its flag is set, so
 * test the flags before using lowerBound, upperBound or getBounds.
 */
#pragma once

#include "platform/ge/AcGeContext.h"

// A parameter range; either end may be unbounded.
class AcGeInterval {
public:
  AcGeInterval() = default; // unbounded both ways
  AcGeInterval(double lower, double upper);

  AcGeInterval &set(double lower, double upper);
  AcGeInterval &setUnbounded();
  double lowerBound() const { return mLower; }
  double upperBound() const { return mUpper; }
  void getBounds(double &lower, double &upper) const;
  double length() const;
  bool isBounded() const { return mBoundedBelow && mBoundedAbove; }
  bool isBoundedBelow() const { return mBoundedBelow; }
  bool isBoundedAbove() const { return mBoundedAbove; }
  // Bounded ends count as inside and are widened by tol.
  bool contains(double value, double tol = AcGeContext::gTol.equalPoint()) const;

private:
  double mLower = 0.0;
  double mUpper = 0.0;
  bool mBoundedBelow = false;
  bool mBoundedAbove = false;
};
