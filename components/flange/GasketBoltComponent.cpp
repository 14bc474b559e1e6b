#include "components/flange/GasketBoltComponent.h"

// The stored code stands until the class maps its own types and end types.
int GasketBoltComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

bool GasketBoltComponent::create3DSolid(AcDb3dSolid *, bool &) { return false; }

double GasketBoltComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double GasketBoltComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

int GasketBoltComponent::getWeightIndex() const { return -1; }

double GasketBoltComponent::rate() const {
  switch (programCode) {
  case 25: // gasket
    return getGeoDataValueAt(2) / 2.0;
  case 173: // weld
    return getGeoDataValueAt(0) / 2.0;
  default:
    return 0.0;
  }
}

bool GasketBoltComponent::showGasketWeldBoltAs2DMode() const {
  constexpr double kNoLength = 0.0001;
  switch (programCode) {
  case 24: // bolt set: its bolt length
    return getGeoDataValueAt(4) < kNoLength;
  case 25: // gasket: its thickness
    return getGeoDataValueAt(3) < kNoLength;
  case 173: { // weld: its thickness, and it sits on an olet
    const int attached = indexInClosedBlock(-2000, 3);
    return getGeoDataValueAt(2) < kNoLength && attached >= 0 && GeoData[attached] == 1.0;
  }
  default:
    return false;
  }
}
