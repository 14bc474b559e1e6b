#include "components/branch/OLetsComponent.h"

// The stored code stands until the class maps its own types and end types.
int OLetsComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool OLetsComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double OLetsComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double OLetsComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int OLetsComponent::getWeightIndex() const { return -1; }
