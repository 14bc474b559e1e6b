// The one place where a draw mode picks the drawing routine of a data
// object. Drawing, explode, object snaps, intersections, graphics markers
// and sub-entities all run a component's pieces through here, so that each
// of them sees the same pieces with the same markers.
//
// A routine serves three uses by its arguments: with a draw context it
// draws; without one and with the find flag it lists the markers of its
// pieces and hands back the piece of the requested marker (a new entity, the
// caller's); without both it appends every piece to the explode list.
#pragma once

#include "platform/mfc/AcArray.h"
#include "platform/rx/AdeskTypes.h"

class AcDbEntity;
class AcGiWorldDraw;
class PipingCompData;

namespace velmora {

enum class PieceRoutine { None, SingleLine, DoubleLine, CentreLine };

// Draw mode 1 the single line, 2 the double line (world form), 3 to 5 the
// 3D centre line; any other mode has no pieces.
PieceRoutine pieceRoutineOf(int drawMode);

// The arguments of one run besides the marker list.
struct PieceRun {
  AcGiWorldDraw *draw = nullptr;
  AcArray<void *> *explodeList = nullptr;
  double width = 0.0; // the single line's band width
  bool find = false;
  int marker = 0;
};

// Runs the routine; answers the entity it handed back (the caller's), or
// null. PieceRoutine::None runs nothing.
AcDbEntity *runPieces(PipingCompData &data, PieceRoutine routine, const PieceRun &run,
                      AcArray<Adesk::Int64> &markers);

// The find pass: the piece drawn with the marker, or null. The markers of
// every piece land in the list when one is given.
AcDbEntity *findPiece(PipingCompData &data, PieceRoutine routine, int marker, double width = 0.0,
                      AcArray<Adesk::Int64> *markers = nullptr);

// Every piece of the routine into the list (no draw, no find).
void collectPieces(PipingCompData &data, PieceRoutine routine, AcArray<void *> &explodeList,
                   double width = 0.0);

} // namespace velmora
