// Data of wyes.
#pragma once

#include "data/PipingCompBase_3y.h"

class YShapeComponent : public PipingCompBase_3y {
public:
  YShapeComponent() = default;
  ~YShapeComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
  double getEndLen() const override;
};
