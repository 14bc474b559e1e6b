/*
 * Draws and builds the control valve as two tapers meeting at the turn point. The single-line
 * symbol, the outline and the solid all take that point from getTurnPoint(), so moving it shifts
 * the three together; the 2D corners follow the view's across direction.
 */
#include "components/valve/ValveControlComponent.h"

namespace {

constexpr int kControlType = 44;
enum Code : int { kAlike = 90, kSocket = 91, kThreaded = 92 };

} // namespace

int ValveControlComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  if (component_type != kControlType)
    return -1;
  // The fourth entry repeats the socket code: pairs that fit no other entry get 91.
  return codeByTable({kAlike, kSocket, kThreaded, kSocket, true, true}, usedDefault);
}

InlineValve::SingleLineRule ValveControlComponent::singleLineRule() const {
  return {kNoGenericCode, kAlike, kNoGenericCode, true};
}

void ValveControlComponent::singleLineBody(EntityOutput &out, const Symbol &symbol, double width) {
  int counter = velmora::valve::kFirstBand;
  symbolBands(out, counter, cornersOn(symbol.at, symbol.frame.across), getTurnPoint(), width);
}

void ValveControlComponent::doubleLineBody(EntityOutput &out, const Symbol &symbol) {
  outlineTriangles(out, cornersOn(symbol.at, symbol.frame.across), getTurnPoint());
}

bool ValveControlComponent::buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) {
  return twoTapers(target, built, ends, getTurnPoint(), getHubOd());
}
