#include "components/flange/SpecBLDRingComponent.h"

// The stored code stands until the class maps its own types and end types.
int SpecBLDRingComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool SpecBLDRingComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double SpecBLDRingComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double SpecBLDRingComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int SpecBLDRingComponent::getWeightIndex() const { return -1; }
