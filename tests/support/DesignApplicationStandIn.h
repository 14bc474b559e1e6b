// The design application's stand-in, loaded into the test as the host has
// it loaded, so that the module's grip reports reach it.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/os/HostModuleFolder.h"
#include "platform/os/WindowsModules.h"

#include <gtest/gtest.h>

namespace velmora::testing {

struct GripsStartedReport {
  int calls = 0;
  int gripType = 0;
  bool started = false;
  AcGeVector3d point;
  AcGeVector3d basePoint;
  AcDbObjectId entity;
};

struct MoveGripReport {
  int calls = 0;
  AcDbObjectId entity;
  int group = 0;
  int connection = 0;
  int action = 0;
  int flag = 0;
  AcGeVector3d point;
};

class DesignApplicationStandIn {
public:
  DesignApplicationStandIn() {
    velmora::os::setHostModuleFolder(velmora::os::hostModuleFolder() + "/module-host");
    mModule = LoadLibraryW(L"VelmoraPlant.arx");
    EXPECT_NE(mModule, nullptr);
    if (mModule != nullptr) {
      mLastMove = reinterpret_cast<LastMove>(GetProcAddress(mModule, "fakeLastMoveGripPoint"));
      mLastStarted =
          reinterpret_cast<LastStarted>(GetProcAddress(mModule, "fakeLastGripPointsStarted"));
    }
  }
  ~DesignApplicationStandIn() {
    if (mModule != nullptr)
      FreeLibrary(mModule);
    velmora::os::setHostModuleFolder("");
  }
  DesignApplicationStandIn(const DesignApplicationStandIn &) = delete;
  DesignApplicationStandIn &operator=(const DesignApplicationStandIn &) = delete;

  // The last "MoveGripPointCMD" report and how many came since the last ask.
  MoveGripReport lastMove() const {
    MoveGripReport report;
    if (mLastMove == nullptr)
      return report;
    int values[4] = {};
    report.calls = mLastMove(&report.entity, values, &report.point);
    report.group = values[0];
    report.connection = values[1];
    report.action = values[2];
    report.flag = values[3];
    return report;
  }

  // The last "GripPointsStarted" report and how many came since the last ask.
  GripsStartedReport lastStarted() const {
    GripsStartedReport report;
    if (mLastStarted != nullptr)
      report.calls = mLastStarted(&report.gripType, &report.started, &report.point,
                                  &report.basePoint, &report.entity);
    return report;
  }

private:
  using LastMove = int (*)(AcDbObjectId *, int *, AcGeVector3d *);
  using LastStarted = int (*)(int *, bool *, AcGeVector3d *, AcGeVector3d *, AcDbObjectId *);
  HMODULE mModule = nullptr;
  LastMove mLastMove = nullptr;
  LastStarted mLastStarted = nullptr;
};

} // namespace velmora::testing
