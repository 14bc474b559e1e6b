#include "components/valve/ValveReliefComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValveReliefComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValveReliefComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValveReliefComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValveReliefComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValveReliefComponent::getWeightIndex() const { return -1; }
