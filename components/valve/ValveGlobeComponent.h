// Data of globe valves (component type 48): the ball valve's body with a
// solid circle, its turn point at the turn length. Codes 73 (ends alike),
// 74 (socket weld), 75 (threaded) and the generic 162.
#pragma once

#include "components/valve/SphereValve.h"

class ValveGlobeComponent : public SphereValve {
public:
  ValveGlobeComponent() = default;
  ~ValveGlobeComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  double getMainLen() const override;
  bool mainLenFrom(const EndLengths &lengths, double &length) const override;
  double getTurnLen() const override;
  AcGePoint3d getTurnPoint() override { return turnLengthPoint(); }

protected:
  Codes codes() const override { return {73, 74, 75, 162}; }
  bool solidCircle() const override { return true; }
};
