#include "components/valve/ValveDiaphragmComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValveDiaphragmComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValveDiaphragmComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValveDiaphragmComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValveDiaphragmComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValveDiaphragmComponent::getWeightIndex() const { return -1; }
