#include "components/valve/ValveGlobeComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValveGlobeComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValveGlobeComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValveGlobeComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValveGlobeComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValveGlobeComponent::getWeightIndex() const { return -1; }
