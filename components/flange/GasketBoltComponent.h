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
  // The item has no length and shows as a flat 2D mark: a bolt set without
  // bolt length, a gasket without thickness, a weld on an olet without
  // thickness.
  bool showGasketWeldBoltAs2DMode() const;
  // The size of the 2D gasket and weld marks: half the gasket's dimension
  // 2, half the weld's dimension 0; 0 for anything else.
  double rate() const;
  // The text of the 2D bolt-set mark; the entity sets it before each draw.
  CString getBoltSetLabel() const { return boltSetLabel; }
  void setBoltSetLabel(const CString &label) { boltSetLabel = label; }

  // The set sits against a coupling; not filed, the entity sets it again.
  bool IsNeighborWithCoupling() const { return NeighborWithCoupling; }
  void SetNeighborWithCoupling(const bool &value) { NeighborWithCoupling = value; }

private:
  bool NeighborWithCoupling = false;
  CString boltSetLabel = L"B";
};
