#include "components/sanitary/UserShapeComponent.h"

// The stored code stands until the class maps its own types and end types.
int UserShapeComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool UserShapeComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double UserShapeComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double UserShapeComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int UserShapeComponent::getWeightIndex() const { return -1; }

int UserShapeComponent::getNumberConnections() const { return 0; }

void UserShapeComponent::getListConnections(AcArray<int> &) const {
}

Acad::ErrorStatus UserShapeComponent::intersectWith(const AcDbEntity *, AcDb::Intersect, const AcGePlane &,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

Acad::ErrorStatus UserShapeComponent::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

void UserShapeComponent::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                        AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}
