// A viewport entity: the direction it looks along (from the target towards
// the camera), how it plots (hidden-line or as displayed), its visual style
// and the layers frozen in it alone.
#pragma once

#include "platform/db/AcDbEntity.h"

#include <vector>

class AcDbViewport : public AcDbEntity {
  VELMORA_RX_DECLARE_MEMBERS(AcDbViewport);

public:
  enum ShadePlotType { kAsDisplayed = 0, kWireframe = 1, kHidden = 2, kRendered = 3 };

  AcDbViewport() = default;

  ShadePlotType shadePlot() const;
  Acad::ErrorStatus setShadePlot(ShadePlotType type);
  AcGeVector3d viewDirection() const;
  // A zero direction is refused.
  Acad::ErrorStatus setViewDirection(const AcGeVector3d &direction);
  AcDbObjectId visualStyle() const;
  Acad::ErrorStatus setVisualStyle(AcDbObjectId visualStyleId);

  bool isLayerFrozenInViewport(AcDbObjectId layerId) const;
  Acad::ErrorStatus freezeLayersInViewport(const AcDbObjectIdArray &layerIds);
  Acad::ErrorStatus thawLayersInViewport(const AcDbObjectIdArray &layerIds);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

private:
  ShadePlotType mShadePlot = kAsDisplayed;
  AcGeVector3d mViewDirection = AcGeVector3d(0.0, 0.0, 1.0);
  AcDbObjectId mVisualStyle;
  std::vector<AcDbObjectId> mFrozenLayers;
};
