// A visual style object: only its kind is modelled.
#pragma once

#include "platform/db/AcDbObject.h"
#include "platform/gi/AcGiVisualStyle.h"

// Starts as 2D wireframe. Setting or reading a kind outside kFlat to kCustom fails and leaves the
// present one, so the object holds a kind in that range.
class AcDbVisualStyle : public AcDbObject {
  VELMORA_RX_DECLARE_MEMBERS(AcDbVisualStyle);

public:
  AcDbVisualStyle() = default;

  AcGiVisualStyle::Type type() const;
  Acad::ErrorStatus setType(AcGiVisualStyle::Type type);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  AcGiVisualStyle::Type mType = AcGiVisualStyle::k2DWireframe;
};
