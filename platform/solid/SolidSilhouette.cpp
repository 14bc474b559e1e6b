// The silhouettes of a solid's curved faces in a wireframe view: its world
// draw asks for a viewport draw when the body has a curved face, and the
// viewport draw outlines those faces as the viewport sees them.
#include "platform/solid/detail/SolidSilhouette.h"

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/gi/AcGiRegenType.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiViewport.h"
#include "platform/gi/AcGiViewportDraw.h"
#include "platform/gi/AcGiViewportGeometry.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"

#include <BRepAdaptor_Surface.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <mutex>

namespace velmora {
namespace {

// A triangle turned this little towards the viewer, for its size, is seen
// edge-on: a face seen edge-on all along (a cylinder seen along its axis)
// is no outline however its rounding falls.
constexpr double kEdgeOn = 1.0e-9;

// The curved shells of each mesh, held while the mesh lives; past this many
// meshes those no longer alive are dropped, and if all still are, all.
constexpr size_t kMostKept = 8192;

struct KeptCurves {
  std::weak_ptr<const BodyMesh> mesh;
  std::shared_ptr<const SolidSilhouette::CurvedShells> curved;
};

struct CurvesStore {
  std::mutex lock;
  std::map<const BodyMesh *, KeptCurves> kept;
};

CurvesStore &curvesStore() {
  static CurvesStore store;
  return store;
}

SolidSilhouette::CurvedShells curvedOf(const TopoDS_Shape &shape, const BodyMesh &mesh) {
  SolidSilhouette::CurvedShells curved(mesh.shellFaces.size(), 0);
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  for (size_t s = 0; s < mesh.shellFaces.size(); ++s) {
    const int f = mesh.shellFaces[s];
    if (f < 1 || f > faces.Extent())
      continue;
    // A face the kernel cannot tell is taken as flat: it draws no outline.
    kernelCall([&] {
      const BRepAdaptor_Surface surface(TopoDS::Face(faces(f)), Standard_False);
      curved[s] = surface.GetType() != GeomAbs_Plane ? 1 : 0;
      return true;
    });
  }
  return curved;
}

double dot(const AcGeVector3d &u, const AcGeVector3d &v) {
  return u.x * v.x + u.y * v.y + u.z * v.z;
}

AcGeVector3d cross(const AcGeVector3d &u, const AcGeVector3d &v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

} // namespace

std::shared_ptr<const SolidSilhouette::CurvedShells>
SolidSilhouette::curvedShells(const TopoDS_Shape &shape,
                              const std::shared_ptr<const BodyMesh> &mesh) {
  if (mesh == nullptr)
    return nullptr;
  CurvesStore &store = curvesStore();
  {
    std::lock_guard<std::mutex> guard(store.lock);
    const auto found = store.kept.find(mesh.get());
    // A mesh made where one that is gone stood is another mesh.
    if (found != store.kept.end() && found->second.mesh.lock() == mesh)
      return found->second.curved;
  }
  auto curved = std::make_shared<const CurvedShells>(curvedOf(shape, *mesh));
  std::lock_guard<std::mutex> guard(store.lock);
  if (store.kept.size() >= kMostKept) {
    for (auto it = store.kept.begin(); it != store.kept.end();)
      it = it->second.mesh.expired() ? store.kept.erase(it) : std::next(it);
    if (store.kept.size() >= kMostKept)
      store.kept.clear();
  }
  store.kept[mesh.get()] = {mesh, curved};
  return curved;
}

bool SolidSilhouette::anyCurved(const CurvedShells &curved) {
  for (char c : curved)
    if (c != 0)
      return true;
  return false;
}

std::vector<std::vector<AcGePoint3d>>
SolidSilhouette::outlines(const BodyMesh &mesh, const CurvedShells &curved,
                          const std::vector<AcGePoint3d> &nodes, const AcGeVector3d &toViewer) {
  std::vector<std::vector<AcGePoint3d>> runs;
  const double length = toViewer.length();
  if (mesh.faceShells == nullptr || !(length > 0.0) || !std::isfinite(length))
    return runs;
  const AcGeVector3d view = toViewer / length;
  const SharedShells::Surface &surface = mesh.faceShells->surface();
  if (!surface.sound || nodes.size() != mesh.faceShells->points() ||
      curved.size() + 1 != surface.firstTriangle.size())
    return runs;
  // For each edge: the curved shell whose triangles last met it, how many
  // of them did and how many of those face the viewer.
  constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  std::vector<std::uint32_t> shellOf(surface.edges.size(), kNone);
  std::vector<std::uint8_t> meeting(surface.edges.size(), 0), facing(surface.edges.size(), 0);
  for (std::uint32_t s = 0; s < curved.size(); ++s) {
    if (curved[s] == 0)
      continue;
    for (std::uint32_t t = surface.firstTriangle[s]; t < surface.firstTriangle[s + 1]; ++t) {
      const SharedShells::Surface::Triangle &triangle = surface.triangles[t];
      const AcGePoint3d &a = nodes[triangle.corner[0]], &b = nodes[triangle.corner[1]],
                        &c = nodes[triangle.corner[2]];
      const AcGeVector3d normal = cross(b - a, c - a);
      const double squares = dot(normal, normal);
      const double size = squares >= DBL_MIN && squares <= DBL_MAX ? std::sqrt(squares)
                                                                   : normal.length();
      // A triangle that is a line, or no number, faces nowhere.
      const bool front = size > 0.0 && std::isfinite(size) && dot(normal, view) > kEdgeOn * size;
      for (std::uint32_t e : triangle.edge) {
        if (shellOf[e] != s) {
          shellOf[e] = s;
          meeting[e] = 0;
          facing[e] = 0;
        }
        if (meeting[e] < 255)
          ++meeting[e];
        if (front && facing[e] < 255)
          ++facing[e];
      }
    }
  }
  // The silhouette: edges inside one curved face (two of its triangles
  // meet there) of which one faces the viewer and the other does not.
  std::vector<std::uint32_t> outline;
  for (std::uint32_t e = 0; e < surface.edges.size(); ++e)
    if (shellOf[e] != kNone && meeting[e] == 2 && facing[e] == 1)
      outline.push_back(e);
  if (outline.empty())
    return runs;
  // The outline's edges at each node, to follow a run from edge to edge.
  std::vector<std::uint32_t> start(nodes.size() + 1, 0);
  for (std::uint32_t e : outline) {
    ++start[surface.edges[e].from + 1];
    ++start[surface.edges[e].to + 1];
  }
  for (size_t n = 0; n < nodes.size(); ++n)
    start[n + 1] += start[n];
  std::vector<std::uint32_t> at(start[nodes.size()]);
  std::vector<std::uint32_t> filled(start.begin(), start.end() - 1);
  for (std::uint32_t k = 0; k < outline.size(); ++k) {
    at[filled[surface.edges[outline[k]].from]++] = k;
    at[filled[surface.edges[outline[k]].to]++] = k;
  }
  std::vector<char> used(outline.size(), 0);
  const auto otherEnd = [&](std::uint32_t k, std::uint32_t node) {
    const SharedShells::Surface::Edge &edge = surface.edges[outline[k]];
    return edge.from == node ? edge.to : edge.from;
  };
  // The next unused edge of a run through `node`. Where runs cross (four
  // or more edges meet, as where a fine mesh zigzags along the outline) a
  // run goes on along any: the picture is the same, in fewer pieces.
  const auto nextAt = [&](std::uint32_t node, std::uint32_t &k) {
    for (std::uint32_t i = start[node]; i < start[node + 1]; ++i)
      if (!used[at[i]]) {
        k = at[i];
        return true;
      }
    return false;
  };
  for (std::uint32_t first = 0; first < outline.size(); ++first) {
    if (used[first])
      continue;
    used[first] = 1;
    std::vector<std::uint32_t> ahead = {surface.edges[outline[first]].from,
                                        surface.edges[outline[first]].to};
    std::vector<std::uint32_t> behind;
    for (std::uint32_t k = 0; nextAt(ahead.back(), k);) {
      used[k] = 1;
      ahead.push_back(otherEnd(k, ahead.back()));
    }
    for (std::uint32_t k = 0, node = ahead.front(); nextAt(node, k);) {
      used[k] = 1;
      node = otherEnd(k, node);
      behind.push_back(node);
    }
    std::vector<AcGePoint3d> run;
    run.reserve(behind.size() + ahead.size());
    for (auto it = behind.rbegin(); it != behind.rend(); ++it)
      run.push_back(nodes[*it]);
    for (std::uint32_t node : ahead)
      run.push_back(nodes[node]);
    runs.push_back(std::move(run));
  }
  return runs;
}

} // namespace velmora

void AcDb3dSolid::subViewportDraw(AcGiViewportDraw *mode) {
  assertReadEnabled();
  // Only a wireframe view draws outlines here: a shaded one outlines its
  // faces where they turn away. A body left out of the world draw (not
  // sound, or its mesh open) gets none either.
  if (mode == nullptr || mode->regenType() != kAcGiStandardDisplay || body().isEmpty() ||
      whyNotShown() != nullptr)
    return;
  const TopoDS_Shape &shape = body().shape();
  const velmora::BodyMesh::Placed placed = velmora::BodyMesh::shared(shape);
  if (placed.mesh == nullptr)
    return;
  const std::shared_ptr<const velmora::SolidSilhouette::CurvedShells> curved =
      velmora::SolidSilhouette::curvedShells(shape, placed.mesh);
  if (curved == nullptr || !velmora::SolidSilhouette::anyCurved(*curved))
    return;
  // Towards the viewer where the body is drawn: the eye's z axis taken back
  // through the model's own placement.
  AcGeMatrix3d eyeToModel;
  mode->viewport().getEyeToModelTransform(eyeToModel);
  AcGeVector3d toViewer = AcGeVector3d::kZAxis;
  toViewer.transformBy(eyeToModel);
  std::vector<AcGePoint3d> nodes;
  nodes.reserve(placed.mesh->nodes.size());
  for (const gp_Pnt &node : placed.mesh->nodes)
    nodes.push_back(velmora::toGe(placed.place(node)));
  const std::vector<std::vector<AcGePoint3d>> runs =
      velmora::SolidSilhouette::outlines(*placed.mesh, *curved, nodes, toViewer);
  if (runs.empty())
    return;
  // An outline is no edge of the body: a pick of it names none.
  mode->subEntityTraits().setSelectionMarker(0);
  for (const std::vector<AcGePoint3d> &run : runs)
    mode->geometry().polyline(static_cast<Adesk::UInt32>(run.size()), run.data());
}
