// What the family's grip and snap answers share: the answer of a grip move
// and the snaps taken on the centre-line piece under the snap's marker.
#pragma once

#include "data/PipeGripData.h"
#include "platform/db/AcDb.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/mfc/AcArray.h"
#include "platform/rx/AcadErrorStatus.h"

class PipingCompData;

namespace velmora::sanitary {

// The snap points of the 3D centre-line piece under the marker, if there
// is one; the answer is success either way.
Acad::ErrorStatus snapOnCentreLine(const PipingCompData &data, AcDb::OsnapMode mode, int marker,
                                   const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                   const AcGeMatrix3d &viewXform, AcArray<AcGePoint3d> &snapPoints,
                                   AcArray<int> &geomIds, const AcGeMatrix3d &insertionMat);

} // namespace velmora::sanitary
