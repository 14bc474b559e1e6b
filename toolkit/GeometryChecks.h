// The input checks the 2D shapes share: a shape built from a point or vector
// that is not a number, or from a direction of no length, is not built.
#pragma once

#include "platform/ge/AcGeContext.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

#include <cmath>
#include <initializer_list>

namespace velmora {

inline bool isFinite(double value) { return std::isfinite(value); }
inline bool isFinite(const AcGePoint3d &p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
inline bool isFinite(const AcGeVector3d &v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool allFinite(std::initializer_list<AcGePoint3d> points) {
  for (const AcGePoint3d &p : points)
    if (!isFinite(p))
      return false;
  return true;
}

// Records are read against these bounds: a place farther out than any
// drawing reaches, or a width past any piping size, is refused where it is
// read, since what is drawn from it would overflow to numbers that are none.
inline constexpr double kFarthestPlace = 1.0e12;
inline constexpr double kWidestLine = 1.0e10;
inline bool isDrawingPlace(const AcGePoint3d &p) {
  return isFinite(p) && std::fabs(p.x) <= kFarthestPlace && std::fabs(p.y) <= kFarthestPlace &&
         std::fabs(p.z) <= kFarthestPlace;
}
// A stored line width: zero (a hairline) up to the widest a drawing keeps.
inline bool isStoredWidth(double width) {
  return std::isfinite(width) && width >= 0.0 && width <= kWidestLine;
}

// A stored bulge: a turn short of a full circle whose radius stays a number
// for any chord in a drawing.
inline constexpr double kSteepestBulge = 1.0e8;
inline bool isStoredBulge(double bulge) {
  return std::isfinite(bulge) && std::fabs(bulge) <= kSteepestBulge;
}

// A size that spans a shape: finite and above zero.
inline bool isExtent(double size) { return std::isfinite(size) && size > 0.0; }
// A line width: finite and not below zero (zero is a hairline).
inline bool isLineWidth(double width) { return std::isfinite(width) && width >= 0.0; }

// The unit vector along v (host tolerance); false for a vector of no length
// or one that is not a number.
inline bool unitOf(const AcGeVector3d &v, AcGeVector3d &unit) {
  if (!isFinite(v) || v.isZeroLength(AcGeContext::gTol))
    return false;
  unit = v.normal(AcGeContext::gTol);
  return isFinite(unit);
}

} // namespace velmora
