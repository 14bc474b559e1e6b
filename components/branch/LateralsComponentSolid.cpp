// The lateral's body: the run and the branch from the turn point united,
// bored along both when the enhanced wall has both thicknesses, and trimmed
// behind connection 0 where the branch cylinder would stand out of the
// run's end; and its 3D centre lines.
#include "components/branch/LateralsComponent.h"

#include "components/branch/BranchCentreLines.h"
#include "components/branch/BranchSolidSteps.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

using namespace velmora::branch;
using velmora::kCalcEpsilon;

bool LateralsComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  if (solid == nullptr || !hasDrawableShape())
    return false;
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
  const AcGePoint3d P2 = getEndTypeConnectionPoint(2), T = getTurnPoint();
  const double Dm = getMainSizeOD(), Db = getReduceSizeOD();
  bool ok = false;
  if (Create3DSolidFunction::createCylinder(solid, P0, P1, Dm)) {
    built = true;
    ok = uniteCylinder(*solid, T, P2, Db);
    const double tm = getMainThickNess(), tr = getReduceThickNess();
    // What the cuts answer does not change the body's answer; the bores
    // and the trim are cut together.
    if (ok && enhancement && tm > kCalcEpsilon && tr > kCalcEpsilon) {
      subtractCylinders(*solid, {{P0, P1, Dm - 2.0 * tm},
                                 {T, P2, Db - 2.0 * tr},
                                 {P0, P0 - direction * (Dm * 0.5), Dm}});
      return ok;
    }
  }
  subtractCylinder(*solid, P0, P0 - direction * (Dm * 0.5), Dm);
  return ok;
}

bool LateralsComponent::centreLine3DGeometry(velmora::EntityOutput &out) const {
  auto &self = const_cast<LateralsComponent &>(*this);
  if (hasDrawableShape())
    deliverCentreLines3D(out, getCentreLineLook(),
                         {self.getConnectionPoint(0), self.getConnectionPoint(1)},
                         {self.getConnectionPoint(2), self.getTurnPoint()});
  return true;
}
