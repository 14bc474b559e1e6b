/*
 * Builds each cylinder as a temporary solid and combines it with the caller's body, which is
 * changed in place.
 */
#include "components/branch/BranchBodies.h"

#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

namespace velmora::branch {

bool uniteCylinder(AcDb3dSolid &body, const AcGePoint3d &from, const AcGePoint3d &to,
                   double diameter) {
  AcDb3dSolid piece;
  // A cylinder that was not built leaves the body untouched, since the union is never tried.
  if (!Create3DSolidFunction::createCylinder(&piece, from, to, diameter))
    return false;
  return body.booleanOper(AcDb::kBoolUnite, &piece) == Acad::eOk;
}

void cutCylinder(AcDb3dSolid &body, const AcGePoint3d &from, const AcGePoint3d &to,
                 double diameter) {
  AcDb3dSolid piece;
  if (Create3DSolidFunction::createCylinder(&piece, from, to, diameter))
    body.booleanOper(AcDb::kBoolSubtract, &piece);
}

bool hasBothWalls(double mainThickness, double reduceThickness) {
  // Strictly above: a thickness equal to kCalcEpsilon counts as none, and so does NaN.
  return mainThickness > kCalcEpsilon && reduceThickness > kCalcEpsilon;
}

} // namespace velmora::branch
