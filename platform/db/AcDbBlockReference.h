// An insert of a block: the block's entities drawn under a placement
// (position, normal, rotation about it, scale factors). blockTransform maps
// the block's coordinates (from its base point) to the world.
#pragma once

#include "platform/db/AcDbEntity.h"
#include "platform/ge/AcGeScale3d.h"

class AcDbBlockReference : public AcDbEntity {
  VELMORA_RX_DECLARE_MEMBERS(AcDbBlockReference);

public:
  AcDbBlockReference();
  AcDbBlockReference(const AcGePoint3d &position, AcDbObjectId blockTableRecord);

  AcDbObjectId blockTableRecord() const;
  Acad::ErrorStatus setBlockTableRecord(AcDbObjectId blockTableRecord);
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d &position);
  double rotation() const;
  Acad::ErrorStatus setRotation(double angle);
  AcGeVector3d normal() const;
  // A zero normal is refused.
  Acad::ErrorStatus setNormal(const AcGeVector3d &normal);
  AcGeScale3d scaleFactors() const;
  // Zero factors are refused.
  Acad::ErrorStatus setScaleFactors(const AcGeScale3d &scale);
  AcGeMatrix3d blockTransform() const;
  // Sets position, normal, rotation and scale at once from a matrix whose
  // axes are at right angles; eInvalidInput for any other.
  Acad::ErrorStatus setBlockTransform(const AcGeMatrix3d &xform);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents &extents) const override;
  // Copies of the block's entities, each under the placement.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray &entitySet) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                      const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                      AcDbIntArray &geomIds) const override;

private:
  AcGeMatrix3d transformFor(const AcGePoint3d &origin) const;
  AcGePoint3d blockOrigin() const;

  AcDbObjectId mBlockId;
  AcGePoint3d mPosition;
  AcGeVector3d mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  double mRotation = 0.0;
  AcGeScale3d mScale;
};
