// The design application's stand-in, loaded into the test as the host has
// it loaded, so that the module's grip reports reach it.
#pragma once

#include "platform/os/HostModuleFolder.h"
#include "platform/os/WindowsModules.h"
#include "support/GripReports.h"

#include <gtest/gtest.h>

namespace velmora::testing {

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
    if (mLastMove != nullptr)
      mLastMove(&report);
    return report;
  }

  // The last "GripPointsStarted" report and how many came since the last ask.
  GripsStartedReport lastStarted() const {
    GripsStartedReport report;
    if (mLastStarted != nullptr)
      mLastStarted(&report);
    return report;
  }

private:
  using LastMove = void (*)(MoveGripReport *);
  using LastStarted = void (*)(GripsStartedReport *);
  HMODULE mModule = nullptr;
  LastMove mLastMove = nullptr;
  LastStarted mLastStarted = nullptr;
};

} // namespace velmora::testing
