// Data of reducers.
#pragma once

#include "data/PipingCompBase_2I.h"

class ReducerComponent : public PipingCompBase_2I {
public:
  ReducerComponent() = default;
  ~ReducerComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
