// Data of spectacle blinds and rings.
#pragma once

#include "data/PipingCompBase_2I.h"

class SpecBLDRingComponent : public PipingCompBase_2I {
public:
  SpecBLDRingComponent() = default;
  ~SpecBLDRingComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
