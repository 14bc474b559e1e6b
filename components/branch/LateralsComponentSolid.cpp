// The lateral's body: the run and the branch from the turn point united,
// bored along both when the enhanced wall has both thicknesses, and trimmed
// behind connection 0 where the branch cylinder would stand out of the
// run's end; and its 3D centre lines.
#include "components/branch/LateralsComponent.h"

#include "components/branch/BranchBodies.h"
#include "components/branch/BranchCentreLines.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"

using namespace velmora::branch;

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
    if (ok && enhancement && hasBothWalls(getMainThickNess(), getReduceThickNess())) {
      cutCylinder(*solid, P0, P1, Dm - 2.0 * getMainThickNess());
      cutCylinder(*solid, T, P2, Db - 2.0 * getReduceThickNess());
    }
  }
  cutCylinder(*solid, P0, P0 - direction * (Dm * 0.5), Dm);
  return ok;
}

bool LateralsComponent::centerLine3D(AcGiWorldDraw *draw, AcDbEntity *&entity,
                                     AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                                     bool find, int selectionMarker) const {
  velmora::EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  const_cast<LateralsComponent *>(this)->drawCentreLine3D(out);
  if (AcDbEntity *picked = out.release())
    entity = picked;
  return true;
}

void LateralsComponent::drawCentreLine3D(velmora::EntityOutput &out) {
  if (!hasDrawableShape())
    return;
  deliverCentreLines3D(out, *this, {getConnectionPoint(0), getConnectionPoint(1)},
                       {getConnectionPoint(2), getTurnPoint()});
}
