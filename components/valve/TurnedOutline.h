// A valve body of revolution as one turn of its whole outline, where the
// kernel would otherwise unite its tapers, spheres and rods one by one: the
// outline's corners in the plane of the axis, reached by lines or by arcs
// of a circle centred on the axis, and where a taper's outline enters a
// sphere.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

#include <vector>

class AcDb3dSolid;

namespace velmora::valve {

// A point of the outline: its distance along the axis and from it.
struct OutlinePoint {
  double along = 0.0, across = 0.0;
};

// A corner, reached from the one before by a line, or by the arc of the
// circle about (centre, 0) when onCircle.
struct OutlineCorner {
  OutlinePoint at;
  bool onCircle = false;
  double centre = 0.0;
};

// Where the segment from `from` to `to` enters the circle of the radius
// about (centre, 0); false when it starts inside or misses it.
bool entering(OutlinePoint from, OutlinePoint to, double centre, double radius, OutlinePoint &at);

// The closed outline from origin along the axis (unit) and across it
// (unit, square to it), turned once about the axis into the target; false
// (the target as it was) when it makes no body.
bool turnOutline(AcDb3dSolid &target, const AcGePoint3d &origin, const AcGeVector3d &axis,
                 const AcGeVector3d &across, const std::vector<OutlineCorner> &corners);

} // namespace velmora::valve
