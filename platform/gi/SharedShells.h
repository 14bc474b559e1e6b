// Shells drawn from one list of points: the faces of a body's mesh, each
// drawn as a shell of its own, name the points they share by their place in
// the list. A recording told which shell of such a set it draws next
// (EntityDrawLog::logSharedShell) lets a picture treat the set as the one
// surface it is, worked out once for every body that shares the mesh,
// instead of finding the shells' common points by where each lies.
#pragma once

#include "platform/rx/AdeskTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace velmora {

class SharedShells {
public:
  struct Shell {
    // The points of the list it holds, in its own order.
    std::vector<int> points;
    // Its face list (a count, then that many of its own point numbers).
    std::vector<Adesk::Int32> faces;
  };

  SharedShells(size_t points, std::vector<Shell> shells);
  SharedShells(const SharedShells &) = delete;
  SharedShells &operator=(const SharedShells &) = delete;

  size_t points() const { return mPoints; }
  const std::vector<Shell> &shells() const { return mShells; }

  // The shells drawn whole and in order, as a shaded picture reads them:
  // each face of n corners as a fan of triangles (a face list that ends or
  // names a point it lacks as a shaded picture stops or skips it), and the
  // edges between the triangles' corners in the order first met.
  struct Surface {
    struct Triangle {
      std::uint32_t corner[3]; // points of the list
      std::uint32_t edge[3];   // from corner i to corner i + 1
    };
    // An edge as the last triangle that runs along it runs, and the shell
    // of that triangle.
    struct Edge {
      std::uint32_t from, to, shell;
    };
    std::vector<Triangle> triangles;
    // Where each shell's triangles start; the last is the end.
    std::vector<std::uint32_t> firstTriangle;
    std::vector<Edge> edges;
    // Each shell's faces and lines a picture counts while measuring, and
    // whether its faces name every point it holds.
    std::vector<size_t> pieces;
    std::vector<char> allNamed;
    // False when a shell holds a point the list lacks.
    bool sound = true;
  };
  // Worked out once, on whichever thread asks first.
  const Surface &surface() const;

private:
  size_t mPoints;
  std::vector<Shell> mShells;
  mutable std::once_flag mSurfaceOnce;
  mutable std::unique_ptr<Surface> mSurface;
};

// The shell of a set drawn next, and how near two distinct points of the
// set come as drawn, at the least (0 when unknown).
struct SharedShellRef {
  std::shared_ptr<const SharedShells> set;
  std::uint32_t index = 0;
  double apart = 0.0;
};

} // namespace velmora
