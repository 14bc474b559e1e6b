// Topology base of the components with two connections with a turn between them.
#pragma once

#include "data/PipingCompData.h"

class PipingCompBase_2C : public PipingCompData {
public:
  PipingCompBase_2C() = default;
  ~PipingCompBase_2C() override = default;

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

  bool isReducingConnection(const int &connection) const override;
  Acad::ErrorStatus getGripPoints(const AcDbObject *entity, AcArray<AcDbGripData *> &grips,
                                  double viewUnitSize, int gripSize,
                                  const AcGeVector3d &viewDirection, int flags) override;
  Acad::ErrorStatus moveGripPointsAt(AcDbObject *entity, const AcArray<void *> &appData,
                                     const AcGeVector3d &offset, int flags,
                                     PIPE_GRIP_INFOR &info) override;
};
