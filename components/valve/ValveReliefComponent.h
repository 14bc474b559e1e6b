// Data of relief valves.
#pragma once

#include "data/PipingCompBase_2V.h"

class ValveReliefComponent : public PipingCompBase_2V {
public:
  ValveReliefComponent() = default;
  ~ValveReliefComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
