// velmora-host export FILE --step OUT.step | --stl OUT.stl
// Writes every solid of the drawing's model space to a STEP or STL file.
// Components are solids whose bodies the module rebuilds when it reads
// them, so the module is loaded first: from --module PATH, else beside the
// program; without it the command refuses rather than leave them out. A component's insulation and
// topworks, which it keeps beside its body, are written after it.
#include "DrawingChecks.h"
#include "HostCommand.h"
#include "ModuleSession.h"
#include "OutputFiles.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidExport.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace velmora::host {
namespace {

struct ExportRequest {
  std::string input;
  std::string step;
  std::string stl;
};

bool parse(const std::vector<std::string> &args, ExportRequest &request) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--step" || args[i] == "--stl") {
      std::string &path = args[i] == "--step" ? request.step : request.stl;
      if (i + 1 >= args.size() || !path.empty()) {
        std::fprintf(stderr, "velmora-host export: %s needs one value\n", args[i].c_str());
        return false;
      }
      path = args[++i];
    } else if (request.input.empty() && args[i].rfind("--", 0) != 0) {
      request.input = args[i];
    } else {
      std::fprintf(stderr, "velmora-host export: unexpected argument '%s'\n", args[i].c_str());
      return false;
    }
  }
  if (request.input.empty() || (request.step.empty() && request.stl.empty())) {
    std::fprintf(stderr, "velmora-host export: give a drawing and --step OUT or --stl OUT\n");
    return false;
  }
  return true;
}

bool writeAll(const ExportRequest &request, const std::vector<const AcDb3dSolid *> &solids) {
  const auto step = [&solids](const std::string &path) {
    return SolidExport::writeStep(solids, path);
  };
  const auto stl = [&solids](const std::string &path) {
    return SolidExport::writeStl(solids, path);
  };
  if (!request.step.empty() && !writeReplacing(request.step, step)) {
    std::fprintf(stderr, "velmora-host export: cannot write '%s'\n", request.step.c_str());
    return false;
  }
  if (!request.stl.empty() && !writeReplacing(request.stl, stl)) {
    std::fprintf(stderr, "velmora-host export: cannot write '%s'\n", request.stl.c_str());
    return false;
  }
  return true;
}

int runExport(const std::vector<std::string> &args) {
  ExportRequest request;
  if (!parse(args, request))
    return 2;
  if (!checkDrawingFile("export", request.input))
    return 1;
  std::vector<std::string> outputs;
  for (const std::string *path : {&request.step, &request.stl})
    if (!path->empty())
      outputs.push_back(*path);
  if (!checkOutputs("export", {request.input}, outputs))
    return 2;
  ModuleSession module;
  std::string message;
  if (!module.load(message)) {
    std::fprintf(stderr, "velmora-host export: %s\n", message.c_str());
    return 1;
  }
  std::unique_ptr<AcDbDatabase> db;
  DrawingFile::ReadInfo info;
  if (DrawingFile::open(request.input, db, &message, &info) != Acad::eOk) {
    std::fprintf(stderr, "velmora-host export: %s\n", message.c_str());
    return 1;
  }
  tellReadNotes("export", info);
  if (!checkModelSpace("export", db.get()))
    return 1;
  auto working = std::make_unique<WorkingDatabaseScope>(db.get());
  // The module's copies of a component's separate solids; null for any
  // other entity.
  using SeparateSolid = AcDb3dSolid *(*)(AcDbEntity *);
  const SeparateSolid separate[] = {
      reinterpret_cast<SeparateSolid>(module.function("get_insulation_solid")),
      reinterpret_cast<SeparateSolid>(module.function("get_topworks_solid"))};
  std::vector<AcDbEntity *> opened;
  std::vector<std::unique_ptr<AcDb3dSolid>> copies;
  std::vector<const AcDb3dSolid *> solids;
  for (AcDbObjectId id : modelSpaceEntityIds(db.get())) {
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
      continue;
    opened.push_back(entity);
    const AcDb3dSolid *solid = AcDb3dSolid::cast(entity);
    if (solid == nullptr)
      continue;
    // Only solids with a body are written, and so counted.
    if (!solid->isNull())
      solids.push_back(solid);
    for (SeparateSolid copyOf : separate) {
      if (copyOf == nullptr)
        continue;
      copies.emplace_back(copyOf(entity));
      if (copies.back() != nullptr && !copies.back()->isNull())
        solids.push_back(copies.back().get());
    }
  }
  const bool ok = writeAll(request, solids);
  copies.clear();
  for (AcDbEntity *entity : opened)
    entity->close();
  if (ok)
    std::printf("Exported %zu solid(s)\n", solids.size());
  working.reset();
  // The module's objects go before the module does.
  db.reset();
  return ok ? 0 : 1;
}

const HostCommandRegistrar kRegistrar({"export", "FILE --step OUT.step | --stl OUT.stl",
                                       "write the solids of model space as STEP or STL", &runExport,
                                       ModuleUse::kLoads});

} // namespace
} // namespace velmora::host
