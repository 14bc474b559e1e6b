#include "components/valve/ValveRotaryComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValveRotaryComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValveRotaryComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValveRotaryComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValveRotaryComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValveRotaryComponent::getWeightIndex() const { return -1; }
