// The cross's body: the run and branch cylinders united, bored along both
// when the enhanced wall has both thicknesses; and its 3D centre lines.
#include "components/branch/CrosseComponent.h"

#include "components/branch/BranchCentreLines.h"
#include "components/branch/BranchSolidSteps.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

using namespace velmora::branch;
using velmora::kCalcEpsilon;

bool CrosseComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  if (solid == nullptr || !hasDrawableShape())
    return false;
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
  const AcGePoint3d P2 = getEndTypeConnectionPoint(2), P3 = getEndTypeConnectionPoint(3);
  const double MD = getMainSizeOD(), RD = getReduceSizeOD();
  if (!Create3DSolidFunction::createCylinder(solid, P0, P1, MD))
    return false;
  built = true;
  if (!uniteCylinder(*solid, P3, P2, RD))
    return false;
  const double tm = getMainThickNess(), tr = getReduceThickNess();
  if (enhancement && tm > kCalcEpsilon && tr > kCalcEpsilon) {
    // What the cuts answer does not change the body's answer.
    subtractCylinders(*solid, {{P0, P1, MD - 2.0 * tm}, {P3, P2, RD - 2.0 * tr}});
  }
  return true;
}

bool CrosseComponent::centreLine3DGeometry(velmora::EntityOutput &out) const {
  auto &self = const_cast<CrosseComponent &>(*this);
  if (hasDrawableShape())
    // Exploded, the branch runs from connection 3 to 2.
    deliverCentreLines3D(out, getCentreLineLook(),
                         {self.getConnectionPoint(0), self.getConnectionPoint(1)},
                         {self.getConnectionPoint(2), self.getConnectionPoint(3)}, true);
  return true;
}
