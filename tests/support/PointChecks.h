// Points checked against hand values, printed when they differ.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeTol.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace velmora::test {

inline ::testing::AssertionResult nearPoint(const AcGePoint3d &actual, const AcGePoint3d &expected,
                                            double tolerance = 1e-6) {
  if (actual.distanceTo(expected) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

// The points, in order, each equal to its hand value within the tolerance.
inline void expectPoints(const std::vector<AcGePoint3d> &actual,
                         const std::vector<AcGePoint3d> &expected, double tolerance = 1e-9) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i)
    EXPECT_TRUE(actual[i].isEqualTo(expected[i], AcGeTol(tolerance, tolerance)))
        << "point " << i << ": (" << actual[i].x << ", " << actual[i].y << ", " << actual[i].z
        << ")";
}

} // namespace velmora::test
