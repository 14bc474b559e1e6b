#include "components/sanitary/SanitaryComponent.h"

// The stored code stands until the class maps its own types and end types.
int SanitaryComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool SanitaryComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double SanitaryComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double SanitaryComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int SanitaryComponent::getWeightIndex() const { return -1; }

int SanitaryComponent::getNumberConnections() const { return 2; }

void SanitaryComponent::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
  connections.append(1);
}

Acad::ErrorStatus SanitaryComponent::intersectWith(const AcDbEntity *, AcDb::Intersect, const AcGePlane &,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

Acad::ErrorStatus SanitaryComponent::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

void SanitaryComponent::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                        AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}
