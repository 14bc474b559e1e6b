/*
 * Turns a draw mode into one of three drawing routines and runs it with the arguments of a single
 * pass. The find and collect helpers differ only in how they fill a PieceRun, and both end in
 * runPieces, which alone calls the data object.
 */
#include "data/DrawModeDispatch.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "platform/db/AcDbEntity.h"

namespace velmora {

PieceRoutine pieceRoutineOf(int drawMode) {
  switch (drawMode) {
  case kDrawModeSingleLine:
    return PieceRoutine::SingleLine;
  case kDrawModeDoubleLine:
    return PieceRoutine::DoubleLine;
  case kDrawModeSolid:
  case kDrawModeCentreLine:
  case kDrawModeEnhanced:
    return PieceRoutine::CentreLine;
  default:
    return PieceRoutine::None;
  }
}

AcDbEntity *runPieces(PipingCompData &data, PieceRoutine routine, const PieceRun &run,
                      AcArray<Adesk::Int64> &markers) {
  // Stays null unless the routine hands an entity back, so None answers null.
  AcDbEntity *entity = nullptr;
  switch (routine) {
  case PieceRoutine::SingleLine:
    // Only the single line takes the width; the other two routines run without it.
    data.drawSingleMode(run.draw, entity, markers, run.explodeList, run.width, run.find,
                        run.marker);
    break;
  case PieceRoutine::DoubleLine:
    data.drawDoubleMode(run.draw, entity, markers, run.explodeList, run.find, run.marker);
    break;
  case PieceRoutine::CentreLine:
    data.centerLine3D(run.draw, entity, markers, run.explodeList, run.find, run.marker);
    break;
  case PieceRoutine::None:
    break;
  }
  return entity;
}

AcDbEntity *findPiece(PipingCompData &data, PieceRoutine routine, int marker, double width,
                      AcArray<Adesk::Int64> *markers) {
  // The routines need a list to write to, so this one takes the markers when the caller wants
  // none.
  AcArray<Adesk::Int64> scratch;
  PieceRun run;
  run.width = width;
  run.find = true;
  run.marker = marker;
  // draw and explodeList keep their null defaults, which together with the find flag makes this a
  // find pass.
  return runPieces(data, routine, run, markers != nullptr ? *markers : scratch);
}

void collectPieces(PipingCompData &data, PieceRoutine routine, AcArray<void *> &explodeList,
                   double width) {
  AcArray<Adesk::Int64> markers;
  PieceRun run;
  run.explodeList = &explodeList;
  run.width = width;
  // The pieces go to explodeList; an entity handed back besides would have no owner, so it is
  // deleted here, and deleting null does nothing.
  delete runPieces(data, routine, run, markers);
}

} // namespace velmora
