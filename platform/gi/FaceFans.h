// A shell's face list (each face its corner count, then its corners) as the
// triangles a picture draws: a face of n corners is a fan of n - 2 from its
// first corner. The walk ends at a count that is not positive or that runs
// past the list; a triangle with a corner outside [0, points) is left out.
// Shaded pictures and the surface shared shells work out once walk it
// alike, so that both find the same triangles.
#pragma once

#include "platform/rx/AdeskTypes.h"

#include <cstddef>
#include <vector>

namespace velmora {

template <class Each>
void forEachFanTriangle(const std::vector<Adesk::Int32> &faces, size_t points, Each &&each) {
  for (size_t at = 0; at < faces.size();) {
    const Adesk::Int32 count = faces[at];
    if (count <= 0 || at + 1 + static_cast<size_t>(count) > faces.size())
      return;
    for (Adesk::Int32 k = 1; k + 1 < count; ++k) {
      const Adesk::Int32 corner[3] = {faces[at + 1], faces[at + 1 + k], faces[at + 2 + k]};
      bool inside = true;
      for (Adesk::Int32 c : corner)
        inside = inside && c >= 0 && static_cast<size_t>(c) < points;
      if (inside)
        each(corner);
    }
    at += 1 + static_cast<size_t>(count);
  }
}

} // namespace velmora
