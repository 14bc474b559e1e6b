// A point entity at a world position.
#pragma once

#include "platform/db/AcDbEntity.h"

class AcDbPoint : public AcDbEntity {
  VELMORA_RX_DECLARE_MEMBERS(AcDbPoint);

public:
  AcDbPoint();
  // Explicit, so a bare AcGePoint3d is not turned into an entity by accident.
  explicit AcDbPoint(const AcGePoint3d &position);
  ~AcDbPoint() override;

  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d &position);
  AcGeVector3d normal() const;
  // Stores the unit vector; a zero-length one is refused with eInvalidInput.
  Acad::ErrorStatus setNormal(const AcGeVector3d &normal);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  // Returns eMakeMeProxy when the filer fails part-way, with position, normal and thickness left
  // unchanged.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  // A polyline of two equal points.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subList() const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents &extents) const override;
  // Node snaps to the point.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                      const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                      AcDbIntArray &geomIds) const override;
  using AcDbEntity::subGetOsnapPoints;
  // Adds one grip, the position; osnapModes and geomIds are left as they came.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &osnapModes,
                                     AcDbIntArray &geomIds) const override;
  using AcDbEntity::subGetGripPoints;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;
  using AcDbEntity::subMoveGripPointsAt;

private:
  // World coordinates, not relative to the normal's plane, so setNormal does not move the point.
  AcGePoint3d mPosition;
  // Kept at unit length by setNormal and subTransformBy.
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  // Any value is accepted, negative ones included.
  double mThickness = 0.0;
};
