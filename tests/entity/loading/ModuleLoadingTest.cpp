/*
 * Loads the real module file as the host would and drives it through its exported entry point. The
 * tests send it load, unload and other messages, then look at the class registry, the calls the
 * dynamic linker recorded and the text that was printed. A small dimension library, loaded
 * beforehand, reports how often and with which class the module called it. Initialisation has to
 * come before anything that relies on the registered classes.
 */
#include "platform/os/HostModuleFolder.h"
#include "platform/os/LoadedModuleTable.h"
#include "platform/os/WindowsModules.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/AcRxRegistry.h"
#include "platform/rx/PlatformReset.h"
#include "platform/rx/PrintCapture.h"
#include "platform/solid/AcDbAssocPersSubentIdPE.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace {

using EntryPoint = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void *);
using CallCount = int (*)(int);
using LastClass = const AcRxClass *(*)(int);
using StateAtCall = int (*)(int);

const wchar_t *const kComponentNotice =
    L"VelmoraPlant| To disable this dialog from appearing| set PROXYNOTICE to 0.| Drawings "
    L"created with Velmora Plant can| be viewed in plain AutoCAD by loading| an Object Enabler "
    L"(VelmoraPlant.dbx)";
const wchar_t *const kNozzleNotice =
    L"VelmoraPlant| To disable this dialog from appearing| set PROXYNOTICE to 0.| Drawings "
    L"created with Velmora_Generic_Nozzle can| be viewed in plain AutoCAD by loading| an Object "
    L"Enabler (VelmoraPlant.dbx)";
const wchar_t *const kUcsNotice =
    L"VelmoraPlant| To disable this dialog from appearing| set PROXYNOTICE to 0.| Drawings "
    L"created with UCSCustom can| be viewed in plain AutoCAD by loading| an Object Enabler "
    L"(VelmoraPlant.dbx)";

// Widens byte by byte without decoding, so it expects plain ASCII text.
std::wstring widen(const std::string &text) { return std::wstring(text.begin(), text.end()); }

// realpath allocates the result when given no buffer, so it is freed here. A path that cannot be
// resolved gives an empty string, which the banner test checks for.
std::string realFile(const std::string &path) {
  char *resolved = realpath(path.c_str(), nullptr);
  std::string result = resolved != nullptr ? resolved : "";
  std::free(resolved);
  return result;
}

struct ClassValues {
  const wchar_t *name;
  const wchar_t *parent;
  int dwgVersion;
  int maintenanceVersion;
  const wchar_t *dxfName;
  const wchar_t *appName;
};

// The last row is an extension class and not a drawing entity, so it has neither a DXF name nor a
// notice, and its version is 1, 0.
const ClassValues kRegistered[] = {
    {L"Velmora_Plant_Component", L"AcDb3dSolid", 33, 174, L"Velmora_Plant_Component",
     kComponentNotice},
    {L"Velmora_Generic_Nozzle", L"AcDbCurve", 33, 174, L"VELMORA_GENERIC_NOZZLE", kNozzleNotice},
    {L"UCSCustom", L"AcDbEntity", 33, 174, L"UCSCUSTOM", kUcsNotice},
    {L"VelmoraPlantComponentPersSubentIdPE", L"AcDbAssocPersSubentIdPE", 1, 0, L"", L""},
};

class ModuleLoading : public ::testing::Test {
protected:
  void SetUp() override {
    // Has to come before the loads below, which give bare file names and rely on this folder.
    velmora::os::setHostModuleFolder(velmora::os::hostModuleFolder() + "/module-host");
    // Held for the whole test, so the stand-in keeps its record while the
    // module loads and frees it.
    dimension = LoadLibraryW(L"AcDimX24.dll");
    ASSERT_NE(dimension, nullptr);
    // Index 0 counts the calls made on initialisation and index 1 those made on unloading.
    calls = reinterpret_cast<CallCount>(GetProcAddress(dimension, "fakeDimCalls"));
    lastClass = reinterpret_cast<LastClass>(GetProcAddress(dimension, "fakeDimLastClass"));
    stateAtCall = reinterpret_cast<StateAtCall>(GetProcAddress(dimension, "fakeDimStateAtLastCall"));
    module = LoadLibraryW(L"VelmoraPlant.dbx");
    ASSERT_NE(module, nullptr);
    entry = reinterpret_cast<EntryPoint>(GetProcAddress(module, "acrxEntryPoint"));
    ASSERT_NE(entry, nullptr);
  }
  void TearDown() override {
    // Once the libraries are closed, the function pointers in the fixture no longer lead anywhere
    // and must not be called.
    velmora::os::LoadedModuleTable::instance().closeAll();
    velmora::resetPlatformForTests();
  }

  HMODULE dimension = nullptr;
  HMODULE module = nullptr;
  EntryPoint entry = nullptr;
  CallCount calls = nullptr;
  LastClass lastClass = nullptr;
  StateAtCall stateAtCall = nullptr;
  // The value is irrelevant: its address identifies the application in the recorded calls.
  int appId = 0;
};

AcRxDynamicLinker *linker() {
  return AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"DynamicLinker"));
}

TEST_F(ModuleLoading, InitialisationRegistersTheFourClassesWithTheirValues) {
  // Drops what was recorded while the module was being loaded, so that the unlock and MDI calls
  // found below stem from initialisation.
  linker()->clearRecordedCalls();
  EXPECT_EQ(entry(AcRx::kInitAppMsg, &appId), AcRx::kRetOK);
  for (const ClassValues &values : kRegistered) {
    SCOPED_TRACE(values.name);
    AcRxClass *registered = acrxFindAcRxClass(values.name);
    ASSERT_NE(registered, nullptr);
    ASSERT_NE(registered->myParent(), nullptr);
    EXPECT_EQ(std::wstring(registered->myParent()->name()), values.parent);
    int dwg = -1;
    int maintenance = -1;
    registered->getClassVersion(dwg, maintenance);
    EXPECT_EQ(dwg, values.dwgVersion);
    EXPECT_EQ(maintenance, values.maintenanceVersion);
    EXPECT_EQ(registered->proxyFlags(), 0);
    EXPECT_EQ(std::wstring(registered->dxfName()), values.dxfName);
    EXPECT_EQ(std::wstring(registered->appName()), values.appName);
    AcRxObject *made = registered->create();
    ASSERT_NE(made, nullptr);
    // Creating through the registered class must yield exactly that class, not its parent.
    EXPECT_EQ(made->isA(), registered);
    delete made;
  }

  AcRxClass *component = acrxFindAcRxClass(L"Velmora_Plant_Component");
  AcRxObject *extension = component->queryX(AcDbAssocPersSubentIdPE::desc());
  ASSERT_NE(extension, nullptr);
  EXPECT_EQ(extension->isA(), acrxFindAcRxClass(L"VelmoraPlantComponentPersSubentIdPE"));

  EXPECT_EQ(calls(0), 1);
  EXPECT_EQ(lastClass(0), component);
  // The log may hold other calls in any order, so each one is searched for, together with the
  // address that was passed in.
  bool unlocked = false;
  bool mdiAware = false;
  for (const velmora::LinkerCall &call : linker()->recordedCalls()) {
    unlocked |= call.kind == velmora::LinkerCall::kUnlockApplication && call.appId == &appId;
    mdiAware |= call.kind == velmora::LinkerCall::kRegisterAppMDIAware && call.appId == &appId;
  }
  EXPECT_TRUE(unlocked);
  EXPECT_TRUE(mdiAware);

  // Initialised again: nothing registered twice, the same extension.
  EXPECT_EQ(entry(AcRx::kInitAppMsg, &appId), AcRx::kRetOK);
  EXPECT_EQ(acrxFindAcRxClass(L"Velmora_Plant_Component"), component);
  EXPECT_EQ(component->queryX(AcDbAssocPersSubentIdPE::desc()), extension);
  EXPECT_EQ(entry(AcRx::kUnloadAppMsg, &appId), AcRx::kRetOK);
}

TEST_F(ModuleLoading, UnloadingRemovesTheClassesAndTheDesignApplication) {
  ASSERT_EQ(entry(AcRx::kInitAppMsg, &appId), AcRx::kRetOK);
  AcRxClass *component = acrxFindAcRxClass(L"Velmora_Plant_Component");
  // Unloading can only remove the design application if it is loaded, so the test loads it first.
  ASSERT_TRUE(linker()->loadModule(L"VelmoraPlant.arx"));
  ASSERT_TRUE(acrxAppIsLoaded(L"VelmoraPlant.arx"));

  EXPECT_EQ(entry(AcRx::kUnloadAppMsg, &appId), AcRx::kRetOK);
  EXPECT_EQ(calls(1), 1);
  // Compares addresses only. The class has left the registry by now, so the pointer must not be
  // dereferenced.
  EXPECT_EQ(lastClass(1), component);
  // When associativity was switched off: the extension class was gone, the
  // design application unloaded, the component class still there.
  EXPECT_EQ(stateAtCall(1), 1);
  for (const ClassValues &values : kRegistered)
    EXPECT_EQ(acrxFindAcRxClass(values.name), nullptr) << values.name;
  EXPECT_FALSE(acrxAppIsLoaded(L"VelmoraPlant.arx"));
  // The flag is set on a forced unload, so a plain unload request would not satisfy this.
  bool forced = false;
  for (const velmora::LinkerCall &call : linker()->recordedCalls())
    forced |= call.kind == velmora::LinkerCall::kUnloadModule &&
              call.moduleName == L"VelmoraPlant.arx" && call.flag;
  EXPECT_TRUE(forced);
}

TEST_F(ModuleLoading, UnloadingLeavesAnUnloadedDesignApplicationAlone) {
  ASSERT_EQ(entry(AcRx::kInitAppMsg, &appId), AcRx::kRetOK);
  // With the earlier calls gone, any unload request in the log must come from the message below.
  linker()->clearRecordedCalls();
  EXPECT_EQ(entry(AcRx::kUnloadAppMsg, &appId), AcRx::kRetOK);
  for (const velmora::LinkerCall &call : linker()->recordedCalls())
    EXPECT_NE(call.kind, velmora::LinkerCall::kUnloadModule);
}

TEST_F(ModuleLoading, EveryDrawingLoadPrintsTheBanner) {
  ASSERT_EQ(entry(AcRx::kInitAppMsg, &appId), AcRx::kRetOK);
  // The banner shows the resolved path, so links in the folder are followed here as well.
  std::wstring path = widen(realFile(velmora::os::hostModuleFolder() + "/VelmoraPlant.dbx"));
  ASSERT_FALSE(path.empty());
  const std::wstring banner =
      L"\nVelmora Plant Enabler Loaded [2017.04.10]...\nPath: " + path + L"\n";
  // Starts after initialisation, so text printed by that step is not compared.
  velmora::PrintCapture capture;
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(capture.text(), banner);
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  // The capture accumulates, so the second load shows as a second copy of the banner.
  EXPECT_EQ(capture.text(), banner + banner);
  EXPECT_EQ(entry(AcRx::kUnloadAppMsg, &appId), AcRx::kRetOK);
}

TEST_F(ModuleLoading, OtherMessagesAnswerSuccessAndChangeNothing) {
  // No initialisation has taken place here, so a registered class or a call to the dimension
  // library could only come from one of these messages.
  for (int message : {0, 4, 9, 15, 16, 99, -1}) {
    EXPECT_EQ(entry(static_cast<AcRx::AppMsgCode>(message), nullptr), AcRx::kRetOK);
    EXPECT_EQ(acrxFindAcRxClass(L"Velmora_Plant_Component"), nullptr);
  }
  EXPECT_EQ(calls(0), 0);
}

} // namespace
