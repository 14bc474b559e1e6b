// The steps the branch fittings' bodies share: a piece built into its own
// temporary solid and united into or subtracted from the body.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "toolkit/SolidSteps.h"

#include <vector>

class AcDb3dSolid;

namespace velmora::branch {

// A cylinder from start to end united into the body; false when it cannot
// be made or the union is refused.
bool uniteCylinder(AcDb3dSolid &body, const AcGePoint3d &start, const AcGePoint3d &end,
                   double diameter);
// A cylinder from start to end cut out of the body; false when it cannot be
// made or the cut is refused.
bool subtractCylinder(AcDb3dSolid &body, const AcGePoint3d &start, const AcGePoint3d &end,
                      double diameter);

// Cylinders cut or united in one run of the kernel.
using solidsteps::Cylinder;
using solidsteps::subtractCylinders;
using solidsteps::uniteCylinders;

} // namespace velmora::branch
