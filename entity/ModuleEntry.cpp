// The module's exported entry: every application message goes to the one
// application object.
#include "data/PipingCompData.h"
#include "entity/ComponentBodyMemo.h"
#include "entity/ComponentDataMaker.h"
#include "entity/ComponentEditState.h"
#include "entity/ComponentReadState.h"
#include "entity/DesignApplicationReports.h"
#include "entity/ModuleExport.h"
#include "entity/ModuleStateReset.h"
#include "entity/ModuleTolerance.h"
#include "entity/Velmora_Generic_Nozzle.h"
#include "entity/Velmora_Plant_DBX_App.h"
#include "platform/os/ModuleInstance.h"
#include "toolkit/BlockTools.h"

namespace {

// Kept when the library is attached, before any message arrives.
const HMODULE gOwnModule = velmora::os::callerModuleHandle();

Velmora_Plant_DBX_App &theApp() {
  static Velmora_Plant_DBX_App app(gOwnModule);
  return app;
}

} // namespace

VELMORA_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet) {
  return theApp().dispatchMessage(message, packet);
}

// The host's interface release the module is built for.
VELMORA_EXPORT int acrxGetApiVersion() { return 24; }

namespace velmora {

// Tests only: the module-wide values back to their start.
void resetModuleStateForTests() {
  ComponentReadState::instance().reset();
  resetModuleTolerance();
  resetComponentEditState();
  Velmora_Generic_Nozzle::resetSharedStateForTests();
  gripMoveRecord() = PIPE_GRIP_INFOR();
  PipingCompData::clearGripTables();
  ComponentBodyMemo::instance().clear();
  setComponentDataMakerForTests(nullptr);
  toolkitDebugFlag() = 0;
}

} // namespace velmora
