// velmora-host export FILE --step OUT.step | --stl OUT.stl
// Writes every solid of the drawing's model space (component bodies
// included: they are solids) to a STEP or STL file.
#include "HostCommand.h"

#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/mfc/Utf8.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidExport.h"

#include <cstdio>
#include <string>
#include <vector>

namespace velmora::host {
namespace {

// Opens every solid of model space for read; the caller closes them.
Acad::ErrorStatus openModelSpaceSolids(AcDbDatabase &database, std::vector<AcDb3dSolid *> &solids) {
  AcDbBlockTable *table = nullptr;
  Acad::ErrorStatus status = database.getBlockTable(table, AcDb::kForRead);
  if (status != Acad::eOk)
    return status;
  AcDbBlockTableRecord *space = nullptr;
  status = table->getAt(L"*Model_Space", space, AcDb::kForRead);
  table->close();
  if (status != Acad::eOk)
    return status;
  AcDbBlockTableRecordIterator *it = nullptr;
  status = space->newIterator(it);
  if (status == Acad::eOk) {
    for (; !it->done(); it->step()) {
      AcDbEntity *entity = nullptr;
      if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk)
        continue;
      if (AcDb3dSolid *solid = AcDb3dSolid::cast(entity))
        solids.push_back(solid);
      else
        entity->close();
    }
    delete it;
  }
  space->close();
  return status;
}

int runExport(const std::vector<std::string> &args) {
  std::string input, step, stl;
  for (size_t i = 0; i < args.size(); ++i) {
    if ((args[i] == "--step" || args[i] == "--stl") && i + 1 < args.size()) {
      (args[i] == "--step" ? step : stl) = args[i + 1];
      ++i;
    } else if (input.empty() && args[i].rfind("--", 0) != 0) {
      input = args[i];
    } else {
      std::fprintf(stderr, "velmora-host export: unexpected argument '%s'\n", args[i].c_str());
      return 2;
    }
  }
  if (input.empty() || (step.empty() && stl.empty())) {
    std::fprintf(stderr, "velmora-host export: give a drawing and --step OUT or --stl OUT\n");
    return 2;
  }
  AcDbDatabase database(false, true);
  if (database.readDwgFile(velmora::wideFromUtf8(input).c_str()) != Acad::eOk) {
    std::fprintf(stderr, "velmora-host export: cannot open drawing '%s'\n", input.c_str());
    return 1;
  }
  std::vector<AcDb3dSolid *> opened;
  if (openModelSpaceSolids(database, opened) != Acad::eOk) {
    std::fprintf(stderr, "velmora-host export: '%s' has no model space\n", input.c_str());
    return 1;
  }
  const std::vector<const AcDb3dSolid *> solids(opened.begin(), opened.end());
  bool ok = true;
  if (!step.empty() && !velmora::SolidExport::writeStep(solids, step)) {
    std::fprintf(stderr, "velmora-host export: cannot write '%s'\n", step.c_str());
    ok = false;
  }
  if (ok && !stl.empty() && !velmora::SolidExport::writeStl(solids, stl)) {
    std::fprintf(stderr, "velmora-host export: cannot write '%s'\n", stl.c_str());
    ok = false;
  }
  for (AcDb3dSolid *solid : opened)
    solid->close();
  if (ok)
    std::printf("Exported %zu solid(s)\n", solids.size());
  return ok ? 0 : 1;
}

const HostCommandRegistrar kRegistrar({"export", "FILE --step OUT.step | --stl OUT.stl",
                                       "write the solids of model space as STEP or STL",
                                       &runExport});

} // namespace
} // namespace velmora::host
