// velmora-host list FILE [--info]: opens a drawing through the module and
// prints every entity's listing, as the host's list command does; with
// --info each component's description lines follow its listing. The module is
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
#include "platform/mfc/CStringArray.h"
#include "platform/rx/AcutPrintf.h"

#include <cstdio>
#include <memory>
#include <string>

namespace velmora::host {
namespace {

// The module's description of a component; null when it offers none.
using PrintInfo = bool (*)(const AcDbEntity *, CStringArray *);

void listEntity(AcDbObjectId id, PrintInfo printInfo) {
  AcDbEntity *entity = nullptr;
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) {
    acutPrintf(L"\nAn entity that cannot be opened.");
    return;
  }
  entity->list();
  if (const AcDbProxyEntity *proxy = AcDbProxyEntity::cast(entity))
    acutPrintf(L"\n         Kept as it was saved: %s", proxy->originalClassName());
  CStringArray lines;
  if (printInfo != nullptr && printInfo(entity, &lines))
    for (int i = 0; i < lines.GetSize(); ++i)
      acutPrintf(L"\n         %s", static_cast<const wchar_t *>(lines[i]));
  entity->close();
}

int runList(const std::vector<std::string> &args) {
  std::vector<std::string> files;
  bool info = false;
  for (const std::string &arg : args) {
    if (arg == "--info") {
      info = true;
    } else if (arg.rfind("--", 0) == 0) {
      std::fprintf(stderr, "velmora-host list: unexpected argument '%s' (see list --help)\n",
                   arg.c_str());
      return 2;
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 1) {
    std::fprintf(stderr, "velmora-host list: %s (see list --help)\n",
                 files.empty() ? "give the drawing to list" : "give one drawing to list");
    return 2;
  }
  if (!checkDrawingFile("list", files[0]))
    return 1;
  ModuleSession module;
  std::string message;
  if (!module.load(message)) {
    std::fprintf(stderr, "velmora-host list: %s\n", message.c_str());
    return 1;
  }

  std::unique_ptr<AcDbDatabase> db;
  DrawingFile::ReadInfo read;
  if (DrawingFile::open(files[0], db, &message, &read) != Acad::eOk) {
    std::fprintf(stderr, "velmora-host list: %s\n", message.c_str());
    return 1;
  }
  tellReadNotes("list", read);
  if (!checkModelSpace("list", db.get()))
    return 1;
  {
    WorkingDatabaseScope working(db.get());
    const PrintInfo printInfo =
        info ? reinterpret_cast<PrintInfo>(module.function("velmora_host_print_info")) : nullptr;
    for (AcDbObjectId id : modelSpaceEntityIds(db.get()))
      listEntity(id, printInfo);
    acutPrintf(L"\n%d objects read, %d kept as proxies.\n", read.objects, read.proxies);
  }
  // The module's objects go before the module does.
  db.reset();
  return 0;
}

const char kDetails[] =
    "Prints each model-space entity's listing (class, layer, space, handle and what the\n"
    "entity lists of itself), then the number of objects read and of those kept as proxies.\n"
    "  --info   after each component's listing, its description lines: its record version,\n"
    "           group, type and id, its neighbours, olets, insulation and topworks, and its\n"
    "           geometry (draw and view mode, program code, points, directions and sizes)\n";

const HostCommandRegistrar kRegistrar({"list", "FILE [--info]",
                                       "open FILE through the module and list every entity",
                                       &runList, ModuleUse::kLoads, kDetails});

} // namespace
} // namespace velmora::host
