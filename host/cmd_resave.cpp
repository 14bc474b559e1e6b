// velmora-host resave IN OUT: opens a drawing and saves it again; records
// of classes the host does not know are kept as they were.
#include "DrawingChecks.h"
#include "DrawingOutput.h"
#include "HostCommand.h"
#include "OutputFiles.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"

#include <cstdio>
#include <memory>

namespace velmora::host {
namespace {

int runResave(const std::vector<std::string> &args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "velmora-host resave: expected IN OUT\n");
    return 2;
  }
  if (!checkOutputs("resave", {args[0]}, {args[1]}))
    return 2;
  std::unique_ptr<AcDbDatabase> db;
  std::string message;
  DrawingFile::ReadInfo info;
  if (DrawingFile::open(args[0], db, &message, &info) != Acad::eOk) {
    std::fprintf(stderr, "velmora-host resave: %s\n", message.c_str());
    return 1;
  }
  tellReadNotes("resave", info);
  if (!saveDrawing("resave", db.get(), args[1]))
    return 1;
  if (info.proxies == 0)
    std::printf("%d objects saved\n", info.objects);
  else
    std::printf("%d objects saved; %d of them, of classes that no loaded module defines, are kept "
                "as they are\n",
                info.objects, info.proxies);
  return 0;
}

const HostCommandRegistrar registrar(HostCommand{
    "resave", "IN OUT", "open a drawing and save it again", &runResave, ModuleUse::kNone,
    "Records of classes that no loaded module defines (the components among them) are kept\n"
    "byte for byte. Prints the number of objects saved.\n"});

} // namespace
} // namespace velmora::host
