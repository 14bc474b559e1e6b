// The module's two grip reports as the design application's stand-in keeps
// them: the last of each, and how many came since the tests last read it.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGeVector3d.h"

namespace velmora::testing {

// "GripPointsStarted".
struct GripsStartedReport {
  int calls = 0;
  int gripType = 0;
  bool started = false;
  AcGeVector3d point;
  AcGeVector3d basePoint;
  AcDbObjectId entity;
};

// "MoveGripPointCMD".
struct MoveGripReport {
  int calls = 0;
  AcDbObjectId entity;
  int group = 0;
  int connection = 0;
  int action = 0;
  int flag = 0;
  AcGeVector3d point;
};

} // namespace velmora::testing
