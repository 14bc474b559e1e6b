// velmora-host explode FILE OUT: saves a copy of the drawing in which every
// component, in every block, is replaced by the host entities it explodes
// into, so that a program without the module can use the drawing. The
// input file is not changed.
#include "DrawingChecks.h"
#include "HostCommand.h"
#include "ModuleSession.h"

#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/rx/AcRxRegistry.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace velmora::host {
namespace {

const ACHAR *const kComponentClass = L"Velmora_Plant_Component";

struct ExplodeCount {
  int components = 0;
  int entities = 0;
  int kept = 0; // components that would not explode
};

std::vector<AcDbObjectId> blockIds(AcDbDatabase &database) {
  std::vector<AcDbObjectId> ids;
  AcDbBlockTable *table = nullptr;
  if (database.getBlockTable(table, AcDb::kForRead) != Acad::eOk)
    return ids;
  AcDbBlockTableIterator *it = nullptr;
  if (table->newIterator(it) == Acad::eOk && it != nullptr) {
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      if (it->getRecordId(id) == Acad::eOk)
        ids.push_back(id);
    }
    delete it;
  }
  table->close();
  return ids;
}

std::vector<AcDbObjectId> entityIds(const AcDbObjectId &blockId) {
  std::vector<AcDbObjectId> ids;
  AcDbBlockTableRecord *block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk)
    return ids;
  AcDbBlockTableRecordIterator *it = nullptr;
  if (block->newIterator(it) == Acad::eOk && it != nullptr) {
    for (; !it->done(); it->step()) {
      AcDbObjectId id;
      if (it->getEntityId(id) == Acad::eOk)
        ids.push_back(id);
    }
    delete it;
  }
  block->close();
  return ids;
}

// Replaces the component by what it explodes into, in its own block.
void explodeComponent(const AcDbObjectId &blockId, const AcDbObjectId &id, ExplodeCount &count) {
  AcDbEntity *component = nullptr;
  if (acdbOpenAcDbEntity(component, id, AcDb::kForWrite) != Acad::eOk)
    return;
  AcDbVoidPtrArray pieces;
  if (component->explode(pieces) != Acad::eOk) {
    for (int i = 0; i < pieces.length(); ++i)
      delete static_cast<AcDbEntity *>(pieces[i]);
    component->close();
    ++count.kept;
    return;
  }
  AcDbBlockTableRecord *block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) {
    for (int i = 0; i < pieces.length(); ++i)
      delete static_cast<AcDbEntity *>(pieces[i]);
    component->close();
    ++count.kept;
    return;
  }
  for (int i = 0; i < pieces.length(); ++i) {
    auto *piece = static_cast<AcDbEntity *>(pieces[i]);
    AcDbObjectId pieceId;
    if (block->appendAcDbEntity(pieceId, piece) == Acad::eOk) {
      piece->close();
      ++count.entities;
    } else {
      delete piece;
    }
  }
  block->close();
  component->erase();
  component->close();
  ++count.components;
}

int runExplode(const std::vector<std::string> &args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "velmora-host explode: expected FILE OUT\n");
    return 2;
  }
  if (!checkDrawingFile("explode", args[0]))
    return 1;
  // Only the module knows what a component explodes into.
  ModuleSession module;
  std::string message;
  if (!module.load(ModuleSession::Need::Required, message)) {
    std::fprintf(stderr, "velmora-host explode: %s\n", message.c_str());
    return 1;
  }
  std::unique_ptr<AcDbDatabase> db;
  DrawingFile::ReadInfo info;
  if (DrawingFile::open(args[0], db, &message, &info) != Acad::eOk) {
    std::fprintf(stderr, "velmora-host explode: %s\n", message.c_str());
    return 1;
  }
  tellReadNotes("explode", info);
  ExplodeCount count;
  {
    WorkingDatabaseScope working(db.get());
    AcRxClass *componentClass = acrxFindAcRxClass(kComponentClass);
    for (const AcDbObjectId &blockId : blockIds(*db)) {
      for (const AcDbObjectId &id : entityIds(blockId)) {
        AcRxClass *kind = id.objectClass();
        if (componentClass != nullptr && kind != nullptr && kind->isDerivedFrom(componentClass))
          explodeComponent(blockId, id, count);
      }
    }
  }
  const Acad::ErrorStatus saved = DrawingFile::save(db.get(), args[1], &message);
  // The module's objects go before the module does.
  db.reset();
  if (saved != Acad::eOk) {
    std::fprintf(stderr, "velmora-host explode: %s\n", message.c_str());
    return 1;
  }
  std::printf("%d components exploded into %d entities\n", count.components, count.entities);
  if (count.kept != 0) {
    std::fprintf(stderr, "velmora-host explode: %d components could not be exploded and are kept\n",
                 count.kept);
    return 1;
  }
  return 0;
}

const HostCommandRegistrar registrar(HostCommand{
    "explode", "FILE OUT", "save a copy of the drawing with every component exploded",
    &runExplode, ModuleUse::kLoads});

} // namespace
} // namespace velmora::host
