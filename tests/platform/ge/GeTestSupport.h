/*
 * Lets the geometry tests compare points and vectors within a tolerance and print them in failure
 * messages and traces.
 */
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

#include <gtest/gtest.h>

#include <ostream>

inline std::ostream &operator<<(std::ostream &os, const AcGePoint3d &p) {
  return os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

inline std::ostream &operator<<(std::ostream &os, const AcGeVector3d &v) {
  return os << "<" << v.x << ", " << v.y << ", " << v.z << ">";
}

/* Compares the straight distance, not single coordinates, and a distance equal to eps still
   passes. On failure both values are printed. */
inline ::testing::AssertionResult near(const AcGePoint3d &a, const AcGePoint3d &b,
                                       double eps = 1e-9) {
  if (a.distanceTo(b) <= eps)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " is not " << b;
}

inline ::testing::AssertionResult near(const AcGeVector3d &a, const AcGeVector3d &b,
                                       double eps = 1e-9) {
  if ((a - b).length() <= eps)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " is not " << b;
}
