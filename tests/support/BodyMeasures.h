// What tests measure of a solid: its volume, its centroid and its tight
// extents.
#pragma once

#include "platform/db/AcDbExtents.h"
#include "platform/solid/AcDb3dSolid.h"
#include "support/PointChecks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora::test {

constexpr double kPi = 3.14159265358979323846;

// The base-class qualifier on the measuring calls in this header bypasses virtual dispatch, so
// AcDb3dSolid's own code answers even for a solid whose class overrides it.
inline double volumeOf(const AcDb3dSolid &solid) {
  double volume = 0.0;
  AcGePoint3d centroid;
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  // A failed measurement answers 0.0, so a test that expects a positive volume fails instead of
  // comparing whatever the call left behind.
  if (solid.AcDb3dSolid::getMassProp(volume, centroid, moments, products, principal, axes, radii,
                                     extents) != Acad::eOk)
    return 0.0;
  return volume;
}

inline AcGePoint3d centroidOf(const AcDb3dSolid &solid) {
  double volume = 0.0;
  AcGePoint3d centroid;
  double moments[3], products[3], principal[3], radii[3];
  AcGeVector3d axes[3];
  AcDbExtents extents;
  solid.AcDb3dSolid::getMassProp(volume, centroid, moments, products, principal, axes, radii,
                                 extents);
  return centroid;
}

inline AcDbExtents extentsOf(const AcDb3dSolid &solid) {
  AcDbExtents extents;
  solid.AcDb3dSolid::subGetGeomExtents(extents);
  return extents;
}

// Takes the diameter, not the radius: diameter 2 and length 3 give pi * 4 / 4 * 3, about 9.42.
inline double cylinderVolume(double diameter, double length) {
  return kPi * diameter * diameter / 4 * length;
}

// Equal diameters reduce this to the cylinder's volume and a zero one to a cone's; 4 and 2 over
// length 3 give pi * (4 + 2 + 1), about 21.99.
inline double frustumVolume(double d0, double d1, double length) {
  const double r0 = d0 / 2, r1 = d1 / 2;
  return kPi * length / 3 * (r0 * r0 + r0 * r1 + r1 * r1);
}

} // namespace velmora::test
