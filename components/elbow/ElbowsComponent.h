// Data of elbows, bends and miter elbows.
#pragma once

#include "data/PipingCompBase_2C.h"

class ElbowsComponent : public PipingCompBase_2C {
public:
  ElbowsComponent() = default;
  ~ElbowsComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
