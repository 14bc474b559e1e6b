// An outline family of a branch fitting's double-line view: its markers,
// listed together before its first piece, its pieces in drawing order and
// the order they explode in when that differs.
#pragma once

#include "toolkit/DrawList.h"

#include <vector>

namespace velmora::branch {

struct Outline {
  std::vector<Adesk::Int64> markers;
  std::vector<Piece> pieces;
  // Indexes into pieces; empty: the drawing order.
  std::vector<int> collectOrder;
};

// Lists the markers, then draws, picks or explodes the pieces.
void deliverOutline(EntityOutput &out, const Outline &outline);

// The piece drawn after the fill type is set to never (drawing only).
Piece fillNeverFirst(Piece piece);
// Delivers the centre-line pieces and, while drawing, puts the draw's
// colour, layer and linetype back as they were, so that what the entity
// draws after the component does not take the centre line's look.
void deliverCentreLines(EntityOutput &out, const Outline &lines);

// A circle drawn after the fill type is set to never.
inline CircleQuirks fillNeverBefore() {
  CircleQuirks quirks;
  quirks.fillNeverBefore = true;
  return quirks;
}

} // namespace velmora::branch
