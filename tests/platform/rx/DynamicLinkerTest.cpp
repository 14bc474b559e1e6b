/*
 * Checks the dynamic linker object found in the system registry: it loads and unloads modules,
 * answers the application's declarations and records the calls made on it. It works on the same
 * loaded modules as LoadLibraryW and GetModuleHandleW, so the tests mix both ways of loading. The
 * platform is reset after each test, because the modules and the record outlive a single test.
 */
#include "platform/os/WindowsModules.h"
#include "platform/rx/AcRxRegistry.h"
#include "platform/rx/PlatformReset.h"

#include <gtest/gtest.h>

namespace {

const wchar_t *const kLibrary = L"AcDimX24.dll";

class DynamicLinker : public ::testing::Test {
protected:
  // The tests count recorded calls from zero, so a record left by an earlier test would break
  // them.
  void TearDown() override { velmora::resetPlatformForTests(); }

  // Looks the entry up again on each call, so no pointer is kept across a reset. The cast gives
  // null for an entry of another class.
  static AcRxDynamicLinker *linker() {
    return AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"DynamicLinker"));
  }
};

TEST_F(DynamicLinker, IsInTheSystemRegistry) {
  ASSERT_NE(linker(), nullptr);
  EXPECT_EQ(linker()->isA(), acrxFindAcRxClass(L"AcRxDynamicLinker"));
  EXPECT_EQ(AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"ClassDictionary")), nullptr);
  EXPECT_EQ(acrxSysRegistry()->at(L"NoSuchEntry"), nullptr);
}

TEST_F(DynamicLinker, RecordsWhatTheApplicationDeclares) {
  // Its address serves as the application's identity; the value is not used.
  int appId = 0;
  EXPECT_TRUE(linker()->unlockApplication(&appId));
  EXPECT_TRUE(linker()->registerAppMDIAware(&appId));
  const auto &calls = linker()->recordedCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, velmora::LinkerCall::kUnlockApplication);
  EXPECT_EQ(calls[0].appId, &appId);
  EXPECT_EQ(calls[1].kind, velmora::LinkerCall::kRegisterAppMDIAware);
  EXPECT_EQ(calls[1].appId, &appId);
}

TEST_F(DynamicLinker, UnloadsAModuleOnlyWhileItIsLoaded) {
  EXPECT_FALSE(acrxAppIsLoaded(kLibrary));
  // A refused call is recorded as well and becomes calls[0] below.
  EXPECT_FALSE(linker()->unloadModule(kLibrary, true));

  ASSERT_TRUE(linker()->loadModule(kLibrary));
  // The second load of the module, after the linker's own, so the plain unload below still leaves
  // one.
  ASSERT_NE(LoadLibraryW(kLibrary), nullptr);
  EXPECT_TRUE(acrxAppIsLoaded(kLibrary));
  // Without force one load goes; with force every load goes.
  EXPECT_TRUE(linker()->unloadModule(kLibrary));
  EXPECT_TRUE(acrxAppIsLoaded(kLibrary));
  // Back to two loads, so the forced unload has more than one to release.
  ASSERT_NE(LoadLibraryW(kLibrary), nullptr);
  EXPECT_TRUE(linker()->unloadModule(kLibrary, true));
  EXPECT_FALSE(acrxAppIsLoaded(kLibrary));
  EXPECT_EQ(GetModuleHandleW(kLibrary), nullptr);

  const auto &calls = linker()->recordedCalls();
  // The refused unload, the load, the plain unload and the forced one; the direct LoadLibraryW
  // calls don't go through the linker and aren't recorded.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, velmora::LinkerCall::kUnloadModule);
  EXPECT_FALSE(calls[0].result);
  EXPECT_EQ(calls[1].kind, velmora::LinkerCall::kLoadModule);
  EXPECT_EQ(calls[1].moduleName, kLibrary);
  EXPECT_TRUE(calls[3].flag);
  EXPECT_TRUE(calls[3].result);
}

TEST_F(DynamicLinker, RefusesToLoadFromOutsideTheHostFolder) {
  EXPECT_FALSE(linker()->loadModule(L"../AcDimX24.dll"));
  EXPECT_FALSE(acrxAppIsLoaded(L"../AcDimX24.dll"));
  EXPECT_FALSE(acrxAppIsLoaded(nullptr));
}

TEST_F(DynamicLinker, ResetClosesWhatTestsLeftLoaded) {
  ASSERT_TRUE(linker()->loadModule(kLibrary));
  // TearDown resets once more after this, so a reset must also work when nothing is left to close.
  velmora::resetPlatformForTests();
  EXPECT_FALSE(acrxAppIsLoaded(kLibrary));
  EXPECT_TRUE(linker()->recordedCalls().empty());
}

} // namespace
