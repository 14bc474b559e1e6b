/*
 * Looks up two pipe lengths in one marked block of GeoData and gives 0.0 when the lookup returns a
 * negative index.
 */
#include "components/elbow/ElbowsComponent.h"

namespace {
constexpr int kExtensionBlock = -2000;
} // namespace

double ElbowsComponent::getFirstPipeLength() const {
  const int index = indexInClosedBlock(kExtensionBlock, 1);
  return index < 0 ? 0.0 : GeoData[index];
}

double ElbowsComponent::getSecondPipeLength() const {
  const int index = indexInClosedBlock(kExtensionBlock, 2);
  return index < 0 ? 0.0 : GeoData[index];
}
