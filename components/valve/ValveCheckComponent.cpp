#include "components/valve/ValveCheckComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValveCheckComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValveCheckComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValveCheckComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValveCheckComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValveCheckComponent::getWeightIndex() const { return -1; }
