#include "components/inline/PipeComponent.h"

// The stored code stands until the class maps its own types and end types.
int PipeComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool PipeComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double PipeComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double PipeComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int PipeComponent::getWeightIndex() const { return -1; }
