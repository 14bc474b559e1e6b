// Drawings read with the module's classes registered, as the host's commands
// read them: the component entity, the nozzle, the UCS entity and every data
// class read their records here. The module's code is linked in (as its
// tests link it) and started by its entry point; its module-wide state goes
// back to the start after each input, so that inputs do not depend on each
// other.
#include "DrawingReaderDriver.h"

#include "entity/ModuleStateReset.h"
#include "platform/rx/AcRx.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);

namespace {
int gAppId = 0;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  velmora::PrintCapture banner;
  acrxEntryPoint(AcRx::kInitAppMsg, &gAppId);
  acrxEntryPoint(AcRx::kLoadDwgMsg, &gAppId);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  velmora::fuzzing::readDrawingEveryWay(data, size);
  velmora::resetModuleStateForTests();
  return 0;
}
