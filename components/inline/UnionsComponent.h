// Data of unions.
#pragma once

#include "data/PipingCompBase_2I.h"

class UnionsComponent : public PipingCompBase_2I {
public:
  UnionsComponent() = default;
  ~UnionsComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
