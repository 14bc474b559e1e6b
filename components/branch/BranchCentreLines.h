// The 3D centre lines of the branch fittings: the run under marker 20 and
// the branch under marker 21, drawn as two-point polylines with no look of
// their own, picked as plain lines, exploded as lines on the centre-line
// layer in its colour (no linetype).
#pragma once

#include "platform/ge/AcGePoint3d.h"

class PipingCompData;

namespace velmora {
class EntityOutput;
}

namespace velmora::branch {

inline constexpr int kRunCentreLine3DMarker = 20;
inline constexpr int kBranchCentreLine3DMarker = 21;

struct Segment {
  AcGePoint3d from, to;
};

// The branch is exploded from `branch.to` to `branch.from` when asked.
void deliverCentreLines3D(EntityOutput &out, const PipingCompData &data, const Segment &run,
                          const Segment &branch, bool branchExplodedReversed = false);

// The 2D centre lines of the double-line figures: drawn after the draw
// traits take the centre-line layer, linetype and colour (left so),
// exploded as lines with that whole look, picked as plain lines.
inline constexpr int kRunCentreLineMarker = 50;
inline constexpr int kBranchCentreLineMarker = 51;
void deliverCentreLine2D(EntityOutput &out, const PipingCompData &data, int marker,
                         const AcGePoint3d &from, const AcGePoint3d &to);

} // namespace velmora::branch
