// The elbow's double-line drawing: which view routine draws which elbow.
#include "components/elbow/ElbowsComponent.h"

#include "data/ComponentKinds.h"
#include "data/ProgramCodeSets.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/ToolkitConstants.h"

namespace {

using velmora::EntityOutput;
using velmora::isOneOf;
using velmora::kViewHorizontal;
using velmora::kViewPlan;
using velmora::kViewVertical;

using ViewRoutine = void (ElbowsComponent::*)(EntityOutput &);

// The horizontal view's routine for the program code; null for none.
ViewRoutine horizontalRoutineOf(int code) {
  if (isOneOf(code, {2, 3, 4, 5, 6, 7, 30, 44, 108, 109, 200}))
    return &ElbowsComponent::drawNonEndytpeElbowsInHorViewInDoubleMode;
  if (isOneOf(code, {29, 31, 32, 43, 45, 46, 126, 127}))
    return &ElbowsComponent::drawEndytpeElbowsInHorViewInDoubleMode;
  if (isOneOf(code, {144, 145, 146, 169, 170}))
    return &ElbowsComponent::drawSpecialElbowsInHorViewInDoubleMode;
  return nullptr;
}

// The vertical view's; the two views group the codes differently.
ViewRoutine verticalRoutineOf(int code) {
  // Codes 30 and 44 are absent from this list although the horizontal view draws them as plain
  // elbows; they fall through to drawOtherElbowsInVerViewInDoubleMode below. A code moved in one
  // table therefore has to be checked in the other.
  if (isOneOf(code, {2, 3, 5, 6, 7, 108, 109, 200}))
    return &ElbowsComponent::drawNonEndtypeElbowsInVerViewInDoubleMode;
  // Tested before the two lists below, so a code it accepts takes the reducing routine even if one
  // of them names it too.
  if (velmora::codes::isReducingElbow(code))
    return &ElbowsComponent::drawRedElbowsInVerViewInDoubleMode;
  if (isOneOf(code, {29, 32, 43, 46, 126}))
    return &ElbowsComponent::drawElbowsEndtypeInVerViewInDoubleMode;
  if (isOneOf(code, {30, 44, 127, 144, 146, 169, 170}))
    return &ElbowsComponent::drawOtherElbowsInVerViewInDoubleMode;
  return nullptr;
}

ViewRoutine routineOf(const ElbowsComponent &elbow, int view, int code) {
  switch (view) {
  case kViewPlan:
    return elbow.getSubProgramCode() == velmora::codes::kMitredSubCode
               ? &ElbowsComponent::createPlanViewOfMiterElbowInDoubleMode
               : &ElbowsComponent::createPlanViewOfElbowsInDoubleMode;
  case kViewHorizontal:
    return horizontalRoutineOf(code);
  case kViewVertical:
    return verticalRoutineOf(code);
  default:
    return nullptr;
  }
}

} // namespace

void ElbowsComponent::doubleLineGeometry(EntityOutput &out, const velmora::ViewFrame &frame) {
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  // The plan view is chosen by the mitred sub-code alone, so any program code passes. The other
  // views use their tables only for codes from 2 to kBendCode; a code outside that range draws
  // nothing, even if a table lists it.
  const bool tabled = frame.isPlan() || (code >= 2 && code <= velmora::codes::kBendCode);
  const ViewRoutine routine = tabled ? routineOf(*this, frame.view, code) : nullptr;
  // Leaving here keeps a null member pointer from being called, and keeps the view routines from
  // working on a bend that hasValidBend rejects.
  if (routine == nullptr || !hasValidBend())
    return;
  (this->*routine)(out);
}
