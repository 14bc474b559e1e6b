#include "components/valve/ValveNeedleComponent.h"

// The stored code stands until the class maps its own types and end types.
int ValveNeedleComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ValveNeedleComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ValveNeedleComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ValveNeedleComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ValveNeedleComponent::getWeightIndex() const { return -1; }
