#include "components/valve/ValveGateComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValveGateComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValveGateComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValveGateComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValveGateComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValveGateComponent::getWeightIndex() const { return -1; }
