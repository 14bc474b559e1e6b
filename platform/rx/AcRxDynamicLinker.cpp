#include "platform/rx/AcRxDynamicLinker.h"

#include "platform/os/LoadedModuleTable.h"
#include "platform/os/WindowsModules.h"
#include "platform/rx/AcRxClass.h"

VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(AcRxDynamicLinker, AcRxObject);

namespace {
std::wstring textOrEmpty(const ACHAR *text) { return text != nullptr ? text : L""; }
} // namespace

bool AcRxDynamicLinker::record(velmora::LinkerCall call) {
  mCalls.push_back(call);
  return call.result;
}

bool AcRxDynamicLinker::loadModule(const ACHAR *fileName, bool printIt, bool) {
  bool loaded = LoadLibraryW(fileName) != nullptr;
  return record({velmora::LinkerCall::kLoadModule, textOrEmpty(fileName), nullptr, printIt,
                 loaded});
}

bool AcRxDynamicLinker::unloadModule(const ACHAR *fileName, bool forceUnload) {
  bool unloaded = false;
  if (fileName != nullptr) {
    auto &table = velmora::os::LoadedModuleTable::instance();
    while (const velmora::os::LoadedModule *module = table.findByName(fileName)) {
      unloaded = FreeLibrary(module->handle) != 0;
      if (!unloaded || !forceUnload)
        break;
    }
  }
  return record({velmora::LinkerCall::kUnloadModule, textOrEmpty(fileName), nullptr,
                 forceUnload, unloaded});
}

bool AcRxDynamicLinker::unlockApplication(void *appId) {
  return record({velmora::LinkerCall::kUnlockApplication, L"", appId, false, true});
}

bool AcRxDynamicLinker::registerAppMDIAware(void *appId) {
  return record({velmora::LinkerCall::kRegisterAppMDIAware, L"", appId, false, true});
}
