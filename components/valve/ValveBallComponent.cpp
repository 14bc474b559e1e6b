#include "components/valve/ValveBallComponent.h"

// The ball answers every component type with its own codes.
int ValveBallComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return codeFor();
}

double ValveBallComponent::getMainLen() const {
  return rawRule(codes().generic, false) ? getLength() : correctedMainLen();
}

double ValveBallComponent::getTurnLen() const {
  return rawRule(codes().generic, false) ? getLength() * 0.5 : correctedTurnLen();
}
