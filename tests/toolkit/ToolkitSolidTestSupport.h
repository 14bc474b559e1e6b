// Helpers of the toolkit's solid tests: bodies measured by what they are.
#pragma once

#include "platform/solid/SolidTestSupport.h"
#include "toolkit/Create3DSolidFunction.h"

#include <functional>
#include <limits>
#include <string>

namespace toolkittest {

using F = Create3DSolidFunction;
using solidtest::relativelyNear;
using solidtest::volumeOf;

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

inline AcDbExtents extentsOf(const AcDb3dSolid &solid) {
  AcDbExtents extents;
  EXPECT_EQ(solid.getGeomExtents(extents), Acad::eOk);
  return extents;
}

inline ::testing::AssertionResult boxIs(const AcDb3dSolid &solid, const AcGePoint3d &low,
                                        const AcGePoint3d &high, double tolerance = 1.0e-6) {
  AcDbExtents extents;
  if (solid.getGeomExtents(extents) != Acad::eOk)
    return ::testing::AssertionFailure() << "no extents";
  const AcGePoint3d lo = extents.minPoint();
  const AcGePoint3d hi = extents.maxPoint();
  if (lo.distanceTo(low) > tolerance || hi.distanceTo(high) > tolerance)
    return ::testing::AssertionFailure() << "extents (" << lo.x << ", " << lo.y << ", " << lo.z
                                         << ") - (" << hi.x << ", " << hi.y << ", " << hi.z << ")";
  return ::testing::AssertionSuccess();
}

// A body of known volume and extents made by one builder.
struct BodyCase {
  std::string name;
  std::function<bool(AcDb3dSolid *)> build;
  double volume;
  AcGePoint3d low, high;
  double volumeTolerance = 1.0e-6;
};

inline void checkBodies(const std::vector<BodyCase> &cases) {
  for (const BodyCase &body : cases) {
    SCOPED_TRACE(body.name);
    AcDb3dSolid solid;
    ASSERT_TRUE(body.build(&solid));
    EXPECT_TRUE(relativelyNear(volumeOf(solid), body.volume, body.volumeTolerance));
    EXPECT_TRUE(boxIs(solid, body.low, body.high));
    EXPECT_FALSE(body.build(nullptr));
  }
}

// The same builder given bad input: false, and the target keeps the box it
// held.
inline void checkRefused(const std::string &name, const std::function<bool(AcDb3dSolid *)> &build) {
  SCOPED_TRACE(name);
  AcDb3dSolid solid;
  ASSERT_EQ(solid.createBox(1, 2, 3), Acad::eOk);
  EXPECT_FALSE(build(&solid));
  EXPECT_TRUE(relativelyNear(volumeOf(solid), 6.0));
  EXPECT_TRUE(boxIs(solid, AcGePoint3d(-0.5, -1, -1.5), AcGePoint3d(0.5, 1, 1.5)));
}

// Each test starts with no kernel fault armed.
using ToolkitSolidTest = solidtest::SolidTest;

} // namespace toolkittest
