// A straight segment from its start point to its end point (zero length
// allowed), with a normal and a thickness.
#pragma once

#include "platform/db/entities/AcDbCurve.h"

class AcDbLine : public AcDbCurve {
  VELMORA_RX_DECLARE_MEMBERS(AcDbLine);

public:
  AcDbLine();
  AcDbLine(const AcGePoint3d &start, const AcGePoint3d &end);
  ~AcDbLine() override;

  AcGePoint3d startPoint() const;
  Acad::ErrorStatus setStartPoint(const AcGePoint3d &point);
  AcGePoint3d endPoint() const;
  Acad::ErrorStatus setEndPoint(const AcGePoint3d &point);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d &normal);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);

  // Appends one new AcDbLine as a raw pointer, which the caller must take over; nothing is
  // appended when eDegenerateGeometry is returned.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subList() const override;
  // A transform that brings the two points together is still accepted, since zero length is
  // allowed.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  // Appends start, middle and end, in that order; osnapModes and geomIds are left untouched.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &osnapModes,
                                     AcDbIntArray &geomIds) const override;
  using AcDbEntity::subGetGripPoints;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;
  using AcDbEntity::subMoveGripPointsAt;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray &stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;

private:
  AcGePoint3d mStart;
  AcGePoint3d mEnd;
  // Decides the side an offset goes to, and is replaced by setNormal, a file read or a transform;
  // it need not be perpendicular to the segment.
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  // Stored and filed as given, with any sign accepted.
  double mThickness = 0.0;
};
