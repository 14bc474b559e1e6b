#include "components/elbow/ElbowsComponent.h"

// The stored code stands until the class maps its own types and end types.
int ElbowsComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ElbowsComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ElbowsComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ElbowsComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ElbowsComponent::getWeightIndex() const { return -1; }
