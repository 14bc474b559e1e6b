/*
 * Gives the output a single segment in three forms under one marker: drawn directly, appended as a
 * line with the centre-line look, or returned as a bare line that has no look applied.
 */
#include "components/flange/AxisCentreLine.h"

#include "components/inline/InlineShapes.h"
#include "data/CentreLineStyle.h"
#include "platform/db/entities/AcDbLine.h"
#include "toolkit/EntityOutput.h"

namespace velmora {

void axisCentreLine(EntityOutput &out, const PipingCompData &data, const AcGePoint3d &from,
                    const AcGePoint3d &to) {
  out.note(kAxisCentreMarker);
  out.pieceCollectAs(
      kAxisCentreMarker, [&](AcGiWorldDraw &wd) { drawSegment(wd, from, to); },
      [&](EntityOutput &o) {
        auto *line = new AcDbLine(from, to);
        giveCentreLineLook(*line, data, false);
        o.append(line);
      },
      [&]() -> AcDbEntity * { return new AcDbLine(from, to); });
}

} // namespace velmora
