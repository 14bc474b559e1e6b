#include "components/inline/UnionsComponent.h"

// The stored code stands until the class maps its own types and end types.
int UnionsComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool UnionsComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double UnionsComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double UnionsComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int UnionsComponent::getWeightIndex() const { return -1; }
