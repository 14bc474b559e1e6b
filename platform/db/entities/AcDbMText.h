// Paragraph text: location, normal, reading direction, reference width,
// height, style, attachment and an optional background fill.
#pragma once

#include "platform/db/AcDbEntity.h"

#include <string>

class AcDbMText : public AcDbEntity {
  VELMORA_RX_DECLARE_MEMBERS(AcDbMText);

public:
  enum AttachmentPoint {
    kTopLeft = 1,
    kTopCenter = 2,
    kTopRight = 3,
    kMiddleLeft = 4,
    kMiddleCenter = 5,
    kMiddleRight = 6,
    kBottomLeft = 7,
    kBottomCenter = 8,
    kBottomRight = 9,
  };

  AcDbMText();
  ~AcDbMText() override;

  AcGePoint3d location() const;
  Acad::ErrorStatus setLocation(const AcGePoint3d &location);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d &normal);
  AcGeVector3d direction() const;
  // Projected into the plane; a direction along the normal is refused (eInvalidInput).
  Acad::ErrorStatus setDirection(const AcGeVector3d &direction);
  // Angle of the direction from the ECS x axis.
  double rotation() const;
  Acad::ErrorStatus setRotation(double rotation);
  double width() const;
  Acad::ErrorStatus setWidth(double width);
  double textHeight() const;
  Acad::ErrorStatus setTextHeight(double height);
  AcDbObjectId textStyle() const;
  Acad::ErrorStatus setTextStyle(AcDbObjectId style);
  AttachmentPoint attachment() const;
  Acad::ErrorStatus setAttachment(AttachmentPoint attachment);
  // A new copy of the contents; free it with acutDelString.
  ACHAR *contents() const;
  const ACHAR *contentsConst() const;
  int setContents(const ACHAR *text);
  bool backgroundFillOn() const;
  Acad::ErrorStatus setBackgroundFill(bool enable);
  AcCmColor backgroundFillColor() const;
  Acad::ErrorStatus setBackgroundFillColor(const AcCmColor &color);
  bool useBackgroundColorOn() const;
  Acad::ErrorStatus setUseBackgroundColor(bool enable);
  double backgroundScaleFactor() const;
  Acad::ErrorStatus setBackgroundScaleFactor(double factor);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  // The text, after a filled polygon behind it when the background is on.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subList() const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents &extents) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &osnapModes,
                                     AcDbIntArray &geomIds) const override;
  using AcDbEntity::subGetGripPoints;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;
  using AcDbEntity::subMoveGripPointsAt;

private:
  // The corners of the text's box, counter-clockwise from its lower left.
  void boxCorners(AcGePoint3d corners[4]) const;

  AcGePoint3d mLocation;
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  AcGeVector3d mDirection = AcGeVector3d::kXAxis;
  double mWidth = 0.0;
  double mTextHeight = 1.0;
  AcDbObjectId mStyle;
  AttachmentPoint mAttachment = kTopLeft;
  std::wstring mContents;
  bool mBackgroundFill = false;
  AcCmColor mBackgroundColor;
  bool mUseBackgroundColor = false;
  double mBackgroundScale = 1.5;
};
