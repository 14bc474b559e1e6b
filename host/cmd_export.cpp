// velmora-host export FILE --step OUT.step | --stl OUT.stl [--mode solid|enhanced]
// Writes every solid of the drawing's model space to a STEP or STL file;
// with --mode, each component's body as that mode builds it (the enhanced
// body with its bores and drilling).
// Components are solids whose bodies the module rebuilds when it reads
// them, so the module is loaded first: from --module PATH, else beside the
// program; without it the command refuses rather than leave them out. A component's insulation and
// topworks, which it keeps beside its body, are written after it.
#include "DrawModeNames.h"
#include "DrawingChecks.h"
#include "HostCommand.h"
#include "ModuleSession.h"
#include "OutputFiles.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SharedMeshes.h"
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
  std::string mode;
};

bool parse(const std::vector<std::string> &args, ExportRequest &request) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--step" || args[i] == "--stl" || args[i] == "--mode") {
      std::string &path = args[i] == "--step"  ? request.step
                          : args[i] == "--stl" ? request.stl
                                               : request.mode;
      if (!path.empty()) {
        std::fprintf(stderr, "velmora-host export: %s is given twice\n", args[i].c_str());
        return false;
      }
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        std::fprintf(stderr, "velmora-host export: %s needs a value\n", args[i].c_str());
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
    std::fprintf(stderr, "velmora-host export: %s (see export --help)\n",
                 request.input.empty()
                     ? "give the drawing to export"
                     : "give --step OUT.step or --stl OUT.stl, the file to write");
    return false;
  }
  if (!request.mode.empty() && request.mode != "solid" && request.mode != "enhanced") {
    std::fprintf(stderr, "velmora-host export: unknown mode '%s' (solid or enhanced)\n",
                 request.mode.c_str());
    return false;
  }
  return true;
}

// The unit of each solid in millimetres (0 where not known): a solid that
// is no component's is taken to be in the unit of the drawing's components
// when they are all in one, else in millimetres.
std::vector<double> knownUnits(std::vector<double> units) {
  double common = 0.0;
  for (double unit : units) {
    if (unit <= 0.0)
      continue;
    if (common == 0.0)
      common = unit;
    else if (common != unit)
      common = -1.0;
  }
  for (double &unit : units)
    if (unit <= 0.0)
      unit = common > 0.0 ? common : 1.0;
  return units;
}

bool writeAll(const ExportRequest &request, const std::vector<const AcDb3dSolid *> &solids,
              const std::vector<std::string> &names, const std::vector<double> &units) {
  std::string stepFailure;
  const auto step = [&solids, &names, &units, &stepFailure](const std::string &path) {
    return SolidExport::writeStep(solids, path, names, knownUnits(units), &stepFailure);
  };
  const auto stl = [&solids](const std::string &path) {
    return SolidExport::writeStl(solids, path);
  };
  std::string why;
  if (!request.step.empty() && !writeOutput(request.step, step, why)) {
    tellCannotWrite("export", request.step, !stepFailure.empty() ? stepFailure : why);
    return false;
  }
  if (!request.stl.empty() && !writeOutput(request.stl, stl, why)) {
    tellCannotWrite("export", request.stl, why);
    return false;
  }
  return true;
}

// The STL alone: each solid is checked as it is written, so that no mesh
// is held past the last solid that shares it; a solid STL cannot hold is
// left out and named. False, told, when the file cannot be written or
// every solid was left out (nothing is written then).
bool writeStlAlone(const std::string &path, const std::vector<const AcDb3dSolid *> &solids,
                   const std::vector<std::string> &names, size_t &leftOut, size_t &written) {
  bool everyOneLeftOut = false;
  const auto stl = [&](const std::string &staging) {
    const bool ok = SolidExport::writeStl(
        solids, staging,
        [&](size_t i, const char *why) {
          std::fprintf(stderr, "velmora-host export: %s left out: %s\n", names[i].c_str(), why);
          ++leftOut;
        },
        written);
    everyOneLeftOut = ok && written == 0;
    return ok && written > 0;
  };
  std::string why;
  if (writeOutput(path, stl, why))
    return true;
  if (everyOneLeftOut)
    std::fprintf(stderr, "velmora-host export: nothing written: every solid was left out\n");
  else
    tellCannotWrite("export", path, why);
  return false;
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
  using SetDrawMode = bool (*)(AcDbEntity *, int);
  const auto setMode = reinterpret_cast<SetDrawMode>(module.function("velmora_host_set_draw_mode"));
  const int mode = request.mode.empty() ? 0 : drawModeNamed(request.mode);
  if (mode != 0 && setMode == nullptr) {
    std::fprintf(stderr, "velmora-host export: the module cannot change draw modes\n");
    return 1;
  }
  const SeparateSolids separate(module);
  // Each STEP product is named by its kind and the handle of its entity.
  using KindOf = const char *(*)(const AcDbEntity *);
  const auto kindOf = reinterpret_cast<KindOf>(module.function("velmora_host_component_kind"));
  const auto whyNoBody = reinterpret_cast<KindOf>(module.function("velmora_host_why_no_body"));
  // STEP is written in millimetres: each component's body is in the unit of
  // its measure system.
  using UnitOf = double (*)(const AcDbEntity *);
  const auto unitOf =
      reinterpret_cast<UnitOf>(module.function("velmora_host_length_unit_millimetres"));
  std::vector<double> units;
  std::vector<std::string> names;
  std::vector<AcDbEntity *> opened;
  std::vector<std::unique_ptr<AcDb3dSolid>> copies;
  std::vector<const AcDb3dSolid *> solids;
  size_t leftOut = 0;
  for (AcDbObjectId id : modelSpaceEntityIds(db.get())) {
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, mode != 0 ? AcDb::kForWrite : AcDb::kForRead) != Acad::eOk)
      continue;
    opened.push_back(entity);
    if (mode != 0)
      setMode(entity, mode);
    const AcDb3dSolid *solid = AcDb3dSolid::cast(entity);
    if (solid == nullptr)
      continue;
    const char *kind = kindOf != nullptr ? kindOf(entity) : nullptr;
    const std::string name = solidName(kind, id.handle().value());
    // Only sound bodies are written, and so counted; a component left out
    // is named with the reason.
    const double unit = unitOf != nullptr ? unitOf(entity) : 0.0;
    const char *unsound = solid->whyUnsound();
    if (unsound == nullptr) {
      solids.push_back(solid);
      names.push_back(name);
      units.push_back(unit);
    } else if (kind != nullptr || !solid->isNull()) {
      const char *why = whyNoBody != nullptr ? whyNoBody(entity) : nullptr;
      std::fprintf(stderr, "velmora-host export: %s left out: %s\n", name.c_str(),
                   why != nullptr    ? why
                   : solid->isNull() ? "it has no body in its draw mode"
                                     : unsound);
      ++leftOut;
    }
    for (size_t k = 0; k < SeparateSolids::kKinds; ++k) {
      copies.emplace_back(separate.copyOf(k, entity));
      if (copies.back() != nullptr && copies.back()->isSound()) {
        solids.push_back(copies.back().get());
        names.push_back(name + " " + SeparateSolids::kNames[k]);
        units.push_back(unit);
      }
    }
  }
  // With STEP too, each distinct body is meshed on a few threads before
  // either file is written; one whose mesh is open or that STL cannot hold
  // is left out of both files.
  const bool stlAlone = !request.stl.empty() && request.step.empty();
  if (!request.stl.empty() && !stlAlone) {
    meshSolidsAhead(solids, 0);
    size_t kept = 0;
    for (size_t i = 0; i < solids.size(); ++i) {
      if (const char *why = solids[i]->whyNotInStl()) {
        std::fprintf(stderr, "velmora-host export: %s left out: %s\n", names[i].c_str(), why);
        ++leftOut;
        continue;
      }
      solids[kept] = solids[i];
      names[kept] = names[i];
      units[kept++] = units[i];
    }
    solids.resize(kept);
    names.resize(kept);
    units.resize(kept);
  }
  // A file of no solid is no export: the files there are left as they were.
  const bool none = solids.empty();
  if (none)
    std::fprintf(stderr, "velmora-host export: nothing written: %s\n",
                 leftOut > 0 ? "every solid was left out" : "model space holds no solid");
  size_t exported = solids.size();
  const bool ok = !none && (stlAlone ? writeStlAlone(request.stl, solids, names, leftOut, exported)
                                     : writeAll(request, solids, names, units));
  copies.clear();
  for (AcDbEntity *entity : opened)
    entity->close();
  if (ok && leftOut > 0)
    std::fprintf(stderr, "velmora-host export: %zu solid(s) left out\n", leftOut);
  if (ok)
    std::printf("Exported %zu solid(s)\n", exported);
  working.reset();
  // The module's objects go before the module does.
  db.reset();
  return ok ? 0 : 1;
}

const char kDetails[] =
    "  --step   a STEP file: one assembly of the solids, each named by its kind and handle,\n"
    "           each distinct body written once, in millimetres\n"
    "  --stl    an STL file of the solids' triangles; both may be given\n"
    "  --mode   each component's body as that mode builds it: solid, or enhanced (with its\n"
    "           bores and drilling). Default: each body as the component was saved\n"
    "A component's insulation and topworks follow its body. A component with no sound body\n"
    "is left out and named with the reason; when no solid is left, nothing is written, the\n"
    "files there are kept and the command fails. Prints the number of solids exported.\n";

const HostCommandRegistrar kRegistrar(
    {"export", "FILE --step OUT.step | --stl OUT.stl [--mode solid|enhanced]",
     "write the solids of model space as STEP or STL", &runExport, ModuleUse::kLoads, kDetails});

} // namespace
} // namespace velmora::host
