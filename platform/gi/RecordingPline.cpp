/*
 * Copies a database polyline into an entry, vertex by vertex, with its plane normal and closed
 * flag.
 */
#include "platform/gi/RecordingDraw.h"

#include "platform/db/entities/AcDbPolyline.h"
#include "platform/gi/ArcGeometry.h"

namespace velmora {

void RecordingDraw::fillPlineEntry(DrawEntry &entry, const AcDbPolyline &polyline) {
  unsigned int count = polyline.numVerts();
  entry.closed = polyline.isClosed();
  entry.normal = polyline.normal();
  entry.worldNormal = detail::transformedPlaneNormal(entry.modelToWorld, entry.normal);
  entry.hasNormal = true;
  // The five lists grow together, so index i means the same vertex in each. Bulges and widths keep
  // their model values.
  for (unsigned int i = 0; i < count; ++i) {
    AcGePoint3d point;
    double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
    polyline.getPointAt(i, point);
    polyline.getBulgeAt(i, bulge);
    polyline.getWidthsAt(i, startWidth, endWidth);
    // transformBy changes the point it is called on, hence the copy.
    AcGePoint3d worldPoint = point;
    entry.points.push_back(point);
    entry.worldPoints.push_back(worldPoint.transformBy(entry.modelToWorld));
    entry.bulges.push_back(bulge);
    entry.startWidths.push_back(startWidth);
    entry.endWidths.push_back(endWidth);
  }
}

} // namespace velmora
