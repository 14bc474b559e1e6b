// Data of butterfly valves (component type 41): in 2D a Z (the two end
// faces joined by one diagonal) with a filled disc on the turn point; in 3D
// a thin rod along the axis carrying a disc tilted along the body's
// diagonal, with flat end caps when both ends are alike and carry no
// end-type dimensions. Codes 66 (ends alike) and the generic 159.
#pragma once

#include "components/valve/InlineValve.h"

class ValveButterflyComponent : public InlineValve {
public:
  ValveButterflyComponent() = default;
  ~ValveButterflyComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  double getMainLen() const override;
  bool mainLenFrom(const EndLengths &lengths, double &length) const override;
  double getTurnLen() const override;
  AcGePoint3d getTurnPoint() override { return turnLengthPoint(); }

  double getHubOD() const { return getHubOd(); }
  void setHubOD(const double &value) { setHubOd(value); }
  // The 2D disc's radius and the 3D disc's thickness (lengths), by the
  // stored program code and the system measure.
  double getRadius() const;
  double getRatio() const;

protected:
  bool buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) override;
  SingleLineRule singleLineRule() const override;
  void singleLineBody(EntityOutput &out, const Symbol &symbol, double width) override;
  void doubleLineBody(EntityOutput &out, const Symbol &symbol) override;

private:
  // The filled disc on the turn point; the caller lists its marker.
  void disc(EntityOutput &out, int marker, const ViewFrame &axes);
};
