// The component's drawn pieces as sub-entities: their markers, the markers
// of their vertices (from 5000, recounted by every call) and their paths.
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/SupportQueries.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "toolkit/Create3DSolidFunction.h"

#include <memory>

using namespace velmora;

namespace {
// Answers AutoCAD's sub-entity queries by rebuilding the drawn pieces on demand: their markers,
// vertex positions, edge curves and paths. pieceRoutineForSubEntities picks the drawing routine,
// and findPiece then yields the entity that belongs to a marker, which the receiver must free. An
// edge's marker and its sub-entity index are the same number, so markers and paths convert both
// ways without a table. A marker therefore keeps its meaning only while the record and the draw
// mode stay as they were.
constexpr Adesk::Int64 kFirstVertexMarker = 5000;
} // namespace

// 2D world draw wins over the stored draw mode, so even a component in a solid mode is then
// queried by its double-line pieces. A missing record gives None, which is why callers may
// dereference m_data once they have ruled None out.
PieceRoutine Velmora_Plant_Component::pieceRoutineForSubEntities() const {
  if (m_data == nullptr)
    return PieceRoutine::None;
  if (IsWorldDraw2DMode())
    return PieceRoutine::DoubleLine;
  return pieceRoutineOf(m_data->drawMode);
}

Acad::ErrorStatus
Velmora_Plant_Component::GetAllSubEntitiesGsMaker(AcArray<SubEntGsMarker> &records) const {
  assertReadEnabled();
  const PieceRoutine routine = pieceRoutineForSubEntities();
  if (routine == PieceRoutine::None)
    return Acad::eNotImplementedYet;
  AcArray<Adesk::Int64> markers;
  // Passing a marker array turns the search into a collecting call: the markers are the result,
  // and an entity that comes back as well is simply deleted.
  delete findPiece(*m_data, routine, 0, 0.0, &markers);
  if (markers.isEmpty())
    return Acad::eNotImplementedYet;
  // One counter runs through the whole loop, so vertex markers do not repeat within a call. A
  // line, an arc and a polyline of three vertices get 5000 and 5001, 5002 and 5003, then 5004 to
  // 5006.
  Adesk::Int64 counter = kFirstVertexMarker;
  for (int i = 0; i < markers.length(); ++i) {
    SubEntGsMarker record;
    record.edgeMarker = markers[i];
    GetSubEntityVertex(markers[i], counter, record.startVertexMarker, record.endVertexMarker,
                       record.vertexMarkers);
    records.append(record);
  }
  return Acad::eOk;
}

// Rebuilds the piece to learn its kind and moves counter on by the number of vertices it hands
// out. A line or an arc fills start and end, a polyline only appends to further, and without a
// matching piece all four stay untouched.
Acad::ErrorStatus
Velmora_Plant_Component::GetSubEntityVertex(const Adesk::Int64 &marker, Adesk::Int64 &counter,
                                            Adesk::Int64 &start, Adesk::Int64 &end,
                                            AcArray<Adesk::Int64> &further) const {
  const PieceRoutine routine = pieceRoutineForSubEntities();
  if (routine == PieceRoutine::None)
    return Acad::eNotImplementedYet;
  std::unique_ptr<AcDbEntity> piece(findPiece(*m_data, routine, static_cast<int>(marker)));
  if (AcDbLine::cast(piece.get()) != nullptr || AcDbArc::cast(piece.get()) != nullptr) {
    start = counter;
    end = counter + 1;
    counter += 2;
  } else if (const AcDb3dPolyline *polyline = AcDb3dPolyline::cast(piece.get())) {
    for (int i = 0; i < polyline->numVerts(); ++i)
      further.append(counter++);
  }
  return Acad::eNotImplementedYet;
}

// For a line or an arc, which is -1 for the start and -2 for the end; for a polyline it is a
// zero-based vertex index. A value that does not fit leaves point as the caller set it, such as 0
// on a line or 4 on a polyline of four vertices.
void Velmora_Plant_Component::GetSubEntVertexPosition(Adesk::Int64 edgeMarker, int which,
                                                      AcGePoint3d &point) const {
  const PieceRoutine routine = pieceRoutineForSubEntities();
  if (routine == PieceRoutine::None)
    return;
  std::unique_ptr<AcDbEntity> piece(findPiece(*m_data, routine, static_cast<int>(edgeMarker)));
  if (const AcDbLine *line = AcDbLine::cast(piece.get())) {
    if (which == -1)
      point = line->startPoint();
    else if (which == -2)
      point = line->endPoint();
  } else if (const AcDbArc *arc = AcDbArc::cast(piece.get())) {
    if (which == -1)
      arc->getStartPoint(point);
    else if (which == -2)
      arc->getEndPoint(point);
  } else if (const AcDb3dPolyline *polyline = AcDb3dPolyline::cast(piece.get())) {
    const std::vector<AcGePoint3d> points = polyline->positions();
    if (which >= 0 && which < static_cast<int>(points.size()))
      point = points[which];
  }
}

Acad::ErrorStatus Velmora_Plant_Component::GetEdgeSubentityGeometry(Adesk::Int64 marker,
                                                                    AcGeCurve3d *&curve) const {
  const PieceRoutine routine = pieceRoutineForSubEntities();
  if (routine == PieceRoutine::None)
    return Acad::eNotImplementedYet;
  std::unique_ptr<AcDbEntity> piece(findPiece(*m_data, routine, static_cast<int>(marker)));
  if (piece == nullptr)
    return Acad::eNotImplementedYet;
  return Create3DSolidFunction::convertDbCurveToGeCurve(AcDbCurve::cast(piece.get()), curve);
}

Acad::ErrorStatus
Velmora_Plant_Component::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath &path,
                                                     AcArray<Adesk::GsMarker> &markers) const {
  assertReadEnabled();
  const AcDb::SubentType type = path.subentId().type();
  if (type == AcDb::kEdgeSubentType || type == AcDb::kVertexSubentType) {
    // The index is the marker, so edge 3 gives marker 3. It is appended, and what the array
    // already held remains.
    markers.append(path.subentId().index());
    return Acad::eOk;
  }
  return AcDb3dSolid::subGetGsMarkersAtSubentPath(path, markers);
}

Acad::ErrorStatus Velmora_Plant_Component::subGetSubentPathsAtGsMarker(
    AcDb::SubentType type, Adesk::GsMarker marker, const AcGePoint3d &pickPoint,
    const AcGeMatrix3d &viewXform, int &numPaths, AcDbFullSubentPath *&paths, int numInserts,
    AcDbObjectId *entAndInsertStack) const {
  assertReadEnabled();
  // Both outputs are cleared before the first exit, so the error return for marker 0 leaves no
  // stale count or array behind.
  numPaths = 0;
  paths = nullptr;
  // A support names its pieces by where the pick lies, not by the marker.
  if (m_data != nullptr)
    if (SupportQueries *support = m_data->supportQueries())
      return support->subGetSubentPathsAtGsMarker(type, marker, pickPoint, viewXform, numPaths,
                                                  paths, numInserts, entAndInsertStack);
  if (marker == 0)
    return Acad::eInvalidInput;
  // A vertex request is answered with an edge path too: marker 7 gives one path, to edge 7 of this
  // object. Negative markers and other types go to the solid.
  if ((type == AcDb::kEdgeSubentType || type == AcDb::kVertexSubentType) && marker >= 1) {
    AcDbObjectIdArray ids;
    ids.append(objectId());
    paths = new AcDbFullSubentPath[1];
    paths[0] = AcDbFullSubentPath(ids, AcDbSubentId(AcDb::kEdgeSubentType, marker));
    numPaths = 1;
    return Acad::eOk;
  }
  return AcDb3dSolid::subGetSubentPathsAtGsMarker(type, marker, pickPoint, viewXform, numPaths,
                                                  paths, numInserts, entAndInsertStack);
}

AcDbEntity *Velmora_Plant_Component::subSubentPtr(const AcDbFullSubentPath &path) const {
  assertReadEnabled();
  if (m_data == nullptr)
    return nullptr;
  const int index = static_cast<int>(path.subentId().index());
  // The sub-entity type is not looked at in 2D. If no double-line piece has the index, the search
  // goes on by draw mode below.
  if (IsWorldDraw2DMode()) {
    if (AcDbEntity *found = findPiece(*m_data, PieceRoutine::DoubleLine, index))
      return found;
  }
  const bool edge = path.subentId().type() == AcDb::kEdgeSubentType;
  const int mode = m_data->drawMode;
  if (isSolidDrawMode(mode)) {
    // Centre-line pieces take precedence over the solid's own edges: index 2 means centre-line
    // piece 2 if there is one, and otherwise the solid's edge 2.
    if (edge)
      if (AcDbEntity *found = findPiece(*m_data, PieceRoutine::CentreLine, index))
        return found;
    return AcDb3dSolid::subSubentPtr(path);
  }
  if (!edge)
    return nullptr;
  switch (mode) {
  case kDrawModeSingleLine:
    return findPiece(*m_data, PieceRoutine::SingleLine, index);
  case kDrawModeDoubleLine:
    return findPiece(*m_data, PieceRoutine::DoubleLine, index);
  case kDrawModeCentreLine:
    return findPiece(*m_data, PieceRoutine::CentreLine, index);
  default:
    return nullptr;
  }
}
