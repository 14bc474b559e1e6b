/*
 * Turns the support's parts into report lines and reads or writes their weights. Each part gives
 * one line: its type picks which value entries become length, diameter and plate or beam sizes,
 * and the weight is worked out from the length just set. The weight methods take the support's own
 * weight when it is an assembly point and go to the parts otherwise.
 */
#include "supports/PipeSupportComponent.h"

#include "toolkit/ToolkitConstants.h"

#include <algorithm>

namespace {

constexpr int kImperial = 1;

// The line's length, diameter and weight entry, and the fields only some
// types fill, from the part's values.
void fillByType(const SupportItemData &part, int systemMeasure, CPSReportItem &line) {
  // Entry numbers mean different things for each part type, so an index is only valid within its
  // own case.
  const auto v = [&part](int index) { return part.getValueInArray(index); };
  double weight = part.getPartWeight();
  switch (part.partType) {
  case kBeamClamp:
    line.SetLength(v(10));
    line.SetDiameter(v(9));
    line.SetBeamWidth(v(5));
    line.SetFlangeWidth(v(5));
    line.SetBeamClampDepth(v(2));
    break;
  case kClevisHanger:
    line.SetLength(v(1) + v(6));
    line.SetDiameter(v(8));
    break;
  case kClevisHangerFlatTop:
    line.SetLength(v(1));
    line.SetDiameter(v(7));
    break;
  case kClevisHangerVBottom:
    line.SetLength(v(2) + v(7));
    line.SetDiameter(v(9));
    break;
  case kSupportPipe:
    line.SetLength(v(3));
    line.SetDiameter(v(1));
    break;
  case kPipeClamp:
    line.SetLength(v(1) + v(2));
    line.SetDiameter(v(1));
    break;
  case kPipeShoe:
    line.SetLength(v(1));
    line.SetFlangeWidth(v(5));
    break;
  case kPlate:
    line.SetLength(v(2));
    line.SetPlateWidth(v(3));
    line.SetPlateThickness(v(1));
    line.SetPlateLength(v(2));
    break;
  case kRod:
  case kSpringHanger:
    line.SetLength(v(2));
    line.SetDiameter(v(1));
    break;
  case kSaddle:
    // The two sides may come in either order: 4 and 6 give a length of 6 and a width of 4
    // whichever is first.
    line.SetLength(std::max(v(1), v(2)));
    line.SetPlateWidth(std::min(v(1), v(2)));
    line.SetPlateThickness(v(4));
    line.SetPlateLength(line.GetLength());
    break;
  case kSplitRingHanger:
    line.SetDiameter(v(4));
    break;
  case kStrap:
    line.SetLength(v(1) + v(2));
    break;
  case kSwivelRingHanger:
    line.SetLength(v(1) + v(4));
    break;
  case kUbolt:
    line.SetLength(v(2));
    line.SetDiameter(v(1));
    break;
  case kCustomPart:
    line.SetLength(v(4));
    break;
  default:
    // An unknown type reports no weight, even if the part holds one.
    weight = 0.0;
    break;
  }
  // Pipes, rods and spring hangers are weighed per foot or per metre.
  if (velmora::isOneOf<int>(part.partType, {kSupportPipe, kRod, kSpringHanger}))
    weight *= line.GetLength() / (systemMeasure == kImperial ? 12.0 : 1000.0);
  // Written last because the factor above needs the line's length. A rod of 2 per foot and 36
  // inches long weighs 2 * 36 / 12 = 6.
  line.SetWeight(weight);
}

} // namespace

CString PipeSupportComponent::getReportType(int partType, bool horizontal) const {
  if (partType == kPipeClamp && horizontal)
    return CString(L"Pipe Clamp Horizontal");
  return CString(velmora::supportPartReportText(partType));
}

// Adds to the caller's lines and answers whether this support added any, so an empty part list
// gives false.
bool PipeSupportComponent::getSupportReport(std::vector<CPSReportItem> &lines) const {
  const size_t before = lines.size();
  for (const SupportItemData &part : supportParts) {
    CPSReportItem line;
    line.SetPartNumber(part.partNumber);
    line.SetType(getReportType(part.partType, part.isHorizontal));
    line.SetSupportName(supportName);
    line.SetDisplayedType(supportName);
    fillByType(part, systemMeasure, line);
    line.SetPipeSize(mainSize);
    // The originals copy what fillByType has just set, so they must follow it.
    line.SetOriginalLength(line.GetLength());
    line.SetOriginalWeight(line.GetWeight());
    lines.push_back(line);
  }
  return lines.size() > before;
}

// The parts' weights are summed as stored, without the length factor that the report applies to
// pipes, rods and spring hangers.
double PipeSupportComponent::getSupportWeight() {
  if (assemblyComponentPoint)
    return getWeight();
  double total = 0.0;
  for (const SupportItemData &part : supportParts)
    total += part.getPartWeight();
  return total;
}

// With no part or several, the stored weight stays as it is.
void PipeSupportComponent::reCalculateWeight() {
  if (SupportItemData *part = singlePart())
    setWeight(part->reCalculateWeight(systemMeasure));
}

void PipeSupportComponent::setSupportWeight(const double &weight) {
  if (assemblyComponentPoint) {
    setWeight(weight);
    return;
  }
  // Written as a negated test so that a weight that is not a number is refused along with zero and
  // negative ones.
  if (!(weight > velmora::kCalcEpsilon))
    return;
  for (SupportItemData &part : supportParts)
    part.setPartWeight(weight);
}

void PipeSupportComponent::setSupportWeightToSupportItempData(const double &weight) {
  SupportItemData *part = singlePart();
  if (part != nullptr && weight > velmora::kCalcEpsilon)
    part->setPartWeight(weight);
}
