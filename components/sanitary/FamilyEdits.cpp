/*
 * Answers a snap request by having the component build the centre-line piece under one marker,
 * asking that temporary entity for its own snap points and then discarding it.
 */
#include "components/sanitary/FamilyEdits.h"

#include "data/PipingCompData.h"
#include "platform/db/AcDbEntity.h"

#include <memory>

namespace velmora::sanitary {

Acad::ErrorStatus snapOnCentreLine(const PipingCompData &data, AcDb::OsnapMode mode, int marker,
                                   const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                   const AcGeMatrix3d &viewXform, AcArray<AcGePoint3d> &snapPoints,
                                   AcArray<int> &geomIds, const AcGeMatrix3d &insertionMat) {
  AcDbEntity *piece = nullptr;
  AcArray<Adesk::Int64> markers;
  data.centerLine3D(nullptr, piece, markers, nullptr, true, marker);
  // Owns the piece, so it is deleted on return; it stays null when no piece was handed back.
  const std::unique_ptr<AcDbEntity> held(piece);
  if (held)
    held->getOsnapPoints(mode, static_cast<Adesk::GsMarker>(marker), pickPoint, lastPoint,
                         viewXform, snapPoints, geomIds, insertionMat);
  return Acad::eOk;
}

} // namespace velmora::sanitary
