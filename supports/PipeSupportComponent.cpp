/*
 * Answers the plain queries of a pipe support's record and reads and writes the numbers kept
 * between two equal markers in GeoData. Each getter finds its slot anew through extensionIndex and
 * gives 0 when the block or slot is absent. The setters share setExtensionValue, which overwrites
 * a slot already held or, for the vertical option and the parent pipe OD alone, extends the block
 * by one. Cloning and transforming also carry the part list, which is held here and not in the
 * base record.
 */
#include "supports/PipeSupportComponent.h"

#include "data/GeoDataBlocks.h"

#include "supports/MarkedBlock.h"

#include <cmath>

namespace {

// Positions of the support's values inside its extension block.
enum ExtensionValue : int {
  // Offsets from the opening marker, which itself sits at offset 0, so the first value is 1.
  kActualLength = 1,
  kSupportOffset = 2,
  kParentPipeSize = 3,
  kVerticalOption = 4,
  kParentPipeOD = 5,
};

} // namespace

int PipeSupportComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return programCode;
}

double PipeSupportComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }

double PipeSupportComponent::getReduceSizeOD() const { return getGeoDataValueAt(0); }

int PipeSupportComponent::getWeightIndex() const { return 1; }

int PipeSupportComponent::GetCurrentVersion() const { return velmora::kSupportDataVersion; }

void PipeSupportComponent::copyKindFrom(const PipingCompData &source) {
  const auto *from = dynamic_cast<const PipeSupportComponent *>(&source);
  // A source of another kind leaves this record as it is.
  if (from == nullptr)
    return;
  std::vector<SupportItemData> parts;
  from->getSupportPartsData(parts);
  setSupportPartsData(parts);
  setSupportType(from->getSupportType());
  setAssemblyName(from->getAssemblyName());
  // The version tested is this record's own, not the source's, so it has to be set before the copy
  // for the flag to come across.
  if (dbx_component_version > 3002)
    SetAssemblyComponentPoint(from->IsAssemblyComponentPoint());
}

// Grips and snaps, not intersections, are how supports are picked.
Acad::ErrorStatus PipeSupportComponent::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                                      const AcGePlane &, AcArray<AcGePoint3d> &,
                                                      int, int) {
  return Acad::eOk;
}

Acad::ErrorStatus PipeSupportComponent::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                                      AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

void PipeSupportComponent::transformBy(const AcGeMatrix3d &xform) {
  PipingCompData::transformBy(xform);
  // The parts hold world points of their own, such as the connection points supportEndPoint reads,
  // so they take the same matrix as the base record.
  for (SupportItemData &part : supportParts)
    part.transformBy(xform);
}

// ---- the extension block ----------------------------------------------------

int PipeSupportComponent::extensionIndex(int k) const {
  int open = 0;
  int close = 0;
  if (!velmora::findMarkedBlock(GeoData, velmora::kExtensionBlock, open, close))
    return -1;
  // With markers at indices 10 and 14, k = 3 gives 13, while k = 4 would hit the closing marker
  // and gives -1.
  return open + k < close ? open + k : -1;
}

void PipeSupportComponent::setExtensionValue(int k, double value, bool insert) {
  const int index = extensionIndex(k);
  if (index >= 0) {
    GeoData[index] = value;
    return;
  }
  int open = 0;
  int close = 0;
  // Only the value right before the closing marker grows the block, so the
  // positions of the values already there stay.
  if (insert && velmora::findMarkedBlock(GeoData, velmora::kExtensionBlock, open, close) &&
      open + k == close)
    GeoData.insertAt(open + k, value);
}

double PipeSupportComponent::getActualPipeSupportLength() const {
  const int index = extensionIndex(kActualLength);
  return index >= 0 ? GeoData[index] : 0.0;
}

// The length is dropped without notice when the block has no slot for it.
void PipeSupportComponent::setActualPipeSupportLength(const double &length) {
  setExtensionValue(kActualLength, length, false);
}

double PipeSupportComponent::getPipeSupportOffset() const {
  const int index = extensionIndex(kSupportOffset);
  return index >= 0 ? GeoData[index] : 0.0;
}

void PipeSupportComponent::setPipeSupportOffset(const double &offset) {
  setExtensionValue(kSupportOffset, offset, false);
}

double PipeSupportComponent::getParentPipeSize() const {
  const int index = extensionIndex(kParentPipeSize);
  return index >= 0 ? GeoData[index] : 0.0;
}

// The fraction is cut off, so 2.9 gives 2, and a missing value can't be told from a stored 0.
int PipeSupportComponent::getPipeSupportVerticalOption() const {
  const int index = extensionIndex(kVerticalOption);
  if (index < 0)
    return 0;
  const double stored = GeoData[index];
  // An option no int can hold is no option.
  return std::isfinite(stored) && std::fabs(stored) < 2.0e9 ? static_cast<int>(stored) : 0;
}

void PipeSupportComponent::setPipeSupportVerticalOption(const int &option) {
  setExtensionValue(kVerticalOption, static_cast<double>(option), true);
}

double PipeSupportComponent::getParentPipeOD() const {
  const int index = extensionIndex(kParentPipeOD);
  return index >= 0 ? GeoData[index] : 0.0;
}

// Needs the vertical option in place first: with markers at 10 and 14, slot 5 is index 15, past
// the closing marker, and nothing is written until slot 4 has been inserted and the marker has
// moved to 15.
void PipeSupportComponent::setParentPipeOD(const double &diameter) {
  setExtensionValue(kParentPipeOD, diameter, true);
}

double PipeSupportComponent::getValueInArray(const AcArray<double> &a, const int &i) const {
  return i >= 0 && i < a.length() ? a[i] : 0.0;
}

void PipeSupportComponent::setValueInArray(AcArray<double> &a, const int &i,
                                           const double &v) const {
  if (i >= 0 && i < a.length())
    a[i] = v;
}
