// The host program's commands on a plant of the sample's runs copied on a
// grid (SamplePlant.h), each whole command timed as a user runs it, open
// included, side by side and interleaved with its floor:
//   - draw --svg and export --stl against opening's floor (the file's bytes
//     read with their CRC-32, each distinct body built once by opening the
//     sample itself, the others placed), each distinct body meshed once by
//     the kernel at the pictures' deflection, and the same bytes written
//     (or written as the host writes a file: synced, then put in place);
//   - draw --svg --png against draw --svg alone.
// The STL command's peak memory is reported for each plant, to be compared
// between the sizes.
#include "SamplePlant.h"
#include "SideBySide.h"

#include "entity/ComponentBodyMemo.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/rx/AcRx.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/BodyShape.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_TShape.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);

namespace {

struct Prepared {
  std::string folder, plantPath, samplePath;
  std::string plantBytes;
  int components = 0, sampleComponents = 0;
};

std::string writeFile(const std::string &path, const std::string &bytes) {
  if (std::FILE *file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  return path;
}

long fileSize(const std::string &path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

const Prepared &preparedOf(int components) {
  static std::map<int, Prepared> made;
  auto known = made.find(components);
  if (known != made.end())
    return known->second;
  static const bool started = [] {
    int app = 0;
    acrxEntryPoint(AcRx::kInitAppMsg, &app);
    return true;
  }();
  benchmark::DoNotOptimize(started);
  velmora::bench::SamplePlant plant = velmora::bench::makeSamplePlant(components);
  velmora::ComponentBodyMemo::instance().clear();
  Prepared p;
  char folder[] = "/tmp/velmora-commands-XXXXXX";
  if (plant.drawing.empty() || mkdtemp(folder) == nullptr)
    return made.emplace(components, p).first->second;
  p.folder = folder;
  p.plantPath = writeFile(p.folder + "/plant.vdwg", plant.drawing);
  p.samplePath = writeFile(p.folder + "/sample.vdwg", plant.sample);
  p.plantBytes = std::move(plant.drawing);
  p.components = plant.components;
  p.sampleComponents = plant.sampleComponents;
  return made.emplace(components, std::move(p)).first->second;
}

// Runs the host program beside this one; its peak memory in kilobytes, -1
// when it failed.
long runHost(const std::vector<std::string> &args) {
  const std::string host = velmora::bench::programFolder() + "/velmora-host";
  std::vector<char *> argv = {const_cast<char *>(host.c_str())};
  for (const std::string &arg : args)
    argv.push_back(const_cast<char *>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  long peak = -1;
  if (posix_spawn(&child, host.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0)
      peak = usage.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&actions);
  return peak;
}

// Opening's floor, then each distinct body meshed once by the kernel, then
// `bytes` bytes written; `synced`, as the host writes a file: beside it,
// on the disk before it takes the old one's place.
void floorOf(const Prepared &p, long bytes, const std::string &copyPath, bool synced) {
  velmora::ComponentBodyMemo::instance().clear();
  const std::string read = velmora::bench::fileBytes(p.plantPath);
  benchmark::DoNotOptimize(velmora::crc32(read.data(), read.size()));
  std::unique_ptr<AcDbDatabase> db;
  velmora::DrawingFile::open(p.samplePath, db);
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(1.0, 2.0, 3.0));
  const TopLoc_Location location(shift);
  std::vector<TopoDS_Shape> distinct;
  std::set<const TopoDS_TShape *> seen;
  if (db != nullptr) {
    for (AcDbObjectId id : velmora::modelSpaceEntityIds(db.get())) {
      AcDb3dSolid *solid = nullptr;
      if (acdbOpenObject(solid, id, AcDb::kForRead) != Acad::eOk)
        continue;
      const TopoDS_Shape body = solid->body().shape();
      solid->close();
      if (!body.IsNull() && seen.insert(body.TShape().get()).second)
        distinct.push_back(body.Located(TopLoc_Location()));
    }
  }
  for (int i = p.sampleComponents; i < p.components; ++i)
    benchmark::DoNotOptimize(TopoDS_Shape().Moved(location));
  for (const TopoDS_Shape &body : distinct) {
    BRepTools::Clean(body);
    BRepMesh_IncrementalMesh mesher(body, velmora::BodyMesh::deflectionFor(body), Standard_False,
                                    0.5, Standard_False);
  }
  if (bytes > 0) {
    const std::string block(size_t(1) << 20, 'x');
    const std::string written = synced ? copyPath + ".part" : copyPath;
    if (std::FILE *out = std::fopen(written.c_str(), "wb")) {
      for (long left = bytes; left > 0; left -= static_cast<long>(block.size()))
        std::fwrite(block.data(), 1, std::min<size_t>(block.size(), size_t(left)), out);
      if (synced) {
        std::fflush(out);
        fsync(fileno(out));
      }
      std::fclose(out);
      if (synced)
        std::rename(written.c_str(), copyPath.c_str());
    }
  }
  db.reset();
  velmora::ComponentBodyMemo::instance().clear();
}

// Between timed runs: what the last one wrote is put on the disk, so that
// an unsynced floor's bytes are not still being written while the host,
// which syncs its file, runs next.
void onTheDisk() { ::sync(); }

void BM_DrawSvgAgainstItsFloor(benchmark::State &state) {
  const Prepared &p = preparedOf(static_cast<int>(state.range(0)));
  if (p.plantPath.empty()) {
    state.SkipWithError("no plant: the host program must be beside the benchmark");
    return;
  }
  const std::string svg = p.folder + "/plant.svg";
  const std::vector<std::string> draw = {"draw", p.plantPath, "--view", "iso", "--mode", "solid",
                                         "--svg", svg};
  if (runHost(draw) < 0) {
    state.SkipWithError("draw failed");
    return;
  }
  const long bytes = fileSize(svg);
  for (auto _ : state) {
    const velmora::bench::Ratio r = velmora::bench::sideBySide(
        velmora::bench::roundsFromEnvironment(3), [&] { benchmark::DoNotOptimize(runHost(draw)); },
        [&] { floorOf(p, bytes, svg + ".copy", state.range(1) != 0); }, onTheDisk);
    velmora::bench::report(state, r);
  }
  state.counters["components"] = p.components;
  state.counters["svg_MB"] = static_cast<double>(bytes) / 1e6;
  std::remove(svg.c_str());
  std::remove((svg + ".copy").c_str());
}

void BM_ExportStlAgainstItsFloor(benchmark::State &state) {
  const Prepared &p = preparedOf(static_cast<int>(state.range(0)));
  if (p.plantPath.empty()) {
    state.SkipWithError("no plant: the host program must be beside the benchmark");
    return;
  }
  const std::string stl = p.folder + "/plant.stl";
  const std::vector<std::string> exportStl = {"export", p.plantPath, "--stl", stl};
  long peak = runHost(exportStl);
  if (peak < 0) {
    state.SkipWithError("export failed");
    return;
  }
  const long bytes = fileSize(stl);
  for (auto _ : state) {
    const velmora::bench::Ratio r = velmora::bench::sideBySide(
        velmora::bench::roundsFromEnvironment(3), [&] { peak = std::max(peak, runHost(exportStl)); },
        [&] { floorOf(p, bytes, stl + ".copy", state.range(1) != 0); }, onTheDisk);
    velmora::bench::report(state, r);
  }
  // The open's own peak, for the memory the export adds above it.
  const long listed = runHost({"list", p.plantPath});
  state.counters["components"] = p.components;
  state.counters["stl_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.counters["list_peak_MB"] = static_cast<double>(listed) / 1024.0;
  std::remove(stl.c_str());
  std::remove((stl + ".copy").c_str());
}

void BM_DrawPngAgainstDrawSvg(benchmark::State &state) {
  const Prepared &p = preparedOf(static_cast<int>(state.range(0)));
  if (p.plantPath.empty()) {
    state.SkipWithError("no plant: the host program must be beside the benchmark");
    return;
  }
  const std::string svg = p.folder + "/plant.svg", png = p.folder + "/plant.png";
  const std::vector<std::string> draw = {"draw", p.plantPath, "--view", "iso", "--mode", "solid",
                                         "--svg", svg};
  std::vector<std::string> drawPng = draw;
  drawPng.insert(drawPng.end(), {"--png", png});
  long peak = runHost(drawPng);
  if (peak < 0) {
    state.SkipWithError("draw --png failed");
    return;
  }
  for (auto _ : state) {
    const velmora::bench::Ratio r = velmora::bench::sideBySide(
        velmora::bench::roundsFromEnvironment(3), [&] { peak = std::max(peak, runHost(drawPng)); },
        [&] { benchmark::DoNotOptimize(runHost(draw)); }, onTheDisk);
    velmora::bench::report(state, r);
  }
  state.counters["components"] = p.components;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  std::remove(svg.c_str());
  std::remove(png.c_str());
}

} // namespace

// The second argument: 1 where the floor's bytes are synced as the host's are.
BENCHMARK(BM_DrawSvgAgainstItsFloor)->Args({1000, 0})->Args({1000, 1})->Args({8000, 0})->Args({8000, 1})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportStlAgainstItsFloor)->Args({1000, 0})->Args({1000, 1})->Args({8000, 0})->Args({8000, 1})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPngAgainstDrawSvg)->Arg(1000)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
