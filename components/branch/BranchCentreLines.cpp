/*
 * Delivers centre lines through EntityOutput, giving each a marker and separate forms for drawing,
 * exploding and picking. Both public functions first check the ends of their segments, then note
 * all their markers, and only then deliver the lines one by one, stopping once the output reports
 * that it is done.
 */
#include "components/branch/BranchCentreLines.h"

#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GeometryChecks.h"

namespace velmora::branch {

namespace {

void deliver(EntityOutput &out, const CentreLineLook &look, int marker, const Segment &shown,
             const Segment &exploded) {
  out.pieceCollectAs(
      marker,
      [&](AcGiWorldDraw &wd) {
        const AcGePoint3d ends[2] = {shown.from, shown.to};
        return wd.geometry().polyline(2, ends);
      },
      [&](EntityOutput &o) {
        auto *line = new AcDbLine(exploded.from, exploded.to);
        giveCentreLineLook(*line, look, false);
        o.append(line);
      },
      [&]() -> AcDbEntity * { return new AcDbLine(shown.from, shown.to); });
}

// Lines with an end that is no number are no centre lines: the host would
// be handed them to draw, pick or append.
bool allEndsFinite(std::initializer_list<Segment> segments) {
  for (const Segment &s : segments)
    if (!isFinite(s.from) || !isFinite(s.to))
      return false;
  // An empty list passes too; the loops over the arms then have nothing to do.
  return true;
}

} // namespace

void deliverCentreLines3D(EntityOutput &out, const CentreLineLook &look, const Segment &run,
                          const Segment &branch, bool branchExplodedReversed) {
  // One bad end drops both lines, and it does so before any marker is noted.
  if (!allEndsFinite({run, branch}))
    return;
  out.note(kMarkerCentreLine3D);
  out.note(kBranchCentreLine3DMarker);
  deliver(out, look, kMarkerCentreLine3D, run, run);
  if (out.done())
    return;
  // Only the exploded line is turned round; drawing and picking still run from branch.from to
  // branch.to.
  deliver(out, look, kBranchCentreLine3DMarker, branch,
          branchExplodedReversed ? Segment{branch.to, branch.from} : branch);
}

void deliverCentreLines3D(EntityOutput &out, const CentreLineLook &look,
                          std::initializer_list<Segment> arms) {
  if (!allEndsFinite(arms))
    return;
  for (size_t i = 0; i < arms.size(); ++i)
    out.note(kMarkerCentreLine3D + static_cast<int>(i));
  // Counts up in step with the noting loop, so three arms get kMarkerCentreLine3D, then that plus
  // 1 and plus 2.
  int marker = kMarkerCentreLine3D;
  for (const Segment &arm : arms) {
    deliver(out, look, marker++, arm, arm);
    if (out.done())
      return;
  }
}

} // namespace velmora::branch
