// Helpers of the solid tests: regions from owned curves, volumes, extents.
#pragma once

#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/SolidFaultInjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace solidtest {

// The first region the curves make (further ones are dropped); the curves
// are deleted.
inline std::unique_ptr<AcDbRegion> regionOf(std::vector<AcDbEntity *> curves) {
  // The region call takes untyped pointers, so the typed list is copied over first. The caller
  // must hand in entities made with new, since they are deleted below.
  AcDbVoidPtrArray input;
  for (AcDbEntity *curve : curves)
    input.append(curve);
  AcDbVoidPtrArray regions;
  const Acad::ErrorStatus status = AcDbRegion::createFromCurves(input, regions);
  // The curves go whether or not the call succeeded, so a caller must not touch them after this
  // returns.
  for (AcDbEntity *curve : curves)
    delete curve;
  std::unique_ptr<AcDbRegion> first;
  // Every region handed back is owned here. Index 0 goes to the caller only when the status is
  // eOk; all others are deleted, and a failure or an empty result gives null.
  for (int i = 0; i < regions.length(); ++i) {
    auto *region = static_cast<AcDbRegion *>(regions[i]);
    if (i == 0 && status == Acad::eOk)
      first.reset(region);
    else
      delete region;
  }
  return first;
}

inline std::unique_ptr<AcDbRegion> discRegion(const AcGePoint3d &centre, const AcGeVector3d &normal,
                                              double radius) {
  return regionOf({new AcDbCircle(centre, normal, radius)});
}

// The closed polygon through the points.
inline std::unique_ptr<AcDbRegion> polygonRegion(const std::vector<AcGePoint3d> &points) {
  std::vector<AcDbEntity *> lines;
  // The modulo closes the outline: with four points the last line runs from points[3] back to
  // points[0].
  for (size_t i = 0; i < points.size(); ++i)
    lines.push_back(new AcDbLine(points[i], points[(i + 1) % points.size()]));
  return regionOf(lines);
}

inline double volumeOf(const AcDb3dSolid &solid) {
  double volume = 0.0;
  AcGePoint3d centroid;
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  // A failed query reads as volume 0, which relativelyNear then rejects for any expected volume
  // above zero.
  if (solid.getMassProp(volume, centroid, moments, products, principal, axes, radii, extents) !=
      Acad::eOk)
    return 0.0;
  return volume;
}

inline ::testing::AssertionResult relativelyNear(double actual, double expected,
                                                 double tolerance = 1.0e-6) {
  // The allowance scales with the expected value: for 24 and the default tolerance it is 2.4e-5.
  // An expected value of 0 would admit only an exact match.
  if (std::fabs(actual - expected) <= tolerance * std::fabs(expected))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " differs from " << expected << " by "
                                       << (actual - expected) / expected << " relative";
}

// Each test starts with no fault armed.
class SolidTest : public ::testing::Test {
protected:
  void SetUp() override { velmora::SolidFaultInjection::reset(); }
  void TearDown() override { velmora::SolidFaultInjection::reset(); }
};

} // namespace solidtest
