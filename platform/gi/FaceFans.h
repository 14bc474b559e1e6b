// A shell's face list (each face its corner count, then its corners) as the
// triangles a picture draws: a face of n corners is a fan of n - 2 from its
// first corner. The walk ends at a count that is not positive or that runs
// past the list; a triangle with a corner outside [0, points) is left out.
// Shaded pictures and the surface shared shells work out once walk it
// alike, so that both find the same triangles and measure the same.
#pragma once

#include "platform/rx/AdeskTypes.h"

#include <cstddef>
#include <cstdlib>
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

// The same list as a picture measures it: marks in `named` (one slot a
// point, as many as there are points) each corner a face names, a face
// that names a point it lacks naming none, and answers how many pieces the
// faces make (a face of n corners: n - 2 triangles and n lines). A count's
// sign is its own; the walk ends at a zero count or one past the list.
inline size_t nameFaceCorners(const std::vector<Adesk::Int32> &faces, std::vector<char> &named) {
  size_t pieces = 0;
  for (size_t i = 0; i < faces.size();) {
    const size_t count = static_cast<size_t>(std::labs(static_cast<long>(faces[i])));
    if (count == 0 || count > faces.size() - i - 1)
      break;
    bool valid = true;
    for (size_t k = 1; k <= count && valid; ++k)
      valid = faces[i + k] >= 0 && static_cast<size_t>(faces[i + k]) < named.size();
    if (valid)
      for (size_t k = 1; k <= count; ++k)
        named[static_cast<size_t>(faces[i + k])] = 1;
    pieces += count >= 3 ? 2 * count - 2 : 0;
    i += count + 1;
  }
  return pieces;
}

} // namespace velmora
