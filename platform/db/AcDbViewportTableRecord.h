// A viewport configuration: the direction it looks along (from the target
// towards the camera) and its visual style kind.
#pragma once

#include "platform/db/AcDbSymbolTableRecord.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/gi/AcGiVisualStyle.h"

class AcDbViewportTableRecord : public AcDbSymbolTableRecord {
  VELMORA_RX_DECLARE_MEMBERS(AcDbViewportTableRecord);

public:
  AcDbViewportTableRecord() = default;

  AcGeVector3d viewDirection() const;
  // A zero direction is refused.
  Acad::ErrorStatus setViewDirection(const AcGeVector3d &direction);
  AcGiVisualStyle::Type visualStyleType() const;
  void setVisualStyleType(AcGiVisualStyle::Type type);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  AcGeVector3d mViewDirection = AcGeVector3d(0.0, 0.0, 1.0);
  AcGiVisualStyle::Type mVisualStyle = AcGiVisualStyle::k2DWireframe;
};
