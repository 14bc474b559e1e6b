// velmora-host explode FILE OUT [--mode MODE]: saves a copy of the drawing in
// which every component, in every block, is replaced by the host entities it
// explodes into (drawn in MODE when given, else as saved), so that a program
// without the module can use the drawing. The input file is not changed.
#include "DrawModeNames.h"
#include "DrawingChecks.h"
#include "DrawingOutput.h"
#include "HostCommand.h"
#include "ModuleSession.h"
#include "OutputFiles.h"

#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/rx/AcRxRegistry.h"

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace velmora::host {
namespace {

// Replaces components by their exploded pieces and saves the result as a copy, reporting what
// could not be replaced. Arguments and paths are checked before the module is loaded and the
// drawing read. The ids of a block are collected before its components are changed; each component
// found is then exploded into the block that holds it. One ExplodeCount is passed through the
// walk: its totals make the report and the exit code, and its asRead handles go to the save. The
// module has to be loaded before the drawing is read and has to outlive the database.
const ACHAR *const kComponentClass = L"Velmora_Plant_Component";

// A component that opens ends as one of three: exploded, kept or empty. With ten of them, two
// refusing and one giving nothing, components is 7, kept is 2, empty holds one handle and asRead
// holds three.
struct ExplodeCount {
  int components = 0;
  int entities = 0;
  int kept = 0; // components that would not explode
  // Components that explode into nothing: erasing them would lose them.
  std::vector<Adesk::UInt64> empty;
  // The components kept, which the copy holds as the drawing did.
  std::set<Adesk::UInt64> asRead;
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

// Returns a finished list, with the block closed again, because explodeComponent opens the same
// block for write and appends to it. Pieces added that way are not in the list, so they are not
// themselves exploded.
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

using SetDrawMode = bool (*)(AcDbEntity *, int);

// Replaces the component by what it explodes into, in its own block; in the
// draw mode given first, when there is one. A component that is kept (it
// gives no pieces or cannot be exploded) is saved as the drawing held it.
void explodeComponent(const AcDbObjectId &blockId, const AcDbObjectId &id, SetDrawMode setMode,
                      int mode, ExplodeCount &count) {
  AcDbEntity *component = nullptr;
  if (acdbOpenAcDbEntity(component, id, AcDb::kForWrite) != Acad::eOk)
    return;
  // Done before explode, since the pieces depend on the draw mode. It alters the component in
  // memory, which is why the paths that keep it record its handle in asRead.
  if (setMode != nullptr)
    setMode(component, mode);
  AcDbVoidPtrArray pieces;
  if (component->explode(pieces) != Acad::eOk) {
    // A failed explode may still have put pieces in the array. They belong to no database yet, so
    // they are deleted here.
    for (int i = 0; i < pieces.length(); ++i)
      delete static_cast<AcDbEntity *>(pieces[i]);
    component->close();
    ++count.kept;
    count.asRead.insert(id.handle().value());
    return;
  }
  // Success with no pieces is counted apart from kept, so that these components can be named by
  // handle in the report.
  if (pieces.isEmpty()) {
    component->close();
    count.empty.push_back(id.handle().value());
    count.asRead.insert(id.handle().value());
    return;
  }
  AcDbBlockTableRecord *block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForWrite) != Acad::eOk) {
    for (int i = 0; i < pieces.length(); ++i)
      delete static_cast<AcDbEntity *>(pieces[i]);
    component->close();
    ++count.kept;
    count.asRead.insert(id.handle().value());
    return;
  }
  for (int i = 0; i < pieces.length(); ++i) {
    auto *piece = static_cast<AcDbEntity *>(pieces[i]);
    AcDbObjectId pieceId;
    // Once appended, a piece belongs to the database and is closed, not deleted; one that was
    // refused is still owned here.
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

// Returns 2 for a command line or output path that is refused, 1 when a step fails or any
// component was kept, and 0 otherwise.
int runExplode(const std::vector<std::string> &args) {
  std::vector<std::string> files;
  std::string modeWord;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--mode") {
      if (!modeWord.empty()) {
        std::fprintf(stderr, "velmora-host explode: --mode is given twice\n");
        return 2;
      }
      // An empty value is refused because an empty modeWord means that no mode was given. The next
      // argument is taken whatever it looks like: "--mode --x" makes "--x" the mode, which is then
      // refused as unknown.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        std::fprintf(stderr, "velmora-host explode: --mode needs a value\n");
        return 2;
      }
      modeWord = args[++i];
    } else if (args[i].rfind("--", 0) == 0) {
      std::fprintf(stderr, "velmora-host explode: unexpected argument '%s'\n", args[i].c_str());
      return 2;
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) {
    std::fprintf(stderr, "velmora-host explode: %s (see explode --help)\n",
                 files.empty()       ? "give the drawing to explode and the copy to write"
                 : files.size() == 1 ? "give the copy to write after the drawing"
                                     : "give one drawing and one copy");
    return 2;
  }
  // Zero stands both for no mode and for an unknown word, so the test below also looks at
  // modeWord.
  const int mode = modeWord.empty() ? 0 : drawModeNamed(modeWord);
  if (!modeWord.empty() && mode == 0) {
    std::fprintf(stderr, "velmora-host explode: unknown mode '%s' (%s)\n", modeWord.c_str(),
                 kDrawModeWords);
    return 2;
  }
  const std::string &input = files[0], &output = files[1];
  if (!checkDrawingFile("explode", input))
    return 1;
  if (!checkOutputs("explode", {input}, {output}))
    return 2;
  // Only the module knows what a component explodes into.
  ModuleSession module;
  std::string message;
  if (!module.load(message)) {
    std::fprintf(stderr, "velmora-host explode: %s\n", message.c_str());
    return 1;
  }
  // Declared after the module, so that on an early return it is destroyed first.
  std::unique_ptr<AcDbDatabase> db;
  DrawingFile::ReadInfo info;
  if (DrawingFile::open(input, db, &message, &info) != Acad::eOk) {
    std::fprintf(stderr, "velmora-host explode: %s\n", message.c_str());
    return 1;
  }
  tellReadNotes("explode", info);
  if (!checkModelSpace("explode", db.get()))
    return 1;
  // Looked up only when a mode was asked for: a module without this function can still explode
  // components as saved.
  const auto setMode =
      mode != 0 ? reinterpret_cast<SetDrawMode>(module.function("velmora_host_set_draw_mode"))
                : nullptr;
  if (mode != 0 && setMode == nullptr) {
    std::fprintf(stderr, "velmora-host explode: the module cannot change draw modes\n");
    return 1;
  }
  ExplodeCount count;
  {
    // The inner braces end this scope before the database is reset further down.
    WorkingDatabaseScope working(db.get());
    // Found by name at run time, after the module is loaded. When it is null no entity matches,
    // and the copy is saved with nothing exploded.
    AcRxClass *componentClass = acrxFindAcRxClass(kComponentClass);
    for (const AcDbObjectId &blockId : blockIds(*db)) {
      for (const AcDbObjectId &id : entityIds(blockId)) {
        // The class is read from the id, so entities of other kinds are passed over without being
        // opened.
        AcRxClass *kind = id.objectClass();
        if (componentClass != nullptr && kind != nullptr && kind->isDerivedFrom(componentClass))
          explodeComponent(blockId, id, setMode, mode, count);
      }
    }
  }
  const bool saved = saveDrawingKeeping("explode", db.get(), output, input, count.asRead);
  // The module's objects go before the module does.
  db.reset();
  if (!saved)
    return 1;
  std::printf("%d components exploded into %d entities\n", count.components, count.entities);
  // Handles are printed in hexadecimal, so 675 appears as 2A3. These notes go to stderr and leave
  // only the totals on stdout.
  for (Adesk::UInt64 handle : count.empty)
    std::fprintf(stderr, "velmora-host explode: component %llX gives no pieces: kept as it is\n",
                 static_cast<unsigned long long>(handle));
  if (!count.empty.empty())
    std::fprintf(stderr, "velmora-host explode: %zu components give no pieces and are kept\n",
                 count.empty.size());
  if (count.kept != 0)
    std::fprintf(stderr, "velmora-host explode: %d components could not be exploded and are kept\n",
                 count.kept);
  // The copy has been written by now even when this gives 1.
  return count.kept == 0 && count.empty.empty() ? 0 : 1;
}

const char kDetails[] =
    "  OUT      the copy written; FILE is not changed\n"
    "  --mode   every component exploded as it draws in this mode: single (or iso), double,\n"
    "           solid, centreline or enhanced. Default: each in the mode it was saved in\n"
    "A component that gives no pieces, or cannot be exploded, is kept byte for byte as FILE\n"
    "holds it, and told; the copy is still written and the command exits with 1.\n"
    "Prints the number of components exploded and of entities they gave.\n";

// Its constructor runs during static initialisation and is handed runExplode, which nothing else
// here calls.
const HostCommandRegistrar registrar(HostCommand{
    "explode", "FILE OUT [--mode single|double|solid|centreline|enhanced]",
    "save a copy of the drawing with every component exploded", &runExplode, ModuleUse::kLoads,
    kDetails});

} // namespace
} // namespace velmora::host
