// Topology base of the components with four connections as a cross.
#pragma once

#include "data/PipingCompBase_3T.h"

class PipingCompBase_4X : public PipingCompBase_3T {
public:
  PipingCompBase_4X() = default;
  ~PipingCompBase_4X() override = default;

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

  AcGePoint3d getRightPoint() override;
  AcGeVector3d getRightVector() override;
  bool isReducingConnection(const int &connection) const override;
  void getPrintInfo(CStringArray &lines) const override;
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, int gsMarker, const AcGePoint3d &pickPoint,
                                   const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform,
                                   AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
                                   const AcGeMatrix3d &insertionMat) override;
  Acad::ErrorStatus getGripPoints(const AcDbObject *entity, AcArray<AcDbGripData *> &grips,
                                  double viewUnitSize, int gripSize,
                                  const AcGeVector3d &viewDirection, int flags) override;
  Acad::ErrorStatus moveGripPointsAt(AcDbObject *entity, const AcArray<void *> &appData,
                                     const AcGeVector3d &offset, int flags,
                                     PIPE_GRIP_INFOR &info) override;
  bool isPointOnCenterLine(const AcGePoint3d &point, const AcGeVector3d &viewDirection,
                           const int &lineMode) override;
  bool isPointOnSurface(const AcGePoint3d &point, const AcGeVector3d &viewDirection) override;

protected:
  bool getInsulationLegs(int connectionCount, int type, AcArray<AcGePoint3d> &starts,
                         AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) override;
};
