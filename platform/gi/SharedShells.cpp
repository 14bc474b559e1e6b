/*
 * Joins the triangles of all shells into one list whose corners are places in the common point
 * list, so that shells meeting along an edge share one edge entry. The first call of surface()
 * builds it; later calls read the finished result.
 */
#include "platform/gi/SharedShells.h"

#include "platform/gi/FaceFans.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace velmora {

SharedShells::SharedShells(size_t points, std::vector<Shell> shells)
    : mPoints(points), mShells(std::move(shells)) {}

const SharedShells::Surface &SharedShells::surface() const {
  // Built in a local object and moved to the member last: if an allocation throws, the flag stays
  // unset and the next call starts afresh.
  std::call_once(mSurfaceOnce, [this] {
    auto surface = std::make_unique<Surface>();
    Surface &s = *surface;
    // Edges by their two corners, lower first.
    std::unordered_map<std::uint64_t, std::uint32_t> edgeOf;
    s.firstTriangle.reserve(mShells.size() + 1);
    for (size_t index = 0; index < mShells.size(); ++index) {
      const Shell &shell = mShells[index];
      const std::vector<Adesk::Int32> &faces = shell.faces;
      const size_t held = shell.points.size();
      // A bad point that a face names still becomes a corner, -1 as 4294967295, so check `sound`
      // before indexing by corners.
      for (int point : shell.points)
        s.sound = s.sound && point >= 0 && static_cast<size_t>(point) < mPoints;
      s.firstTriangle.push_back(static_cast<std::uint32_t>(s.triangles.size()));
      forEachFanTriangle(faces, held, [&](const Adesk::Int32(&own)[3]) {
        Surface::Triangle triangle;
        for (int i = 0; i < 3; ++i)
          triangle.corner[i] =
              static_cast<std::uint32_t>(shell.points[static_cast<size_t>(own[i])]);
        for (int i = 0; i < 3; ++i) {
          const std::uint32_t from = triangle.corner[i], to = triangle.corner[(i + 1) % 3];
          // 3 to 7 and 7 to 3 both give (3 << 32) | 7, hence one edge.
          const std::uint64_t key = (std::uint64_t(std::min(from, to)) << 32) | std::max(from, to);
          const auto found = edgeOf.emplace(key, static_cast<std::uint32_t>(s.edges.size()));
          if (found.second)
            s.edges.push_back({});
          s.edges[found.first->second] = {from, to, static_cast<std::uint32_t>(index)};
          triangle.edge[i] = found.first->second;
        }
        s.triangles.push_back(triangle);
      });
      std::vector<char> named(held, 0);
      const size_t pieces = nameFaceCorners(faces, named);
      s.pieces.push_back(pieces);
      // True also for a shell without points.
      s.allNamed.push_back(std::all_of(named.begin(), named.end(), [](char c) { return c != 0; }));
    }
    // Lets shell i end at firstTriangle[i + 1], the last one included.
    s.firstTriangle.push_back(static_cast<std::uint32_t>(s.triangles.size()));
    mSurface = std::move(surface);
  });
  return *mSurface;
}

} // namespace velmora
