// The base of the host's curves: parameters, points, distances,
// derivatives, closest points and offsets. The host's own curves answer all
// of it; a curve class of a module that does not override a query gets
// eNotImplementedYet.
//
// Parameters: line 0..length; arc startAngle..endAngle (the end taken past
// the start); circle 0..2 pi; ellipse its parameter t; polylines vertex
// index plus fraction (arc segments by angle); spline its knot value.
#pragma once

#include "platform/db/AcDbEntity.h"

class AcDbCurve : public AcDbEntity {
  VELMORA_RX_DECLARE_MEMBERS(AcDbCurve);

public:
  AcDbCurve();
  ~AcDbCurve() override;

  virtual Adesk::Boolean isClosed() const;
  virtual Adesk::Boolean isPeriodic() const;

  virtual Acad::ErrorStatus getStartParam(double &param) const;
  virtual Acad::ErrorStatus getEndParam(double &param) const;
  virtual Acad::ErrorStatus getStartPoint(AcGePoint3d &point) const;
  virtual Acad::ErrorStatus getEndPoint(AcGePoint3d &point) const;
  // 3 (eInvalidInput) for a parameter or distance off the curve.
  virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d &point) const;
  virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d &point, double &param) const;
  virtual Acad::ErrorStatus getDistAtParam(double param, double &dist) const;
  virtual Acad::ErrorStatus getParamAtDist(double dist, double &param) const;
  virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d &point, double &dist) const;
  virtual Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d &point) const;
  // d point / d parameter, not normalised.
  virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d &firstDeriv) const;
  virtual Acad::ErrorStatus getFirstDeriv(const AcGePoint3d &point, AcGeVector3d &firstDeriv) const;
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d &givenPoint, AcGePoint3d &pointOnCurve,
                                              bool extend = false) const;
  // The point nearest to givenPoint as seen along normal.
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d &givenPoint, const AcGeVector3d &normal,
                                              AcGePoint3d &pointOnCurve, bool extend = false) const;
  // New curves (the caller's) offDist to the right of the curve's direction
  // seen from its normal: lines, arcs, circles, light-weight and 2D
  // polylines. Splines and 3D polylines answer 2 with no curve.
  virtual Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const;
  virtual Acad::ErrorStatus getArea(double &area) const;

  // Host curves snap, intersect and measure their extents by their shape.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                      const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                      AcDbIntArray &geomIds) const override;
  using AcDbEntity::subGetOsnapPoints;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity *entity, AcDb::Intersect intType,
                                     AcGePoint3dArray &points, Adesk::GsMarker thisGsMarker = 0,
                                     Adesk::GsMarker otherGsMarker = 0) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity *entity, AcDb::Intersect intType,
                                     const AcGePlane &projPlane, AcGePoint3dArray &points,
                                     Adesk::GsMarker thisGsMarker = 0,
                                     Adesk::GsMarker otherGsMarker = 0) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents &extents) const override;
};
