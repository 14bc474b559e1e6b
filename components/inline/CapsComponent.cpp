#include "components/inline/CapsComponent.h"

// The stored code stands until the class maps its own types and end types.
int CapsComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool CapsComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double CapsComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double CapsComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int CapsComponent::getWeightIndex() const { return -1; }
