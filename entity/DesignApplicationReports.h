// The two reports the module makes to the design application while a grip
// edit runs, through functions that application's module exports by name.
// Nothing is called when that module is not loaded or lacks the function.
#pragma once

#include "data/PipeGripData.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGeVector3d.h"

namespace velmora {

// The grip move being reported, shared by the components and the nozzles.
PIPE_GRIP_INFOR &gripMoveRecord();

// "GripPointsStarted": a grip is hovered (started true) or the edit ends.
void notifyGripPointsStarted(int gripType, bool started, const AcGeVector3d &point,
                             const AcGeVector3d &basePoint, const AcDbObjectId &entity);
// "MoveGripPointCMD": the design application moves the grip for the entity.
void notifyMoveGripPointCommand(const AcDbObjectId &entity, int componentGroup, int connection,
                                int gripAction, const AcGeVector3d &point, int flag);

} // namespace velmora
