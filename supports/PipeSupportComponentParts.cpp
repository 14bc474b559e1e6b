// The support's part list and what a support of one part answers from it.
#include "supports/PipeSupportComponent.h"

#include "toolkit/ToolkitConstants.h"

#include <cmath>

namespace {

// Named values of the parts' value arrays.
constexpr int kBoltOdValue = 1;
constexpr int kShoeLengthValue = 1;
constexpr int kPlateLengthValue = 2;
constexpr int kWidthValue = 5;
constexpr int kClampAngleValue = 6;

// Only an angle of 90, within the tolerance, counts as not horizontal; 0 or 45 both make the clamp
// horizontal.
bool isHorizontalClamp(const SupportItemData &part) {
  return std::fabs(part.getValueInArray(kClampAngleValue) - 90.0) > velmora::kCalcEpsilon;
}

// A negative index from the lookup means the type has no length that a jig can set.
bool isLengthJigType(int type) { return velmora::supportPartJigLengthIndex(type) >= 0; }

bool spreadsOverBase(int type) {
  return velmora::isOneOf<int>(type, {kPipeClamp, kSaddle, kStrap, kUbolt});
}

// Tells which later part gives the length that a run of equal parts is spread over. The caller
// takes the first match after the run's first part.
bool isBaseFor(int runType, int type) {
  switch (runType) {
  case kPipeClamp:
    return type == kPipeShoe;
  case kSaddle:
  case kUbolt:
    return type == kPipeShoe || type == kPlate;
  case kStrap:
    return type == kPlate;
  default:
    return false;
  }
}

// The part as it enters the list: horizontal only when it is a clamp lying so.
SupportItemData entering(const SupportItemData &part) {
  SupportItemData copy = part;
  copy.isHorizontal = part.partType == kPipeClamp && isHorizontalClamp(part);
  return copy;
}

} // namespace

// Appends to the caller's list and leaves what is already in it.
void PipeSupportComponent::getSupportPartsData(std::vector<SupportItemData> &out) const {
  out.insert(out.end(), supportParts.begin(), supportParts.end());
}

// Rebuilds the list in the given order. Neighbours of one spreading type form a run and get
// offsets along their base part; other parts go in with the offset they came with. The argument
// must not be supportParts itself, as that is emptied before the argument is read.
void PipeSupportComponent::setSupportPartsData(const std::vector<SupportItemData> &parts) {
  supportParts.clear();
  const size_t n = parts.size();
  int jigParts = 0;
  size_t i = 0;
  while (i < n) {
    const SupportItemData current = entering(parts[i]);
    if (current.lengthByJig && isLengthJigType(current.partType))
      ++jigParts;
    const int type = current.partType;
    size_t runEnd = i + 1;
    if (spreadsOverBase(type)) {
      // Clamps join a run only when both the first and the next lie horizontal; the other
      // spreading types need only the same type.
      while (
          runEnd < n && parts[runEnd].partType == type &&
          (type != kPipeClamp || (isHorizontalClamp(current) && isHorizontalClamp(parts[runEnd]))))
        ++runEnd;
    }
    // The number of gaps in the run, one less than its parts, so zero means a part standing alone.
    const size_t k = runEnd - i - 1;
    double baseLength = 0.0;
    if (k > 0) {
      for (size_t b = i + 1; b < n; ++b) {
        if (isBaseFor(type, parts[b].partType)) {
          baseLength = parts[b].getValueInArray(parts[b].partType == kPipeShoe ? kShoeLengthValue
                                                                               : kPlateLengthValue);
          break;
        }
      }
    }
    // Without a run or a base of real length, one part is entered and the scan moves on by one.
    // This also keeps the division by k below from meeting zero.
    if (k == 0 || baseLength <= velmora::kCalcEpsilon) {
      supportParts.push_back(current);
      ++i;
      continue;
    }
    const int widthValue = type == kUbolt ? kBoltOdValue : kWidthValue;
    double firstWidth = current.getValueInArray(widthValue);
    double lastWidth = parts[i + k].getValueInArray(widthValue);
    if (type == kUbolt) {
      // U-bolts that sit on as many saddles take the saddles' widths.
      size_t saddles = 0;
      for (size_t s = i + k + 1; s < n && parts[s].partType == kSaddle; ++s)
        ++saddles;
      // Two U-bolts at 0 and 1 have k = 1, so their saddles must be at 2 and 3. Those are i + k +
      // 1 and i + 2k + 1, the first and last saddle.
      if (saddles == k + 1) {
        firstWidth = parts[i + k + 1].getValueInArray(kWidthValue);
        lastWidth = parts[i + 2 * k + 1].getValueInArray(kWidthValue);
      }
    }
    // Half a width is kept free at each end, so the outer parts stay within the base. A base of 12
    // with end widths of 2 and 2 has a span of 10; three parts then step by 5 and get offsets -5,
    // 0 and 5, centred on the base.
    const double span = baseLength - 0.5 * (firstWidth + lastWidth);
    const double step = span / static_cast<double>(k);
    for (size_t j = 0; j <= k; ++j) {
      SupportItemData spread = entering(parts[i + j]);
      spread.offset = static_cast<double>(j) * step - 0.5 * span;
      supportParts.push_back(spread);
    }
    // Skips the whole run, as its k + 1 parts have all been entered.
    i += k + 1;
  }
  // At most one part may take its length from the jig. The first one in list order keeps the flag
  // and the later ones lose it.
  if (jigParts >= 2) {
    bool first = true;
    for (SupportItemData &part : supportParts) {
      if (!part.lengthByJig || !isLengthJigType(part.partType))
        continue;
      if (!first)
        part.lengthByJig = false;
      first = false;
    }
  }
}

// Null for an empty list as well as for several parts, so the accessors built on it must test the
// answer. The pointer leads into the vector and is good only until the list changes.
const SupportItemData *PipeSupportComponent::singlePart() const {
  return supportParts.size() == 1 ? &supportParts.front() : nullptr;
}

SupportItemData *PipeSupportComponent::singlePart() {
  return supportParts.size() == 1 ? &supportParts.front() : nullptr;
}

bool PipeSupportComponent::isCustomSupport() const {
  const SupportItemData *part = singlePart();
  return part != nullptr && part->partType == kCustomPart;
}

// A scale of 1.0 is neutral, so a support that is not a single custom part stays at its own size.
double PipeSupportComponent::GetCustomDWGScale() const {
  return isCustomSupport() ? singlePart()->customDwgScale : 1.0;
}

void PipeSupportComponent::getCustomPipeSupportData(CString &folder, CString &file,
                                                    double &scale) const {
  // The outputs are reset first, so a caller that reuses its variables never keeps values from
  // another support.
  folder.Empty();
  file.Empty();
  scale = 1.0;
  if (!isCustomSupport())
    return;
  const SupportItemData *part = singlePart();
  folder = part->customDwgFolder;
  file = part->customDwgFile;
  scale = part->customDwgScale;
}

CString PipeSupportComponent::GetCustomDWGFilePath() const {
  const SupportItemData *part = singlePart();
  if (part == nullptr)
    return CString();
  // A stacked support joins folder and file whatever the part's type; otherwise only a custom part
  // has a path.
  if (stacked())
    return part->customDwgFolder + L"\\" + part->customDwgFile;
  return part->partType == kCustomPart ? part->customDwgPath() : CString();
}

// Does nothing unless the support is a single custom part. The test also guards the pointer used
// in the next line.
void PipeSupportComponent::SetCustomDWGFilePath(const CString &path) {
  if (isCustomSupport())
    singlePart()->extraTexts[0] = path;
}

AcDbObjectId PipeSupportComponent::GetPointIdOfAssembly() const {
  const SupportItemData *part = singlePart();
  return part != nullptr ? part->assemblyPointId : AcDbObjectId::kNull;
}

void PipeSupportComponent::SetPointIdOfAssembly(const AcDbObjectId &id) {
  if (SupportItemData *part = singlePart())
    part->assemblyPointId = id;
}

bool PipeSupportComponent::hasBeamClamp() const {
  for (const SupportItemData &part : supportParts)
    if (part.partType == kBeamClamp)
      return true;
  return false;
}

// Zero stands for both no part and several parts, so callers can't tell the two apart by this
// answer.
int PipeSupportComponent::GetSupportType() const {
  const SupportItemData *part = singlePart();
  return part != nullptr ? part->partType : 0;
}

int PipeSupportComponent::GetPartIndexInAssembly() const {
  const SupportItemData *part = singlePart();
  return part != nullptr ? part->partIndex : 0;
}

bool PipeSupportComponent::IsWorlDrawUCS() const {
  const SupportItemData *part = singlePart();
  return part != nullptr && part->worldDrawUCS;
}

void PipeSupportComponent::SetWorlDrawUCS(const bool &value) {
  if (SupportItemData *part = singlePart())
    part->worldDrawUCS = value;
}

double PipeSupportComponent::GetPipeConnectedOD() const {
  const SupportItemData *part = singlePart();
  return part != nullptr ? part->extraDoubles[0] : 0.0;
}

// Kept in the first extra number of the part, the same slot the getter reads. Like the setters
// below, it silently does nothing unless there is exactly one part.
void PipeSupportComponent::SetPipeConnectedOD(const double &diameter) {
  if (SupportItemData *part = singlePart())
    part->extraDoubles[0] = diameter;
}

void PipeSupportComponent::SetPartPartNumber(const CString &text) {
  if (SupportItemData *part = singlePart())
    part->partNumber = text;
}

void PipeSupportComponent::SetPartLongDescription(const CString &text) {
  if (SupportItemData *part = singlePart())
    part->longDescription = text;
}

void PipeSupportComponent::SetPartShortDescription(const CString &text) {
  if (SupportItemData *part = singlePart())
    part->shortDescription = text;
}

void PipeSupportComponent::SetPartTagDescription(const CString &text) {
  if (SupportItemData *part = singlePart())
    part->tagDescription = text;
}

void PipeSupportComponent::SetPartNotes(const CString &text) {
  if (SupportItemData *part = singlePart())
    part->notes = text;
}

void PipeSupportComponent::SetCustomSupportMaxExtent(const double &x, const double &y,
                                                     const double &z) {
  if (SupportItemData *part = singlePart())
    part->SetCustomSupportMaxExtent(x, y, z);
}

// Leaves out untouched when there is not exactly one part. Otherwise it copies the part, then
// overwrites origin and axes with the support's present place, so the copy must come first.
void PipeSupportComponent::getSupportDataToAddToSE(SupportItemData &out) const {
  const SupportItemData *part = singlePart();
  if (part == nullptr)
    return;
  out = *part;
  out.origin = StartPointToDraw;
  getSupportFrame(out.xAxis, out.yAxis, out.zAxis);
}
