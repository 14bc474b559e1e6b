// Data of flanges.
#pragma once

#include "data/PipingCompBase_2I.h"

class FLangesComponent : public PipingCompBase_2I {
public:
  FLangesComponent() = default;
  ~FLangesComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;

  // Where the lap joint or stub end of a lap-joint flange is inserted: past
  // the flange thickness, or past a stub end's own length; elsewhere the
  // start point.
  AcGePoint3d getPointToInsertLapJoinOnStub();
};
