#include "platform/solid/detail/BodyMesh.h"

#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/ShapeMeasure.h"

#include <BRepAdaptor_Curve.hxx>
#include <Bnd_Box.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <Geom_ConicalSurface.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <IMeshTools_Parameters.hxx>
#include <TopExp_Explorer.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace velmora {
namespace {

// A point by the bits of its coordinates: meshes of neighbouring faces give
// the same point as the same numbers.
struct NodeKey {
  std::uint64_t bits[3];
  static NodeKey of(const gp_Pnt &p) {
    NodeKey key;
    const double xyz[3] = {p.X() == 0.0 ? 0.0 : p.X(), p.Y() == 0.0 ? 0.0 : p.Y(),
                           p.Z() == 0.0 ? 0.0 : p.Z()};
    std::memcpy(key.bits, xyz, sizeof key.bits);
    return key;
  }
  bool operator==(const NodeKey &other) const {
    return bits[0] == other.bits[0] && bits[1] == other.bits[1] && bits[2] == other.bits[2];
  }
};

struct NodeKeyHash {
  size_t operator()(const NodeKey &key) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::uint64_t b : key.bits) {
      h ^= b + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
      h *= 0xBF58476D1CE4E5B9ull;
    }
    return static_cast<size_t>(h ^ (h >> 31));
  }
};

// How near two distinct points come at the least, up to `most`: each
// compared with those of its own and the neighbouring cells of a grid that
// many apart. 0 for a point that is no number or lies past any drawing.
double leastApart(const std::vector<gp_Pnt> &points, double most) {
  constexpr double kFarthest = 1.0e12;
  struct CellHash {
    size_t operator()(const std::array<long long, 3> &c) const {
      std::uint64_t h = 0x9E3779B97F4A7C15ull;
      for (long long v : c) {
        h ^= static_cast<std::uint64_t>(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
      }
      return static_cast<size_t>(h ^ (h >> 31));
    }
  };
  std::unordered_map<std::array<long long, 3>, std::vector<size_t>, CellHash> cells;
  cells.reserve(points.size());
  double least = most;
  for (size_t i = 0; i < points.size(); ++i) {
    const gp_Pnt &p = points[i];
    const double xyz[3] = {p.X(), p.Y(), p.Z()};
    std::array<long long, 3> cell;
    for (int k = 0; k < 3; ++k) {
      if (!std::isfinite(xyz[k]) || std::fabs(xyz[k]) > kFarthest)
        return 0.0;
      cell[k] = static_cast<long long>(std::floor(xyz[k] / most));
    }
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy)
        for (long long dz = -1; dz <= 1; ++dz) {
          const auto found = cells.find({cell[0] + dx, cell[1] + dy, cell[2] + dz});
          if (found == cells.end())
            continue;
          for (size_t j : found->second)
            least = std::min(least, p.Distance(points[j]));
        }
    cells[cell].push_back(i);
  }
  return least;
}

// Whether every edge of the triangles is run as often one way as the other
// (once each way, or as often where bodies of one mesh meet on an edge),
// corners taken as one where they lie within 1e-8 of the mesh's
// size: the mesh closes as the body does, whatever its faces' edges round
// to.
// The same with node n where `snap(n)` puts it.
template <class Snap> bool everyEdgeMetBothWays(const BodyMesh &mesh, Snap snap) {
  std::unordered_map<NodeKey, int, NodeKeyHash> snapped;
  snapped.reserve(mesh.nodes.size());
  std::vector<int> corner(mesh.nodes.size());
  for (size_t n = 0; n < mesh.nodes.size(); ++n)
    corner[n] = snapped.emplace(NodeKey::of(snap(n)), static_cast<int>(snapped.size()))
                    .first->second;
  // Each edge by its corners, lower first: +1 for a run from the lower, -1
  // for one back.
  std::unordered_map<std::uint64_t, int> edges;
  edges.reserve(mesh.triangles.size() * 3 / 2 + 1);
  for (const std::array<int, 3> &t : mesh.triangles)
    for (int k = 0; k < 3; ++k) {
      const int a = corner[static_cast<size_t>(t[static_cast<size_t>(k)])];
      const int b = corner[static_cast<size_t>(t[static_cast<size_t>((k + 1) % 3)])];
      if (a == b)
        continue;
      const std::uint64_t low = static_cast<std::uint32_t>(std::min(a, b));
      const std::uint64_t high = static_cast<std::uint32_t>(std::max(a, b));
      edges[(low << 32) | high] += a < b ? 1 : -1;
    }
  for (const auto &edge : edges)
    if (edge.second != 0)
      return false;
  return true;
}

bool everyEdgeMetBothWays(const BodyMesh &mesh) {
  Bnd_Box box;
  for (const gp_Pnt &node : mesh.nodes)
    box.Add(node);
  if (box.IsVoid())
    return false;
  const double step = 1.0e-8 * std::sqrt(box.SquareExtent());
  if (!(step > 0.0))
    return false;
  return everyEdgeMetBothWays(mesh, [&mesh, step](size_t n) {
    const gp_Pnt &p = mesh.nodes[n];
    return gp_Pnt(std::round(p.X() / step), std::round(p.Y() / step), std::round(p.Z() / step));
  });
}

// The volume the triangles enclose, by the right-hand rule (negative for
// a mesh turned inside out), measured from a node of its own so that its
// distance from the origin costs no digits.
double enclosedVolume(const BodyMesh &mesh) {
  if (mesh.nodes.empty())
    return 0.0;
  const gp_XYZ from = mesh.nodes.front().XYZ();
  double sum = 0.0;
  for (const std::array<int, 3> &t : mesh.triangles) {
    const gp_XYZ a = mesh.nodes[static_cast<size_t>(t[0])].XYZ() - from;
    const gp_XYZ b = mesh.nodes[static_cast<size_t>(t[1])].XYZ() - from;
    const gp_XYZ c = mesh.nodes[static_cast<size_t>(t[2])].XYZ() - from;
    sum += a.Dot(b.Crossed(c));
  }
  return sum / 6.0;
}

// The angle a body is meshed at: the chord of a circle turns by no more.
constexpr double kPlainAngle = 0.5;

// The nodes the kernel's mesher sets inside the conical faces of a body at
// that deflection and angle, as it lays them: a grid whose steps around and
// along a face are alike, so that a long, narrow cone (a near cylinder a
// builder made of a taper) takes as many as its length is times its girth,
// however coarse the deflection. The largest radius of those faces too.
double coneNodes(const TopoDS_Shape &shape, double deflection, double angle, double &radius) {
  radius = 0.0;
  double nodes = 0.0;
  const double minSize = IMeshTools_Parameters::RelMinSize() * deflection;
  for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
    const TopoDS_Face &face = TopoDS::Face(it.Current());
    // Told by the surface's type alone, at no cost for the other faces.
    TopLoc_Location location;
    const Handle(Geom_Surface) &surface = BRep_Tool::Surface(face, location);
    const Handle(Geom_ConicalSurface) conical = Handle(Geom_ConicalSurface)::DownCast(surface);
    if (conical.IsNull())
      continue;
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    BRepTools::UVBounds(face, u0, u1, v0, v1);
    const gp_Cone cone = conical->Cone();
    const double sine = std::sin(cone.SemiAngle());
    const double r = std::max(std::fabs(cone.RefRadius() + v0 * sine),
                              std::fabs(cone.RefRadius() + v1 * sine));
    const double around = u1 - u0, along = v1 - v0;
    if (!(r > 1.0e-7) || !(around > 0.0) || !std::isfinite(along))
      continue;
    radius = std::max(radius, r);
    const double step = GCPnts_TangentialDeflection::ArcAngularStep(r, deflection, angle, minSize);
    const double acrossCount = std::floor(around / step);
    nodes += acrossCount * std::floor(acrossCount * along / (around * r));
  }
  return nodes;
}

// The most nodes a body's cones may take (the mesher's time grows faster
// than their number: this many take it about two seconds); a plain body's
// take a few thousand at most.
constexpr double kMostConeNodes = 2.0e4;

} // namespace

namespace {

// Whether single precision surely keeps the placed mesh closed and its
// volume, told from what the mesh holds wherever it stands: each node moves
// by at most `moved` when its placed coordinates are rounded to single
// precision; while that is well under half the least distance between
// nodes, no two run together, so the edges pair as they do between the very
// nodes; and the volume the rounded nodes enclose differs from the mesh's by
// at most the first-order change (`moved` times the area) and the terms of
// higher order. False says nothing: the placed nodes are then gone over.
bool surelyClosedInSinglePrecision(const BodyMesh::Placed &placed) {
  const BodyMesh &mesh = *placed.mesh;
  if (!mesh.pairedByNode || !(mesh.volume > 0.0) || !(mesh.nodesApart > 0.0) ||
      mesh.triangles.empty())
    return false;
  const double scale = std::fabs(placed.placement.ScaleFactor());
  const gp_Pnt centre = placed.place(mesh.centre);
  const double radius = scale * mesh.radius;
  const double farthest =
      std::max({std::fabs(centre.X()), std::fabs(centre.Y()), std::fabs(centre.Z())}) + radius;
  const double unplacedFarthest = std::max({std::fabs(mesh.centre.X()), std::fabs(mesh.centre.Y()),
                                            std::fabs(mesh.centre.Z())}) +
                                  mesh.radius;
  const gp_XYZ shift = placed.placement.TranslationPart();
  const double shifted =
      std::max({std::fabs(shift.X()), std::fabs(shift.Y()), std::fabs(shift.Z())});
  if (!std::isfinite(farthest) || !std::isfinite(shifted) || !(scale > 0.0) || farthest > 1.0e30)
    return false;
  // A coordinate rounded to single precision moves by half its step at
  // most, and placing it in double precision moved it by a few steps of
  // that; the least step of single precision bounds it near zero.
  const double perCoordinate = farthest * std::ldexp(1.0, -24) * (1.0 + std::ldexp(1.0, -20)) +
                               (shifted + 3.0 * scale * unplacedFarthest) * std::ldexp(1.0, -48) +
                               std::ldexp(1.0, -140);
  const double moved = std::sqrt(3.0) * perCoordinate;
  if (!(scale * mesh.nodesApart > 4.0 * moved))
    return false;
  const double triangles = static_cast<double>(mesh.triangles.size());
  const double change = moved * scale * scale * mesh.area +
                        moved * moved * (radius + moved) * triangles / 2.0 +
                        moved * moved * moved * triangles / 6.0;
  return change <= 0.05 * scale * scale * scale * mesh.volume;
}

} // namespace

bool BodyMesh::closedInSinglePrecision(const Placed &placed) {
  if (placed.mesh == nullptr || placed.mesh->nodes.empty())
    return false;
  if (surelyClosedInSinglePrecision(placed))
    return true;
  const BodyMesh &mesh = *placed.mesh;
  // Each node placed once and kept as the STL's numbers, in memory: a
  // narrowing that goes straight back to double is one the compiler may
  // drop (GCC 12's vectoriser does at -O2, leaving the nodes whole).
  std::vector<std::array<float, 3>> stored(mesh.nodes.size());
  for (size_t n = 0; n < mesh.nodes.size(); ++n) {
    const gp_Pnt at = placed.place(mesh.nodes[n]);
    stored[n] = {static_cast<float>(at.X()), static_cast<float>(at.Y()),
                 static_cast<float>(at.Z())};
  }
  const auto single = [&stored](size_t n) {
    const std::array<float, 3> &xyz = stored[n];
    return gp_Pnt(xyz[0], xyz[1], xyz[2]);
  };
  if (!everyEdgeMetBothWays(mesh, single))
    return false;
  // And it keeps its volume: nodes run together can leave a closed mesh
  // of nothing. Measured from a node of its own, so that its distance from
  // the origin costs no digits.
  const gp_XYZ from = single(0).XYZ();
  double kept = 0.0;
  for (const std::array<int, 3> &t : mesh.triangles) {
    const gp_XYZ a = single(static_cast<size_t>(t[0])).XYZ() - from;
    const gp_XYZ b = single(static_cast<size_t>(t[1])).XYZ() - from;
    const gp_XYZ c = single(static_cast<size_t>(t[2])).XYZ() - from;
    kept += a.Dot(b.Crossed(c)) / 6.0;
  }
  const double scale = std::fabs(placed.placement.ScaleFactor());
  const double volume = enclosedVolume(mesh) * scale * scale * scale;
  // A mirroring placement turns the triangles over.
  const double sense = placed.placement.IsNegative() ? -1.0 : 1.0;
  return sense * kept >= 0.9 * volume;
}

bool BodyMesh::settingsFor(const TopoDS_Shape &shape, double &deflection, double &angle) {
  angle = kPlainAngle;
  double radius = 0.0;
  if (!kernelCall([&] { return coneNodes(shape, deflection, angle, radius) <= kMostConeNodes; })) {
    // Coarser turns, and a deflection that lets the chords take them, so
    // that a body's mesh is no larger for its being long and narrow.
    for (const double coarser : {1.0, 2.0, 3.0}) {
      const double wider = std::max(deflection, radius * (1.0 - std::cos(coarser / 2.0)));
      if (kernelCall([&] { return coneNodes(shape, wider, coarser, radius) <= kMostConeNodes; })) {
        deflection = wider;
        angle = coarser;
        return true;
      }
    }
    return false;
  }
  return true;
}

double BodyMesh::deflectionFor(const TopoDS_Shape &shape) {
  return std::max(1.0e-6, 1.0e-3 * ShapeMeasure::size(shape));
}

bool BodyMesh::build(const TopoDS_Shape &shape, double deflection, BodyMesh &mesh) {
  mesh = BodyMesh();
  if (shape.IsNull() || !(deflection > 0.0))
    return false;
  double angle = kPlainAngle;
  if (!settingsFor(shape, deflection, angle))
    return false;
  return kernelCall([&] {
    BRepMesh_IncrementalMesh mesher(shape, deflection, Standard_False, angle, Standard_False);
    // Faces meet on their edges' nodes, which each face's mesh holds
    // again: the same point is one node.
    std::unordered_map<NodeKey, int, NodeKeyHash> nodeIndex;
    auto nodeOf = [&](const gp_Pnt &point) {
      const auto found = nodeIndex.emplace(NodeKey::of(point), static_cast<int>(mesh.nodes.size()));
      if (found.second)
        mesh.nodes.push_back(point);
      return found.first->second;
    };

    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    // The node numbers of each face's mesh, for its edges' polygons.
    std::vector<std::vector<int>> faceNodes(static_cast<size_t>(faces.Extent()) + 1);
    for (int f = 1; f <= faces.Extent(); ++f) {
      const TopoDS_Face &face = TopoDS::Face(faces(f));
      TopLoc_Location location;
      Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
      if (triangulation.IsNull() || triangulation->NbTriangles() == 0) {
        mesh.closed = false;
        continue;
      }
      const gp_Trsf placement = location.Transformation();
      std::vector<int> &local = faceNodes[static_cast<size_t>(f)];
      local.assign(static_cast<size_t>(triangulation->NbNodes()) + 1, 0);
      nodeIndex.reserve(nodeIndex.size() + static_cast<size_t>(triangulation->NbNodes()));
      for (int n = 1; n <= triangulation->NbNodes(); ++n)
        local[static_cast<size_t>(n)] = nodeOf(triangulation->Node(n).Transformed(placement));
      const bool reversed = face.Orientation() == TopAbs_REVERSED;
      for (int t = 1; t <= triangulation->NbTriangles(); ++t) {
        int a = 0, b = 0, c = 0;
        triangulation->Triangle(t).Get(a, b, c);
        std::array<int, 3> corners = {local[static_cast<size_t>(a)], local[static_cast<size_t>(b)],
                                      local[static_cast<size_t>(c)]};
        if (reversed)
          std::swap(corners[1], corners[2]);
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2])
          continue; // collapsed at a pole
        mesh.triangles.push_back(corners);
        mesh.triangleFaces.push_back(f);
      }
    }

    // Each edge as the faces' meshes run along it (their own polygon on a
    // face that holds it), else sampled from its curve.
    TopTools_IndexedMapOfShape edges;
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    mesh.edges.resize(static_cast<size_t>(edges.Extent()));
    for (int e = 1; e <= edges.Extent(); ++e) {
      const TopoDS_Edge &edge = TopoDS::Edge(edges(e));
      if (BRep_Tool::Degenerated(edge))
        continue;
      std::vector<gp_Pnt> &polyline = mesh.edges[static_cast<size_t>(e - 1)];
      if (const TopTools_ListOfShape *around = edgeFaces.Seek(edge)) {
        for (const TopoDS_Shape &face : *around) {
          const int f = faces.FindIndex(face);
          TopLoc_Location location;
          const Handle(Poly_Triangulation) triangulation =
              BRep_Tool::Triangulation(TopoDS::Face(face), location);
          if (f <= 0 || triangulation.IsNull() || faceNodes[static_cast<size_t>(f)].empty())
            continue;
          const Handle(Poly_PolygonOnTriangulation) polygon =
              BRep_Tool::PolygonOnTriangulation(edge, triangulation, location);
          if (polygon.IsNull())
            continue;
          const std::vector<int> &local = faceNodes[static_cast<size_t>(f)];
          const TColStd_Array1OfInteger &nodes = polygon->Nodes();
          bool inside = true;
          for (int i = nodes.Lower(); i <= nodes.Upper() && inside; ++i)
            inside = nodes(i) >= 1 && static_cast<size_t>(nodes(i)) < local.size();
          if (!inside)
            continue;
          for (int i = nodes.Lower(); i <= nodes.Upper(); ++i)
            polyline.push_back(mesh.nodes[static_cast<size_t>(local[static_cast<size_t>(nodes(i))])]);
          break;
        }
      }
      if (!polyline.empty())
        continue;
      BRepAdaptor_Curve curve(edge);
      GCPnts_QuasiUniformDeflection samples(curve, deflection);
      if (!samples.IsDone())
        continue;
      for (int i = 1; i <= samples.NbPoints(); ++i)
        polyline.push_back(samples.Value(i));
    }
    // The faces' shells, each holding the nodes of its own triangles only.
    std::vector<SharedShells::Shell> shells;
    std::vector<int> shellNode(mesh.nodes.size(), -1);
    for (size_t t = 0; t < mesh.triangles.size();) {
      SharedShells::Shell shell;
      const int face = mesh.triangleFaces[t];
      const size_t first = t;
      for (; t < mesh.triangles.size() && mesh.triangleFaces[t] == face; ++t) {
        shell.faces.push_back(3);
        for (int corner : mesh.triangles[t]) {
          int &at = shellNode[static_cast<size_t>(corner)];
          if (at < 0) {
            at = static_cast<int>(shell.points.size());
            shell.points.push_back(corner);
          }
          shell.faces.push_back(at);
        }
      }
      for (size_t k = first; k < t; ++k)
        for (int corner : mesh.triangles[k])
          shellNode[static_cast<size_t>(corner)] = -1;
      mesh.shellFaces.push_back(face);
      shells.push_back(std::move(shell));
    }
    mesh.volume = enclosedVolume(mesh);
    if (mesh.closed)
      mesh.closed = everyEdgeMetBothWays(mesh) && mesh.volume > 0.0;
    if (mesh.closed) {
      mesh.pairedByNode = everyEdgeMetBothWays(mesh, [&mesh](size_t n) { return mesh.nodes[n]; });
      Bnd_Box box;
      for (const gp_Pnt &node : mesh.nodes)
        box.Add(node);
      double x0 = 0.0, y0 = 0.0, z0 = 0.0, x1 = 0.0, y1 = 0.0, z1 = 0.0;
      box.Get(x0, y0, z0, x1, y1, z1);
      mesh.centre = gp_Pnt((x0 + x1) / 2.0, (y0 + y1) / 2.0, (z0 + z1) / 2.0);
      for (const gp_Pnt &node : mesh.nodes)
        mesh.radius = std::max(mesh.radius, node.Distance(mesh.centre));
      for (const std::array<int, 3> &t : mesh.triangles) {
        const gp_Pnt &a = mesh.nodes[static_cast<size_t>(t[0])];
        mesh.area += gp_Vec(a, mesh.nodes[static_cast<size_t>(t[1])])
                         .Crossed(gp_Vec(a, mesh.nodes[static_cast<size_t>(t[2])]))
                         .Magnitude() /
                     2.0;
      }
    }
    mesh.faceShells = std::make_shared<SharedShells>(mesh.nodes.size(), std::move(shells));
    mesh.nodesApart = leastApart(mesh.nodes, kApartAtMost);
    // The kernel's own triangles stay on the body's faces otherwise, as
    // many again as the mesh, for as long as the body lives.
    BRepTools::Clean(shape);
    return !mesh.triangles.empty();
  });
}

} // namespace velmora
