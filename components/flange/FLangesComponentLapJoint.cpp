/*
 * Finds the point along a stub end's axis where a lap joint sits.
 */
#include "components/flange/FLangesComponent.h"

using namespace velmora::flange;

AcGePoint3d FLangesComponent::getPointToInsertLapJoinOnStub() {
  if (programCode != kStubEnd && programCode != kStubEndWithEnds)
    return StartPointToDraw;
  double along = getFLGTHK();
  // An end type at the start offsets by its OAL, not the flange thickness.
  if (IsStubEndEndType(0)) {
    AcArray<double> block;
    getEndTypeDataAt(0, block);
    along = getOAL(block);
  }
  return StartPointToDraw + direction * along;
}

bool FLangesComponent::getLapJointStubPoint(AcGePoint3d &point) {
  // Other kinds yield the unmoved start point, still with true.
  point = getPointToInsertLapJoinOnStub();
  return true;
}
