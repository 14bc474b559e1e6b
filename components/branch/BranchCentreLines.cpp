#include "components/branch/BranchCentreLines.h"

#include "data/CentreLineStyle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/EntityOutput.h"

namespace velmora::branch {

namespace {

void deliver(EntityOutput &out, const PipingCompData &data, int marker, const Segment &shown,
             const Segment &exploded) {
  out.pieceCollectAs(
      marker,
      [&](AcGiWorldDraw &wd) {
        const AcGePoint3d ends[2] = {shown.from, shown.to};
        return wd.geometry().polyline(2, ends);
      },
      [&](EntityOutput &o) {
        auto *line = new AcDbLine(exploded.from, exploded.to);
        giveCentreLineLook(*line, data, false);
        o.append(line);
      },
      [&]() -> AcDbEntity * { return new AcDbLine(shown.from, shown.to); });
}

} // namespace

void deliverCentreLines3D(EntityOutput &out, const PipingCompData &data, const Segment &run,
                          const Segment &branch, bool branchExplodedReversed) {
  out.note(kRunCentreLine3DMarker);
  out.note(kBranchCentreLine3DMarker);
  deliver(out, data, kRunCentreLine3DMarker, run, run);
  if (out.done())
    return;
  deliver(out, data, kBranchCentreLine3DMarker, branch,
          branchExplodedReversed ? Segment{branch.to, branch.from} : branch);
}

void deliverCentreLine2D(EntityOutput &out, const PipingCompData &data, int marker,
                         const AcGePoint3d &from, const AcGePoint3d &to) {
  if (AcGiWorldDraw *wd = out.worldDraw())
    setCentreLineTraits(*wd, data);
  out.pieceCollectAs(
      marker,
      [&](AcGiWorldDraw &wd) {
        const AcGePoint3d ends[2] = {from, to};
        return wd.geometry().polyline(2, ends);
      },
      [&](EntityOutput &o) {
        auto *line = new AcDbLine(from, to);
        giveCentreLineLook(*line, data, true);
        o.append(line);
      },
      [&]() -> AcDbEntity * { return new AcDbLine(from, to); });
}

} // namespace velmora::branch
