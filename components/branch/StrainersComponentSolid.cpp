// The strainer's body: the run and the leg as cylinders of the run's
// diameter, bored when enhanced, and whatever of the leg reaches behind the
// inlet trimmed away; and its 3D centre lines.
#include "components/branch/StrainersComponent.h"

#include "components/branch/BranchCentreLines.h"
#include "components/branch/BranchSolidSteps.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/GeometryChecks.h"

#include <vector>

bool StrainersComponent::create3DSolid(AcDb3dSolid *solid, bool &flag) {
  // A component type the class does not serve has no leg of its own.
  bool nonStandard = false;
  if (solid == nullptr || !hasRun() || getProgramCodeByCompTypeAndEndType(nonStandard) < 0)
    return false;
  const double od = getMainSizeOD();
  const AcGePoint3d e0 = getEndTypeConnectionPoint(0);
  const AcGePoint3d e1 = getEndTypeConnectionPoint(1);
  const AcGePoint3d e2 = getEndTypeConnectionPoint(2);
  const AcGePoint3d turn = getTurnPoint();
  const AcGePoint3d behind = e0 + getStartVector() * (od * 0.5 + getActualLengthOfEndType(0));
  // A leg or trim that is no number cannot be built: no body rather than
  // the run alone.
  if (!velmora::allFinite({e0, e1, e2, turn, behind}) ||
      !Create3DSolidFunction::createCylinder(solid, e0, e1, od))
    return false;
  flag = true;
  // The leg has the run's diameter.
  if (!velmora::branch::uniteCylinder(*solid, turn, e2, od))
    return false;
  // The bores and the trim are cut together; what the cut answers does not
  // change the body's answer.
  const double wall = getMainThickNess();
  std::vector<velmora::branch::Cylinder> cuts = {{e0, behind, 1.5 * od}};
  if (enhancement && wall > velmora::kCalcEpsilon) {
    cuts.push_back({e0, e1, od - 2.0 * wall});
    cuts.push_back({turn, e2, od - 2.0 * wall});
  }
  velmora::branch::subtractCylinders(*solid, cuts);
  return true;
}

bool StrainersComponent::centreLine3DGeometry(velmora::EntityOutput &out) const {
  if (!hasRun())
    return true;
  auto &self = const_cast<StrainersComponent &>(*this);
  velmora::branch::deliverCentreLines3D(out, getCentreLineLook(),
                                        {self.getConnectionPoint(0), self.getConnectionPoint(1)},
                                        {self.getConnectionPoint(2), self.getTurnPoint()});
  return true;
}
