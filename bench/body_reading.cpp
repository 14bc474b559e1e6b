// Reading a solid's body: from a drawing file (in a child process with
// limits) against in-process (bytes this process wrote, as undo and copies
// read them). The child is a fork, made once for many bodies; the argument
// of the single-body cases is the memory the reading process holds, in
// megabytes. And a drawing of 2,000 solids resaved (its bodies read in the
// child) side by side with reading the same bodies in-process.
#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"

#include <benchmark/benchmark.h>

#include "SideBySide.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

std::string filedTube(AcDb::FilerType type) {
  AcDb3dSolid tube, bore, flange;
  tube.createFrustum(10, 2, 2, 2);
  bore.createFrustum(12, 1.5, 1.5, 1.5);
  flange.createFrustum(1, 4, 4, 4);
  flange.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 4.5)));
  tube.booleanOper(AcDb::kBoolUnite, &flange);
  tube.booleanOper(AcDb::kBoolSubtract, &bore);
  velmora::MemoryFiler filer(type);
  tube.dwgOutFields(&filer);
  return filer.bytes();
}

void readBody(benchmark::State &state, AcDb::FilerType type) {
  std::vector<char> held(static_cast<size_t>(state.range(0)) << 20);
  std::memset(held.data(), 1, held.size());
  const std::string record = filedTube(type);
  for (auto _ : state) {
    velmora::MemoryFiler filer(type);
    filer.setBytes(record);
    AcDb3dSolid solid;
    benchmark::DoNotOptimize(solid.dwgInFields(&filer));
  }
  benchmark::DoNotOptimize(held.data());
}

void BM_ReadBodyFromDrawing(benchmark::State &state) { readBody(state, AcDb::kFileFiler); }
void BM_ReadBodyInProcess(benchmark::State &state) { readBody(state, AcDb::kCopyFiler); }

// Goal: at most 1.5.
void BM_ResaveSolidsAgainstReadingThemInProcess(benchmark::State &state) {
  constexpr int kSolids = 2000;
  const std::string record = filedTube(AcDb::kCopyFiler);
  char in[] = "/tmp/velmora-bodies-XXXXXX", out[] = "/tmp/velmora-resaved-XXXXXX";
  for (char *path : {in, out}) {
    int fd = mkstemp(path);
    if (fd >= 0)
      close(fd);
  }
  {
    AcDbDatabase db;
    for (int i = 0; i < kSolids; ++i) {
      velmora::MemoryFiler filer(AcDb::kCopyFiler);
      filer.setBytes(record);
      auto *solid = new AcDb3dSolid;
      solid->dwgInFields(&filer);
      velmora::appendToModelSpace(&db, solid);
    }
    if (velmora::DrawingFile::save(&db, in) != Acad::eOk) {
      state.SkipWithError("save failed");
      return;
    }
  }
  // The open and the save of each resave apart: the save ends in a flush to
  // disk, whose time goes with the machine's other writes.
  using Clock = std::chrono::steady_clock;
  std::vector<double> opens, saves;
  for (auto _ : state) {
    const velmora::bench::Ratio ratio = velmora::bench::sideBySide(
        static_cast<int>(state.range(0)),
        [&] {
          std::unique_ptr<AcDbDatabase> db;
          const Clock::time_point start = Clock::now();
          const bool opened = velmora::DrawingFile::open(in, db) == Acad::eOk;
          const Clock::time_point open = Clock::now();
          if (!opened || velmora::DrawingFile::save(db.get(), out) != Acad::eOk)
            state.SkipWithError("resave failed");
          opens.push_back(std::chrono::duration<double>(open - start).count());
          saves.push_back(std::chrono::duration<double>(Clock::now() - open).count());
        },
        [&] {
          for (int i = 0; i < kSolids; ++i) {
            velmora::MemoryFiler filer(AcDb::kCopyFiler);
            filer.setBytes(record);
            AcDb3dSolid solid;
            benchmark::DoNotOptimize(solid.dwgInFields(&filer));
          }
        });
    velmora::bench::report(state, ratio);
    for (auto *times : {&opens, &saves})
      std::sort(times->begin(), times->end());
    state.counters["ms_this_open"] = opens.empty() ? 0.0 : 1e3 * opens[opens.size() / 2];
    state.counters["ms_this_save"] = saves.empty() ? 0.0 : 1e3 * saves[saves.size() / 2];
  }
  std::remove(in);
  std::remove(out);
}
BENCHMARK(BM_ResaveSolidsAgainstReadingThemInProcess)
    ->Arg(5)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK(BM_ReadBodyFromDrawing)->Arg(0)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBodyInProcess)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
