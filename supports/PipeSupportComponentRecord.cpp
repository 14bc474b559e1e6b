#include "supports/PipeSupportComponent.h"

#include "data/GeoDataBlocks.h"

#include "supports/SupportRecordCounts.h"
#include "toolkit/ToolkitConstants.h"
#include "toolkit/UnitFactors.h"

#include <cmath>

Acad::ErrorStatus PipeSupportComponent::dwgOutFields(AcDbDwgFiler *filer) const {
  PipingCompData::dwgOutFields(filer);
  filer->writeInt32(supportType);
  filer->writeString(assemblyName);
  filer->writeString(supportName);
  filer->writeBool(increaseSizeIfComponentInsulated);
  filer->writeBool(useNextLagerSizeIfExactSizeNotAvailable);
  filer->writePoint3d(elbowPoint1);
  filer->writePoint3d(elbowPoint2);
  filer->writeInt32(static_cast<Adesk::Int32>(supportParts.size()));
  for (const SupportItemData &part : supportParts)
    part.dwgOutFields(filer);
  // Older records end with their parts.
  if (!stacked())
    filer->writeBool(assemblyComponentPoint);
  return filer->filerStatus();
}

// Any failed item shows in the answer, not only the last one: a record read
// short must not become a live support.
Acad::ErrorStatus PipeSupportComponent::dwgInFields(AcDbDwgFiler *filer) {
  const Acad::ErrorStatus base = PipingCompData::dwgInFields(filer);
  if (base == Acad::eMakeMeProxy)
    return base;
  filer->readInt32(&supportType);
  filer->readString(assemblyName);
  filer->readString(supportName);
  filer->readBool(&increaseSizeIfComponentInsulated);
  filer->readBool(&useNextLagerSizeIfExactSizeNotAvailable);
  filer->readPoint3d(&elbowPoint1);
  filer->readPoint3d(&elbowPoint2);
  Adesk::Int32 count = 0;
  if (!velmora::readSupportRecordCount(filer, count))
    return filer->filerStatus();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    SupportItemData part;
    if (part.dwgInFields(filer) != Acad::eOk)
      return filer->filerStatus();
    supportParts.push_back(part);
  }
  if (!stacked())
    filer->readBool(&assemblyComponentPoint);
  return filer->filerStatus();
}

namespace {

// The GeoData block markers; a closing marker opens the count anew.
bool isBlockMarker(double value) {
  // -12000 (flange taps) and -14000 (connection 8) are markers as much as
  // the others: scaling them would lose their blocks.
  for (double marker : {-1000.0, -2000.0, -3000.0, -4000.0, -5000.0, -6000.0, -7000.0, -8000.0,
                        -9000.0, -10000.0, -11000.0, -12000.0, -14000.0})
    if (std::isfinite(value) && std::trunc(value) == marker)
      return true;
  return false;
}

// Entries of a part's value array that are counts, angles, scales or weights.
bool keepsUnit(int type, int index) {
  switch (type) {
  case kBeamClamp:
    return index == 8 || index == 11;
  case kPipeClamp:
    return velmora::isOneOf(index, {6, 7, 10, 13, 14});
  case kSupportPipe:
    return index == 3 || index == 4;
  case kRod:
  case kSpringHanger:
    return index == 2 || index == 3;
  case kCustomPart:
    return index == 3 || index == 5;
  default:
    return !velmora::isSupportPartType(type) || index == velmora::supportPartWeightIndex(type);
  }
}

} // namespace

void PipeSupportComponent::convertDataIfNeed() {
  using velmora::units::kMeasureImperial;
  using velmora::units::kMeasureMetric;
  const bool toMetric = systemMeasure == kMeasureMetric && geometryDataUnits == kMeasureImperial;
  const bool toImperial = systemMeasure == kMeasureImperial && geometryDataUnits == kMeasureMetric;
  if (!toMetric && !toImperial)
    return;
  const double factor =
      toMetric ? velmora::units::kInchToMillimetre : velmora::units::kMillimetreToInch;
  geometryDataUnits = systemMeasure;
  bool inBlock = false;
  double block = 0.0;
  int position = 0;
  for (int i = 0; i < GeoData.length(); ++i) {
    double &value = GeoData[i];
    if (isBlockMarker(value)) {
      inBlock = true;
      block = std::trunc(value);
      position = 0;
    }
    bool scale = false;
    if (!inBlock)
      scale = i != getWeightIndex();
    else if (block == velmora::kEnhanceBlock)
      scale = position >= 1;
    else if (block == velmora::kExtensionBlock)
      scale = position == 1 || position == 2 || position >= 5;
    else
      scale = position >= 2;
    if (scale && !isBlockMarker(value))
      value *= factor;
    ++position;
  }
  for (SupportItemData &part : supportParts) {
    part.offset *= factor;
    for (int k = 0; k < part.values.length(); ++k)
      // A value array's own extension block keeps its markers.
      if (!keepsUnit(part.partType, k) && part.values[k] != velmora::kExtensionBlock)
        part.values[k] *= factor;
  }
}
