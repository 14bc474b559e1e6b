#include "supports/PipeSupportComponent.h"

// The stored code stands until the class maps its own types and end types.
int PipeSupportComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool PipeSupportComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double PipeSupportComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double PipeSupportComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int PipeSupportComponent::getWeightIndex() const { return -1; }

int PipeSupportComponent::getNumberConnections() const { return 1; }

void PipeSupportComponent::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
}

Acad::ErrorStatus PipeSupportComponent::intersectWith(const AcDbEntity *, AcDb::Intersect, const AcGePlane &,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

Acad::ErrorStatus PipeSupportComponent::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

void PipeSupportComponent::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                        AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}

int PipeSupportComponent::GetCurrentVersion() const { return 3003; }
