/*
 * Lets a drawing routine written for a world draw run on a viewport draw. ViewportAsWorldDraw
 * wraps the viewport draw, and its Geometry passes the calls it gets to the viewport's own
 * geometry with the same arguments; only worldLine becomes a different call. drawOnViewport ties
 * this together: it sets up the adapter, gives it to an EntityOutput, runs the routine on that and
 * returns what the output releases.
 */
#include "toolkit/ViewportOutput.h"

#include "platform/gi/AcGiViewportGeometry.h"
#include "toolkit/EntityOutput.h"

#include <optional>

namespace velmora {

// The geometry gets the viewport draw itself and not this adapter, so its calls go straight to the
// viewport. The draw has to outlive both.
ViewportAsWorldDraw::ViewportAsWorldDraw(AcGiViewportDraw &draw) : mDraw(draw), mGeometry(draw) {}

// Asked for again at each call and not stored, so the forwarders below use whatever geometry the
// draw gives at that moment.
AcGiGeometry &ViewportAsWorldDraw::Geometry::viewport() const { return mDraw.geometry(); }

void ViewportAsWorldDraw::Geometry::getModelToWorldTransform(AcGeMatrix3d &transform) const {
  viewport().getModelToWorldTransform(transform);
}
void ViewportAsWorldDraw::Geometry::getWorldToModelTransform(AcGeMatrix3d &transform) const {
  viewport().getWorldToModelTransform(transform);
}
// The transform goes on the viewport's own stack and no copy is kept here. Each push needs its
// popModelTransform, or what is drawn later on this viewport is placed by the leftover transform.
Adesk::Boolean ViewportAsWorldDraw::Geometry::pushModelTransform(const AcGeVector3d &normal) {
  return viewport().pushModelTransform(normal);
}
Adesk::Boolean ViewportAsWorldDraw::Geometry::pushModelTransform(const AcGeMatrix3d &transform) {
  return viewport().pushModelTransform(transform);
}
Adesk::Boolean ViewportAsWorldDraw::Geometry::popModelTransform() {
  return viewport().popModelTransform();
}
// As in the other forwarders, the viewport's answer is returned unchanged, so the routine sees the
// same result as if it had called the viewport.
Adesk::Boolean ViewportAsWorldDraw::Geometry::circle(const AcGePoint3d &center,
                                                     const double radius,
                                                     const AcGeVector3d &normal) const {
  return viewport().circle(center, radius, normal);
}
Adesk::Boolean ViewportAsWorldDraw::Geometry::circle(const AcGePoint3d &first,
                                                     const AcGePoint3d &second,
                                                     const AcGePoint3d &third) const {
  return viewport().circle(first, second, third);
}
Adesk::Boolean ViewportAsWorldDraw::Geometry::circularArc(const AcGePoint3d &center,
                                                          const double radius,
                                                          const AcGeVector3d &normal,
                                                          const AcGeVector3d &startVector,
                                                          const double sweepAngle,
                                                          const AcGiArcType arcType) const {
  return viewport().circularArc(center, radius, normal, startVector, sweepAngle, arcType);
}
Adesk::Boolean ViewportAsWorldDraw::Geometry::circularArc(const AcGePoint3d &start,
                                                          const AcGePoint3d &point,
                                                          const AcGePoint3d &end,
                                                          const AcGiArcType arcType) const {
  return viewport().circularArc(start, point, end, arcType);
}
// The normal is a pointer because it is optional; it is handed on untested, as is the marker.
Adesk::Boolean ViewportAsWorldDraw::Geometry::polyline(const Adesk::UInt32 numVertices,
                                                       const AcGePoint3d *vertices,
                                                       const AcGeVector3d *normal,
                                                       Adesk::LongPtr baseSubEntMarker) const {
  return viewport().polyline(numVertices, vertices, normal, baseSubEntMarker);
}
Adesk::Boolean ViewportAsWorldDraw::Geometry::polygon(const Adesk::UInt32 numVertices,
                                                      const AcGePoint3d *vertices) const {
  return viewport().polygon(numVertices, vertices);
}
Adesk::Boolean ViewportAsWorldDraw::Geometry::pline(const AcDbPolyline &polyline,
                                                    Adesk::UInt32 fromIndex,
                                                    Adesk::UInt32 numSegs) const {
  return viewport().pline(polyline, fromIndex, numSegs);
}
// The vertices form a grid, so the array must hold rows times columns points: 3 rows of 4 columns
// need 12.
Adesk::Boolean ViewportAsWorldDraw::Geometry::mesh(
    const Adesk::UInt32 rows, const Adesk::UInt32 columns, const AcGePoint3d *vertices,
    const AcGiEdgeData *edgeData, const AcGiFaceData *faceData, const AcGiVertexData *vertexData,
    const bool autoGenerateNormals) const {
  return viewport().mesh(rows, columns, vertices, edgeData, faceData, vertexData,
                         autoGenerateNormals);
}
// The face list mixes counts and vertex indexes, and faceListSize counts both: one square face is
// 4, 0, 1, 2, 3, a size of 5 for 4 vertices.
Adesk::Boolean ViewportAsWorldDraw::Geometry::shell(
    const Adesk::UInt32 numVertices, const AcGePoint3d *vertices,
    const Adesk::UInt32 faceListSize, const Adesk::Int32 *faces, const AcGiEdgeData *edgeData,
    const AcGiFaceData *faceData, const AcGiVertexData *vertexData, const resbuf *resbufs,
    const bool autoGenerateNormals) const {
  return viewport().shell(numVertices, vertices, faceListSize, faces, edgeData, faceData,
                          vertexData, resbufs, autoGenerateNormals);
}
Adesk::Boolean ViewportAsWorldDraw::Geometry::text(const AcGePoint3d &position,
                                                   const AcGeVector3d &normal,
                                                   const AcGeVector3d &direction,
                                                   const double height, const double width,
                                                   const double oblique,
                                                   const ACHAR *message) const {
  return viewport().text(position, normal, direction, height, width, oblique, message);
}
// This overload takes its look from a text style, where the one above is given height, width and
// oblique angle directly.
Adesk::Boolean ViewportAsWorldDraw::Geometry::text(const AcGePoint3d &position,
                                                   const AcGeVector3d &normal,
                                                   const AcGeVector3d &direction,
                                                   const ACHAR *message,
                                                   const Adesk::Int32 length,
                                                   const Adesk::Boolean raw,
                                                   const AcGiTextStyle &textStyle) const {
  return viewport().text(position, normal, direction, message, length, raw, textStyle);
}
// The drawable is handed to the viewport's geometry, so what it draws in turn does not come back
// through this adapter.
Adesk::Boolean ViewportAsWorldDraw::Geometry::draw(AcGiDrawable *drawable) const {
  return viewport().draw(drawable);
}
// Sent as a polyline of two vertices with no normal and the marker -1, which stands for no marker.
// The 2 in the parameter is not enforced by the language, so the caller must supply two points.
Adesk::Boolean ViewportAsWorldDraw::Geometry::worldLine(const AcGePoint3d points[2]) {
  return viewport().polyline(2, points, nullptr, -1);
}

// The routine runs whether or not there is a draw; with a null draw the output simply gets no
// world draw. The routine must hold a function, since calling an empty std::function throws.
AcDbEntity *drawOnViewport(AcGiViewportDraw *draw, AcArray<Adesk::Int64> &markers,
                           AcArray<void *> *entities, bool pick, Adesk::Int64 pickId,
                           const std::function<void(EntityOutput &)> &routine) {
  // Declared before the output, which is given a pointer to it, so that it is destroyed after the
  // output. The optional leaves it unbuilt when there is no draw to refer to.
  std::optional<ViewportAsWorldDraw> asWorld;
  if (draw)
    asWorld.emplace(*draw);
  EntityOutput out(asWorld ? &*asWorld : nullptr, markers, entities, pick, pickId);
  routine(out);
  // Has to come after the routine, so that the result covers all it has drawn.
  return out.release();
}

} // namespace velmora
