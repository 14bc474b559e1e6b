// One object-snap query as the host asks it: the mode, the picked marker and
// points, the view, and the lists the answers go to. The snap steps of the
// data class and the topologies' snap points take it whole, so that a
// topology names only the points it adds.
#pragma once

#include "data/DrawModeDispatch.h"
#include "platform/db/AcDb.h"
#include "platform/db/AcDbEntity.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"

namespace velmora {

struct SnapRequest {
  AcDb::OsnapMode mode;
  int marker;
  const AcGePoint3d &pick;
  const AcGePoint3d &last;
  const AcGeMatrix3d &view;
  AcArray<AcGePoint3d> &points;
  AcArray<int> &geomIds;
  const AcGeMatrix3d &insertion;

  AcGeVector3d viewDirection() const { return AcGeVector3d(view(2, 0), view(2, 1), view(2, 2)); }

  // Distance of two points as the view shows them.
  double viewDistance(const AcGePoint3d &a, const AcGePoint3d &b) const {
    const AcGeVector3d along = viewDirection().normal();
    const AcGeVector3d offset = b - a;
    if (along.isZeroLength())
      return offset.length();
    return (offset - along * offset.dotProduct(along)).length();
  }

  // The host's own snap points of a piece, appended.
  void hostSnap(const AcDbEntity *entity) const {
    entity->getOsnapPoints(mode, static_cast<Adesk::GsMarker>(marker), pick, last, view, points,
                           geomIds, insertion);
  }
};

// The pieces snaps are taken from in a draw mode: its 2D drawing, or the 3D
// centre line in every mode without one.
inline PieceRoutine snapPieceRoutineOf(int drawMode) {
  const PieceRoutine routine = pieceRoutineOf(drawMode);
  return routine == PieceRoutine::None ? PieceRoutine::CentreLine : routine;
}

} // namespace velmora
