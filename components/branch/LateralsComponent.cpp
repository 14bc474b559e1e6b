#include "components/branch/LateralsComponent.h"

// The stored code stands until the class maps its own types and end types.
int LateralsComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool LateralsComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double LateralsComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double LateralsComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int LateralsComponent::getWeightIndex() const { return -1; }
