#include "components/branch/StrainersComponent.h"

// The stored code stands until the class maps its own types and end types.
int StrainersComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool StrainersComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double StrainersComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double StrainersComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int StrainersComponent::getWeightIndex() const { return -1; }
