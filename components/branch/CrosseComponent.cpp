#include "components/branch/CrosseComponent.h"

// The stored code stands until the class maps its own types and end types.
int CrosseComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool CrosseComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double CrosseComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double CrosseComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int CrosseComponent::getWeightIndex() const { return -1; }
