// The module, loaded for the time of one command, and the open drawing made
// the working database for that time, as the host does for its documents.
#pragma once

#include "platform/os/WindowsTypes.h"
#include "platform/rx/AcRx.h"

#include <cstddef>
#include <string>

class AcDb3dSolid;
class AcDbDatabase;
class AcDbEntity;

namespace velmora::host {

class ModuleSession {
public:
  ModuleSession() = default;
  ModuleSession(const ModuleSession &) = delete;
  ModuleSession &operator=(const ModuleSession &) = delete;
  // Sends the unload-drawing and unload messages, then frees the module.
  // Objects of the module's classes must be gone by then.
  ~ModuleSession();

  // Loads from --module PATH when given (which must then load), else
  // VelmoraPlant.dbx from the program's folder, and sends the
  // initialisation and load-drawing messages. False, with a one-line
  // message, when it cannot be had.
  bool load(std::string &message);
  bool isLoaded() const { return mEntry != nullptr; }
  // A function the loaded module exports by name; null when it has none.
  void *function(const char *name) const;

private:
  using EntryPoint = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void *);

  void send(AcRx::AppMsgCode message) { mEntry(message, &mAppId); }

  void *mByPath = nullptr;
  HMODULE mByName = nullptr;
  EntryPoint mEntry = nullptr;
  int mAppId = 0;
};

// The solids a component keeps beside its body, its insulation and its
// topworks, as the module hands out copies of them (sharing their geometry).
class SeparateSolids {
public:
  static constexpr size_t kKinds = 2;
  static constexpr const char *kNames[kKinds] = {"insulation", "topworks"};

  explicit SeparateSolids(const ModuleSession &module);
  // The module's copy of the entity's separate solid of that kind, the
  // caller's to delete; null for none, or when the module has no such
  // function.
  AcDb3dSolid *copyOf(size_t kind, AcDbEntity *entity) const;

private:
  using CopyOf = AcDb3dSolid *(*)(AcDbEntity *);
  CopyOf mCopyOf[kKinds];
};

class WorkingDatabaseScope {
public:
  explicit WorkingDatabaseScope(AcDbDatabase *database);
  ~WorkingDatabaseScope();
  WorkingDatabaseScope(const WorkingDatabaseScope &) = delete;
  WorkingDatabaseScope &operator=(const WorkingDatabaseScope &) = delete;

private:
  AcDbDatabase *mPrevious;
};

} // namespace velmora::host
