// The primitives a drawable draws with. Nothing is validated: a zero radius
// or a NaN point is drawn as given. Each call answers true when the draw
// should stop (the request was aborted).
#pragma once

#include "platform/gi/AcGiArcType.h"
#include "platform/rx/AdeskTypes.h"

class AcDbPolyline;
class AcGeMatrix3d;
class AcGePoint3d;
class AcGeVector3d;
class AcGiDrawable;
class AcGiEdgeData;
class AcGiFaceData;
class AcGiTextStyle;
class AcGiVertexData;
struct resbuf;

class AcGiGeometry {
public:
  virtual ~AcGiGeometry() = default;

  virtual void getModelToWorldTransform(AcGeMatrix3d &transform) const = 0;
  virtual void getWorldToModelTransform(AcGeMatrix3d &transform) const = 0;
  // The transform pushed applies to everything drawn until its pop, on top
  // of the transforms pushed before it.
  virtual Adesk::Boolean pushModelTransform(const AcGeVector3d &normal) = 0;
  virtual Adesk::Boolean pushModelTransform(const AcGeMatrix3d &transform) = 0;
  virtual Adesk::Boolean popModelTransform() = 0;

  virtual Adesk::Boolean circle(const AcGePoint3d &center, const double radius,
                                const AcGeVector3d &normal) const = 0;
  virtual Adesk::Boolean circle(const AcGePoint3d &first, const AcGePoint3d &second,
                                const AcGePoint3d &third) const = 0;
  // Counter-clockwise about normal from center + startVector, by sweepAngle.
  virtual Adesk::Boolean circularArc(const AcGePoint3d &center, const double radius,
                                     const AcGeVector3d &normal,
                                     const AcGeVector3d &startVector, const double sweepAngle,
                                     const AcGiArcType arcType = kAcGiArcSimple) const = 0;
  virtual Adesk::Boolean circularArc(const AcGePoint3d &start, const AcGePoint3d &point,
                                     const AcGePoint3d &end,
                                     const AcGiArcType arcType = kAcGiArcSimple) const = 0;
  virtual Adesk::Boolean polyline(const Adesk::UInt32 numVertices, const AcGePoint3d *vertices,
                                  const AcGeVector3d *normal = nullptr,
                                  Adesk::LongPtr baseSubEntMarker = -1) const = 0;
  virtual Adesk::Boolean polygon(const Adesk::UInt32 numVertices,
                                 const AcGePoint3d *vertices) const = 0;
  // The segments numSegs from vertex fromIndex on; numSegs 0 draws to the end.
  virtual Adesk::Boolean pline(const AcDbPolyline &polyline, Adesk::UInt32 fromIndex = 0,
                               Adesk::UInt32 numSegs = 0) const = 0;
  // rows x columns vertices, row by row.
  virtual Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns,
                              const AcGePoint3d *vertices, const AcGiEdgeData *edgeData = nullptr,
                              const AcGiFaceData *faceData = nullptr,
                              const AcGiVertexData *vertexData = nullptr,
                              const bool autoGenerateNormals = true) const = 0;
  // faces: for each face its vertex count, then that many vertex indices.
  virtual Adesk::Boolean shell(const Adesk::UInt32 numVertices, const AcGePoint3d *vertices,
                               const Adesk::UInt32 faceListSize, const Adesk::Int32 *faces,
                               const AcGiEdgeData *edgeData = nullptr,
                               const AcGiFaceData *faceData = nullptr,
                               const AcGiVertexData *vertexData = nullptr,
                               const resbuf *resbufs = nullptr,
                               const bool autoGenerateNormals = true) const = 0;
  virtual Adesk::Boolean text(const AcGePoint3d &position, const AcGeVector3d &normal,
                              const AcGeVector3d &direction, const double height,
                              const double width, const double oblique,
                              const ACHAR *message) const = 0;
  // length -1 reads message to its terminating NUL.
  virtual Adesk::Boolean text(const AcGePoint3d &position, const AcGeVector3d &normal,
                              const AcGeVector3d &direction, const ACHAR *message,
                              const Adesk::Int32 length, const Adesk::Boolean raw,
                              const AcGiTextStyle &textStyle) const = 0;
  // Draws another drawable with its own attributes, as a nested part.
  virtual Adesk::Boolean draw(AcGiDrawable *drawable) const = 0;
};
