// Centre-line pipes whose bodies the kernel cannot make, or makes unsound,
// saved in a drawing and opened again: every one opens (the body rebuilt on
// read), lists, draws and explodes, and no body it keeps or hands out is
// open or of no volume.
#include "support/ModuleFixture.h"

#include "components/inline/PipeComponent.h"
#include "data/ComponentKinds.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/rx/PrintCapture.h"
#include "platform/solid/AcDb3dSolid.h"

#include <cctype>
#include <memory>
#include <string>

namespace {

// The two numbers are what varies between cases. The name becomes the suffix of the test's name,
// so it has to stay unique once its punctuation has turned into underscores.
struct Hostile {
  const char *name;
  double outerDiameter;
  double bulge;
};

// A bulge is the tangent of a quarter of the arc's angle, so 1 makes the first leg, 20 long, a
// half circle of radius 10, and 1e-12 an arc all but straight. The diameter cases keep straight
// legs and the bulge cases a diameter of 2, so a failure points at one cause.
const Hostile kHostile[] = {
    {"outer diameter 1e-9", 1e-9, 0.0}, {"outer diameter 1e-12", 1e-12, 0.0},
    {"outer diameter 1e6", 1e6, 0.0},   {"bulge 1", 2.0, 1.0},
    {"bulge 1e-12", 2.0, 1e-12},
};

// The values go by position: the case's diameter fills the first two places and the other thirteen
// are the same for every case.
AcArray<double> pipeHead(double outerDiameter) {
  AcArray<double> values;
  for (double v : {outerDiameter, outerDiameter, 0.0, 0.0, 19.0, 0.0, 0.0, 0.0, -2000.0, 10.0, 0.0,
                   0.0, 0.0, 0.0, -2000.0})
    values.append(v);
  return values;
}

// The pipe along a polyline of three vertices, the first with the bulge, in
// the solid mode.
Velmora_Plant_Component *centreLinePipe(const Hostile &c) {
  auto *component = new Velmora_Plant_Component(velmora::kGroupPipe, CString());
  EXPECT_TRUE(component->createNewGeoParam(3, false));
  component->setGeoData(pipeHead(c.outerDiameter), 1);
  component->setProgramCode(201);
  AcDbPolyline line;
  line.addVertexAt(0, AcGePoint2d(5, 5), c.bulge);
  line.addVertexAt(1, AcGePoint2d(25, 5));
  line.addVertexAt(2, AcGePoint2d(25, 30));
  dynamic_cast<PipeComponent *>(component->getComDataForWrite())->initCurve(&line);
  // The curve and the mode are set before the rebuild that uses them. The rebuild's result is not
  // checked, because having no body is an allowed outcome here.
  component->setDrawMode(3);
  component->updateSolid();
  return component;
}

// An empty body passes, since the kernel may refuse these sizes; what must not pass is a body that
// exists and is unsound.
bool soundOrEmpty(const AcDb3dSolid &solid) { return solid.isNull() || solid.isSound(); }

class ComponentHostileBody : public ModuleFixture,
                             public ::testing::WithParamInterface<Hostile> {};

TEST_P(ComponentHostileBody, OpensDrawsAndExplodesKeepingNoUnsoundBody) {
  velmora::PrintCapture quiet;
  std::string bytes;
  {
    AcDbDatabase written;
    // The pipe is released to the database below, and that database is gone before the read, so
    // what is opened comes from the bytes alone.
    std::unique_ptr<Velmora_Plant_Component> pipe(centreLinePipe(GetParam()));
    EXPECT_TRUE(soundOrEmpty(*pipe));
    ASSERT_EQ(velmora::appendToModelSpace(&written, pipe.release()), Acad::eOk);
    ASSERT_EQ(velmora::DrawingFile::write(&written, bytes), Acad::eOk);
  }
  AcDbDatabase db(false, true);
  std::string message;
  ASSERT_EQ(velmora::DrawingFile::read(bytes, &db, &message), Acad::eOk) << message;
  AcDbHostApplicationServices *services = acdbHostApplicationServices();
  AcDbDatabase *working = services->workingDatabase();
  services->setWorkingDatabase(&db);
  int components = 0;
  for (const AcDbObjectId &id : velmora::modelSpaceEntityIds(&db)) {
    AcDbEntity *entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
    // Fails if the record came back as some other entity, such as a proxy.
    auto *component = Velmora_Plant_Component::cast(entity);
    ASSERT_NE(component, nullptr);
    ++components;
    EXPECT_TRUE(soundOrEmpty(*component));
    component->list();
    velmora::RecordingDraw draw;
    draw.setDatabase(&db);
    draw.drawAsHost(component);
    AcDbVoidPtrArray pieces;
    component->explode(pieces);
    for (int i = 0; i < pieces.length(); ++i) {
      // The caller owns the exploded pieces, so each is freed here, whether or not it is a solid.
      std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity *>(pieces[i]));
      if (const AcDb3dSolid *solid = AcDb3dSolid::cast(piece.get())) {
        EXPECT_TRUE(solid->isSound());
      }
    }
    entity->close();
  }
  services->setWorkingDatabase(working);
  // Without this count an empty model space would skip the loop and pass.
  EXPECT_EQ(components, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComponentHostileBody, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<Hostile> &info) {
                           std::string name;
                           // GoogleTest takes only letters, digits and underscores in a name:
                           // "bulge 1e-12" becomes "bulge_1e_12". The cast is needed because
                           // isalnum is undefined for negative values.
                           for (const char *p = info.param.name; *p != '\0'; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

} // namespace
