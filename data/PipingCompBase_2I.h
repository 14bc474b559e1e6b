// Topology base of the components with two connections in line.
#pragma once

#include "data/PipingCompData.h"

class PipingCompBase_2I : public PipingCompData {
public:
  PipingCompBase_2I() = default;
  ~PipingCompBase_2I() override = default;

  int getNumberConnections() const override;
  void getListConnections(AcArray<int> &connections) const override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  const AcGePlane &projectionPlane, AcArray<AcGePoint3d> &points,
                                  int thisMarker, int otherMarker) override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  AcArray<AcGePoint3d> &points, int thisMarker,
                                  int otherMarker) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
};
