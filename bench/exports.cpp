// Exporting solids as STEP and as STL, as `velmora-host export` does: whether
// the cost grows with the number of bodies and no faster. Each round writes
// all the bodies to one file and, in turn, each half of them to a file of
// its own; linear work makes the ratio of the two 1. The STL rows also give
// the peak memory the writer took above what was resident before it, for
// the half and the whole: flat when it streams.
//
// A plant of components as the host opens it (pipes of twenty cut lengths,
// ball and swing check valves and gaskets, in four sizes, placed anywhere;
// many share their bodies) is written as STEP against the kernel writing
// each distinct body once, side by side; and the STEP writer's peak memory
// is given at 1,000 and 8,000 components: it follows the distinct bodies,
// not the components.
#include "SideBySide.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/rx/AcRx.h"
#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/BodyShape.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPControl_Writer.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_TShape.hxx>

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidExport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);

namespace {

// A bored tube of its own length and size for each body, placed along a
// line, so that no two share geometry.
std::vector<std::unique_ptr<AcDb3dSolid>> makeBodies(int count) {
  std::vector<std::unique_ptr<AcDb3dSolid>> bodies;
  for (int i = 0; i < count; ++i) {
    auto tube = std::make_unique<AcDb3dSolid>();
    AcDb3dSolid bore;
    const double radius = 10.0 + 0.01 * i, length = 100.0 + 0.1 * i;
    tube->createFrustum(length, radius, radius, radius);
    bore.createFrustum(length + 2.0, 0.8 * radius, 0.8 * radius, 0.8 * radius);
    tube->booleanOper(AcDb::kBoolSubtract, &bore);
    tube->transformBy(AcGeMatrix3d::translation(AcGeVector3d(30.0 * i, 0, 0)));
    bodies.push_back(std::move(tube));
  }
  return bodies;
}

std::vector<const AcDb3dSolid *> viewOf(const std::vector<std::unique_ptr<AcDb3dSolid>> &bodies,
                                        size_t from, size_t to) {
  std::vector<const AcDb3dSolid *> view;
  for (size_t i = from; i < to && i < bodies.size(); ++i)
    view.push_back(bodies[i].get());
  return view;
}

struct Folder {
  Folder() {
    char name[] = "/tmp/velmora-exports-XXXXXX";
    const char *made = mkdtemp(name);
    path = made != nullptr ? made : "/tmp";
  }
  ~Folder() {
    for (const char *file : {"/all", "/first", "/second"})
      std::remove((path + file).c_str());
    rmdir(path.c_str());
  }
  std::string path;
};

// Resident set size, and its peak since the last reset, in bytes.
long statusKilobytes(const char *field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.compare(0, key.size(), key) == 0)
      return std::atol(line.c_str() + key.size());
  return -1;
}

// The peak memory a write takes above what was resident before it (the
// kernel resets the peak on request; memory the allocator kept is handed
// back first, so that the write cannot hide in it); -1 where it cannot be
// told.
template <class Write> double peakMegabytesAbove(Write &&write) {
  malloc_trim(0);
  {
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
  }
  const long before = statusKilobytes("VmRSS");
  write();
  const long peak = statusKilobytes("VmHWM");
  return before < 0 || peak < 0 ? -1.0 : (peak - before) / 1024.0;
}

using Writer = bool (*)(const std::vector<const AcDb3dSolid *> &, const std::string &);

bool stepWriter(const std::vector<const AcDb3dSolid *> &solids, const std::string &path) {
  return velmora::SolidExport::writeStep(solids, path);
}
bool stlWriter(const std::vector<const AcDb3dSolid *> &solids, const std::string &path) {
  return velmora::SolidExport::writeStl(solids, path);
}

void compareWholeWithHalves(benchmark::State &state, Writer write, bool measureMemory) {
  const int count = static_cast<int>(state.range(0));
  const auto bodies = makeBodies(count);
  const size_t half = bodies.size() / 2;
  const auto all = viewOf(bodies, 0, bodies.size());
  const auto first = viewOf(bodies, 0, half), second = viewOf(bodies, half, bodies.size());
  Folder folder;
  // Meshes and kernel tables made once, before either side is timed (the
  // STL writer keeps the meshes it finds made, and lets go those it makes).
  for (const auto &body : bodies)
    velmora::BodyMesh::shared(body->body().shape());
  write(all, folder.path + "/all");
  for (auto _ : state) {
    const velmora::bench::Ratio ratio = velmora::bench::sideBySide(
        static_cast<int>(state.range(1)), [&] { write(all, folder.path + "/all"); },
        [&] {
          write(first, folder.path + "/first");
          write(second, folder.path + "/second");
        });
    velmora::bench::report(state, ratio);
  }
  state.counters["bodies"] = count;
  if (measureMemory) {
    state.counters["peak_MB_half"] =
        peakMegabytesAbove([&] { write(first, folder.path + "/first"); });
    state.counters["peak_MB_all"] = peakMegabytesAbove([&] { write(all, folder.path + "/all"); });
  }
}

void BM_StepAllAgainstItsHalves(benchmark::State &state) {
  compareWholeWithHalves(state, stepWriter, false);
}
void BM_StlAllAgainstItsHalves(benchmark::State &state) {
  compareWholeWithHalves(state, stlWriter, true);
}

// ---- a plant of components -------------------------------------------------

// Outside diameters (inches) of 2", 4", 6" and 8" pipe.
const double kDiameters[] = {2.375, 4.5, 6.625, 8.625};

void appendEnd(AcArray<double> &values, int connection, int code, double diameter) {
  const double marker = -3000.0 - 1000.0 * connection;
  for (double v :
       {marker, double(code), 0.0, 0.0, 0.0, diameter, diameter, 0.0, 0.0, 0.0, 0.0, 0.0, marker})
    values.append(v);
}

enum Kind { kPipe, kBallValve, kCheckValve, kGasket };

// Half pipes (twenty cut lengths a size), the rest valves of two kinds and
// gaskets, imperial, drawn solid, anywhere in a plant a few hundred feet
// across, running along its axes either way (a valve's body follows its
// turn too, so that its stem stands up or lies along either other axis).
Velmora_Plant_Component *plantComponent(std::mt19937 &random) {
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> size(0, 3), percent(0, 99), cut(1, 20);
  const int share = percent(random);
  const Kind kind = share < 50   ? kPipe
                    : share < 67 ? kBallValve
                    : share < 84 ? kCheckValve
                                 : kGasket;
  const double d = kDiameters[size(random)];
  const int group[] = {9, 17, 17, 6}, type[] = {3, 40, 42, 55}, code[] = {1, 63, 67, 25};
  auto *component = new Velmora_Plant_Component(group[kind], CString(L"plant"));
  component->createNewGeoParam(type[kind], false);
  PipingCompData *data = component->getComDataForWrite();
  data->setSystemMeasure(1);
  data->setDrawMode(3);
  data->setProgramCode(code[kind]);
  data->setStartPointToDraw(
      AcGePoint3d(2000 * unit(random), 2000 * unit(random), 300 * unit(random)));
  const AcGeVector3d axes[] = {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis};
  std::uniform_int_distribution<int> axis(0, 2), turn(1, 2), sense(0, 1);
  const int a = axis(random);
  const AcGeVector3d along = sense(random) != 0 ? axes[a] : -axes[a];
  const AcGeVector3d normal = axes[(a + turn(random)) % 3];
  data->setDirection(along);
  data->setNormal(normal);
  data->setMainSize(d);
  data->setReduceSize(d);
  AcArray<double> values;
  const auto put = [&values](std::initializer_list<double> list) {
    for (double v : list)
      values.append(v);
  };
  switch (kind) {
  case kPipe:
    put({d, d, 0.0, 0.0, 10.8, 0.0, 0.0, 0.0, -2000.0, 12.0 * cut(random), 0.0, 0.0, 0.0, 0.0,
         -2000.0});
    break;
  case kBallValve:
  case kCheckValve:
    put({d, d, 1.4 * d, kind == kBallValve ? 2.0 * d : 2.5 * d, 20.0});
    appendEnd(values, 0, 2, d);
    appendEnd(values, 1, 2, d);
    break;
  case kGasket:
    put({d, d, 1.5 * d, 0.125, 0.0, 0.3, d, -2000.0, 0.0, 0.0, 0.0, 0.0, 0.0, -2000.0});
    break;
  }
  data->setGeoData(values, 1);
  return component;
}

struct ComponentPlant {
  std::unique_ptr<AcDbDatabase> db;
  std::vector<AcDbEntity *> opened;
  std::vector<const AcDb3dSolid *> solids;
  std::vector<std::string> names;
  std::vector<double> units;
  // Each distinct body once, unplaced.
  std::vector<TopoDS_Shape> distinct;
  ~ComponentPlant() {
    for (AcDbEntity *entity : opened)
      entity->close();
    opened.clear();
    db.reset();
  }
};

// The plant written and opened again as the host opens it (every body
// rebuilt as it is read, shared where the components differ only by
// placement), its sound solids named as the export names them.
std::unique_ptr<ComponentPlant> componentPlant(int count) {
  static int app = 0;
  static const bool loaded = (acrxEntryPoint(AcRx::kInitAppMsg, &app), true);
  (void)loaded;
  std::mt19937 random(20170410);
  std::string bytes;
  {
    AcDbDatabase built;
    for (int i = 0; i < count; ++i)
      velmora::appendToModelSpace(&built, plantComponent(random));
    velmora::DrawingFile::write(&built, bytes);
  }
  auto plant = std::make_unique<ComponentPlant>();
  plant->db = std::make_unique<AcDbDatabase>(false, true);
  velmora::DrawingFile::read(bytes, plant->db.get());
  acdbHostApplicationServices()->setWorkingDatabase(plant->db.get());
  std::set<const TopoDS_TShape *> seen;
  for (const AcDbObjectId &id : velmora::modelSpaceEntityIds(plant->db.get())) {
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
      continue;
    plant->opened.push_back(entity);
    const AcDb3dSolid *solid = AcDb3dSolid::cast(entity);
    if (solid == nullptr || !solid->isSound())
      continue;
    plant->solids.push_back(solid);
    plant->names.push_back("Component " + std::to_string(id.handle().value()));
    plant->units.push_back(25.4);
    const TopoDS_Shape &body = solid->body().shape();
    if (seen.insert(body.TShape().get()).second)
      plant->distinct.push_back(body.Located(TopLoc_Location()));
  }
  return plant;
}

// What the least of it costs: the kernel writing each distinct body once.
bool writeDistinctOnce(const std::vector<TopoDS_Shape> &bodies, const std::string &path) {
  Handle(Message_Messenger) messenger = Message::DefaultMessenger();
  const Message_SequenceOfPrinters printers = messenger->Printers();
  messenger->ChangePrinters().Clear();
  STEPControl_Writer writer;
  Interface_Static::SetCVal("write.step.schema", "AP214IS");
  // A body of several lumps is one product, as the export writes it.
  Interface_Static::SetIVal("write.step.assembly", 0);
  bool ok = true;
  for (size_t i = 0; i < bodies.size() && ok; ++i)
    ok = writer.Transfer(bodies[i], STEPControl_AsIs, i + 1 == bodies.size()) == IFSelect_RetDone;
  ok = ok && writer.Write(path.c_str()) == IFSelect_RetDone;
  messenger->ChangePrinters() = printers;
  return ok;
}

void BM_StepPlantAgainstDistinctBodiesOnce(benchmark::State &state) {
  const auto plant = componentPlant(static_cast<int>(state.range(0)));
  Folder folder;
  const std::string all = folder.path + "/all", first = folder.path + "/first";
  const auto export_ = [&] {
    std::string failure;
    if (!velmora::SolidExport::writeStep(plant->solids, all, plant->names, plant->units, &failure))
      state.SkipWithError(failure.c_str());
  };
  export_();
  for (auto _ : state) {
    const velmora::bench::Ratio ratio =
        velmora::bench::sideBySide(static_cast<int>(state.range(1)), export_,
                                   [&] { writeDistinctOnce(plant->distinct, first); });
    velmora::bench::report(state, ratio);
  }
  state.counters["components"] = static_cast<double>(plant->solids.size());
  state.counters["distinct"] = static_cast<double>(plant->distinct.size());
  state.counters["peak_MB"] = peakMegabytesAbove(export_);
  state.counters["peak_MB_distinct_once"] =
      peakMegabytesAbove([&] { writeDistinctOnce(plant->distinct, first); });
}

// Bodies, rounds.
BENCHMARK(BM_StepAllAgainstItsHalves)
    ->Args({1000, 5})
    ->Args({4000, 5})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// Components, rounds.
BENCHMARK(BM_StepPlantAgainstDistinctBodiesOnce)
    ->Args({1000, 5})
    ->Args({8000, 5})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StlAllAgainstItsHalves)
    ->Args({1000, 9})
    ->Args({8000, 9})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
