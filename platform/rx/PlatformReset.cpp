#include "platform/rx/PlatformReset.h"

#include "platform/os/HostModuleFolder.h"
#include "platform/os/LoadedModuleTable.h"
#include "platform/rx/AcHeap.h"
#include "platform/rx/AcRxAbort.h"
#include "platform/rx/AcRxRegistry.h"
#include "platform/rx/PrintCapture.h"
#include "platform/rx/RxClassRegistry.h"

#include <vector>

namespace velmora {
namespace {
std::vector<PlatformResetCallback> &callbacks() {
  static std::vector<PlatformResetCallback> registered;
  return registered;
}
} // namespace

PlatformResetRegistrar::PlatformResetRegistrar(PlatformResetCallback callback) {
  if (callback != nullptr)
    callbacks().push_back(callback);
}

void resetPlatformForTests() {
  // Other areas may still hold classes or modules of their own; they let go
  // of them before the registry and the module table are cleared.
  for (auto it = callbacks().rbegin(); it != callbacks().rend(); ++it)
    (*it)();
  RxClassRegistry::instance().resetForTests();
  auto *linker = AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"DynamicLinker"));
  if (linker != nullptr)
    linker->clearRecordedCalls();
  os::LoadedModuleTable::instance().closeAll();
  os::setHostModuleFolder("");
  PrintCapture::detachAll();
  AbortTrap::clearRecorded();
  resetHeapCounts();
}

} // namespace velmora
