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
// exploded; within one budget of nested blocks for the whole drawing.
#include "DrawingReaderDriver.h"

#include "entity/ModuleStateReset.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/BlockWalkBudget.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/gi/ViewProjection.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/PrintCapture.h"

#include <string>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);
extern "C" bool velmora_host_set_draw_mode(AcDbEntity *entity, int mode);
extern "C" bool velmora_host_face_view(AcDbEntity *entity, const AcGeVector3d *toViewer);

namespace {

int gAppId = 0;

// The draw modes the host names, and the views it draws.
constexpr int kDrawModes[] = {1, 2, 3, 4, 5};
constexpr velmora::ViewProjection::Kind kViews[] = {
    velmora::ViewProjection::kPlan, velmora::ViewProjection::kFront,
    velmora::ViewProjection::kSide, velmora::ViewProjection::kIso};

void drawEveryModeAndView(AcDbDatabase &db, AcDbEntity *entity) {
  for (int mode : kDrawModes) {
    if (!velmora_host_set_draw_mode(entity, mode))
      return; // not a component
    for (velmora::ViewProjection::Kind kind : kViews) {
      const velmora::ViewProjection view(kind);
      velmora_host_face_view(entity, &view.viewDirection());
      velmora::RecordingDraw draw;
      draw.setDatabase(&db);
      draw.setViewDirection(view.viewDirection());
      draw.drawAsHost(entity);
    }
    AcDbVoidPtrArray pieces;
    entity->explode(pieces);
    for (int i = 0; i < pieces.length(); ++i)
      delete static_cast<AcDbObject *>(pieces[i]);
  }
}

void useComponents(const std::string &bytes) {
  AcDbDatabase db(false, true);
  std::string message;
  if (velmora::DrawingFile::read(bytes, &db, &message) != Acad::eOk)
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
      entity->list();
      drawEveryModeAndView(db, entity);
      entity->close();
    }
  }
  services->setWorkingDatabase(working);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  velmora::PrintCapture banner;
  acrxEntryPoint(AcRx::kInitAppMsg, &gAppId);
  acrxEntryPoint(AcRx::kLoadDwgMsg, &gAppId);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  velmora::fuzzing::readDrawingEveryWay(data, size);
  useComponents(std::string(reinterpret_cast<const char *>(data), size));
  velmora::resetModuleStateForTests();
  return 0;
}
