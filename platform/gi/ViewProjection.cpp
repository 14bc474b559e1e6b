/*
 * Builds the picture axes of each standard view from the direction towards the viewer, so that the
 * header's project() needs only two dot products per point. fromName() picks the view and leaves
 * the caller's projection untouched when the name is unknown.
 */
#include "platform/gi/ViewProjection.h"

namespace velmora {

ViewProjection::ViewProjection(Kind kind) : mKind(kind) {
  switch (kind) {
  case kPlan:
    mToViewer = AcGeVector3d::kZAxis;
    break;
  case kFront: // looking along +Y
    mToViewer = AcGeVector3d(0, -1, 0);
    break;
  case kSide: // looking along -X
    mToViewer = AcGeVector3d::kXAxis;
    break;
  case kIso: // from the south-east, above
    mToViewer = AcGeVector3d(1, -1, 1).normal();
    break;
  }
  if (kind == kPlan) {
    mRight = AcGeVector3d::kXAxis;
    mUp = AcGeVector3d::kYAxis;
  } else {
    // Z crossed with itself is zero, hence the plan's fixed axes. Front: Z x (0,-1,0) gives right
    // (1,0,0) and up (0,0,1).
    mRight = AcGeVector3d::kZAxis.crossProduct(mToViewer).normal();
    mUp = mToViewer.crossProduct(mRight);
  }
}

bool ViewProjection::fromName(const std::string &name, ViewProjection &view) {
  if (name == "plan")
    view = ViewProjection(kPlan);
  else if (name == "front")
    view = ViewProjection(kFront);
  else if (name == "side")
    view = ViewProjection(kSide);
  else if (name == "iso")
    view = ViewProjection(kIso);
  else
    return false;
  return true;
}

} // namespace velmora
