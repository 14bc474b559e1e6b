// Opening a plant of the sample's runs copied on a grid (SamplePlant.h)
// against its floor: reading the file's bytes with their CRC-32, building
// each distinct body once (opening the sample itself, which holds each kind
// once) and placing every other component's body (a shared shape moved);
// side by side and interleaved, the ratio's minimum and median.
//
// VELMORA_PLANT_OUT=PATH also writes each plant to PATH-N.dwg (N the count
// asked for), for the host program's commands.
#include "SamplePlant.h"
#include "SideBySide.h"

#include "entity/ComponentBodyMemo.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/rx/AcRx.h"

#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);

namespace {

const velmora::bench::SamplePlant &plantOf(int components) {
  static std::map<int, velmora::bench::SamplePlant> made;
  auto known = made.find(components);
  if (known != made.end())
    return known->second;
  static bool started = [] {
    int app = 0;
    acrxEntryPoint(AcRx::kInitAppMsg, &app);
    return true;
  }();
  benchmark::DoNotOptimize(started);
  velmora::bench::SamplePlant plant = velmora::bench::makeSamplePlant(components);
  velmora::ComponentBodyMemo::instance().clear();
  if (const char *out = std::getenv("VELMORA_PLANT_OUT")) {
    const std::string path = std::string(out) + "-" + std::to_string(components) + ".dwg";
    if (std::FILE *file = std::fopen(path.c_str(), "wb")) {
      std::fwrite(plant.drawing.data(), 1, plant.drawing.size(), file);
      std::fclose(file);
    }
  }
  return made.emplace(components, std::move(plant)).first->second;
}

std::string temporaryFile(const std::string &bytes) {
  char path[] = "/tmp/velmora-plant-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0)
    return {};
  const bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(fd);
  return written ? path : std::string();
}

void BM_OpenPlantAgainstItsFloor(benchmark::State &state) {
  const velmora::bench::SamplePlant &plant = plantOf(static_cast<int>(state.range(0)));
  if (plant.drawing.empty()) {
    state.SkipWithError("no sample: the host program must be beside the benchmark");
    return;
  }
  const std::string plantPath = temporaryFile(plant.drawing);
  const std::string samplePath = temporaryFile(plant.sample);
  velmora::ComponentBodyMemo &memo = velmora::ComponentBodyMemo::instance();
  // Opened drawings are closed after the rounds: closing is not opening.
  std::vector<std::unique_ptr<AcDbDatabase>> opened;
  unsigned long checksum = 0;
  const TopoDS_Shape placedShape; // any shape: placing is a move of its location
  gp_Trsf shift;
  shift.SetTranslation(gp_Vec(1.0, 2.0, 3.0));
  const TopLoc_Location location(shift);
  const int others = plant.components - plant.sampleComponents;
  for (auto _ : state) {
    const velmora::bench::Ratio r = velmora::bench::sideBySide(
        velmora::bench::roundsFromEnvironment(5),
        [&] {
          memo.clear();
          std::unique_ptr<AcDbDatabase> db;
          if (velmora::DrawingFile::open(plantPath, db) != Acad::eOk)
            state.SkipWithError("open failed");
          opened.push_back(std::move(db));
        },
        [&] {
          memo.clear();
          const std::string bytes = velmora::bench::fileBytes(plantPath);
          checksum += velmora::crc32(bytes.data(), bytes.size());
          std::unique_ptr<AcDbDatabase> db;
          if (velmora::DrawingFile::open(samplePath, db) != Acad::eOk)
            state.SkipWithError("open failed");
          opened.push_back(std::move(db));
          for (int i = 0; i < others; ++i)
            benchmark::DoNotOptimize(placedShape.Moved(location));
        });
    velmora::bench::report(state, r);
  }
  opened.clear();
  memo.clear();
  benchmark::DoNotOptimize(checksum);
  state.counters["components"] = plant.components;
  state.counters["bytes"] = static_cast<double>(plant.drawing.size());
  std::remove(plantPath.c_str());
  std::remove(samplePath.c_str());
}

} // namespace

BENCHMARK(BM_OpenPlantAgainstItsFloor)->Arg(1000)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
