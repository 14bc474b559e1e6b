/*
 * Answers the ball valve's code and lengths; getMainLen() and mainLenFrom() share one formula, fed
 * with the current end lengths or with given ones.
 */
#include "components/valve/ValveBallComponent.h"

// The ball answers every component type with its own codes.
int ValveBallComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  return codeFor();
}

double ValveBallComponent::getMainLen() const { return rawOrCorrectedMainLen(codes().generic, endLengths()); }

bool ValveBallComponent::mainLenFrom(const EndLengths &lengths, double &length) const {
  length = rawOrCorrectedMainLen(codes().generic, lengths);
  return true;
}

// Under the raw rule a length of 200 turns at 100.
double ValveBallComponent::getTurnLen() const {
  return rawRule(codes().generic, false) ? getLength() * 0.5 : correctedTurnLen();
}
