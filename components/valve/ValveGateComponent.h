// Data of gate valves.
#pragma once

#include "data/PipingCompBase_2I.h"

class ValveGateComponent : public PipingCompBase_2I {
public:
  ValveGateComponent() = default;
  ~ValveGateComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
