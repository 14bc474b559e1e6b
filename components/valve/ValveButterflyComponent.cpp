#include "components/valve/ValveButterflyComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValveButterflyComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValveButterflyComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValveButterflyComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValveButterflyComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValveButterflyComponent::getWeightIndex() const { return -1; }
