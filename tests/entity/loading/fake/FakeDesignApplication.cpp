// Stands in for the design application: a library the module asks the host
// to unload when the module itself is unloaded, and which takes the grip
// reports the module makes, recording the last of each for the tests.
#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGeVector3d.h"

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct MoveReport {
  int calls = 0;
  AcDbObjectId entity;
  int group = 0;
  int connection = 0;
  int action = 0;
  AcGeVector3d point;
  int flag = 0;
};

struct StartReport {
  int calls = 0;
  int gripType = 0;
  bool started = false;
  AcGeVector3d point;
  AcGeVector3d basePoint;
  AcDbObjectId entity;
};

MoveReport gMove;
StartReport gStart;

} // namespace

FAKE_EXPORT int fakeDesignApplication() { return 1; }

FAKE_EXPORT void MoveGripPointCMD(AcDbObjectId entity, int group, int connection, int action,
                                  AcGeVector3d point, int flag) {
  gMove = {gMove.calls + 1, entity, group, connection, action, point, flag};
}

FAKE_EXPORT void GripPointsStarted(int gripType, bool started, AcGeVector3d point,
                                   AcGeVector3d basePoint, AcDbObjectId entity) {
  gStart = {gStart.calls + 1, gripType, started, point, basePoint, entity};
}

// What the tests read back; each call of the reader forgets the reports.
FAKE_EXPORT int fakeLastMoveGripPoint(AcDbObjectId *entity, int *values, AcGeVector3d *point) {
  const int calls = gMove.calls;
  *entity = gMove.entity;
  values[0] = gMove.group;
  values[1] = gMove.connection;
  values[2] = gMove.action;
  values[3] = gMove.flag;
  *point = gMove.point;
  gMove = MoveReport();
  return calls;
}

FAKE_EXPORT int fakeLastGripPointsStarted(int *gripType, bool *started, AcGeVector3d *point,
                                          AcGeVector3d *basePoint, AcDbObjectId *entity) {
  const int calls = gStart.calls;
  *gripType = gStart.gripType;
  *started = gStart.started;
  *point = gStart.point;
  *basePoint = gStart.basePoint;
  *entity = gStart.entity;
  gStart = StartReport();
  return calls;
}
