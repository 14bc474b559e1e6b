// Data of plug valves (component type 51): two tapers from the end rims
// meeting a square set on its corner about the turn point (the plug); in
// 3D two cones and a double cone. Codes 76 (ends alike), 77 (socket weld),
// 78 (threaded) and the generic 163.
#pragma once

#include "components/valve/InlineValve.h"

class ValvePlugComponent : public InlineValve {
public:
  ValvePlugComponent() = default;
  ~ValvePlugComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  double getMainLen() const override;
  bool mainLenFrom(const EndLengths &lengths, double &length) const override;
  double getTurnLen() const override;
  AcGePoint3d getTurnPoint() override { return turnLengthPoint(); }
  // The plug's half diagonal, by the stored program code.
  double getRadius() const;

protected:
  bool buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) override;
  SingleLineRule singleLineRule() const override;
  void singleLineBody(EntityOutput &out, const Symbol &symbol, double width) override;
  void doubleLineBody(EntityOutput &out, const Symbol &symbol) override;

private:
  struct Diamond;
  Diamond diamondOf(const std::array<AcGePoint3d, 2> &ends, const ViewFrame &axes);
};
