// Feeds arbitrary bytes to the drawing reader, once as a file would arrive
// and once past the checksums, so that every object reader meets damaged
// streams too. Whatever opens must save again, and what a reader accepted
// must bear being listed, measured and drawn.
#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/rx/PrintCapture.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbHatch.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbMText.h"
#include "platform/db/entities/AcDbPoint.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/AcDbText.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The host entity classes register themselves when their code is linked;
// naming them here links them, so that their readers are fuzzed too.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  AcDbLine::desc();
  AcDbCircle::desc();
  AcDbArc::desc();
  AcDbEllipse::desc();
  AcDbPolyline::desc();
  AcDb2dPolyline::desc();
  AcDb3dPolyline::desc();
  AcDbSpline::desc();
  AcDbText::desc();
  AcDbMText::desc();
  AcDbHatch::desc();
  AcDbPoint::desc();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char *>(data), size);
  for (bool verify : {true, false}) {
    AcDbDatabase db(false, true);
    std::string message;
    if (velmora::DrawingFile::read(bytes, &db, &message, nullptr, verify) == Acad::eOk) {
      std::string again;
      velmora::DrawingFile::write(&db, again, &message);
      velmora::PrintCapture capture;
      for (const AcDbObjectId &id : velmora::modelSpaceEntityIds(&db)) {
        AcDbEntity *entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
          continue;
        AcDbExtents extents;
        entity->getGeomExtents(extents);
        entity->list();
        velmora::RecordingDraw draw;
        draw.drawAsHost(entity);
        entity->close();
      }
    } else if (message.empty()) {
      __builtin_trap(); // a failure must say why
    }
  }
  return 0;
}
