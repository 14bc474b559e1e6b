// Data of straight pipe, pipe along a centre-line curve and tubing.
#pragma once

#include "data/PipingCompBase_2I.h"

class AcDbCurve;

class PipeComponent : public PipingCompBase_2I {
public:
  PipeComponent() = default;
  ~PipeComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;

  // 1 bent tube, 2 straight tube, 0 otherwise.
  int getTubingType() const { return tubingType; }
  void setTubingType(const int &type) { tubingType = type; }
  // The pipe's centre-line curve, still the pipe's; null when it has none.
  void getCenterLinePointer(AcDbCurve *&curve) const { curve = centerLine; }

private:
  int tubingType = 0;
  AcDbCurve *centerLine = nullptr;
};
