// Pieces the in-line components draw by hand: the two-point polyline of a
// line piece and the simple 3D polyline some of their pieces are picked as.
#pragma once

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

#include <initializer_list>

namespace velmora {

inline void drawSegment(AcGiWorldDraw &draw, const AcGePoint3d &a, const AcGePoint3d &b) {
  const AcGePoint3d points[2] = {a, b};
  draw.geometry().polyline(2, points);
}

// An open simple 3D polyline through the points, a point equal to the one
// before (host tolerance) left out.
inline AcDbEntity *simplePolylineThrough(std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray kept;
  for (const AcGePoint3d &point : points)
    if (kept.isEmpty() || !point.isEqualTo(kept.last()))
      kept.append(point);
  return new AcDb3dPolyline(AcDb::k3dSimplePoly, kept);
}

} // namespace velmora
