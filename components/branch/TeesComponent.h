// Data of tees.
#pragma once

#include "data/PipingCompBase_3T.h"

class TeesComponent : public PipingCompBase_3T {
public:
  TeesComponent() = default;
  ~TeesComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
