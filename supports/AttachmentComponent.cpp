#include "supports/AttachmentComponent.h"

// The stored code stands until the class maps its own types and end types.
int AttachmentComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool AttachmentComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double AttachmentComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double AttachmentComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int AttachmentComponent::getWeightIndex() const { return -1; }
