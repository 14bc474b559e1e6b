// Steps the branch fittings' bodies share: a cylinder built into a
// temporary and united with or cut from the body, and the bore cut along
// each arm when the enhanced wall has a thickness on both sizes.
#pragma once

#include "platform/ge/AcGePoint3d.h"

class AcDb3dSolid;

namespace velmora::branch {

// The cylinder from `from` to `to` united with the body; false when it was
// not built or the union failed.
bool uniteCylinder(AcDb3dSolid &body, const AcGePoint3d &from, const AcGePoint3d &to,
                   double diameter);
// The cylinder cut from the body when it could be built; the cut's own
// answer is not asked for.
void cutCylinder(AcDb3dSolid &body, const AcGePoint3d &from, const AcGePoint3d &to,
                 double diameter);

// Both wall thicknesses count (above the calculation epsilon).
bool hasBothWalls(double mainThickness, double reduceThickness);

} // namespace velmora::branch
