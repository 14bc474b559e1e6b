#include "components/valve/ValveControlComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValveControlComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValveControlComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValveControlComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValveControlComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValveControlComponent::getWeightIndex() const { return -1; }
