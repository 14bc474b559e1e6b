// The viewport a viewport draw is for: its view and its layer visibility.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/rx/AdeskTypes.h"

class AcGeMatrix3d;
class AcGePoint3d;
class AcGeVector3d;

class AcGiViewport {
public:
  // Shade-plot kinds of a viewport; only hidden is told apart.
  enum ShadePlotType { kAsDisplayed = 0, kWireframe = 1, kHidden = 2, kRendered = 3 };

  virtual ~AcGiViewport() = default;

  virtual void getModelToEyeTransform(AcGeMatrix3d &transform) const = 0;
  virtual void getEyeToModelTransform(AcGeMatrix3d &transform) const = 0;
  virtual void getWorldToEyeTransform(AcGeMatrix3d &transform) const = 0;
  virtual void getEyeToWorldTransform(AcGeMatrix3d &transform) const = 0;
  // The view direction is location minus target: it points at the viewer.
  virtual void getCameraLocation(AcGePoint3d &location) const = 0;
  virtual void getCameraTarget(AcGePoint3d &target) const = 0;
  virtual void getCameraUpVector(AcGeVector3d &upVector) const = 0;
  virtual Adesk::ULongPtr viewportId() const = 0;
  virtual bool layerVisible(const AcDbObjectId &layerId) const = 0;
  virtual ShadePlotType shadePlotType() const = 0;
};
