// Data of straight pipe, pipe along a centre-line curve and tubing.
#pragma once

#include "data/PipingCompBase_2I.h"

class PipeComponent : public PipingCompBase_2I {
public:
  PipeComponent() = default;
  ~PipeComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
