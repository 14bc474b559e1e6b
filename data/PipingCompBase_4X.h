// Topology base of the components with four connections as a cross.
#pragma once

#include "data/PipingCompBase_3T.h"

class PipingCompBase_4X : public PipingCompBase_3T {
public:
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
  bool isPointOnCenterLine(const AcGePoint3d &point, const AcGeVector3d &viewDirection,
                           const int &lineMode) override;
  bool isPointOnSurface(const AcGePoint3d &point, const AcGeVector3d &viewDirection) override;

protected:
  // Its grips, grip moves and snap points.
  bool addGripsAhead(const GripSet &set) override;
  void addGripsAfter(const GripSet &set) override;
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  void addSnapPoints(const velmora::SnapRequest &request) override;

  bool getInsulationLegs(int connectionCount, int type, AcArray<AcGePoint3d> &starts,
                         AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) override;
};
