// A drawing routine written against EntityOutput, run on a viewport draw:
// the host's viewport-draw arguments choose draw, explode or pick exactly as
// its world-draw arguments do.
//
//   picked = velmora::drawOnViewport(viewportDraw, markers, explodeList, pick, id,
//                                    [&](velmora::EntityOutput &out) { figure(out); });
#pragma once

#include "platform/db/AcDbEntity.h"
#include "platform/gi/AcGiViewportDraw.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/mfc/AcArray.h"

#include <functional>

namespace velmora {

class EntityOutput;

// A viewport draw seen as a world draw. Its geometry is the viewport's; a
// world line is drawn as a two-point polyline (under the model transforms
// pushed, which the routines here leave alone) and extents, which a
// viewport has no use for, are not kept.
class ViewportAsWorldDraw final : public AcGiWorldDraw {
public:
  explicit ViewportAsWorldDraw(AcGiViewportDraw &draw);

  AcGiWorldGeometry &geometry() const override { return mGeometry; }
  AcGiGeometry *rawGeometry() const override { return &mGeometry; }
  AcGiRegenType regenType() const override { return mDraw.regenType(); }
  Adesk::Boolean regenAbort() const override { return mDraw.regenAbort(); }
  AcGiSubEntityTraits &subEntityTraits() const override { return mDraw.subEntityTraits(); }
  Adesk::Boolean isDragging() const override { return mDraw.isDragging(); }
  AcGiContext *context() override { return mDraw.context(); }
  Adesk::UInt32 numberOfIsolines() const override { return mDraw.numberOfIsolines(); }
  double deviation(const AcGiDeviationType type, const AcGePoint3d &point) const override {
    return mDraw.deviation(type, point);
  }

private:
  class Geometry final : public AcGiWorldGeometry {
  public:
    explicit Geometry(AcGiViewportDraw &draw) : mDraw(draw) {}
    void getModelToWorldTransform(AcGeMatrix3d &transform) const override;
    void getWorldToModelTransform(AcGeMatrix3d &transform) const override;
    Adesk::Boolean pushModelTransform(const AcGeVector3d &normal) override;
    Adesk::Boolean pushModelTransform(const AcGeMatrix3d &transform) override;
    Adesk::Boolean popModelTransform() override;
    Adesk::Boolean circle(const AcGePoint3d &center, const double radius,
                          const AcGeVector3d &normal) const override;
    Adesk::Boolean circle(const AcGePoint3d &first, const AcGePoint3d &second,
                          const AcGePoint3d &third) const override;
    Adesk::Boolean circularArc(const AcGePoint3d &center, const double radius,
                               const AcGeVector3d &normal, const AcGeVector3d &startVector,
                               const double sweepAngle, const AcGiArcType arcType) const override;
    Adesk::Boolean circularArc(const AcGePoint3d &start, const AcGePoint3d &point,
                               const AcGePoint3d &end, const AcGiArcType arcType) const override;
    Adesk::Boolean polyline(const Adesk::UInt32 numVertices, const AcGePoint3d *vertices,
                            const AcGeVector3d *normal,
                            Adesk::LongPtr baseSubEntMarker) const override;
    Adesk::Boolean polygon(const Adesk::UInt32 numVertices,
                           const AcGePoint3d *vertices) const override;
    Adesk::Boolean pline(const AcDbPolyline &polyline, Adesk::UInt32 fromIndex,
                         Adesk::UInt32 numSegs) const override;
    Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns,
                        const AcGePoint3d *vertices, const AcGiEdgeData *edgeData,
                        const AcGiFaceData *faceData, const AcGiVertexData *vertexData,
                        const bool autoGenerateNormals) const override;
    Adesk::Boolean shell(const Adesk::UInt32 numVertices, const AcGePoint3d *vertices,
                         const Adesk::UInt32 faceListSize, const Adesk::Int32 *faces,
                         const AcGiEdgeData *edgeData, const AcGiFaceData *faceData,
                         const AcGiVertexData *vertexData, const resbuf *resbufs,
                         const bool autoGenerateNormals) const override;
    Adesk::Boolean text(const AcGePoint3d &position, const AcGeVector3d &normal,
                        const AcGeVector3d &direction, const double height, const double width,
                        const double oblique, const ACHAR *message) const override;
    Adesk::Boolean text(const AcGePoint3d &position, const AcGeVector3d &normal,
                        const AcGeVector3d &direction, const ACHAR *message,
                        const Adesk::Int32 length, const Adesk::Boolean raw,
                        const AcGiTextStyle &textStyle) const override;
    Adesk::Boolean draw(AcGiDrawable *drawable) const override;
    Adesk::Boolean worldLine(const AcGePoint3d points[2]) override;
    void setExtents(AcGePoint3d *) const override {}

  private:
    AcGiGeometry &viewport() const;
    AcGiViewportDraw &mDraw;
  };

  AcGiViewportDraw &mDraw;
  mutable Geometry mGeometry;
};

// Runs the routine against the output the arguments ask for (pick, then a
// viewport draw, then an entity list); answers the picked entity, now the
// caller's, or null.
AcDbEntity *drawOnViewport(AcGiViewportDraw *draw, AcArray<Adesk::Int64> &markers,
                           AcArray<void *> *entities, bool pick, Adesk::Int64 pickId,
                           const std::function<void(EntityOutput &)> &routine);

} // namespace velmora
