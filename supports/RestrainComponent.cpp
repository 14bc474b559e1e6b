#include "supports/RestrainComponent.h"

// The stored code stands until the class maps its own types and end types.
int RestrainComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool RestrainComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double RestrainComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double RestrainComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int RestrainComponent::getWeightIndex() const { return -1; }
