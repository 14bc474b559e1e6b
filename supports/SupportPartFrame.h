// What the support part builders share: the frame a part is built in, the
// test that a catalogue value can be a dimension, and the steps of a body
// made of swept profiles with bolts copied along a line.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "toolkit/SolidSteps.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>
#include <initializer_list>
#include <vector>

class AcDb3dSolid;

namespace velmora::supportparts {

// More bolts than this in one row is no catalogue count; such a row is
// refused rather than built one boolean at a time.
inline constexpr int kMostBolts = 1000;

// A dimension a builder can use: finite, not past any piping size and not
// below the calculation epsilon (0.0001 itself passes).
inline bool isDimension(double value) {
  return std::isfinite(value) && value >= kCalcEpsilon && value <= solidsteps::kLargestLength;
}
inline bool allDimensions(std::initializer_list<double> values) {
  for (double v : values)
    if (!isDimension(v))
      return false;
  return true;
}

// Origin with three axes; a point (x, y, z) of it is origin + x X + y Y + z Z.
struct PartFrame {
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
  AcGePoint3d at(double px, double py, double pz) const {
    return origin + x * px + y * py + z * pz;
  }
  // A profile point of the plane through origin spanned by Y and Z.
  AcGePoint3d yz(double py, double pz) const { return origin + y * py + z * pz; }
  // False when an axis has no length or is not a number.
  bool isSound() const;
};

// The part frame: X the normal, Y = direction x normal normalised, Z the
// direction, all at the origin.
PartFrame partFrame(const AcGePoint3d &origin, const AcGeVector3d &direction,
                    const AcGeVector3d &normal);

// The closed straight polygon through the points, swept from its plane
// along path. False, target as it was, when either step fails.
bool sweptPolygon(AcDb3dSolid &target, const std::vector<AcGePoint3d> &corners,
                  const AcGeVector3d &path);

// The whole-number count a catalogue value gives, truncated toward zero; 0
// for a value that is not a number or is below 1.
int countOf(double value);

// copies of the prototype, each moved by its offset, united into target
// while every step succeeds; false at the first copy or union that fails
// (what was united before stays).
bool uniteCopies(AcDb3dSolid &target, const AcDb3dSolid &prototype,
                 const std::vector<AcGeVector3d> &offsets);

} // namespace velmora::supportparts
