// The standard views a picture of a drawing is taken in: orthographic, with
// world Z up except in the plan.
#pragma once

#include "platform/ge/AcGePoint2d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

#include <string>

namespace velmora {

class ViewProjection {
public:
  enum Kind { kPlan, kFront, kSide, kIso };

  explicit ViewProjection(Kind kind = kPlan);
  // "plan", "front", "side" or "iso"; false for anything else.
  static bool fromName(const std::string &name, ViewProjection &view);

  Kind kind() const { return mKind; }
  // From the target at the viewer, as a viewport's view direction.
  const AcGeVector3d &viewDirection() const { return mToViewer; }
  // Right and up in the picture plane; here, where every point of a large
  // picture's projecting can inline it.
  AcGePoint2d project(const AcGePoint3d &point) const {
    return AcGePoint2d(point.x * mRight.x + point.y * mRight.y + point.z * mRight.z,
                       point.x * mUp.x + point.y * mUp.y + point.z * mUp.z);
  }
  AcGePoint2d project(const AcGeVector3d &vector) const {
    return AcGePoint2d(vector.x * mRight.x + vector.y * mRight.y + vector.z * mRight.z,
                       vector.x * mUp.x + vector.y * mUp.y + vector.z * mUp.z);
  }

private:
  Kind mKind;
  AcGeVector3d mToViewer;
  AcGeVector3d mRight;
  AcGeVector3d mUp;
};

} // namespace velmora
