// The split ring hanger: two bands facing each other across the pipe, their
// wings a gap apart, bolted through the wings in the enhanced mode.
#include "supports/SupportItemData.h"

#include "data/ComponentKinds.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidBooleans.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>

bool SupportItemData::drawSplitRingHanger(AcDb3dSolid *solid, const int &drawMode,
                                          const int &systemMeasure, const AcGePoint3d &origin,
                                          const AcGeVector3d &direction,
                                          const AcGeVector3d &normal) const {
  using velmora::kCalcEpsilon;
  const double size = getValueInArray(0);
  const double gap = getValueInArray(1);
  const double thickness = getValueInArray(2);
  const double width = getValueInArray(3);
  const double bolt = getValueInArray(4);
  for (double v : {size, gap, thickness, width, bolt})
    if (!std::isfinite(v))
      return false;
  if (solid == nullptr || !(size >= kCalcEpsilon) || !(gap >= kCalcEpsilon) ||
      !(thickness >= kCalcEpsilon) || !(width >= kCalcEpsilon) || !(bolt >= kCalcEpsilon))
    return false;
  const double wing = 4.0 * bolt + thickness;
  const double drop = gap / 2.0;

  // Built aside, so a refused half leaves the body there was.
  AcDb3dSolid body;
  AcDb3dSolid other;
  if (!drawCompLikeSaddle(&body, drawMode, systemMeasure, origin, direction, normal, size, 0.0,
                          drop, thickness, width, wing, wing) ||
      !drawCompLikeSaddle(&other, drawMode, systemMeasure, origin, -direction, -normal, size, 0.0,
                          drop, thickness, width, wing, wing) ||
      body.booleanOper(AcDb::kBoolUnite, &other) != Acad::eOk)
    return false;

  if (drawMode == velmora::kDrawModeEnhanced) {
    const AcGeVector3d side = direction.crossProduct(normal).normal();
    const double reach = size / 2.0 + thickness + 2.0 * bolt;
    const AcGePoint3d base = origin - (drop + thickness) * direction;
    // One bolt built and the other the same moved across; both join the
    // halves in one run. A bolt the toolkit cannot make is left out.
    AcDb3dSolid first, second;
    if (Create3DSolidFunction::drawStandardBoltInOneRun(&first, base - reach * side, direction,
                                                        bolt, 2.0 * thickness + gap, 1, 1,
                                                        0.65 * bolt, 0.4 * bolt, 0.0, 0)) {
      AcGeMatrix3d across;
      across.setToTranslation(2.0 * reach * side);
      if (second.shareBodyOf(&first) != Acad::eOk || second.transformBy(across) != Acad::eOk ||
          velmora::uniteAll(body, {&first, &second}) != Acad::eOk)
        return false;
    }
  }
  // The body built aside is handed over, not copied: nothing else holds it.
  return velmora::solidsteps::commit(*solid, body);
}
