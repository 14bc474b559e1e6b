// What every drawing fuzz target does with its input: reads it as a file
// would arrive, and once past the checksums so that every object reader
// meets damaged streams too. A failure must say why. Whatever opens must
// save again or say why not, and a drawing it saved must open again; what
// the readers accepted must bear being listed, measured and drawn, within
// one budget of nested blocks for the whole drawing.
#pragma once

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/BlockWalkBudget.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/rx/PrintCapture.h"
#include "platform/solid/SharedMeshes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora::fuzzing {

inline void useEveryWay(AcDbDatabase &db) {
  PrintCapture capture;
  BlockWalkBudget budget(&db);
  for (const AcDbObjectId &id : modelSpaceEntityIds(&db)) {
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
      continue;
    AcDbExtents extents;
    entity->getGeomExtents(extents);
    entity->list();
    RecordingDraw draw;
    draw.setDatabase(&db);
    draw.drawAsHost(entity);
    entity->close();
  }
}

inline void readDrawingEveryWay(const std::uint8_t *data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  for (bool verify : {true, false}) {
    AcDbDatabase db(false, true);
    std::string message;
    if (DrawingFile::read(bytes, &db, &message, nullptr, verify) != Acad::eOk) {
      if (message.empty())
        __builtin_trap(); // a failure must say why
      continue;
    }
    AcDbHostApplicationServices *services = acdbHostApplicationServices();
    AcDbDatabase *working = services->workingDatabase();
    services->setWorkingDatabase(&db);
    std::string again;
    if (DrawingFile::write(&db, again, &message) == Acad::eOk) {
      AcDbDatabase reopened(false, true);
      if (DrawingFile::read(again, &reopened, &message) != Acad::eOk)
        __builtin_trap(); // a saved drawing must open again
    } else if (message.empty()) {
      __builtin_trap();
    }
    useEveryWay(db);
    services->setWorkingDatabase(working);
  }
  // Meshes kept for the next picture would outlive the input, and the
  // kernel's arrays hold their data through a pointer before its first
  // element, which the leak check after each input takes for a leak.
  forgetSharedMeshes();
}

} // namespace velmora::fuzzing
