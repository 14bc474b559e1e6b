#include "components/inline/ReducerComponent.h"

// The stored code stands until the class maps its own types and end types.
int ReducerComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool ReducerComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double ReducerComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double ReducerComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int ReducerComponent::getWeightIndex() const { return -1; }
