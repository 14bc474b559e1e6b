// The steps the branch fittings' bodies share: a piece built into its own
// temporary solid and united into or subtracted from the body.
#pragma once

#include "platform/ge/AcGePoint3d.h"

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

// A cylinder from start to end of the diameter.
struct Cylinder {
  AcGePoint3d start, end;
  double diameter;
};

// The cylinders that can be made united into, or cut from, the body in one
// run of the kernel (they may meet one another); false when one cannot be
// made (the others still join or are cut) or the kernel refuses (the body
// then as it was).
bool uniteCylinders(AcDb3dSolid &body, const std::vector<Cylinder> &cylinders);
bool subtractCylinders(AcDb3dSolid &body, const std::vector<Cylinder> &cylinders);

} // namespace velmora::branch
