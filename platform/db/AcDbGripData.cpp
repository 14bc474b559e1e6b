#include "platform/db/AcDbGripData.h"

AcDbGripData::AcDbGripData(const AcGePoint3d &point, void *appData, GripOperationPtr hotGrip,
                           GripOperationPtr hoverGrip, GripWorldDrawPtr worldDraw)
    : mGripPoint(point), mAppData(appData), mHotGrip(hotGrip), mHover(hoverGrip),
      mWorldDraw(worldDraw) {}

AcDbGripOperations::ReturnValue AcDbGripData::callHotGrip(const AcDbObjectId &entityId,
                                                          int contextFlags) {
  return mHotGrip ? mHotGrip(this, entityId, contextFlags) : AcDbGripOperations::eOk;
}

AcDbGripOperations::ReturnValue AcDbGripData::callHover(const AcDbObjectId &entityId,
                                                        int status) {
  return mHover ? mHover(this, entityId, status) : AcDbGripOperations::eOk;
}

bool AcDbGripData::callWorldDraw(AcGiWorldDraw *worldDraw, const AcDbObjectId &entityId,
                                 AcDbGripOperations::DrawType type, AcGePoint3d *imageGripPoint,
                                 double gripSize) {
  if (!mWorldDraw)
    return false;
  return mWorldDraw(this, worldDraw, entityId, type, imageGripPoint, gripSize);
}
