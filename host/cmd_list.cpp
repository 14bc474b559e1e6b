// velmora-host list FILE: opens a drawing through the module and prints
// every entity's listing, as the host's list command does. The module is
// taken from beside the program, or from --module PATH; it gets the
// initialisation and load-drawing messages first and the unload message
// when the drawing is closed again.
#include "DrawingChecks.h"
#include "HostCommand.h"
#include "ModuleSession.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/rx/AcutPrintf.h"

#include <cstdio>
#include <memory>
#include <string>

namespace velmora::host {
namespace {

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
  if (!checkDrawingFile("list", args[0]))
    return 1;
  ModuleSession module;
  std::string message;
  if (!module.load(ModuleSession::Need::Required, message)) {
    std::fprintf(stderr, "velmora-host list: %s\n", message.c_str());
    return 1;
  }

  std::unique_ptr<AcDbDatabase> db;
  DrawingFile::ReadInfo info;
  if (DrawingFile::open(args[0], db, &message, &info) != Acad::eOk) {
    std::fprintf(stderr, "velmora-host list: %s\n", message.c_str());
    return 1;
  }
  tellReadNotes("list", info);
  {
    WorkingDatabaseScope working(db.get());
    for (AcDbObjectId id : modelSpaceEntityIds(db.get()))
      listEntity(id);
    acutPrintf(L"\n%d objects read, %d kept as proxies.\n", info.objects, info.proxies);
  }
  // The module's objects go before the module does.
  db.reset();
  return 0;
}

const HostCommandRegistrar kRegistrar({"list", "FILE",
                                       "open FILE through the module and list every entity",
                                       &runList, ModuleUse::kLoads});

} // namespace
} // namespace velmora::host
