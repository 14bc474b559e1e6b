// The tee's body: run and branch cylinders, or the all-flanged equal tee's
// lofted core with straight extensions, hollowed by the enhanced walls.
#include "components/branch/TeesComponent.h"

#include "components/branch/BranchSolidSteps.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/SolidSteps.h"

#include <algorithm>

namespace {
using velmora::kCalcEpsilon;
using velmora::branch::subtractCylinder;
using velmora::branch::subtractCylinders;
using velmora::branch::uniteCylinder;
using velmora::solidsteps::isDirection;
using velmora::solidsteps::isSize;
} // namespace

bool TeesComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  if (solid == nullptr)
    return false;
  bool nonStandard = false;
  const int code = getProgramCodeByCompTypeAndEndType(nonStandard);
  const AcGePoint3d e0 = getEndTypeConnectionPoint(0);
  const AcGePoint3d e1 = getEndTypeConnectionPoint(1);
  const AcGePoint3d e2 = getEndTypeConnectionPoint(2);
  const AcGePoint3d turn = getTurnPoint();
  const double OD = getMainSizeOD();
  const double tm = getMainThickNess();
  // An arm that is no number cannot stand: no body rather than one short
  // of it.
  if (!velmora::allFinite({e0, e1, e2, turn}))
    return false;

  if (isStraightCode(code)) {
    const double ROD = getReduceSizeOD();
    const double tr = getReduceThickNess();
    // A branch that cannot stand would leave a body of the run alone.
    if (!isSize(ROD) || !isDirection(e2 - turn))
      return false;
    if (!Create3DSolidFunction::createCylinder(solid, e0, e1, OD))
      return false;
    built = true;
    const bool joined = uniteCylinder(*solid, turn, e2, ROD);
    if (joined && enhancement && tm > kCalcEpsilon && tr > kCalcEpsilon)
      subtractCylinders(*solid, {{e0, e1, OD - 2.0 * tm}, {turn, e2, ROD - 2.0 * tr}});
    return joined;
  }
  if (code != kFlangedEqualCode)
    return false;

  // Equal arms of the shortest length inside the flanges, about the turn
  // point; the catalogue dimensions are taken as stored.
  const AcGeVector3d d = AcGeVector3d(direction).normalize();
  const AcGeVector3d b = getVside().normalize();
  const AcGeVector3d n = AcGeVector3d(normal).normalize();
  const double L0 = getCMAIN() - getEndTypeLength(0);
  const double L1 = getCEND() - getEndTypeLength(1);
  const double L2 = getCBRH() - getEndTypeLength(2);
  const double m = std::min(std::min(L2, L0), L1);
  const AcGePoint3d P0 = e0 + d * (L0 - m);
  const AcGePoint3d P1 = e1 - d * (L1 - m);
  const AcGePoint3d P2 = e2 - getLeftVector() * (L2 - m);

  // The core is built aside so that a core failing part way leaves the
  // caller's solid as it was.
  AcDb3dSolid core;
  if (!isSize(OD) || !isSize(m) ||
      !Create3DSolidFunction::creatTeeWithSameLenByLoft(&core, P0, d, b, n, OD, OD, m) ||
      !velmora::solidsteps::commit(*solid, core))
    return false;
  built = true;
  // An extension of no length is no piece: the core reaches that end.
  uniteCylinder(*solid, P0, e0, OD);
  uniteCylinder(*solid, P1, e1, OD);
  uniteCylinder(*solid, P2, e2, OD);
  if (enhancement && tm > kCalcEpsilon) {
    const double bore = OD - 2.0 * tm;
    AcDb3dSolid hollow;
    if (Create3DSolidFunction::creatTeeWithSameLenByLoft(&hollow, P0, d, b, n, bore, bore, m))
      solid->booleanOper(AcDb::kBoolSubtract, &hollow);
    subtractCylinder(*solid, P0, e0, bore);
    subtractCylinder(*solid, P1, e1, bore);
    subtractCylinder(*solid, P2, e2, bore);
  }
  return true;
}
