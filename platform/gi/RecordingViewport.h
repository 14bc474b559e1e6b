// The viewport and the context of a recording draw, both settable.
#pragma once

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/gi/AcGiContext.h"
#include "platform/gi/AcGiViewport.h"

#include <functional>

namespace velmora::detail {

class RecordingViewport : public AcGiViewport {
public:
  void getModelToEyeTransform(AcGeMatrix3d &transform) const override;
  void getEyeToModelTransform(AcGeMatrix3d &transform) const override;
  void getWorldToEyeTransform(AcGeMatrix3d &transform) const override;
  void getEyeToWorldTransform(AcGeMatrix3d &transform) const override;
  void getCameraLocation(AcGePoint3d &location) const override;
  void getCameraTarget(AcGePoint3d &target) const override;
  void getCameraUpVector(AcGeVector3d &upVector) const override;
  Adesk::ULongPtr viewportId() const override { return mViewportId; }
  bool layerVisible(const AcDbObjectId &layerId) const override;
  ShadePlotType shadePlotType() const override { return mShadePlot; }

  AcGePoint3d target;
  // Points from the target at the viewer; never zero (a zero direction is
  // refused by the setter of the recording draw).
  AcGeVector3d viewDirection = AcGeVector3d::kZAxis;
  Adesk::ULongPtr mViewportId = 1;
  ShadePlotType mShadePlot = kAsDisplayed;
  // From the model being drawn to the world, when it is placed so (a block
  // drawn within another); unset, the model is the world.
  const AcGeMatrix3d *modelToWorld = nullptr;
  std::function<bool(const AcDbObjectId &)> layerVisibility;

private:
  // Eye frame: x to the right, y up, z at the viewer.
  void eyeAxes(AcGeVector3d &x, AcGeVector3d &y, AcGeVector3d &z) const;
};

class RecordingContext : public AcGiContext {
public:
  Adesk::Boolean isPsOut() const override { return psOut; }
  Adesk::Boolean isPlotGeneration() const override { return plotGeneration; }
  AcDbDatabase *database() const override { return mDatabase; }
  bool isBoundaryClipping() const override { return false; }

  bool psOut = false;
  bool plotGeneration = false;
  AcDbDatabase *mDatabase = nullptr;
};

} // namespace velmora::detail
