#include "components/flange/GasketBoltComponent.h"

// The stored code stands until the class maps its own types and end types.
int GasketBoltComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool GasketBoltComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double GasketBoltComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double GasketBoltComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int GasketBoltComponent::getWeightIndex() const { return -1; }
