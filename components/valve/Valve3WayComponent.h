// Data of three-way valves.
#pragma once

#include "data/PipingCompBase_3T.h"

class Valve3WayComponent : public PipingCompBase_3T {
public:
  Valve3WayComponent() = default;
  ~Valve3WayComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
