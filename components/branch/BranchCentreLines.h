// The 3D centre lines of the branch fittings: the run under the shared
// 3D centre-line marker and the branch under the next (or one line per arm,
// from that marker up), drawn as two-point
// polylines with no look of their own, picked as plain lines, exploded as
// lines on the centre-line layer in its colour (no linetype). Lines of a
// fitting with an end that is no number are neither listed nor delivered.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "toolkit/CentreLineLook.h"
#include "toolkit/GraphicsMarkers.h"

#include <initializer_list>

namespace velmora {
class EntityOutput;
}

namespace velmora::branch {

inline constexpr int kBranchCentreLine3DMarker = kMarkerCentreLine3D + 1;
// The 2D centre line of the branch in plan, beside the run's.
inline constexpr int kBranchCentreLineMarker = kMarkerCentreLine + 1;

struct Segment {
  AcGePoint3d from, to;
};

// The branch is exploded from `branch.to` to `branch.from` when asked.
void deliverCentreLines3D(EntityOutput &out, const CentreLineLook &look, const Segment &run,
                          const Segment &branch, bool branchExplodedReversed = false);

// One line per arm, markers from the 3D centre-line marker up, all listed
// before the first is drawn.
void deliverCentreLines3D(EntityOutput &out, const CentreLineLook &look,
                          std::initializer_list<Segment> arms);

} // namespace velmora::branch
