#include "components/valve/ValveGageComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValveGageComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValveGageComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValveGageComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValveGageComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValveGageComponent::getWeightIndex() const { return -1; }
