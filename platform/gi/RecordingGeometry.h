// The geometry of a recording draw, world and viewport alike: each call
// becomes one entry.
#pragma once

#include "platform/gi/AcGiViewportGeometry.h"
#include "platform/gi/AcGiWorldGeometry.h"

namespace velmora {

// A forward declaration is enough because the class holds just a reference; the methods that use
// the recording draw are defined where its full type is included.
class RecordingDraw;

namespace detail {

// Serves as both kinds of geometry with one object, so an override here answers whichever base a
// caller holds. It keeps no drawing state of its own: transforms, entries and the abort flag are
// reached through mDraw. The shape methods are const and still record, since const does not extend
// to the object a reference names.
class RecordingGeometry : public AcGiWorldGeometry, public AcGiViewportGeometry {
public:
  explicit RecordingGeometry(RecordingDraw &draw) : mDraw(draw) {}

  void getModelToWorldTransform(AcGeMatrix3d &transform) const override;
  void getWorldToModelTransform(AcGeMatrix3d &transform) const override;
  // The pushes and the pop must balance, because a transform left behind would go on applying to
  // whatever is drawn next.
  Adesk::Boolean pushModelTransform(const AcGeVector3d &normal) override;
  Adesk::Boolean pushModelTransform(const AcGeMatrix3d &transform) override;
  Adesk::Boolean popModelTransform() override;

  Adesk::Boolean circle(const AcGePoint3d &center, const double radius,
                        const AcGeVector3d &normal) const override;
  Adesk::Boolean circle(const AcGePoint3d &first, const AcGePoint3d &second,
                        const AcGePoint3d &third) const override;
  // Default arguments of virtual methods are chosen by the static type of the call, so the
  // defaults here must match those of the base, or the same call would record different values
  // through each.
  Adesk::Boolean circularArc(const AcGePoint3d &center, const double radius,
                             const AcGeVector3d &normal, const AcGeVector3d &startVector,
                             const double sweepAngle,
                             const AcGiArcType arcType = kAcGiArcSimple) const override;
  Adesk::Boolean circularArc(const AcGePoint3d &start, const AcGePoint3d &point,
                             const AcGePoint3d &end,
                             const AcGiArcType arcType = kAcGiArcSimple) const override;
  Adesk::Boolean polyline(const Adesk::UInt32 numVertices, const AcGePoint3d *vertices,
                          const AcGeVector3d *normal = nullptr,
                          Adesk::LongPtr baseSubEntMarker = -1) const override;
  Adesk::Boolean polygon(const Adesk::UInt32 numVertices,
                         const AcGePoint3d *vertices) const override;
  Adesk::Boolean pline(const AcDbPolyline &polyline, Adesk::UInt32 fromIndex = 0,
                       Adesk::UInt32 numSegs = 0) const override;
  Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns,
                      const AcGePoint3d *vertices, const AcGiEdgeData *edgeData = nullptr,
                      const AcGiFaceData *faceData = nullptr,
                      const AcGiVertexData *vertexData = nullptr,
                      const bool autoGenerateNormals = true) const override;
  // The faces form a flat list of faceListSize integers, a count apart from numVertices. Both
  // arrays are copied into the entry, so the caller may free them after the call.
  Adesk::Boolean shell(const Adesk::UInt32 numVertices, const AcGePoint3d *vertices,
                       const Adesk::UInt32 faceListSize, const Adesk::Int32 *faces,
                       const AcGiEdgeData *edgeData = nullptr,
                       const AcGiFaceData *faceData = nullptr,
                       const AcGiVertexData *vertexData = nullptr,
                       const resbuf *resbufs = nullptr,
                       const bool autoGenerateNormals = true) const override;
  Adesk::Boolean text(const AcGePoint3d &position, const AcGeVector3d &normal,
                      const AcGeVector3d &direction, const double height, const double width,
                      const double oblique, const ACHAR *message) const override;
  // A negative length stands for text that ends at its NUL; otherwise length is an upper bound.
  Adesk::Boolean text(const AcGePoint3d &position, const AcGeVector3d &normal,
                      const AcGeVector3d &direction, const ACHAR *message,
                      const Adesk::Int32 length, const Adesk::Boolean raw,
                      const AcGiTextStyle &textStyle) const override;
  Adesk::Boolean draw(AcGiDrawable *drawable) const override;

  // Unlike the points of the other shapes, these two are taken as world coordinates and the
  // current model transform leaves them alone.
  Adesk::Boolean worldLine(const AcGePoint3d points[2]) override;
  void setExtents(AcGePoint3d *newExtents) const override;

private:
  // Not owned, and must outlive this object. Being a reference, it cannot be pointed at another
  // recording draw later.
  RecordingDraw &mDraw;
};

} // namespace detail
} // namespace velmora
