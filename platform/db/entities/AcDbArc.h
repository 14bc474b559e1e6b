// A circular arc counter-clockwise about its normal from its start angle to
// its end angle, both measured from the x axis perpVector(normal).
#pragma once

#include "platform/db/entities/AcDbCurve.h"

class AcDbArc : public AcDbCurve {
  VELMORA_RX_DECLARE_MEMBERS(AcDbArc);

public:
  AcDbArc();
  // On the world XY plane.
  AcDbArc(const AcGePoint3d &center, double radius, double startAngle, double endAngle);
  AcDbArc(const AcGePoint3d &center, const AcGeVector3d &normal, double radius, double startAngle,
          double endAngle);
  ~AcDbArc() override;

  AcGePoint3d center() const;
  Acad::ErrorStatus setCenter(const AcGePoint3d &center);
  double radius() const;
  // A radius of zero or less is refused (eInvalidInput), the old one kept.
  Acad::ErrorStatus setRadius(double radius);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d &normal);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  // Angles are kept in [0, 2 pi).
  double startAngle() const;
  Acad::ErrorStatus setStartAngle(double angle);
  double endAngle() const;
  Acad::ErrorStatus setEndAngle(double angle);
  // The swept angle, in (0, 2 pi].
  double totalAngle() const;
  double length() const;
  bool isNull() const;

  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subList() const override;
  // 409 for a transform that does not scale all directions alike; a mirror
  // keeps the arc's points (the ends swap).
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &osnapModes,
                                     AcDbIntArray &geomIds) const override;
  using AcDbEntity::subGetGripPoints;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;
  using AcDbEntity::subMoveGripPointsAt;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray &stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;

private:
  // The arc through three points, keeping the normal's side when it can.
  Acad::ErrorStatus setThroughPoints(const AcGePoint3d &start, const AcGePoint3d &mid,
                                     const AcGePoint3d &end);

  AcGePoint3d mCenter;
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  double mRadius = 0.0;
  double mStartAngle = 0.0;
  double mEndAngle = 0.0;
  double mThickness = 0.0;
};
