// Data of angle valves.
#pragma once

#include "data/PipingCompBase_2V.h"

class ValveAngleComponent : public PipingCompBase_2V {
public:
  ValveAngleComponent() = default;
  ~ValveAngleComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
