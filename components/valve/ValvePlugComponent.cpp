#include "components/valve/ValvePlugComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValvePlugComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValvePlugComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValvePlugComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValvePlugComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValvePlugComponent::getWeightIndex() const { return -1; }
