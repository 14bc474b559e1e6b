// Topology base of the components with three connections as a wye.
#pragma once

#include "data/PipingCompBase_3T.h"

class PipingCompBase_3y : public PipingCompBase_3T {
public:
  PipingCompBase_3y() = default;
  ~PipingCompBase_3y() override = default;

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

  virtual double getEndLen() const = 0;
  // A wye has one size at every connection.
  virtual double getStartSize() const;
  virtual double getEndSize() const;
  virtual double getLeftSize() const;

  AcGePoint3d getEndPoint() override;
  AcGeVector3d getEndVector() override;
  AcGePoint3d getLeftPoint() override;
  AcGeVector3d getLeftVector() override;
  void getOptionToMeasure(AcArray<AcGePoint3d> &points) override;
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
};
