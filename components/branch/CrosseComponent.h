// Data of crosses.
#pragma once

#include "data/PipingCompBase_4X.h"

class CrosseComponent : public PipingCompBase_4X {
public:
  CrosseComponent() = default;
  ~CrosseComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
