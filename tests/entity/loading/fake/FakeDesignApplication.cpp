// Stands in for the design application: a library the module asks the host
// to unload when the module itself is unloaded, and which takes the grip
// reports the module makes, recording the last of each for the tests.
#include "support/GripReports.h"

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

using velmora::testing::GripsStartedReport;
using velmora::testing::MoveGripReport;

namespace {

MoveGripReport gMove;
GripsStartedReport gStart;

} // namespace

FAKE_EXPORT int fakeDesignApplication() { return 1; }

FAKE_EXPORT void MoveGripPointCMD(AcDbObjectId entity, int group, int connection, int action,
                                  AcGeVector3d point, int flag) {
  gMove = {gMove.calls + 1, entity, group, connection, action, flag, point};
}

FAKE_EXPORT void GripPointsStarted(int gripType, bool started, AcGeVector3d point,
                                   AcGeVector3d basePoint, AcDbObjectId entity) {
  gStart = {gStart.calls + 1, gripType, started, point, basePoint, entity};
}

// What the tests read back; each read forgets the report.
FAKE_EXPORT void fakeLastMoveGripPoint(MoveGripReport *report) {
  *report = gMove;
  gMove = MoveGripReport();
}

FAKE_EXPORT void fakeLastGripPointsStarted(GripsStartedReport *report) {
  *report = gStart;
  gStart = GripsStartedReport();
}
