// Work on bodies that many components share, each placed apart: the same
// work on the same shapes, placed alike relative to one another, gives the
// same result placed alike. So a boolean or a clean-up of a placed shared
// body is done once and its result moved for every other placement.
//
// Only shapes that carry a placement (a location that is not the identity)
// are taken: those are the shared bodies of placed components; a shape just
// built is worked on as it is. An entry holds the shapes it was made from,
// so that no other shape can come to stand at their address while it is
// kept. Bounded, on the host's thread only, and emptied between tests.
#pragma once

#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

namespace velmora {

class PlacedShapeWork {
public:
  // The key of work named `what` on `anchor` and `others`: the geometry of
  // each (not its placement) and where each other lies from the anchor.
  // False (no key) when the anchor carries no placement.
  static bool keyOf(const char *what, const TopoDS_Shape &anchor,
                    const std::vector<TopoDS_Shape> &others, std::string &key);
  // The result kept for the key, moved to where `anchor` lies now.
  static bool find(const std::string &key, const TopoDS_Shape &anchor, TopoDS_Shape &result);
  // Keeps `result` of the work on `anchor` and `others`.
  static void store(const std::string &key, const TopoDS_Shape &anchor,
                    const std::vector<TopoDS_Shape> &others, const TopoDS_Shape &result);
  static void clear();

  static constexpr size_t kCapacity = 2048;
};

} // namespace velmora
