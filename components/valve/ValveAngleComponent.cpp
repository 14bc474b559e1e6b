#include "components/valve/ValveAngleComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValveAngleComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValveAngleComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValveAngleComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValveAngleComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValveAngleComponent::getWeightIndex() const { return -1; }
