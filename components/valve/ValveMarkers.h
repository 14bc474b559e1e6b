// The selection markers of the valve drawings. Parts are numbered from 1 in
// each drawing (each class names its own); the centre lines and end types
// take the shared piece markers (toolkit/GraphicsMarkers.def).
#pragma once

#include "toolkit/GraphicsMarkers.h"

namespace velmora::valve {

enum Marker : int {
  // Double line: the outline halves at connection 0 and connection 1.
  kHalf0 = 1,
  kHalf1 = 2,
  // The second connection line or double-line centre line of a valve with
  // a branch (the first takes the shared centre-line marker).
  kSecondLine = 51,
  // The mitred bands of a symbol count on from here, clear of every part
  // marker, so that a listed part is the one a pick of its marker finds.
  kFirstBand = 60,
};

} // namespace velmora::valve
