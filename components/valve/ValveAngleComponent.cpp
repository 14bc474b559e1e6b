/*
 * Chooses an angle valve's program code from its two end types: equal butt-weld or flanged ends
 * first, then the socket or threaded joint, then the generic code. The raw-leg test reads the
 * stored programCode instead of choosing afresh.
 */
#include "components/valve/ValveAngleComponent.h"

#include "data/EndTypeCodes.h"

namespace {
constexpr int kAngleType = 39;
} // namespace

int ValveAngleComponent::getProgramCodeByCompTypeAndEndType(bool &nonStandard) const {
  nonStandard = false;
  if (component_type != kAngleType)
    return -1;
  const int e0 = getEndTypeAt(0), e1 = getEndTypeAt(1);
  if (e0 == e1 && (e0 == velmora::kEndButtweld || e0 == velmora::kEndFlanged))
    return 96;
  const int joint = getSocketThreadedMixedEndType(e0, e1);
  if (joint == velmora::kEndSocketWeld)
    return 97;
  if (joint == velmora::kEndThreaded)
    return 98;
  return kGenericCode;
}

bool ValveAngleComponent::isRawLeg(int connection) const {
  return !IsForceEndTypeLengthWithinComponentLength(connection) && !includeEndtype &&
         programCode == kGenericCode;
}
