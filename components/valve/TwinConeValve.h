// What the control, diaphragm and needle valves share: lengths that are
// never raw (the body between the end-type points always spans L less the
// actual end-type lengths).
#pragma once

#include "components/valve/InlineValve.h"

class TwinConeValve : public InlineValve {
public:
  double getMainLen() const override { return correctedMainLen(); }
  bool mainLenFrom(const EndLengths &lengths, double &length) const override {
    length = correctedMainLen(lengths);
    return true;
  }
  double getTurnLen() const override { return correctedTurnLen(); }
};
