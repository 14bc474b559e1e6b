// One grip of an entity: where it is shown and the callbacks the host calls
// when the grip is hovered, made hot or drawn.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/mfc/AcArray.h"

class AcDbGripData;
class AcGiWorldDraw;

namespace AcDbGripOperations {
enum ReturnValue { eOk = 0, eFailure = 1, eNoRedrawGrip = 2, eGripHotToWarm = 3, eGetNewGripPoints = 4 };
enum DrawType { kWarmGrip = 0, kHoverGrip = 1, kHotGrip = 2, kDragImageGrip = 3 };
} // namespace AcDbGripOperations

// Hot grip: contextFlags; hover: the hover status.
using GripOperationPtr = AcDbGripOperations::ReturnValue (*)(AcDbGripData *grip,
                                                             const AcDbObjectId &entityId,
                                                             int flags);
// Draws the grip's glyph; true when it drew it (the host then draws no
// square of its own).
using GripWorldDrawPtr = bool (*)(AcDbGripData *grip, AcGiWorldDraw *worldDraw,
                                  const AcDbObjectId &entityId,
                                  AcDbGripOperations::DrawType type, AcGePoint3d *imageGripPoint,
                                  double gripSize);

class AcDbGripData {
public:
  AcDbGripData() = default;
  AcDbGripData(const AcGePoint3d &point, void *appData, GripOperationPtr hotGrip = nullptr,
               GripOperationPtr hoverGrip = nullptr, GripWorldDrawPtr worldDraw = nullptr);

  const AcGePoint3d &gripPoint() const { return mGripPoint; }
  void setGripPoint(const AcGePoint3d &point) { mGripPoint = point; }
  void *appData() const { return mAppData; }
  void setAppData(void *appData) { mAppData = appData; }

  GripOperationPtr hotGripFunc() const { return mHotGrip; }
  void setHotGripFunc(GripOperationPtr callback) { mHotGrip = callback; }
  GripOperationPtr hoverFunc() const { return mHover; }
  void setHoverFunc(GripOperationPtr callback) { mHover = callback; }
  GripWorldDrawPtr worldDraw() const { return mWorldDraw; }
  void setWorldDraw(GripWorldDrawPtr callback) { mWorldDraw = callback; }

  // What the host does with a grip: each answers eOk (or false) when the
  // grip has no such callback.
  AcDbGripOperations::ReturnValue callHotGrip(const AcDbObjectId &entityId, int contextFlags);
  AcDbGripOperations::ReturnValue callHover(const AcDbObjectId &entityId, int status);
  bool callWorldDraw(AcGiWorldDraw *worldDraw, const AcDbObjectId &entityId,
                     AcDbGripOperations::DrawType type, AcGePoint3d *imageGripPoint,
                     double gripSize);

private:
  AcGePoint3d mGripPoint;
  void *mAppData = nullptr;
  GripOperationPtr mHotGrip = nullptr;
  GripOperationPtr mHover = nullptr;
  GripWorldDrawPtr mWorldDraw = nullptr;
};

using AcDbGripDataPtrArray = AcArray<AcDbGripData *>;
