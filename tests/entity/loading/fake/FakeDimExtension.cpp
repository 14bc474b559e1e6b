// Stands in for the host's dimension-extension library: it records the
// class each of its functions is called with and, at each call, which of
// the module's classes are still registered and whether the design
// application is still loaded.
#include "platform/rx/AcRxRegistry.h"

namespace {

struct CallRecord {
  int calls = 0;
  const AcRxClass *lastClass = nullptr;
  bool componentRegistered = false;
  bool extensionRegistered = false;
  bool designApplicationLoaded = false;
};

CallRecord gEnable;
CallRecord gDisable;

void record(CallRecord &call, AcRxClass *aClass) {
  ++call.calls;
  call.lastClass = aClass;
  call.componentRegistered = acrxFindAcRxClass(L"Velmora_Plant_Component") != nullptr;
  call.extensionRegistered = acrxFindAcRxClass(L"VelmoraPlantComponentPersSubentIdPE") != nullptr;
  call.designApplicationLoaded = acrxAppIsLoaded(L"VelmoraPlant.arx");
}

} // namespace

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT void acdbEnableDimAssocForEntity(AcRxClass *aClass) { record(gEnable, aClass); }
FAKE_EXPORT void acdbDisableDimAssocForEntity(AcRxClass *aClass) { record(gDisable, aClass); }

// What the tests read back: 0 enable, 1 disable.
FAKE_EXPORT int fakeDimCalls(int which) { return (which == 0 ? gEnable : gDisable).calls; }
FAKE_EXPORT const AcRxClass *fakeDimLastClass(int which) {
  return (which == 0 ? gEnable : gDisable).lastClass;
}
// Bit 0: component class registered, bit 1: extension class registered,
// bit 2: design application loaded, all at the last call.
FAKE_EXPORT int fakeDimStateAtLastCall(int which) {
  const CallRecord &call = which == 0 ? gEnable : gDisable;
  return (call.componentRegistered ? 1 : 0) | (call.extensionRegistered ? 2 : 0) |
         (call.designApplicationLoaded ? 4 : 0);
}
