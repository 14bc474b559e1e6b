// The world-space lines a recorded primitive stands for: what a picture of
// the recording draws for it. Curves are sampled (64 segments a full turn,
// at least 8 an arc).
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/gi/DrawEntry.h"

#include <vector>

namespace velmora {

struct OutlinePath {
  std::vector<AcGePoint3d> points;
  bool closed = false;
};

struct PrimitiveOutline {
  std::vector<OutlinePath> paths;
  // Closed shapes (polygons, circles, sector and chord arcs, mesh and
  // shell faces) are filled when the fill type says so.
  bool fillable = false;
};

// Empty for texts and for entries that are no primitives. Shell faces whose
// count runs past the list or whose indices name no vertex are left out.
PrimitiveOutline outlineOf(const DrawEntry &entry);

} // namespace velmora
