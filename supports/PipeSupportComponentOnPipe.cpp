/*
 * Answers the support's width on the pipe, its first part's diameter and its table name from the
 * part list. The first two look at the front part only and choose the value entry by its type. The
 * table name needs a list of exactly one part.
 */
#include "supports/PipeSupportComponent.h"

#include "toolkit/ToolkitConstants.h"

double PipeSupportComponent::getSupportWidthOnPipe() const {
  if (supportParts.empty())
    return getGeoDataValueAt(0);
  const SupportItemData &first = supportParts.front();
  switch (first.partType) {
  case kBeamClamp:
    return first.getValueInArray(4);
  case kClevisHanger:
  case kClevisHangerFlatTop:
  case kPipeClamp:
  case kSaddle:
  case kStrap:
    return first.getValueInArray(5);
  case kClevisHangerVBottom:
    return first.getValueInArray(6);
  case kSupportPipe:
  case kPipeShoe:
  case kRod:
  case kSpringHanger:
  case kUbolt:
    return first.getValueInArray(1);
  case kPlate:
  case kSplitRingHanger:
    return first.getValueInArray(3);
  case kSwivelRingHanger:
    return first.getValueInArray(2);
  // A type with no entry of its own is answered from the support's geometry data, as an empty list
  // is.
  default:
    return getGeoDataValueAt(0);
  }
}

double PipeSupportComponent::getElbowSupportFirstPartDiameter() const {
  if (supportParts.empty() ||
      !velmora::isOneOf<int>(supportParts.front().partType, {kSupportPipe, kRod, kSpringHanger}))
    return 0.0;
  return supportParts.front().getValueInArray(1);
}

CString PipeSupportComponent::GetTableName() const {
  const SupportItemData *part = singlePart();
  return part != nullptr ? part->tableName : CString(L"RESX");
}
