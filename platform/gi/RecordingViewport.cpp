/*
 * Derives the view transforms and camera vectors from target and viewDirection on every call, so a
 * changed setting takes effect at once. The world-to-eye matrix is the root; the others are its
 * inverse or its product with modelToWorld.
 */
#include "platform/gi/RecordingViewport.h"

#include "platform/ge/AcGeMatrix3d.h"

namespace velmora::detail {

void RecordingViewport::eyeAxes(AcGeVector3d &x, AcGeVector3d &y, AcGeVector3d &z) const {
  z = viewDirection.normal();
  // A view direction of (0, -1, 0) gives x = (1, 0, 0) and y = (0, 0, 1).
  x = AcGeVector3d::kZAxis.crossProduct(z);
  // Looking straight down or up: keep world X to the right.
  if (x.length() < 1e-9)
    x = AcGeVector3d::kXAxis;
  // The cross product's length is the sine of the angle to Z, 0.5 at 30 degrees, so it needs
  // scaling to 1.
  x.normalize();
  y = z.crossProduct(x);
}

void RecordingViewport::getWorldToEyeTransform(AcGeMatrix3d &transform) const {
  AcGeVector3d x, y, z;
  eyeAxes(x, y, z);
  transform = AcGeMatrix3d::alignCoordSys(target, x, y, z, AcGePoint3d::kOrigin,
                                          AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                          AcGeVector3d::kZAxis);
}

void RecordingViewport::getEyeToWorldTransform(AcGeMatrix3d &transform) const {
  getWorldToEyeTransform(transform);
  transform.invert();
}

void RecordingViewport::getModelToEyeTransform(AcGeMatrix3d &transform) const {
  getWorldToEyeTransform(transform);
  // The rightmost matrix acts first: model to world, then world to eye.
  if (modelToWorld != nullptr)
    transform = transform * *modelToWorld;
}

void RecordingViewport::getEyeToModelTransform(AcGeMatrix3d &transform) const {
  getModelToEyeTransform(transform);
  transform.invert();
}

void RecordingViewport::getCameraLocation(AcGePoint3d &location) const {
  // The direction is not normalised here, so its length sets the camera's distance.
  location = target + viewDirection;
}

void RecordingViewport::getCameraTarget(AcGePoint3d &targetOut) const { targetOut = target; }

void RecordingViewport::getCameraUpVector(AcGeVector3d &upVector) const {
  AcGeVector3d x, z;
  eyeAxes(x, upVector, z);
}

bool RecordingViewport::layerVisible(const AcDbObjectId &layerId) const {
  return layerVisibility ? layerVisibility(layerId) : true;
}

} // namespace velmora::detail
