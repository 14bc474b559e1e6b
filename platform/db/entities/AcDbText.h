// A line of text: position (and alignment point), normal, rotation from
// the ECS x axis, height, width factor, oblique angle, style and
// alignment modes. It draws as one text primitive.
#pragma once

#include "platform/db/AcDbEntity.h"

#include <string>

// Holds the state of one text entity and works out its direction and box from that state when
// asked. Setters keep the normal at unit length, the height at zero or more and the width factor
// above zero, while the constructor and dwgInFields take height and width factor as given.
class AcDbText : public AcDbEntity {
  VELMORA_RX_DECLARE_MEMBERS(AcDbText);

public:
  AcDbText();
  AcDbText(const AcGePoint3d &position, const ACHAR *text, AcDbObjectId style = AcDbObjectId::kNull,
           double height = 0.0, double rotation = 0.0);
  ~AcDbText() override;

  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d &position);
  AcGePoint3d alignmentPoint() const;
  Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d &point);
  // Left and baseline together; other combinations add the alignment point as a second grip.
  bool isDefaultAlignment() const;
  AcGeVector3d normal() const;
  // Stores the vector at unit length and returns eInvalidInput for a zero vector.
  Acad::ErrorStatus setNormal(const AcGeVector3d &normal);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  double oblique() const;
  Acad::ErrorStatus setOblique(double oblique);
  double rotation() const;
  Acad::ErrorStatus setRotation(double rotation);
  double height() const;
  // Returns eInvalidInput for a negative height or NaN.
  Acad::ErrorStatus setHeight(double height);
  double widthFactor() const;
  // Returns eInvalidInput unless the factor is above zero.
  Acad::ErrorStatus setWidthFactor(double widthFactor);
  // A new copy of the text; free it with acutDelString.
  ACHAR *textString() const;
  // Points into the entity's own string, so do not free it or keep it across a change of text.
  const ACHAR *textStringConst() const;
  Acad::ErrorStatus setTextString(const ACHAR *text);
  AcDbObjectId textStyle() const;
  Acad::ErrorStatus setTextStyle(AcDbObjectId style);
  AcDb::TextHorzMode horizontalMode() const;
  Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
  AcDb::TextVertMode verticalMode() const;
  Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
  // The reading direction in world coordinates.
  AcGeVector3d direction() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  // Returns eMakeMeProxy when a read fails or a mode number is out of range.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subList() const override;
  // Returns eDegenerateGeometry when the matrix flattens the text.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents &extents) const override;
  // Insertion snaps to the position.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                      const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                      AcDbIntArray &geomIds) const override;
  using AcDbEntity::subGetOsnapPoints;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &osnapModes,
                                     AcDbIntArray &geomIds) const override;
  using AcDbEntity::subGetGripPoints;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;
  using AcDbEntity::subMoveGripPointsAt;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray &stretchPoints) const override;
  // Acts on index 0 and ignores the others.
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;

private:
  AcGePoint3d mPosition;
  AcGePoint3d mAlignmentPoint;
  // Kept at unit length by setNormal and subTransformBy.
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  double mThickness = 0.0;
  double mOblique = 0.0;
  // Measured in the plane of mNormal, so a transform that changes the normal has to recompute it.
  double mRotation = 0.0;
  double mHeight = 0.0;
  // Multiplies the character width, which is itself a share of the height.
  double mWidthFactor = 1.0;
  std::wstring mText;
  AcDbObjectId mStyle;
  AcDb::TextHorzMode mHorizontalMode = AcDb::kTextLeft;
  AcDb::TextVertMode mVerticalMode = AcDb::kTextBase;
};
