#include "components/flange/FLangesComponent.h"

#include "toolkit/ToolkitConstants.h"

AcGePoint3d FLangesComponent::getPointToInsertLapJoinOnStub() {
  if (!velmora::isOneOf(programCode, {16, 154}))
    return StartPointToDraw;
  double along = getGeoDataValueAt(3);
  if (IsStubEndEndType(0)) {
    AcArray<double> block;
    getEndTypeDataAt(0, block);
    along = getOAL(block);
  }
  return StartPointToDraw + direction * along;
}
