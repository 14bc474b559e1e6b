// The design application's stand-in, loaded into the test as the host has
// it loaded, so that the module's grip reports reach it.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/os/HostModuleFolder.h"
#include "platform/os/WindowsModules.h"

#include <gtest/gtest.h>

namespace velmora::testing {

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
    if (mModule != nullptr)
      mLastMove = reinterpret_cast<LastMove>(GetProcAddress(mModule, "fakeLastMoveGripPoint"));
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

private:
  using LastMove = int (*)(AcDbObjectId *, int *, AcGeVector3d *);
  HMODULE mModule = nullptr;
  LastMove mLastMove = nullptr;
};

} // namespace velmora::testing
