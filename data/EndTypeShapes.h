// The end preparation of a connection as a piece of a piece list
// (toolkit/DrawList.h), drawn from the data object's end-type block.
#pragma once

#include "toolkit/DrawList.h"

class PipingCompData;

namespace velmora {

// The double-line outline of the end type of connection `blockOf` at the
// point along the vector, laid off across vector x side, its markers from
// firstMarker; `connection` names the connection whose size it takes (-1:
// the main size).
Piece endType(const PipingCompData &data, int blockOf, const AcGePoint3d &at,
              const AcGeVector3d &along, const AcGeVector3d &side, Adesk::Int64 firstMarker,
              int connection);

} // namespace velmora
