// The shape of a host entity as curve pieces, for the curve protocol, snaps
// and intersections of every host curve kind.
#pragma once

#include "platform/db/entities/CurvePath.h"
#include "platform/db/entities/CurveSnap.h"

class AcDbEntity;

namespace velmora {

struct HostCurveGeometry {
  CurvePath path;
  SnapProfile profile = SnapProfile::kLine;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
};

// False for an entity that is not a host curve, or a curve with no shape
// (a null circle, ellipse or spline).
bool hostCurveGeometry(const AcDbEntity *entity, HostCurveGeometry &geometry);

} // namespace velmora
