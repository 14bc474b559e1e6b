#include "components/valve/Valve3WayComponent.h"

// The stored code stands until the class maps its own types and end types.
int Valve3WayComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool Valve3WayComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double Valve3WayComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double Valve3WayComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int Valve3WayComponent::getWeightIndex() const { return -1; }
