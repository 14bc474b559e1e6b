// Data of diaphragm valves (component type 45): two triangles on the body's
// ends meeting on one body edge above the turn point (the apex); in 3D two
// slanted cones rising from the far edge of each end face to the apex, each
// trimmed flat at its end face, on a hairline rod along the apex edge.
// Codes 134 (ends alike), 132 (socket weld, and every other pair as
// non-standard), 133 (threaded). The location points carry the side.
#pragma once

#include "components/valve/TwinConeValve.h"

class ValveDiaphragmComponent : public TwinConeValve {
public:
  ValveDiaphragmComponent() = default;
  ~ValveDiaphragmComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  AcGePoint3d getTurnPoint() override { return turnLengthPoint(); }
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

protected:
  bool buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) override;
  SingleLineRule singleLineRule() const override;
  void singleLineBody(EntityOutput &out, const Symbol &symbol, double width) override;
  void doubleLineBody(EntityOutput &out, const Symbol &symbol) override;

private:
  // The triangles' apex on the body's +side edge above the turn point.
  AcGePoint3d apexIn(const ViewFrame &frame);
};
