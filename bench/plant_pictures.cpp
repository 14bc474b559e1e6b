// A plant of 8,000 real components (pipes cut to many lengths, long-radius
// elbows at 90 and 45 degrees and concentric reducers, in four sizes, all
// built through their classes and placed anywhere) drawn shaded in the solid
// mode and exported as STL, as the host's draw and export commands do it,
// against meshing each distinct body once with the kernel and writing the
// same bytes; side by side and interleaved, the ratio's minimum and median.
//
// Before each run of either, the bodies lose the meshes the kernel keeps on
// them, and the pictures' and exports' shared meshes are dropped, so that
// both mesh from nothing.
#include "SideBySide.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/gi/AcGiRegenType.h"
#include "platform/gi/OrderedPool.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/gi/SvgPicture.h"
#include "platform/rx/AcRx.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SharedMeshes.h"
#include "platform/solid/SolidExport.h"
#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/BodyShape.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);

namespace {

// VELMORA_BENCH_COMPONENTS gives another count for a quick run.
int componentCount() {
  const char *given = std::getenv("VELMORA_BENCH_COMPONENTS");
  const int count = given != nullptr ? std::atoi(given) : 0;
  return count > 0 ? count : 8000;
}

constexpr double kQuarter = 1.5707963267948966;

// Outside diameters (inches) of 2", 4", 6" and 8" pipe, and of the size
// below each for the reducers.
const double kDiameters[] = {2.375, 4.5, 6.625, 8.625};
const double kReduced[] = {1.9, 3.5, 4.5, 6.625};

enum Kind { kPipe, kElbow, kReducer };

struct Placed {
  Kind kind;
  int size;
  double length; // pipes: cut length; elbows: the angle
  AcGePoint3d start;
  AcGeVector3d direction, normal;
};

// The end-type block of connection k: butt weld, as wide as the pipe.
void appendEnd(AcArray<double> &values, int connection, double diameter) {
  const double marker = -3000.0 - 1000.0 * connection;
  for (double v : {marker, 1.0, 0.0, 0.0, 0.0, diameter, diameter, 0.0, 0.0, 0.0, 0.0, 0.0, marker})
    values.append(v);
}

Velmora_Plant_Component *componentOf(const Placed &p) {
  const double d = kDiameters[p.size];
  const int group = p.kind == kPipe ? 9 : p.kind == kElbow ? 4 : 10;
  const int type = p.kind == kPipe ? 3 : p.kind == kElbow ? 4 : 15;
  const int code = p.kind == kPipe ? 1 : p.kind == kElbow ? (p.length > 1.0 ? 3 : 5) : 10;
  auto *component = new Velmora_Plant_Component(group, CString(L"plant"));
  component->createNewGeoParam(type, false);
  PipingCompData *data = component->getComDataForWrite();
  data->setSystemMeasure(1);
  data->setDrawMode(3);
  data->setProgramCode(code);
  data->setStartPointToDraw(p.start);
  data->setDirection(p.direction);
  data->setNormal(p.normal);
  data->setMainSize(d);
  data->setReduceSize(p.kind == kReducer ? kReduced[p.size] : d);
  AcArray<double> values;
  const double end = p.kind == kReducer ? kReduced[p.size] : d;
  switch (p.kind) {
  case kPipe:
    for (double v :
         {d, d, 0.0, 0.0, 10.8, 0.0, 0.0, 0.0, -2000.0, p.length, 0.0, 0.0, 0.0, 0.0, -2000.0})
      values.append(v);
    break;
  case kElbow:
    for (double v : {d, d, 1.5 * d, p.length, 0.0, 0.0, 24.0, 0.0, 0.0})
      values.append(v);
    break;
  case kReducer:
    for (double v : {d, kReduced[p.size], 1.5 * d, 0.0, 0.5, 0.5, 3.1, -2000.0, 0.0, 0.0, -2000.0})
      values.append(v);
    break;
  }
  appendEnd(values, 0, d);
  appendEnd(values, 1, end);
  data->setGeoData(values, 1);
  return component;
}

// Half pipes (twenty cut lengths a size), a third elbows, the rest
// reducers, anywhere in a plant a few hundred feet across.
std::vector<Placed> plant(int count) {
  std::mt19937 random(20170410);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> size(0, 3), percent(0, 99), cut(1, 20);
  std::vector<Placed> placed;
  for (int i = 0; i < count; ++i) {
    Placed p;
    const int share = percent(random);
    p.kind = share < 50 ? kPipe : share < 83 ? kElbow : kReducer;
    p.size = size(random);
    p.length = p.kind == kPipe    ? 12.0 * cut(random)
               : p.kind == kElbow ? (share % 2 ? kQuarter : kQuarter / 2)
                                  : 0.0;
    p.start = AcGePoint3d(2000 * unit(random), 2000 * unit(random), 300 * unit(random));
    AcGeVector3d along(unit(random), unit(random), unit(random));
    if (along.length() < 0.1)
      along = AcGeVector3d::kXAxis;
    p.direction = along.normal();
    p.normal = p.direction.perpVector().normal();
    placed.push_back(p);
  }
  return placed;
}

// ---- the fixture ------------------------------------------------------------

struct Plant {
  std::unique_ptr<AcDbDatabase> db;
  std::vector<AcDbObjectId> ids;
  // One body of each distinct kind, size and length, as the drawing holds
  // it, and a copy of it that shares nothing with the drawing.
  std::vector<TopoDS_Shape> distinct, copies;
  // The drawing's bodies without their placements, each once.
  std::vector<TopoDS_Shape> meshed;
  std::string folder, svgPath, stlPath, svg, stl;
};

std::string fileText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The plant's entities opened for read while it lives, and the solids among
// them (the sound ones only, when asked).
struct OpenedSolids {
  OpenedSolids(const Plant &p, bool soundOnly) {
    for (const AcDbObjectId &id : p.ids) {
      AcDbEntity *entity = nullptr;
      if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        continue;
      opened.push_back(entity);
      const AcDb3dSolid *solid = AcDb3dSolid::cast(entity);
      if (solid != nullptr && (!soundOnly || solid->isSound()))
        solids.push_back(solid);
    }
  }
  ~OpenedSolids() {
    for (AcDbEntity *entity : opened)
      entity->close();
  }
  std::vector<AcDbEntity *> opened;
  std::vector<const AcDb3dSolid *> solids;
};

// Draws model space as `velmora-host draw --mode solid --view iso` does
// (shaded, two passes an entity at a time, on `threads` threads: 0 for as
// many as the host takes), and exports its sound solids as
// `velmora-host export --stl` does.
void drawAndExport(Plant &p, int threads) {
  velmora::SvgOptions options;
  options.threads = threads;
  options.view = velmora::ViewProjection(velmora::ViewProjection::kIso);
  options.shaded = true;
  velmora::SvgPicture picture(options);
  velmora::RecordingDraw recording;
  recording.setDatabase(p.db.get());
  recording.setViewDirection(options.view.viewDirection());
  recording.setRegenType(kAcGiShadedDisplay);
  recording.setVisualStyle(AcGiVisualStyle::kConceptual);
  velmora::meshSolidsAhead(OpenedSolids(p, false).solids, threads);
  for (bool measuring : {true, false}) {
    for (const AcDbObjectId &id : p.ids) {
      AcDbEntity *entity = nullptr;
      if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        continue;
      recording.drawAsHost(entity);
      entity->close();
      if (measuring)
        picture.measure(recording);
      else
        picture.add(recording);
      recording.clearEntries();
    }
  }
  std::FILE *out = std::fopen(p.svgPath.c_str(), "wb");
  if (out != nullptr) {
    picture.write(
        [out](const char *text, size_t size) { return std::fwrite(text, 1, size, out) == size; });
    std::fclose(out);
  }
  velmora::SolidExport::writeStl(OpenedSolids(p, true).solids, p.stlPath);
}

// What the least of it costs: each distinct body meshed once by the kernel
// at the deflection the pictures use, and the same bytes written.
void meshDistinctAndWrite(const Plant &p) {
  size_t triangles = 0;
  for (const TopoDS_Shape &body : p.copies) {
    BRepTools::Clean(body);
    BRepMesh_IncrementalMesh mesher(body, velmora::BodyMesh::deflectionFor(body), Standard_False,
                                    0.5, Standard_False);
    for (TopExp_Explorer it(body, TopAbs_FACE); it.More(); it.Next()) {
      TopLoc_Location location;
      const Handle(Poly_Triangulation) mesh =
          BRep_Tool::Triangulation(TopoDS::Face(it.Current()), location);
      if (!mesh.IsNull())
        triangles += static_cast<size_t>(mesh->NbTriangles());
    }
  }
  benchmark::DoNotOptimize(triangles);
  for (const auto &[path, bytes] :
       {std::make_pair(p.svgPath + ".copy", &p.svg), std::make_pair(p.stlPath + ".copy", &p.stl)}) {
    std::FILE *out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
      continue;
    std::fwrite(bytes->data(), 1, bytes->size(), out);
    std::fclose(out);
  }
}

// Both start with no mesh anywhere.
void forgetMeshes(const Plant &p) {
  for (const TopoDS_Shape &body : p.meshed)
    BRepTools::Clean(body);
  velmora::BodyMesh::forgetShared();
}

// The plant once built, so that its files can be removed at the end.
Plant *gBuilt = nullptr;

Plant &thePlant() {
  static Plant made = [] {
    Plant p;
    static int app = 0;
    acrxEntryPoint(AcRx::kInitAppMsg, &app);
    const std::vector<Placed> placed = plant(componentCount());
    std::string bytes;
    {
      AcDbDatabase built;
      for (const Placed &c : placed)
        velmora::appendToModelSpace(&built, componentOf(c));
      velmora::DrawingFile::write(&built, bytes);
    }
    // Opened as the host opens it: every body rebuilt as it is read.
    p.db = std::make_unique<AcDbDatabase>(false, true);
    velmora::DrawingFile::read(bytes, p.db.get());
    acdbHostApplicationServices()->setWorkingDatabase(p.db.get());
    p.ids = velmora::modelSpaceEntityIds(p.db.get());
    std::map<std::tuple<int, int, double>, TopoDS_Shape> byKind;
    std::set<const TopoDS_TShape *> seen;
    for (size_t i = 0; i < p.ids.size() && i < placed.size(); ++i) {
      AcDb3dSolid *solid = nullptr;
      if (acdbOpenObject(solid, p.ids[i], AcDb::kForRead) != Acad::eOk)
        continue;
      const TopoDS_Shape body = solid->body().shape();
      solid->close();
      if (body.IsNull())
        continue;
      byKind.emplace(std::make_tuple(int(placed[i].kind), placed[i].size, placed[i].length), body);
      if (seen.insert(body.TShape().get()).second)
        p.meshed.push_back(body.Located(TopLoc_Location()));
    }
    for (const auto &[key, body] : byKind) {
      (void)key;
      p.distinct.push_back(body);
      p.copies.push_back(BRepBuilderAPI_Copy(body, Standard_True, Standard_False).Shape());
    }
    char folder[] = "/tmp/velmora-plant-XXXXXX";
    const char *made = mkdtemp(folder);
    p.folder = made != nullptr ? made : "";
    const std::string base = made != nullptr ? made : "/tmp";
    p.svgPath = base + "/plant.svg";
    p.stlPath = base + "/plant.stl";
    forgetMeshes(p);
    drawAndExport(p, 1);
    p.svg = fileText(p.svgPath);
    p.stl = fileText(p.stlPath);
    return p;
  }();
  gBuilt = &made;
  return made;
}

// The files are large (gigabytes for the full plant): none outlives the run.
void removeFiles(const Plant &p) {
  for (const std::string &path : {p.svgPath, p.stlPath, p.svgPath + ".copy", p.stlPath + ".copy"})
    std::remove(path.c_str());
  if (!p.folder.empty())
    rmdir(p.folder.c_str());
}

void BM_DrawAndExportAgainstMeshingEachDistinctBodyOnce(benchmark::State &state) {
  Plant &p = thePlant();
  const int threads = static_cast<int>(state.range(1));
  for (auto _ : state) {
    const velmora::bench::Ratio ratio = velmora::bench::sideBySide(
        static_cast<int>(state.range(0)),
        [&] {
          forgetMeshes(p);
          drawAndExport(p, threads);
        },
        [&] {
          forgetMeshes(p);
          meshDistinctAndWrite(p);
        });
    velmora::bench::report(state, ratio);
  }
  state.counters["threads"] = velmora::OrderedPool::threadsFor(threads);
  state.counters["components"] = static_cast<double>(p.ids.size());
  state.counters["distinct"] = static_cast<double>(p.distinct.size());
  state.counters["shared_bodies"] = static_cast<double>(p.meshed.size());
  state.counters["svg_MB"] = static_cast<double>(p.svg.size()) / 1e6;
  state.counters["stl_MB"] = static_cast<double>(p.stl.size()) / 1e6;
}
// One thread, then as many as the host takes.
BENCHMARK(BM_DrawAndExportAgainstMeshingEachDistinctBodyOnce)
    ->Args({5, 1})
    ->Args({5, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gBuilt != nullptr)
    removeFiles(*gBuilt);
  return 0;
}
