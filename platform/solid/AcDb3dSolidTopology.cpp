// What the solid shows of its body: its drawing, snap points, sub-entity
// paths and markers, and its pieces on explode.
#include "platform/solid/AcDb3dSolid.h"

#include "platform/gi/AcGiGeometry.h"
#include "platform/gi/AcGiRegenType.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/gi/EntityDrawLog.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/BodyTopology.h"
#include "platform/solid/detail/EntityCurves.h"
#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/ShapeMeasure.h"
#include "platform/solid/detail/SolidSilhouette.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using velmora::BodyTopology;

// The edges a snap looks at: those of the picked sub-entity, else all.
std::vector<int> edgesFor(const BodyTopology &topology, Adesk::GsMarker marker) {
  // An empty list is kept for "nothing found"; the indices gathered here are the one-based
  // positions in the topology's edge map, so callers look them up there directly.
  std::vector<int> chosen;
  AcDb::SubentType type = AcDb::kNullSubentType;
  int index = 0;
  // A marker that does not decode, or one whose sub-entity this body does not have, falls through
  // to the loop over all edges, so the snap still works without a usable pick.
  if (BodyTopology::decodeMarker(marker, type, index)) {
    const TopoDS_Shape picked = topology.shapeOf(type, index);
    if (!picked.IsNull()) {
      if (type == AcDb::kEdgeSubentType) {
        chosen.push_back(index);
      } else {
        // The explorer walks by use, not by distinct edge: a cylinder's side face meets its seam
        // twice. The search in chosen keeps each edge once, and FindIndex gives 0 for an edge the
        // map lacks.
        for (TopExp_Explorer it(picked, TopAbs_EDGE); it.More(); it.Next()) {
          const int edge = topology.edges().FindIndex(it.Current());
          if (edge > 0 && std::find(chosen.begin(), chosen.end(), edge) == chosen.end())
            chosen.push_back(edge);
        }
      }
      return chosen;
    }
  }
  // The map counts from 1 to Extent inclusive, so starting at 0 would ask it for an entry it does
  // not have.
  for (int i = 1; i <= topology.edges().Extent(); ++i)
    chosen.push_back(i);
  return chosen;
}

void appendPoint(AcGePoint3dArray &points, const gp_Pnt &p) { points.append(velmora::toGe(p)); }

// Adds what one edge offers for the middle, centre and quadrant modes, and nothing for other
// modes. End and nearest snaps never come here, as they need to compare edges with one another;
// subGetOsnapPoints answers them itself.
void snapEdge(AcDb::OsnapMode mode, const TopoDS_Edge &edge, AcGePoint3dArray &points) {
  // A degenerated edge, such as the pole of a sphere, has no curve in space, so it must be turned
  // away before the adaptor is asked for one.
  if (BRep_Tool::Degenerated(edge))
    return;
  BRepAdaptor_Curve curve(edge);
  const double first = curve.FirstParameter();
  const double last = curve.LastParameter();
  switch (mode) {
  case AcDb::kOsModeMid: {
    if (BRep_Tool::IsClosed(edge) && curve.GetType() == GeomAbs_Circle)
      return; // a full circle has no middle
    // The middle is taken by arc length, since equal steps of parameter are not equal steps of
    // length on an ellipse or a spline. Only if that search fails does the middle of the parameter
    // range stand in.
    const double length = GCPnts_AbscissaPoint::Length(curve);
    GCPnts_AbscissaPoint middle(curve, length / 2, first);
    appendPoint(points, curve.Value(middle.IsDone() ? middle.Parameter() : (first + last) / 2));
    return;
  }
  case AcDb::kOsModeCen:
    if (curve.GetType() == GeomAbs_Circle)
      appendPoint(points, curve.Circle().Location());
    return;
  case AcDb::kOsModeQuad: {
    if (curve.GetType() != GeomAbs_Circle)
      return;
    const gp_Circ circle = curve.Circle();
    // Quadrants from the arbitrary axis of the circle's normal, as host
    // arcs and circles have them.
    const AcGeVector3d normal = velmora::toGe(circle.Axis().Direction());
    const AcGeVector3d ref = normal.perpVector();
    const gp_Vec x = velmora::toGp(ref).Normalized();
    const gp_Vec y = gp_Vec(circle.Axis().Direction()).Crossed(x);
    // Each quadrant is found as a point first and then turned into the circle's own parameter,
    // because the circle's X axis need not be the reference axis used here.
    for (int k = 0; k < 4; ++k) {
      const double a = k * M_PI / 2;
      const gp_Pnt q = circle.Location().Translated(x * (circle.Radius() * std::cos(a)) +
                                                    y * (circle.Radius() * std::sin(a)));
      const double u = ElCLib::Parameter(circle, q);
      const double period = 2 * M_PI;
      // The parameter comes back within one turn from 0, while an arc's range may run past it, so
      // it is shifted by whole turns. For an arc from 3π/2 to 5π/2, a quadrant at 0 becomes 2π and
      // is kept; one at π goes up to 3π, comes back to π and is dropped. The slack of 1e-9 keeps
      // quadrants that lie on the arc's ends.
      double t = u;
      while (t < first - 1.0e-9)
        t += period;
      while (t > last + 1.0e-9)
        t -= period;
      if (t >= first - 1.0e-9 && t <= last + 1.0e-9)
        appendPoint(points, q);
    }
    return;
  }
  default:
    return;
  }
}

} // namespace

// Draws from the shared mesh: faces as shells in the shaded modes, then the edges as polylines in
// every mode. Returning kTrue says the picture is complete; kFalse asks for a further pass in each
// viewport. A body left out also returns kTrue, so that no viewport pass follows for it.
Adesk::Boolean AcDb3dSolid::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  // A body that is no closed solid, one of proportions the kernel cannot
  // hold or one whose mesh is open is left out: its picture would be wrong
  // or unbounded.
  if (mode == nullptr || body().isEmpty() || whyNotShown() != nullptr)
    return Adesk::kTrue;
  const TopoDS_Shape &shape = body().shape();
  const velmora::BodyMesh::Placed placed = velmora::BodyMesh::shared(shape);
  const auto place = [&placed](const gp_Pnt &p) { return velmora::toGe(placed.place(p)); };
  // The mesh's nodes where the body stands, each placed once however many
  // faces hold it; when first needed.
  std::vector<AcGePoint3d> nodes;
  // The list is filled on the first call and handed out by reference, so the log's box and the
  // shells below share one pass over the nodes. A plain wireframe drawing with no log never pays
  // for it.
  const auto placedNodes = [&]() -> const std::vector<AcGePoint3d> & {
    if (nodes.empty() && placed.mesh != nullptr) {
      nodes.reserve(placed.mesh->nodes.size());
      for (const gp_Pnt &node : placed.mesh->nodes)
        nodes.push_back(place(node));
    }
    return nodes;
  };
  // A log gets the body's volume and box before any geometry. This branch only records; the
  // drawing below runs the same with or without it.
  if (velmora::EntityDrawLog *log = velmora::entityDrawLog(mode)) {
    // The box of the profile, else of the mesh: the kernel's tightest box
    // would cost more than the whole drawing.
    gp_Pnt low, high;
    AcDbExtents extents;
    if (body().revolution().isValid() && body().revolution().box(low, high)) {
      extents = AcDbExtents(velmora::toGe(low), velmora::toGe(high));
    } else if (placed.mesh != nullptr) {
      for (const AcGePoint3d &node : placedNodes())
        extents.addPoint(node);
    } else {
      AcDb3dSolid::subGetGeomExtents(extents);
    }
    log->logBody(velmora::BodyMesh::sharedVolume(shape), extents.minPoint(), extents.maxPoint());
  }
  if (placed.mesh == nullptr)
    return Adesk::kTrue;
  const velmora::BodyMesh &mesh = *placed.mesh;
  AcGiSubEntityTraits &traits = mode->subEntityTraits();
  const AcGiWorldGeometry &geometry = mode->geometry();
  // Without face shells the mesh is drawn by its edges alone, even in a shaded mode.
  if ((mode->regenType() == kAcGiShadedDisplay || mode->regenType() == kAcGiHideOrShadeCommand) &&
      mesh.faceShells != nullptr) {
    // One shell per face, so that a pick names the face; each holds the
    // nodes of its own triangles only, as the mesh lists them. A recording
    // is told they share the mesh's nodes.
    velmora::EntityDrawLog *log = velmora::entityDrawLog(mode);
    // The mesh keeps this distance at its own scale, so it is brought to the scale of the placed
    // body. The sign is dropped because a mirrored placement has a negative factor: 0.01 under a
    // factor of -2 gives 0.02.
    const double apart = mesh.nodesApart * std::fabs(placed.placement.ScaleFactor());
    std::vector<AcGePoint3d> points;
    const std::vector<AcGePoint3d> &at = placedNodes();
    const std::vector<velmora::SharedShells::Shell> &shells = mesh.faceShells->shells();
    for (size_t s = 0; s < shells.size(); ++s) {
      const velmora::SharedShells::Shell &shell = shells[s];
      points.resize(shell.points.size());
      // A shell's points are indices into the mesh's node list. Copying them in the shell's order
      // is what lets its face list go to the geometry unchanged, as that list counts within these
      // points.
      for (size_t k = 0; k < shell.points.size(); ++k)
        points[k] = at[static_cast<size_t>(shell.points[k])];
      // The marker holds for the geometry that follows, so it must be set before the shell is
      // sent. The list shellFaces runs parallel to shells and gives the face each was made from.
      traits.setSelectionMarker(BodyTopology::markerOf(AcDb::kFaceSubentType, mesh.shellFaces[s]));
      if (log != nullptr)
        log->logSharedShell({mesh.faceShells, static_cast<std::uint32_t>(s), apart});
      geometry.shell(static_cast<Adesk::UInt32>(points.size()), points.data(),
                     static_cast<Adesk::UInt32>(shell.faces.size()), shell.faces.data());
    }
  }
  std::vector<AcGePoint3d> points;
  for (size_t e = 0; e < mesh.edges.size(); ++e) {
    const std::vector<gp_Pnt> &polyline = mesh.edges[e];
    // A polyline needs two points. Skipping by continue leaves e in step with the mesh's edge
    // list, so the markers of later edges do not shift.
    if (polyline.size() < 2)
      continue;
    points.clear();
    for (const gp_Pnt &p : polyline)
      points.push_back(place(p));
    // Markers count edges from 1, as the topology's maps do, while the mesh's list starts at 0:
    // mesh.edges[0] is marked as edge 1.
    traits.setSelectionMarker(
        BodyTopology::markerOf(AcDb::kEdgeSubentType, static_cast<int>(e) + 1));
    geometry.polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
  }
  // A wireframe view of curved faces is complete only with their outlines
  // as each viewport sees them.
  if (mode->regenType() == kAcGiStandardDisplay) {
    const std::shared_ptr<const velmora::SolidSilhouette::CurvedShells> curved =
        velmora::SolidSilhouette::curvedShells(shape, placed.mesh);
    if (curved != nullptr && velmora::SolidSilhouette::anyCurved(*curved))
      return Adesk::kFalse;
  }
  return Adesk::kTrue;
}

// Appends to snapPoints and leaves points already there alone. Finding none is no error: an empty
// body, or a mode that the edges have no answer for, still returns eOk.
Acad::ErrorStatus
AcDb3dSolid::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                               const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                               const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                               AcDbIntArray &geomIds) const {
  assertReadEnabled();
  if (body().isEmpty())
    return Acad::eOk;
  const BodyTopology topology(body().shape());
  const std::vector<int> edges = edgesFor(topology, gsSelectionMark);
  velmora::kernelCall([&] {
    if (osnapMode == AcDb::kOsModeEnd) {
      // Edges meet at shared vertices, so those already given are remembered by index. A box's 12
      // edges have 24 ends but yield 8 points. Index 0 covers both an edge end without a vertex
      // and a vertex outside the map.
      std::vector<int> seen;
      for (int e : edges) {
        TopoDS_Vertex first, last;
        TopExp::Vertices(TopoDS::Edge(topology.edges()(e)), first, last);
        for (const TopoDS_Vertex &vertex : {first, last}) {
          const int index = vertex.IsNull() ? 0 : topology.vertices().FindIndex(vertex);
          if (index > 0 && std::find(seen.begin(), seen.end(), index) == seen.end()) {
            seen.push_back(index);
            appendPoint(snapPoints, BRep_Tool::Pnt(vertex));
          }
        }
      }
      return true;
    }
    if (osnapMode == AcDb::kOsModeNear) {
      // The edge point nearest to the line of sight through the pick.
      const gp_Vec view(viewXform.entry[2][0], viewXform.entry[2][1], viewXform.entry[2][2]);
      // The line of sight is a finite edge, so its half length grows with the body's size and with
      // the pick's distance from the origin: a size of 4 and a pick 30 away give 70 to either
      // side.
      const double reach = 10.0 * velmora::ShapeMeasure::size(body().shape()) +
                           velmora::toGp(pickPoint).Distance(gp::Origin());
      TopoDS_Shape sight;
      // A view direction of no length cannot be normalized, so the pick point itself then takes
      // the place of the line.
      if (view.Magnitude() > 1.0e-12) {
        const gp_Vec along = view.Normalized() * reach;
        sight = BRepBuilderAPI_MakeEdge(velmora::toGp(pickPoint).Translated(-along),
                                        velmora::toGp(pickPoint).Translated(along));
      } else {
        sight = BRepBuilderAPI_MakeVertex(velmora::toGp(pickPoint));
      }
      double best = 0.0;
      gp_Pnt nearest;
      bool found = false;
      for (int e : edges) {
        // The edge is passed first, so PointOnShape1 is the point on the body and not the one on
        // the line of sight.
        BRepExtrema_DistShapeShape distance(topology.edges()(e), sight);
        if (!distance.IsDone() || distance.NbSolution() == 0)
          continue;
        // Only a strictly smaller distance replaces the best, so of several edges equally near the
        // first one wins, and a single point is given.
        if (!found || distance.Value() < best) {
          best = distance.Value();
          nearest = distance.PointOnShape1(1);
          found = true;
        }
      }
      if (found)
        appendPoint(snapPoints, nearest);
      return true;
    }
    for (int e : edges)
      snapEdge(osnapMode, TopoDS::Edge(topology.edges()(e)), snapPoints);
    return true;
  });
  return Acad::eOk;
}

// Turns a picked marker into paths of the type asked for: the picked piece itself, the smaller
// pieces in it or the larger ones around it. On success the caller owns the array in subentPaths
// and frees it with delete[]; on failure it is null and numPaths is 0.
Acad::ErrorStatus AcDb3dSolid::subGetSubentPathsAtGsMarker(
    AcDb::SubentType type, Adesk::GsMarker gsMark, const AcGePoint3d &pickPoint,
    const AcGeMatrix3d &viewXform, int &numPaths, AcDbFullSubentPath *&subentPaths, int numInserts,
    AcDbObjectId *entAndInsertStack) const {
  assertReadEnabled();
  numPaths = 0;
  subentPaths = nullptr;
  AcDb::SubentType pickedType = AcDb::kNullSubentType;
  int pickedIndex = 0;
  if (!BodyTopology::decodeMarker(gsMark, pickedType, pickedIndex))
    return Acad::eInvalidInput;
  const BodyTopology topology(body().shape());
  const TopoDS_Shape picked = topology.shapeOf(pickedType, pickedIndex);
  const TopTools_IndexedMapOfShape &wanted = topology.of(type);
  if (picked.IsNull() || wanted.Extent() == 0)
    return Acad::eInvalidInput;
  std::vector<int> indices;
  // The comparison below relies on the order of the sub-entity types: face, then edge, then
  // vertex, from larger to smaller.
  if (type == pickedType) {
    indices.push_back(pickedIndex);
  } else if (type > pickedType) {
    // Smaller pieces of the picked one: a face's edges, an edge's vertices.
    const TopAbs_ShapeEnum kind = type == AcDb::kEdgeSubentType ? TopAbs_EDGE : TopAbs_VERTEX;
    // Neighbouring edges share vertices, so the explorer returns to them: asking a box's face for
    // its vertices makes 8 visits for 4 results, hence the search before each is added.
    for (TopExp_Explorer it(picked, kind); it.More(); it.Next()) {
      const int index = wanted.FindIndex(it.Current());
      if (index > 0 && std::find(indices.begin(), indices.end(), index) == indices.end())
        indices.push_back(index);
    }
  } else {
    // Larger pieces that hold the picked one: an edge's faces.
    const TopAbs_ShapeEnum from = pickedType == AcDb::kEdgeSubentType ? TopAbs_EDGE : TopAbs_VERTEX;
    const TopAbs_ShapeEnum to = type == AcDb::kFaceSubentType ? TopAbs_FACE : TopAbs_EDGE;
    // Shapes do not know what holds them, so the whole body is mapped from the smaller kind to its
    // owners. On a box an edge leads to two faces and a vertex to three edges. A face may be
    // listed twice for its seam edge, so repeats are dropped here too.
    TopTools_IndexedDataMapOfShapeListOfShape owners;
    TopExp::MapShapesAndAncestors(body().shape(), from, to, owners);
    if (owners.Contains(picked)) {
      for (const TopoDS_Shape &owner : owners.FindFromKey(picked)) {
        const int index = wanted.FindIndex(owner);
        if (index > 0 && std::find(indices.begin(), indices.end(), index) == indices.end())
          indices.push_back(index);
      }
    }
  }
  if (indices.empty())
    return Acad::eInvalidInput;
  // The path starts with the objects the caller passed, in their order. With none given, it is
  // this solid's own id, so a path is never without an object.
  AcDbObjectIdArray ids;
  for (int i = 0; i < numInserts && entAndInsertStack != nullptr; ++i)
    ids.append(entAndInsertStack[i]);
  if (ids.isEmpty())
    ids.append(objectId());
  subentPaths = new AcDbFullSubentPath[indices.size()];
  for (size_t i = 0; i < indices.size(); ++i)
    subentPaths[i] = AcDbFullSubentPath(ids, AcDbSubentId(type, indices[i]));
  numPaths = static_cast<int>(indices.size());
  return Acad::eOk;
}

// The way back from a path to its marker. The index is looked up in the body first, so a path to a
// piece this body does not have is refused and no marker is made for it.
Acad::ErrorStatus
AcDb3dSolid::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath &subPath,
                                         AcArray<Adesk::GsMarker> &gsMarkers) const {
  assertReadEnabled();
  const AcDbSubentId id = subPath.subentId();
  const BodyTopology topology(body().shape());
  if (topology.shapeOf(id.type(), id.index()).IsNull())
    return Acad::eInvalidInput;
  gsMarkers.append(BodyTopology::markerOf(id.type(), static_cast<int>(id.index())));
  return Acad::eOk;
}

// Only edges are given as entities; a face, a vertex or an edge index not in the body gives
// nullptr.
AcDbEntity *AcDb3dSolid::subSubentPtr(const AcDbFullSubentPath &id) const {
  assertReadEnabled();
  const AcDbSubentId subent = id.subentId();
  if (subent.type() != AcDb::kEdgeSubentType)
    return nullptr;
  const BodyTopology topology(body().shape());
  const TopoDS_Shape edge = topology.shapeOf(subent.type(), subent.index());
  return edge.IsNull() ? nullptr : velmora::EntityCurves::entityOf(TopoDS::Edge(edge));
}

// Takes the body apart by one level. Several separate solids become one AcDb3dSolid each; a single
// one becomes regions of its flat faces, so a box gives six and a cylinder two. The new entities
// are handed over through entitySet, and this solid is left unchanged.
Acad::ErrorStatus AcDb3dSolid::subExplode(AcDbVoidPtrArray &entitySet) const {
  assertReadEnabled();
  if (body().isEmpty())
    return Acad::eOk;
  std::vector<TopoDS_Shape> lumps;
  // The pieces are counted before any entity is made, because their number decides which of the
  // two ways is taken. A single solid must not come back as a copy of itself, or exploding again
  // would never get any further.
  for (TopExp_Explorer it(body().shape(), TopAbs_SOLID); it.More(); it.Next())
    lumps.push_back(it.Current());
  if (lumps.size() > 1) {
    for (const TopoDS_Shape &lump : lumps) {
      AcDb3dSolid *piece = new AcDb3dSolid();
      piece->setPropertiesFrom(this);
      piece->body().setShape(lump);
      entitySet.append(piece);
    }
    return Acad::eOk;
  }
  for (TopExp_Explorer it(body().shape(), TopAbs_FACE); it.More(); it.Next()) {
    const TopoDS_Face &face = TopoDS::Face(it.Current());
    if (BRepAdaptor_Surface(face).GetType() != GeomAbs_Plane)
      continue; // curved faces have no host entity here
    AcDbRegion *region = new AcDbRegion();
    region->setPropertiesFrom(this);
    region->body().setShape(face);
    entitySet.append(region);
  }
  return Acad::eOk;
}
