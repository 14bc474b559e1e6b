// Tests of the module code linked into the test program: the module's
// classes are registered by sending its entry the initialisation message,
// and removed again after each test.
#pragma once

#include "entity/ModuleStateReset.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/PlatformReset.h"

#include <gtest/gtest.h>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);

class ModuleFixture : public ::testing::Test {
protected:
  void SetUp() override {
    velmora::resetModuleStateForTests();
    acrxEntryPoint(AcRx::kInitAppMsg, this);
  }
  void TearDown() override {
    acrxEntryPoint(AcRx::kUnloadAppMsg, this);
    velmora::resetModuleStateForTests();
    velmora::resetPlatformForTests();
  }
};
