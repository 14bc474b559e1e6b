#include "components/valve/Valve4WayComponent.h"

// The stored code stands until the class maps its own types and end types.
int Valve4WayComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool Valve4WayComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double Valve4WayComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double Valve4WayComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int Valve4WayComponent::getWeightIndex() const { return -1; }
