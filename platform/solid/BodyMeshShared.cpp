// Meshes shared by every body that holds the same geometry: components that
// differ only by where they stand share one body placed many times (its
// geometry shared, each with a placement of its own), and so one mesh, made
// in the body's own frame and moved to where each stands.
#include "platform/solid/detail/BodyMesh.h"

#include "platform/gi/OrderedPool.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SharedMeshes.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/ShapeMeasure.h"

#include <TopoDS_TShape.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace velmora {
namespace {

struct SharedMeshes {
  struct Kept {
    // Holds the geometry, so that no other body is ever made at its address
    // while it is a key.
    TopoDS_Shape unplaced;
    std::shared_ptr<const BodyMesh> mesh;
    double volume = std::numeric_limits<double>::quiet_NaN(); // until asked
    int verdict = -1;                                         // until asked
  };
  // The geometry and the sense it is taken in.
  using Key = std::pair<const TopoDS_TShape *, int>;
  static Key keyOf(const TopoDS_Shape &unplaced) {
    return Key(unplaced.TShape().get(), static_cast<int>(unplaced.Orientation()));
  }
  std::mutex lock;
  std::map<Key, Kept> meshes;
  size_t bytes = 0;
};

SharedMeshes &sharedMeshes() {
  static SharedMeshes kept;
  return kept;
}

// Past this many bytes of meshes, or this many bodies, the store starts
// again.
constexpr size_t kMostBytes = size_t(256) << 20;
constexpr size_t kMostBodies = 8192;

// Room for one more body of `bytes`; the caller holds the lock.
void makeRoom(SharedMeshes &store, size_t bytes) {
  if (store.bytes + bytes > kMostBytes || store.meshes.size() >= kMostBodies) {
    store.meshes.clear();
    store.bytes = 0;
  }
}

size_t bytesOf(const BodyMesh &mesh) {
  size_t bytes = mesh.nodes.size() * sizeof(gp_Pnt) +
                 mesh.triangles.size() * (sizeof(std::array<int, 3>) + sizeof(int));
  for (const std::vector<gp_Pnt> &edge : mesh.edges)
    bytes += edge.size() * sizeof(gp_Pnt) + sizeof edge;
  if (mesh.faceShells != nullptr)
    for (const SharedShells::Shell &shell : mesh.faceShells->shells())
      bytes += (shell.points.size() + shell.faces.size()) * sizeof(int) + sizeof shell + sizeof(int);
  return bytes;
}

} // namespace

BodyMesh::Placed BodyMesh::shared(const TopoDS_Shape &shape) {
  Placed placed;
  if (shape.IsNull())
    return placed;
  placed.placement = shape.Location().Transformation();
  const TopoDS_Shape unplaced = shape.Located(TopLoc_Location());
  SharedMeshes &store = sharedMeshes();
  const SharedMeshes::Key key = SharedMeshes::keyOf(unplaced);
  {
    std::lock_guard<std::mutex> guard(store.lock);
    auto found = store.meshes.find(key);
    if (found != store.meshes.end() && found->second.mesh != nullptr) {
      placed.mesh = found->second.mesh;
      return placed;
    }
  }
  auto mesh = std::make_shared<BodyMesh>();
  if (!build(unplaced, deflectionFor(unplaced), *mesh))
    return placed;
  placed.mesh = mesh;
  std::lock_guard<std::mutex> guard(store.lock);
  const size_t bytes = bytesOf(*mesh);
  makeRoom(store, bytes);
  SharedMeshes::Kept &kept = store.meshes[key];
  if (kept.mesh == nullptr) {
    kept.unplaced = unplaced;
    kept.mesh = mesh;
    store.bytes += bytes;
  }
  return placed;
}

BodyMesh::Placed BodyMesh::sharedIfMade(const TopoDS_Shape &shape) {
  Placed placed;
  if (shape.IsNull())
    return placed;
  placed.placement = shape.Location().Transformation();
  SharedMeshes &store = sharedMeshes();
  std::lock_guard<std::mutex> guard(store.lock);
  auto found = store.meshes.find(SharedMeshes::keyOf(shape.Located(TopLoc_Location())));
  if (found != store.meshes.end())
    placed.mesh = found->second.mesh;
  return placed;
}

void BodyMesh::forgetSharedMesh(const TopoDS_Shape &shape) {
  if (shape.IsNull())
    return;
  SharedMeshes &store = sharedMeshes();
  std::lock_guard<std::mutex> guard(store.lock);
  auto found = store.meshes.find(SharedMeshes::keyOf(shape.Located(TopLoc_Location())));
  if (found == store.meshes.end() || found->second.mesh == nullptr)
    return;
  const size_t bytes = bytesOf(*found->second.mesh);
  store.bytes -= std::min(store.bytes, bytes);
  found->second.mesh.reset();
}

double BodyMesh::sharedVolume(const TopoDS_Shape &shape) {
  if (shape.IsNull())
    return 0.0;
  const TopoDS_Shape unplaced = shape.Located(TopLoc_Location());
  const double scale = std::fabs(shape.Location().Transformation().ScaleFactor());
  const double cube = scale * scale * scale;
  SharedMeshes &store = sharedMeshes();
  const SharedMeshes::Key key = SharedMeshes::keyOf(unplaced);
  {
    std::lock_guard<std::mutex> guard(store.lock);
    auto found = store.meshes.find(key);
    if (found != store.meshes.end() && !std::isnan(found->second.volume))
      return found->second.volume * cube;
  }
  const double volume = ShapeMeasure::volume(unplaced);
  std::lock_guard<std::mutex> guard(store.lock);
  auto found = store.meshes.find(key);
  if (found != store.meshes.end())
    found->second.volume = volume;
  return volume * cube;
}

int BodyMesh::sharedVerdict(const TopoDS_Shape &shape,
                            const std::function<int(const TopoDS_Shape &)> &check) {
  if (shape.IsNull())
    return check(shape);
  const TopoDS_Shape unplaced = shape.Located(TopLoc_Location());
  SharedMeshes &store = sharedMeshes();
  const SharedMeshes::Key key = SharedMeshes::keyOf(unplaced);
  {
    std::lock_guard<std::mutex> guard(store.lock);
    auto found = store.meshes.find(key);
    if (found != store.meshes.end() && found->second.verdict >= 0)
      return found->second.verdict;
  }
  const int verdict = std::max(0, check(unplaced));
  std::lock_guard<std::mutex> guard(store.lock);
  // Kept even without a mesh: the key's geometry is held all the same.
  if (store.meshes.find(key) == store.meshes.end())
    makeRoom(store, 0);
  SharedMeshes::Kept &kept = store.meshes[key];
  if (kept.unplaced.IsNull())
    kept.unplaced = unplaced;
  kept.verdict = verdict;
  return verdict;
}

void BodyMesh::forgetShared() {
  SharedMeshes &store = sharedMeshes();
  std::lock_guard<std::mutex> guard(store.lock);
  store.meshes.clear();
  store.bytes = 0;
}

void forgetSharedMeshes() { BodyMesh::forgetShared(); }

void meshSolidsAhead(const std::vector<const AcDb3dSolid *> &solids, int threads) {
  // A body's check, volume and mesh hold little beside the kernel's own
  // work, so this takes more of the machine than a picture's pieces do.
  constexpr int kMostAheadThreads = 16;
  OrderedPool pool(threads, kMostAheadThreads);
  if (pool.threads() <= 1)
    return;
  // Each geometry once, and no more than the store keeps: past that, the
  // first would be dropped before they are drawn.
  std::set<SharedMeshes::Key> seen;
  std::vector<const AcDb3dSolid *> bodies;
  for (const AcDb3dSolid *solid : solids) {
    if (solid == nullptr || solid->body().isEmpty())
      continue;
    const TopoDS_Shape &shape = solid->body().shape();
    if (shape.IsNull() ||
        !seen.insert(SharedMeshes::keyOf(shape.Located(TopLoc_Location()))).second)
      continue;
    bodies.push_back(solid);
    if (bodies.size() >= kMostBodies / 2)
      break;
  }
  // The kernel checks, measures and meshes distinct bodies on several
  // threads at once; each verdict, volume and mesh goes to the store as it
  // is made, for every body that shares the geometry.
  for (const AcDb3dSolid *solid : bodies)
    pool.give(
        [solid] {
          if (solid->whyNotShown() == nullptr)
            BodyMesh::sharedVolume(solid->body().shape());
        },
        [] {});
  pool.finishAll();
}

} // namespace velmora
