// The host's dynamic linker: loads and unloads modules by name (through the
// loaded-module table, from the host folder only) and takes the
// applications' declarations. It records every call it takes, so tests can
// see what a module asked of it.
#pragma once

#include "platform/rx/AcRxObject.h"

#include <string>
#include <vector>

namespace velmora {

struct LinkerCall {
  enum Kind { kLoadModule, kUnloadModule, kUnlockApplication, kRegisterAppMDIAware };
  Kind kind;
  std::wstring moduleName; // empty for the application calls
  void *appId = nullptr;   // null for the module calls
  bool flag = false;       // force for an unload, print for a load
  bool result = false;
};

} // namespace velmora

class AcRxDynamicLinker : public AcRxObject {
  VELMORA_RX_DECLARE_MEMBERS(AcRxDynamicLinker);

public:
  // Loads the module by its file name from the host folder.
  bool loadModule(const ACHAR *fileName, bool printIt = false, bool asCmd = false);
  // Releases one load of a module loaded by name, or every load when forced;
  // false when it is not loaded by name.
  bool unloadModule(const ACHAR *fileName, bool forceUnload = false);
  // Lets the host unload the application.
  bool unlockApplication(void *appId);
  bool registerAppMDIAware(void *appId);

  const std::vector<velmora::LinkerCall> &recordedCalls() const { return mCalls; }
  void clearRecordedCalls() { mCalls.clear(); }

private:
  bool record(velmora::LinkerCall call);

  std::vector<velmora::LinkerCall> mCalls;
};
