// Pieces of the branch fittings' 2D figures that the output's common
// pieces do not give: a polyline picked as a 3D polyline whatever its
// number of points, and a figure whose pieces are exploded in an order of
// their own.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "toolkit/EntityOutput.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace velmora::branch {

// Drawn as one polyline through the points, exploded as one line per
// segment, picked as an open simple 3D polyline through them.
void polylinePiece(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3dArray &points);

// Lists every marker (draw and pick).
void noteAll(EntityOutput &out, std::initializer_list<Adesk::Int64> markers);

using Piece = std::function<void(EntityOutput &)>;

// Draws or picks the pieces in order, stopping at the one picked; explodes
// them in collectOrder (indexes into pieces), or in order when it is empty.
void deliver(EntityOutput &out, const std::vector<Piece> &pieces,
             const std::vector<int> &collectOrder = {});

} // namespace velmora::branch
