// Drawings read with the module's classes registered, as the host's commands
// read them: the component entity, the nozzle, the UCS entity and every data
// class read their records here. The module's code is linked in (as its
// tests link it) and started by its entry point; its module-wide state goes
// back to the start after each input, so that inputs do not depend on each
// other.
//
// Past reading, every component of model space is used as the host's
// commands use it: listed, drawn in each draw mode and seen from each view
// (facing it as an elevation does), its body built for the solid modes, and
// exploded; then edited as a session edits it (grips, snaps, stretches,
// crossings, moves); within one budget of nested blocks for the whole
// drawing.
//
// Mutated bytes rarely keep a drawing's framing and checksums, so most
// would stop at the reader: the mutator also opens the drawing, changes one
// value inside one record (a number made huge, tiny, negative or no number,
// a flag flipped) and saves the drawing again, sound around the changed
// value. The components are used from a reading past the checksums too.
#include "ComponentUse.h"
#include "KernelLeaks.h"
#include "DrawingReaderDriver.h"
#include "ValueMutatingFiler.h"

#include "entity/ModuleStateReset.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/BlockWalkBudget.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/PrintCapture.h"
#include "platform/solid/SharedMeshes.h"

#include <cstring>
#include <random>
#include <string>


namespace {

void useComponents(const std::string &bytes) {
  AcDbDatabase db(false, true);
  std::string message;
  if (velmora::DrawingFile::read(bytes, &db, &message, nullptr, false) != Acad::eOk)
    return;
  AcDbHostApplicationServices *services = acdbHostApplicationServices();
  AcDbDatabase *working = services->workingDatabase();
  services->setWorkingDatabase(&db);
  {
    velmora::PrintCapture capture;
    velmora::BlockWalkBudget budget(&db);
    for (const AcDbObjectId &id : velmora::modelSpaceEntityIds(&db)) {
      AcDbEntity *entity = nullptr;
      if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
        continue;
      velmora::fuzzing::useAsHost(db, entity);
      entity->close();
    }
  }
  services->setWorkingDatabase(working);
}

// One value of one model-space record changed (sometimes with every other
// component erased), the drawing saved again; false when the drawing does
// not open or nothing could be changed.
bool mutateOneValue(const std::string &bytes, unsigned seed, std::string &mutated) {
  AcDbDatabase db(false, true);
  std::string message;
  if (velmora::DrawingFile::read(bytes, &db, &message, nullptr, false) != Acad::eOk)
    return false;
  const std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(&db);
  if (ids.empty())
    return false;
  std::minstd_rand random(seed);
  AcDbHostApplicationServices *services = acdbHostApplicationServices();
  AcDbDatabase *working = services->workingDatabase();
  services->setWorkingDatabase(&db);
  bool changed = false;
  {
    velmora::PrintCapture quiet;
    const AcDbObjectId chosen = ids[random() % ids.size()];
    // Now and then the chosen component alone is kept: a drawing of one
    // component is quick to use, so that its record gets more changes.
    if (ids.size() > 1 && random() % 8 == 0)
      for (const AcDbObjectId &id : ids) {
        AcDbEntity *other = nullptr;
        if (id != chosen && acdbOpenAcDbEntity(other, id, AcDb::kForWrite) == Acad::eOk) {
          other->erase();
          other->close();
        }
      }
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, chosen, AcDb::kForWrite) == Acad::eOk) {
      velmora::fuzzing::ValueMutatingFiler counting(&db, {}, random);
      entity->dwgOutFields(&counting);
      if (counting.items() > 0) {
        velmora::fuzzing::ValueMutatingFiler writer(
            &db, {1 + static_cast<long>(random() % counting.items())}, random);
        velmora::MemoryFiler reader(AcDb::kFileFiler, &db,
                                    velmora::MemoryFiler::IdEncoding::Handle);
        if (entity->dwgOutFields(&writer) == Acad::eOk) {
          reader.setBytes(writer.bytes());
          changed = entity->dwgInFields(&reader) == Acad::eOk;
        }
      }
      entity->close();
    }
    changed = changed && velmora::DrawingFile::write(&db, mutated, &message) == Acad::eOk;
  }
  services->setWorkingDatabase(working);
  velmora::resetModuleStateForTests();
  return changed;
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(std::uint8_t *data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t *data, size_t size, size_t maxSize,
                                          unsigned int seed) {
  // Half the time a value inside a record, else the byte mutations.
  std::string mutated;
  if (seed % 2 == 0 &&
      mutateOneValue(std::string(reinterpret_cast<const char *>(data), size), seed, mutated) &&
      mutated.size() <= maxSize) {
    std::memcpy(data, mutated.data(), mutated.size());
    return mutated.size();
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  velmora::fuzzing::startModule();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  velmora::fuzzing::readDrawingEveryWay(data, size);
  useComponents(std::string(reinterpret_cast<const char *>(data), size));
  velmora::resetModuleStateForTests();
  // As after reading: no mesh drawn here may outlive the input.
  velmora::forgetSharedMeshes();
  return 0;
}
