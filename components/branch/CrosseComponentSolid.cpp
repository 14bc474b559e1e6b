// The cross's body: the run and branch cylinders united, bored along both
// when the enhanced wall has both thicknesses; and its 3D centre lines.
#include "components/branch/CrosseComponent.h"

#include "components/branch/BranchBodies.h"
#include "components/branch/BranchCentreLines.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"

using namespace velmora::branch;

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
  if (enhancement && hasBothWalls(getMainThickNess(), getReduceThickNess())) {
    cutCylinder(*solid, P0, P1, MD - 2.0 * getMainThickNess());
    cutCylinder(*solid, P3, P2, RD - 2.0 * getReduceThickNess());
  }
  return true;
}

bool CrosseComponent::centerLine3D(AcGiWorldDraw *draw, AcDbEntity *&entity,
                                   AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                                   bool find, int selectionMarker) const {
  velmora::EntityOutput out(draw, markers, explodeList, find, selectionMarker);
  const_cast<CrosseComponent *>(this)->drawCentreLine3D(out);
  if (AcDbEntity *picked = out.release())
    entity = picked;
  return true;
}

void CrosseComponent::drawCentreLine3D(velmora::EntityOutput &out) {
  if (!hasDrawableShape())
    return;
  // Exploded, the branch runs from connection 3 to 2.
  deliverCentreLines3D(out, *this, {getConnectionPoint(0), getConnectionPoint(1)},
                       {getConnectionPoint(2), getConnectionPoint(3)}, true);
}
