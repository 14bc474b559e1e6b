/*
 * Chooses a relief valve's program code from the end types at connections 0 and 1.
 */
#include "components/valve/ValveReliefComponent.h"

#include "data/EndTypeCodes.h"

namespace {
constexpr int kReliefType = 52;
} // namespace

int ValveReliefComponent::getProgramCodeByCompTypeAndEndType(bool &nonStandard) const {
  nonStandard = false;
  if (component_type != kReliefType)
    return -1;
  const int e0 = getEndTypeAt(0), e1 = getEndTypeAt(1);
  if (e0 == e1 &&
      (e0 == velmora::kEndButtweld || e0 == velmora::kEndFlanged || e0 == velmora::kEndWafer))
    return 79;
  const int joint = getSocketThreadedMixedEndType(e0, e1);
  if (joint == velmora::kEndSocketWeld)
    return 80;
  if (joint == velmora::kEndThreaded)
    return 81;
  // Any other pair shares 80 with socket weld, so only this flag tells the two apart.
  nonStandard = true;
  return 80;
}
