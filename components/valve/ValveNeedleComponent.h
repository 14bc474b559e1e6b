// Data of needle valves.
#pragma once

#include "data/PipingCompBase_2I.h"

class ValveNeedleComponent : public PipingCompBase_2I {
public:
  ValveNeedleComponent() = default;
  ~ValveNeedleComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
