#include "components/flange/FLangesComponent.h"

// The stored code stands until the class maps its own types and end types.
int FLangesComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool FLangesComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double FLangesComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double FLangesComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int FLangesComponent::getWeightIndex() const { return -1; }
