// Checks shared by the host entity tests.
#pragma once

#include "platform/ge/AcGeArrays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace entity_test {

// Compares points within a tolerance for the entity tests and describes both sides when they
// differ. The samePoint and array forms turn their input into vectors and pass it to the vector
// form of samePoints, which does the comparing and uses text for the failure message.
inline std::string text(const AcGePoint3d &p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

inline std::string text(const std::vector<AcGePoint3d> &points) {
  std::string out = "[";
  for (const AcGePoint3d &p : points)
    out += text(p) + " ";
  return out + "]";
}

inline std::vector<AcGePoint3d> toVector(const AcGePoint3dArray &points) {
  std::vector<AcGePoint3d> out;
  for (int i = 0; i < points.length(); ++i)
    out.push_back(points[i]);
  return out;
}

// The same points in the same order, each within tol.
inline ::testing::AssertionResult samePoints(const std::vector<AcGePoint3d> &actual,
                                             const std::vector<AcGePoint3d> &expected, double tol = 1e-9) {
  // Unequal counts skip the loop, so expected[i] stays in range. A NaN coordinate counts as
  // different, since its distance is never <= tol.
  bool same = actual.size() == expected.size();
  for (size_t i = 0; same && i < actual.size(); ++i)
    same = actual[i].distanceTo(expected[i]) <= tol;
  if (same)
    return ::testing::AssertionSuccess();
  // Coordinates are printed with six decimals, so points that differ by less than that can look
  // alike in this message.
  return ::testing::AssertionFailure() << "got " << text(actual) << ", expected " << text(expected);
}

inline ::testing::AssertionResult samePoints(const AcGePoint3dArray &actual,
                                             const std::vector<AcGePoint3d> &expected, double tol = 1e-9) {
  return samePoints(toVector(actual), expected, tol);
}

inline ::testing::AssertionResult samePoint(const AcGePoint3d &actual, const AcGePoint3d &expected,
                                            double tol = 1e-9) {
  return samePoints(std::vector<AcGePoint3d>{actual}, std::vector<AcGePoint3d>{expected}, tol);
}

} // namespace entity_test
