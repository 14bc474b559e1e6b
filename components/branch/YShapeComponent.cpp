#include "components/branch/YShapeComponent.h"

// The stored code stands until the class maps its own types and end types.
int YShapeComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool YShapeComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double YShapeComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double YShapeComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int YShapeComponent::getWeightIndex() const { return -1; }

double YShapeComponent::getEndLen() const { return 0.0; }
