/*
 * Wraps an end-type outline as a deferred piece, whose block is read when the piece runs and not
 * when it is made.
 */
#include "data/EndTypeShapes.h"

#include "data/PipingCompData.h"

namespace velmora {

Piece endType(const PipingCompData &data, int blockOf, const AcGePoint3d &at,
              const AcGeVector3d &along, const AcGeVector3d &side, Adesk::Int64 firstMarker,
              int connection) {
  // The data object is captured by reference and must outlive the piece; the points and vectors
  // are copied.
  return [&data, blockOf, at, along, side, firstMarker, connection](EntityOutput &out) {
    AcArray<double> block;
    data.getEndTypeDataAt(blockOf, block);
    data.drawEndType2DMode(out, at, along, side, block, static_cast<int>(firstMarker), connection);
  };
}

} // namespace velmora
