// An ellipse or elliptic arc. Start and end are angles from the major axis
// about the normal; the parameter of the point at angle a is
// atan2(sin a, ratio * cos a). The minor axis is
// unit(normal x majorAxis) * ratio * |majorAxis|. A radius ratio outside
// (0, 1] is refused (eInvalidInput) and the ellipse stays as it was; one constructed
// with such a ratio is null and draws nothing.
#pragma once

#include "platform/db/entities/AcDbCurve.h"

class AcDbEllipse : public AcDbCurve {
  VELMORA_RX_DECLARE_MEMBERS(AcDbEllipse);

public:
  AcDbEllipse();
  AcDbEllipse(const AcGePoint3d &center, const AcGeVector3d &unitNormal, const AcGeVector3d &majorAxis,
              double radiusRatio, double startAngle = 0.0, double endAngle = 6.28318530717958647692);
  ~AcDbEllipse() override;

  Acad::ErrorStatus set(const AcGePoint3d &center, const AcGeVector3d &unitNormal,
                        const AcGeVector3d &majorAxis, double radiusRatio, double startAngle = 0.0,
                        double endAngle = 6.28318530717958647692);

  AcGePoint3d center() const;
  Acad::ErrorStatus setCenter(const AcGePoint3d &center);
  AcGeVector3d normal() const;
  AcGeVector3d majorAxis() const;
  AcGeVector3d minorAxis() const;
  double radiusRatio() const;
  Acad::ErrorStatus setRadiusRatio(double ratio);
  // Angles in [0, 2 pi); the end lies past the start (a full ellipse ends
  // 2 pi after it).
  double startAngle() const;
  Acad::ErrorStatus setStartAngle(double angle);
  double endAngle() const;
  Acad::ErrorStatus setEndAngle(double angle);
  Acad::ErrorStatus setStartParam(double param);
  Acad::ErrorStatus setEndParam(double param);
  double paramAtAngle(double angle) const;
  double angleAtParam(double param) const;
  bool isNull() const;
  Adesk::Boolean isClosed() const override;

  Acad::ErrorStatus getStartParam(double &param) const override;
  Acad::ErrorStatus getEndParam(double &param) const override;
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  // One polyline of 64 samples per full turn (at least 8).
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subList() const override;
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
  AcGeVector3d mMajorAxis;
  double mRatio = 0.0;
  double mStartAngle = 0.0;
  double mEndAngle = 0.0;
};
