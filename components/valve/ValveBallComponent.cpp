#include "components/valve/ValveBallComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValveBallComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValveBallComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValveBallComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValveBallComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValveBallComponent::getWeightIndex() const { return -1; }
