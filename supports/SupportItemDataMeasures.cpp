#include "supports/SupportItemData.h"

#include <cmath>

double SupportItemData::getPartLength() const {
  const auto v = [this](int index) { return getValueInArray(index); };
  const double halfSize = 0.5 * v(0);
  switch (partType) {
  case kBeamClamp:
    return v(2) + v(3) + v(6);
  case kClevisHanger:
  case kSwivelRingHanger:
    return v(1);
  case kClevisHangerFlatTop:
    return v(1) - halfSize;
  case kClevisHangerVBottom: {
    const double half = 0.5 * v(1);
    const double lowerThickness = v(5);
    const double sine = std::sin(std::atan2(half, half - std::sqrt(2.0) * lowerThickness));
    // A hanger whose bottom has no opening and no thickness reaches its
    // load-flat length.
    if (std::fabs(sine) < 1e-12)
      return v(2);
    return v(2) - (halfSize + lowerThickness) / sine;
  }
  case kSupportPipe:
    return v(3);
  case kPipeClamp:
  case kPipeShoe:
  case kPlate:
  case kRod:
  case kSpringHanger:
    return v(2);
  case kSaddle:
    return halfSize + v(4);
  case kSplitRingHanger:
    return halfSize + v(2);
  case kStrap:
    return halfSize + v(3) + v(6);
  case kUbolt:
    return halfSize;
  case kCustomPart:
    return v(4);
  default:
    return 0.0;
  }
}

double SupportItemData::getPartWeight() const {
  static constexpr int kWeightIndex[] = {11, 9, 8, 10, 4, 14, 15, 4, 3, 6, 5, 3, 7, 5, 3, 5};
  if (partType < kBeamClamp || partType > kCustomPart)
    return 0.0;
  return getValueInArray(kWeightIndex[partType - kBeamClamp]);
}
