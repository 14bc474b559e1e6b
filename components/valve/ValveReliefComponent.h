// Data of relief valves: the angle valve's shape with its columns in
// another order, lengths always corrected and only the relief leg's
// insulation running past the corner.
#pragma once

#include "components/valve/AngleValve.h"

class ValveReliefComponent : public AngleValve {
public:
  ValveReliefComponent() = default;
  ~ValveReliefComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &nonStandard) const override;

protected:
  Columns columns() const override { return {4, 5, 2, 3}; }
  bool isRawLeg(int) const override { return false; }
  bool emptyBodyIsBuilt() const override { return true; }
  bool insulatePressurePastCorner() const override { return false; }
  DrawingRule drawingRule() const override { return {79, kNoGenericCode, true, false}; }
};
