// Data of angle valves.
#pragma once

#include "components/valve/AngleValve.h"

// Adds no fields of its own.
class ValveAngleComponent : public AngleValve {
public:
  // The catalogue-only shape: raw legs.
  static constexpr int kGenericCode = 165;

  ValveAngleComponent() = default;
  ~ValveAngleComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &nonStandard) const override;

protected:
  Columns columns() const override { return {2, 3, 4, 5}; }
  bool isRawLeg(int connection) const override;
  bool emptyBodyIsBuilt() const override { return false; }
  bool insulatePressurePastCorner() const override { return true; }
  // kGenericCode also decides isRawLeg() and is the fallback of the code choice, so changing its
  // value moves all three together.
  DrawingRule drawingRule() const override { return {96, kGenericCode, false, true}; }
};
