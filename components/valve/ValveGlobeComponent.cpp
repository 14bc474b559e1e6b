/*
 * Gives a sphere-bodied valve its code, main length and turn length; the base class supplies the
 * drawing.
 */
#include "components/valve/ValveGlobeComponent.h"

namespace {
constexpr int kGlobeType = 48;
}

int ValveGlobeComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  if (component_type != kGlobeType)
    return -1;
  // codeFor() is given no flag, so usedDefault stays false.
  return codeFor();
}

double ValveGlobeComponent::getMainLen() const { return rawOrCorrectedMainLen(codes().generic, endLengths()); }

bool ValveGlobeComponent::mainLenFrom(const EndLengths &lengths, double &length) const {
  length = rawOrCorrectedMainLen(codes().generic, lengths);
  return true;
}

// The turn length reads connection 0's forced flag alone.
double ValveGlobeComponent::getTurnLen() const {
  // The raw rule takes plain half: length 100 turns at 50.
  return rawRule(codes().generic, true) ? getLength() * 0.5 : correctedTurnLen();
}
