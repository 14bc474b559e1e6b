/*
 * Loads the module by path or by name, starts it through its entry point and looks up its other
 * functions. Each load sets at most one of the two library handles, and lookup and unloading go by
 * whichever is set. SeparateSolids holds pointers into the module, so it is usable only while the
 * session lives.
 */
#include "ModuleSession.h"

#include "HostCommand.h"

#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/os/WindowsModules.h"

#include <dlfcn.h>

namespace velmora::host {

ModuleSession::~ModuleSession() {
  // No entry point means that no start messages were sent, so a half-failed load is released
  // without unload messages.
  if (mEntry != nullptr) {
    send(AcRx::kUnloadDwgMsg);
    send(AcRx::kUnloadAppMsg);
  }
  if (mByPath != nullptr)
    dlclose(mByPath);
  if (mByName != nullptr)
    FreeLibrary(mByName);
}

bool ModuleSession::load(std::string &message) {
  const std::string &path = hostOptions().modulePath;
  void *entry = nullptr;
  if (!path.empty()) {
    // An explicit path is the user's own choice of file, so it is opened
    // as given; the by-name form below stays within the program's folder.
    mByPath = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (mByPath == nullptr) {
      // dlerror may return null, from which no std::string may be built.
      const char *reason = dlerror();
      message = "cannot load the module " + path +
                (reason != nullptr ? ": " + std::string(reason) : std::string());
      return false;
    }
    entry = dlsym(mByPath, "acrxEntryPoint");
  } else {
    mByName = LoadLibraryW(L"VelmoraPlant.dbx");
    if (mByName == nullptr) {
      message = "cannot load VelmoraPlant.dbx from the program's folder";
      return false;
    }
    entry = reinterpret_cast<void *>(GetProcAddress(mByName, "acrxEntryPoint"));
  }
  if (entry == nullptr) {
    message = "the module has no acrxEntryPoint";
    return false;
  }
  // Set before the messages, because send calls through it.
  mEntry = reinterpret_cast<EntryPoint>(entry);
  send(AcRx::kInitAppMsg);
  send(AcRx::kLoadDwgMsg);
  return true;
}

void *ModuleSession::function(const char *name) const {
  if (mByPath != nullptr)
    return dlsym(mByPath, name);
  if (mByName != nullptr)
    return reinterpret_cast<void *>(GetProcAddress(mByName, name));
  return nullptr;
}

// The order follows kNames: 0 is insulation, 1 is topworks. A function that the module lacks stays
// null, and copyOf then returns null.
SeparateSolids::SeparateSolids(const ModuleSession &module)
    : mCopyOf{reinterpret_cast<CopyOf>(module.function("get_insulation_solid")),
              reinterpret_cast<CopyOf>(module.function("get_topworks_solid"))} {}

AcDb3dSolid *SeparateSolids::copyOf(size_t kind, AcDbEntity *entity) const {
  return kind < kKinds && mCopyOf[kind] != nullptr ? mCopyOf[kind](entity) : nullptr;
}

// The previous database is read before the body replaces it. Nested scopes must end in reverse
// order to restore the right one.
WorkingDatabaseScope::WorkingDatabaseScope(AcDbDatabase *database)
    : mPrevious(acdbHostApplicationServices()->workingDatabase()) {
  acdbHostApplicationServices()->setWorkingDatabase(database);
}

WorkingDatabaseScope::~WorkingDatabaseScope() {
  acdbHostApplicationServices()->setWorkingDatabase(mPrevious);
}

} // namespace velmora::host
