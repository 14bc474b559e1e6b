// A full circle about its normal. A radius of zero or less is refused by
// setRadius; a circle constructed with one is null: it draws nothing and
// has no extents.
#pragma once

#include "platform/db/entities/AcDbCurve.h"

class AcDbCircle : public AcDbCurve {
  VELMORA_RX_DECLARE_MEMBERS(AcDbCircle);

public:
  AcDbCircle();
  AcDbCircle(const AcGePoint3d &center, const AcGeVector3d &normal, double radius);
  ~AcDbCircle() override;

  AcGePoint3d center() const;
  Acad::ErrorStatus setCenter(const AcGePoint3d &center);
  double radius() const;
  Acad::ErrorStatus setRadius(double radius);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d &normal);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  double circumference() const;
  // No usable radius.
  bool isNull() const;

  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subList() const override;
  // 409 for a transform that does not scale all directions alike.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &osnapModes,
                                     AcDbIntArray &geomIds) const override;
  using AcDbEntity::subGetGripPoints;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;
  using AcDbEntity::subMoveGripPointsAt;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray &stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;

private:
  AcGePoint3d mCenter;
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  double mRadius = 0.0;
  double mThickness = 0.0;
};
