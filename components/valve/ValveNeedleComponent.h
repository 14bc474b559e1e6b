// Data of needle valves (component type 49, socket and threaded ends): the
// control valve's two triangles at the turn point with the needle stem, a
// line across the body for one body diameter and then along it for half
// of one. The solid is the two cones; the stem is drawn beside it in the
// solid modes (drawSubPart). Codes 82 (socket) and 83 (threaded).
#pragma once

#include "components/valve/TwinConeValve.h"

class ValveNeedleComponent : public TwinConeValve {
public:
  ValveNeedleComponent() = default;
  ~ValveNeedleComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool drawSubPart(AcGiWorldDraw *draw, AcArray<void *> *explodeList) override;
  AcGePoint3d getTurnPoint() override { return turnLengthPoint(); }
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

protected:
  void singleLineGeometry(EntityOutput &out, const ViewFrame &frame, double width) override;
  bool buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) override;
  void doubleLineBody(EntityOutput &out, const Symbol &symbol) override;

private:
  // The stem's corner and end from the turn point, across the body.
  std::array<AcGePoint3d, 2> stemOf(const AcGePoint3d &t, const AcGeVector3d &across) const;
};
