#include "components/branch/TeesComponent.h"

// The stored code stands until the class maps its own types and end types.
int TeesComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool TeesComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double TeesComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double TeesComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int TeesComponent::getWeightIndex() const { return -1; }
