// Offsetting a bulged polyline in its own plane (x, y of its ECS), to the
// right of its direction seen from the normal; neighbouring offset segments
// are prolonged or trimmed to meet.
#pragma once

#include "platform/ge/AcGePoint2d.h"

#include <vector>

namespace velmora {

struct BulgeVertex {
  AcGePoint2d point;
  double bulge = 0.0;
};

// False when an arc segment would shrink to nothing or there is no segment.
bool offsetBulgedPolyline(const std::vector<BulgeVertex> &vertices, bool closed, double distance,
                          std::vector<BulgeVertex> &result);

} // namespace velmora
