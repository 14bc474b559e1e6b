// The saddle: one band cradling the pipe on its direction side, its wings
// on the plane at the drop.
#include "supports/SupportItemData.h"

#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>

// Reads the six values, refuses what cannot be built and leaves the band itself to
// drawCompLikeSaddle, whose answer is passed on unchanged.
bool SupportItemData::drawSaddle(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                                 const AcGePoint3d &origin, const AcGeVector3d &direction,
                                 const AcGeVector3d &normal) const {
  using velmora::kCalcEpsilon;
  const double size = getValueInArray(0);
  const double first = getValueInArray(1);
  const double second = getValueInArray(2);
  const double drop = getValueInArray(3);
  const double thickness = getValueInArray(4);
  const double width = getValueInArray(5);
  // The negated comparisons refuse a NaN as well, which a plain "less than" test would let
  // through.
  if (solid == nullptr || !(size >= kCalcEpsilon) || !(drop >= kCalcEpsilon) ||
      !(width >= kCalcEpsilon) || !(thickness >= kCalcEpsilon) || !std::isfinite(offset))
    return false;
  // An offset within kCalcEpsilon of zero counts as none, so the origin is then used exactly as
  // given.
  const AcGePoint3d at = std::fabs(offset) > kCalcEpsilon ? origin + offset * normal : origin;
  return drawCompLikeSaddle(solid, drawMode, systemMeasure, at, direction, normal, size, 0.0, drop,
                            thickness, width, first, second);
}
