// Data of ball valves (component type 40): two tapers meeting at the
// middle of the body, cut off at the ball's circle; in 3D two cones and a
// sphere. Codes 63 (ends alike), 64 (socket weld), 65 (threaded) and the
// generic 158.
#pragma once

#include "components/valve/SphereValve.h"

class ValveBallComponent : public SphereValve {
public:
  ValveBallComponent() = default;
  ~ValveBallComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  double getMainLen() const override;
  bool mainLenFrom(const EndLengths &lengths, double &length) const override;
  double getTurnLen() const override;
  AcGePoint3d getTurnPoint() override { return endTypeMidpoint(); }

protected:
  Codes codes() const override { return {63, 64, 65, 158}; }
  bool solidCircle() const override { return false; }
};
