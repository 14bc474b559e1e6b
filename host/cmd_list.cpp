// velmora-host list FILE: opens a drawing through the module and prints
// every entity's listing, as the host's list command does. The module is
// taken from beside the program, or from --module PATH; it gets the
// initialisation and load-drawing messages first and the unload message
// when the drawing is closed again.
#include "HostCommand.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/os/WindowsModules.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/AcutPrintf.h"

#include <dlfcn.h>

#include <cstdio>
#include <memory>
#include <string>

namespace velmora::host {
namespace {

using EntryPoint = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void *);

// The module, loaded for the time of one command.
class ModuleSession {
public:
  ModuleSession() = default;
  ModuleSession(const ModuleSession &) = delete;
  ModuleSession &operator=(const ModuleSession &) = delete;
  ~ModuleSession() {
    if (mEntry != nullptr)
      mEntry(AcRx::kUnloadAppMsg, &mAppId);
    if (mByPath != nullptr)
      dlclose(mByPath);
    if (mByName != nullptr)
      FreeLibrary(mByName);
  }

  // From --module PATH when given, else by name from the program's folder.
  bool load(std::string &message) {
    const std::string &path = hostOptions().modulePath;
    void *entry = nullptr;
    if (!path.empty()) {
      mByPath = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (mByPath == nullptr) {
        const char *reason = dlerror();
        message = "cannot load the module " + path + (reason != nullptr ? ": " + std::string(reason) : "");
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
    mEntry = reinterpret_cast<EntryPoint>(entry);
    mEntry(AcRx::kInitAppMsg, &mAppId);
    return true;
  }

  void send(AcRx::AppMsgCode message) { mEntry(message, &mAppId); }

private:
  void *mByPath = nullptr;
  HMODULE mByName = nullptr;
  EntryPoint mEntry = nullptr;
  int mAppId = 0;
};

void listEntity(AcDbObjectId id) {
  AcDbEntity *entity = nullptr;
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) {
    acutPrintf(L"\nAn entity that cannot be opened.");
    return;
  }
  entity->list();
  if (const AcDbProxyEntity *proxy = AcDbProxyEntity::cast(entity))
    acutPrintf(L"\n         Kept as it was saved: %s", proxy->originalClassName());
  entity->close();
}

int runList(const std::vector<std::string> &args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "velmora-host list: give the drawing to list\n");
    return 2;
  }
  ModuleSession module;
  std::string message;
  if (!module.load(message)) {
    std::fprintf(stderr, "velmora-host list: %s\n", message.c_str());
    return 1;
  }
  module.send(AcRx::kLoadDwgMsg);

  std::unique_ptr<AcDbDatabase> db;
  DrawingFile::ReadInfo info;
  if (DrawingFile::open(args[0], db, &message, &info) != Acad::eOk) {
    std::fprintf(stderr, "velmora-host list: %s\n", message.c_str());
    return 1;
  }
  AcDbHostApplicationServices *services = acdbHostApplicationServices();
  if (services != nullptr)
    services->setWorkingDatabase(db.get());
  for (AcDbObjectId id : modelSpaceEntityIds(db.get()))
    listEntity(id);
  acutPrintf(L"\n%d objects read, %d kept as proxies.\n", info.objects, info.proxies);
  if (services != nullptr)
    services->setWorkingDatabase(nullptr);
  // The module's objects go before the module does.
  db.reset();
  return 0;
}

const HostCommandRegistrar kRegistrar({"list", "FILE",
                                       "open FILE through the module and list every entity",
                                       &runList});

} // namespace
} // namespace velmora::host
