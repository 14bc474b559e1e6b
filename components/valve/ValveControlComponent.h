// Data of control valves (component type 44): two triangles meeting at the
// middle of the body between the end-type points; in 3D two cones. Codes 90
// (ends alike), 91 (socket weld, and every other pair as non-standard), 92
// (threaded).
#pragma once

#include "components/valve/TwinConeValve.h"
#include "components/valve/ValveMarkers.h"

class ValveControlComponent : public TwinConeValve {
public:
  ValveControlComponent() = default;
  ~ValveControlComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  AcGePoint3d getTurnPoint() override { return endTypeMidpoint(); }

protected:
  bool buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) override;
  SingleLineRule singleLineRule() const override;
  void singleLineBody(EntityOutput &out, const Symbol &symbol, double width) override;
  void doubleLineBody(EntityOutput &out, const Symbol &symbol) override;
};
