// Grip bookkeeping shared by every component: the record kept for each grip
// that is shown, the description of a grip move handed to the design
// application, and the numbers of the grip types and grip actions.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/rx/AcadErrorStatus.h"

// One shown grip. A free record has type -1 and a null entity.
struct pipe_grip_data {
  AcDbObjectId entity;
  int type = -1;
  AcGeVector3d direction{0, 0, 0};
  AcGePoint3d basePoint;
  AcGePoint3d gripPoint;
  bool flag = false; // kept for the record's layout; nothing reads it
  bool active = false;

  bool isFree() const { return type == -1 && entity.isNull(); }
  // Frees the record; the active flag stays until the next hot-grip call.
  void release() {
    entity = AcDbObjectId();
    type = -1;
    direction = AcGeVector3d(0, 0, 0);
    basePoint = AcGePoint3d();
    gripPoint = AcGePoint3d();
  }
};

// What a grip move asks of the design application.
struct PIPE_GRIP_INFOR {
  int flag = 0; // the entity's own
  int componentGroup = 0;
  int connectionIndex = 0;
  int gripAction = 0;
  AcGePoint3d point;
  AcDbObjectId entity;
};

namespace PipeGrip {
// Grip types besides 2k (plain grip at connection k) and 2k + 1 (arrow
// beyond an open connection k).
enum Type {
  kTurnPoint = 24,
  kTeeSide = 25,
  kInlineMid = 26,
  kReducerSideArrow = 27,
  kReplace = 29,
  kReplaceTopworks = 30,
  kFlipRotate = 31,
};

enum Action {
  kMoveRunWithBranch = 1,
  kMoveFreeEnd = 3,
  kStretch = 4,
  kMoveHeld = 7,
  // A held end: the design application moves the component with what holds it.
  kMoveHeldEnd = 8,
  kReplaceComponent = 13,
  kReplaceTopworksAction = 14,
  kFlipRotateAction = 15,
};

// Answers of moveGripPointsAt.
enum MoveResult { kNothing = 0, kNotHandled = 1, kDescribed = 10 };
// The answer as the host's status carries it.
inline Acad::ErrorStatus answer(MoveResult value) { return static_cast<Acad::ErrorStatus>(value); }

// A described move: the action asked, and the connection it names.
inline Acad::ErrorStatus described(PIPE_GRIP_INFOR &info, int action) {
  info.gripAction = action;
  return answer(kDescribed);
}
inline Acad::ErrorStatus described(PIPE_GRIP_INFOR &info, int action, int connection) {
  info.connectionIndex = connection;
  return described(info, action);
}

// The connection of the tee side grip's stretch.
constexpr int kTeeSideConnection = 102;
// The connection of the reducer side arrow's stretch.
constexpr int kReducerSideConnection = 101;
} // namespace PipeGrip
