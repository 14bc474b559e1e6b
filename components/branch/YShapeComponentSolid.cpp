// The wye's body: three overlapping cylinders of one diameter meeting at the
// turn point, hollowed by the enhanced wall.
#include "components/branch/YShapeComponent.h"

#include "components/branch/BranchCentreLines.h"
#include "components/branch/BranchSolidSteps.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/GeometryChecks.h"

namespace {
using velmora::kCalcEpsilon;
using velmora::branch::subtractCylinders;
using velmora::branch::uniteCylinders;
} // namespace

bool YShapeComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  if (solid == nullptr)
    return false;
  const AcGePoint3d q[3] = {getEndTypeConnectionPoint(0), getEndTypeConnectionPoint(1),
                            getEndTypeConnectionPoint(2)};
  const AcGePoint3d turn = getTurnPoint();
  const double D = getMainSizeOD();
  // An arm that is no number cannot stand: no body rather than one short
  // of it.
  if (!velmora::allFinite({q[0], q[1], q[2], turn}) ||
      !Create3DSolidFunction::createCylinder(solid, q[0], turn, D))
    return false;
  built = true;
  uniteCylinders(*solid, {{turn, q[1], D}, {turn, q[2], D}});
  const double wall = getMainThickNess();
  if (enhancement && wall > kCalcEpsilon) {
    const double bore = D - 2.0 * wall;
    subtractCylinders(*solid, {{q[0], turn, bore}, {turn, q[1], bore}, {turn, q[2], bore}});
  }
  return true;
}

bool YShapeComponent::centreLine3DGeometry(velmora::EntityOutput &out) const {
  // The connection queries are not const; they change nothing.
  auto &self = const_cast<YShapeComponent &>(*this);
  const AcGePoint3d turn = self.getTurnPoint();
  velmora::branch::deliverCentreLines3D(out, getCentreLineLook(),
                                        {{turn, self.getConnectionPoint(0)},
                                         {turn, self.getConnectionPoint(1)},
                                         {turn, self.getConnectionPoint(2)}});
  return true;
}
