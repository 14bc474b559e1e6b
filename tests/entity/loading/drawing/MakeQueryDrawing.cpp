// Writes the drawing the export test opens with the module loaded by name:
// a run of components joined end to end with an olet, a support and a base
// ball on the pipe, an insulated pipe, a valve with its topworks, a line, a
// plain solid, an erased component and a component saved by a newer
// release. Beside it, a list of the name and handle of each object.
//
//   make_query_drawing OUT.drawing OUT.handles
#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/rx/AcRx.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/OpenedObject.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);

namespace {

Velmora_Plant_Component *component(int group, int type, int programCode,
                                   std::initializer_list<double> dimensions) {
  auto *made = new Velmora_Plant_Component(group, CString(L""));
  made->createNewGeoParam(type, false);
  PipingCompData *data = made->getComDataForWrite();
  data->setStartPointToDraw(AcGePoint3d::kOrigin);
  data->setDirection(AcGeVector3d::kXAxis);
  data->setNormal(AcGeVector3d::kZAxis);
  data->setProgramCode(programCode);
  data->setMainSize(4.0);
  AcArray<double> values;
  for (double v : dimensions)
    values.append(v);
  data->setGeoData(values, 1);
  return made;
}

AcDb3dSolid *box(double x, double y, double z, const AcGeVector3d &at) {
  auto *solid = new AcDb3dSolid();
  solid->createBox(x, y, z);
  solid->transformBy(AcGeMatrix3d::translation(at));
  return solid;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "make_query_drawing: give the drawing and the handle list to write\n");
    return 2;
  }
  int appId = 0;
  acrxEntryPoint(AcRx::kInitAppMsg, &appId);
  std::map<std::string, AcDbObjectId> ids;
  {
    AcDbDatabase db;
    auto add = [&](const char *name, AcDbEntity *entity) {
      velmora::appendToModelSpace(&db, entity, &ids[name]);
    };
    add("elbow", component(4, 4, 3, {4.0, 4.0, 6.0, 1.5707963267948966, 0, 0, 0}));
    add("coupling", component(2, 0, 30, {4.5, 4.5, 3.0}));
    add("olet", component(8, 36, 124, {2.0, 4.0, 2.0, 1.0}));
    add("base ball", component(2, 0, 30, {1.0, 1.0, 1.0}));
    add("erased", component(2, 0, 30, {1.0, 1.0, 1.0}));
    Velmora_Plant_Component *support = component(22, 0, 203, {6.5, 1.0});
    support->setAcDbObjectIdSpareField1(db.modelSpaceId());
    add("support", support);

    // The valve's topworks of type 501 keep their weight 13 after the marker.
    Velmora_Plant_Component *valve = component(
        17, 48, 130,
        {4.0, 4.0, 10.0, 1.0, -11000, 501, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 37.5, -11000});
    valve->adoptTopWorksSolid(box(1, 1, 6, AcGeVector3d(5, 0, 4)));
    valve->setTurnOnTopWork(1);
    valve->setTopWorksLayer(db.layerZero());
    add("valve", valve);

    Velmora_Plant_Component *pipe = component(9, 0, 1, {4.5, 4.5, 100.0});
    pipe->adoptInsulationSolid(box(100, 8, 8, AcGeVector3d(50, 0, 0)));
    pipe->SetHasInsulation(true);
    pipe->SetClaculateInsulation(true);
    pipe->SetInsulationLayerId(db.layerZero());
    pipe->setNeighborAtConnection(0, ids["elbow"], 1, 0);
    pipe->setNeighborAtConnection(1, ids["coupling"], 0, 0);
    pipe->setAttachOletId(ids["olet"], 1, AcGeVector3d::kZAxis, 0.5);
    pipe->setAttachOletId(ids["support"], 12, -AcGeVector3d::kZAxis, 0.25);
    pipe->setAttachOletId(ids["coupling"], 19, AcGeVector3d::kZAxis, 1.0);
    pipe->setAttachBaseBalls(ids["base ball"], 1);
    pipe->setProjectName(L"North unit");
    add("pipe", pipe);

    Velmora_Plant_Component *newer = component(15, 0, 110, {4.5, 4.5, 3.0});
    newer->set_dbx_component_version(3005);
    add("newer", newer);
    add("line", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 10, 0)));
    add("solid", box(2, 2, 2, AcGeVector3d(0, 0, 20)));
    {
      velmora::OpenedObject<AcDbEntity> gone(ids["erased"], AcDb::kForWrite);
      gone->erase();
    }

    std::string message;
    if (velmora::DrawingFile::save(&db, argv[1], &message) != Acad::eOk) {
      std::fprintf(stderr, "make_query_drawing: %s\n", message.c_str());
      return 1;
    }
    std::ofstream handles(argv[2]);
    for (const auto &[name, id] : ids) {
      char text[32] = "";
      id.handle().getIntoAsciiBuffer(text, sizeof text);
      handles << name << '\t' << text << '\n';
    }
  }
  acrxEntryPoint(AcRx::kUnloadAppMsg, &appId);
  return 0;
}
