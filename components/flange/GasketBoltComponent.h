// Data of gaskets, bolt sets and welds.
#pragma once

#include "data/PipingCompBase_2I.h"

class GasketBoltComponent : public PipingCompBase_2I {
public:
  GasketBoltComponent() = default;
  ~GasketBoltComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
  // The set sits against a coupling; not filed, the entity sets it again.
  bool IsNeighborWithCoupling() const { return NeighborWithCoupling; }
  void SetNeighborWithCoupling(const bool &value) { NeighborWithCoupling = value; }

private:
  bool NeighborWithCoupling = false;
};
