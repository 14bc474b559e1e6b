/*
 * Runs a figure's pieces against EntityOutput, which decides whether they are drawn, picked or
 * collected, and supplies a polyline piece with a form for each case.
 */
#include "components/branch/BranchPieces.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

namespace velmora::branch {

void polylinePiece(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3dArray &array) {
  out.pieceCollectAs(
      marker,
      [&](AcGiWorldDraw &wd) {
        return wd.geometry().polyline(static_cast<Adesk::UInt32>(array.length()),
                                      array.asArrayPtr());
      },
      [&](EntityOutput &o) {
        // Four points give three lines; an array of one point or none gives nothing.
        for (int i = 0; i + 1 < array.length(); ++i)
          o.append(new AcDbLine(array[i], array[i + 1]));
      },
      [&]() -> AcDbEntity * { return new AcDb3dPolyline(AcDb::k3dSimplePoly, array); });
}

void noteAll(EntityOutput &out, std::initializer_list<Adesk::Int64> markers) {
  for (Adesk::Int64 m : markers)
    out.note(m);
}

void deliver(EntityOutput &out, const std::vector<Piece> &pieces,
             const std::vector<int> &collectOrder) {
  // The separate order counts only while collecting, and this path does not ask out.done().
  if (out.collecting() && !collectOrder.empty()) {
    // Indexes out of range and empty pieces are skipped. A piece missing from the list is not
    // exploded, and one listed twice is exploded twice.
    for (int i : collectOrder)
      if (i >= 0 && i < static_cast<int>(pieces.size()) && pieces[static_cast<size_t>(i)])
        pieces[static_cast<size_t>(i)](out);
    return;
  }
  for (const Piece &piece : pieces) {
    if (piece)
      piece(out);
    if (out.done())
      return;
  }
}

} // namespace velmora::branch
