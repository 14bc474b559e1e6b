// Data of caps.
#pragma once

#include "data/PipingCompBase_1.h"

class CapsComponent : public PipingCompBase_1 {
public:
  CapsComponent() = default;
  ~CapsComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
