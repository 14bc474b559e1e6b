// A centre-line pipe of many vertices, saved and opened again, listed, drawn
// in every mode and exploded, each in a child process: the memory it takes
// stays in proportion to its vertices, with a small constant.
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

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_RSS_IS_NO_MEASURE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_RSS_IS_NO_MEASURE 1
#endif
#endif

namespace {

AcArray<double> pipeHead() {
  AcArray<double> values;
  for (double v :
       {2.0, 2.0, 0.0, 0.0, 19.0, 0.0, 0.0, 0.0, -2000.0, 10.0, 0.0, 0.0, 0.0, 0.0, -2000.0})
    values.append(v);
  return values;
}

// The drawing of one pipe along n collinear vertices 1 apart, in the solid
// mode, written with its body.
std::string drawingOfCentreLine(int vertices) {
  auto *component = new Velmora_Plant_Component(velmora::kGroupPipe, CString());
  component->createNewGeoParam(3, false);
  component->setGeoData(pipeHead(), 1);
  component->setProgramCode(201);
  AcDbPolyline line;
  for (int i = 0; i < vertices; ++i)
    line.addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(5.0 + i, 5.0));
  dynamic_cast<PipeComponent *>(component->getComDataForWrite())->initCurve(&line);
  component->setDrawMode(velmora::kDrawModeSolid);
  component->updateSolid();
  AcDbDatabase written;
  std::string bytes;
  velmora::appendToModelSpace(&written, component);
  velmora::DrawingFile::write(&written, bytes);
  return bytes;
}

// Opens the drawing, lists, draws in every draw mode and explodes each
// component; false when the drawing does not open or holds no component.
bool openDrawAndExplode(const std::string &bytes) {
  velmora::PrintCapture quiet;
  AcDbDatabase db(false, true);
  std::string message;
  if (velmora::DrawingFile::read(bytes, &db, &message) != Acad::eOk)
    return false;
  AcDbHostApplicationServices *services = acdbHostApplicationServices();
  services->setWorkingDatabase(&db);
  int components = 0;
  for (const AcDbObjectId &id : velmora::modelSpaceEntityIds(&db)) {
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
      continue;
    if (auto *component = Velmora_Plant_Component::cast(entity)) {
      ++components;
      component->list();
      for (int mode : {
#define DRAW_MODE(Name, number, solid, word) velmora::kDrawMode##Name,
#include "data/DrawModes.def"
           }) {
        component->setDrawMode(mode);
        velmora::RecordingDraw draw;
        draw.setDatabase(&db);
        draw.drawAsHost(component);
        AcDbVoidPtrArray pieces;
        component->explode(pieces);
        for (int i = 0; i < pieces.length(); ++i)
          delete static_cast<AcDbEntity *>(pieces[i]);
      }
    }
    entity->close();
  }
  services->setWorkingDatabase(nullptr);
  return components == 1;
}

long statusKilobytes(const char *field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t length = std::strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, length, field) == 0)
      return std::stol(line.substr(length + 1));
  return -1;
}

// The peak memory, in kB above what the process held before, that writing
// and opening the drawing of that many vertices takes, measured in a child
// process; -1 when the child failed.
long peakGrowthOf(int vertices) {
  int channel[2];
  if (pipe(channel) != 0)
    return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    // The peak from here on: the high-water mark starts again at what is
    // held now.
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    const long before = statusKilobytes("VmRSS:");
    long growth = -1;
    if (openDrawAndExplode(drawingOfCentreLine(vertices)))
      growth = statusKilobytes("VmHWM:") - before;
    const ssize_t sent = write(channel[1], &growth, sizeof growth);
    _exit(sent == sizeof growth ? 0 : 1);
  }
  close(channel[1]);
  long growth = -1;
  if (read(channel[0], &growth, sizeof growth) != sizeof growth)
    growth = -1;
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? growth : -1;
}

class ComponentCentreLineMemory : public ModuleFixture {};

TEST_F(ComponentCentreLineMemory, GrowsInProportionToTheVertices) {
  const long small = peakGrowthOf(1000);
  const long large = peakGrowthOf(10000);
  ASSERT_GE(small, 0);
  ASSERT_GE(large, 0);
#ifdef VELMORA_RSS_IS_NO_MEASURE
  GTEST_SKIP() << "the address sanitizer's shadow and quarantine make resident memory no measure";
#else
  // A 10,000-vertex centre line took 200 MB when each vertex cost the
  // kernel a face of the body; its record, curve copies, exploded lines and
  // recorded pictures in four modes take about 2.5 kB a vertex.
  EXPECT_LT(large, 64 * 1024) << "kB for 10,000 vertices";
  EXPECT_LT(static_cast<double>(large - small) / 9000.0, 4.0) << "kB a vertex";
#endif
}

} // namespace
