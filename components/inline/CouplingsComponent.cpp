#include "components/inline/CouplingsComponent.h"

// The stored code stands until the class maps its own types and end types.
int CouplingsComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool CouplingsComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double CouplingsComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double CouplingsComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int CouplingsComponent::getWeightIndex() const { return -1; }
