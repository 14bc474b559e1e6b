// Data of four-way valves.
#pragma once

#include "data/PipingCompBase_4X.h"

class Valve4WayComponent : public PipingCompBase_4X {
public:
  Valve4WayComponent() = default;
  ~Valve4WayComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
