// Exporting solids as STEP and as STL, as `velmora-host export` does: whether
// the cost grows with the number of bodies and no faster. Each round writes
// all the bodies to one file and, in turn, each half of them to a file of
// its own; linear work makes the ratio of the two 1. The STL rows also give
// the peak memory the writer took above what was resident before it, for
// the half and the whole: flat when it streams.
#include "SideBySide.h"

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidExport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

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
  // Meshes and kernel tables made once, before either side is timed.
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

// Bodies, rounds.
BENCHMARK(BM_StepAllAgainstItsHalves)
    ->Args({1000, 5})
    ->Args({4000, 5})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StlAllAgainstItsHalves)
    ->Args({1000, 9})
    ->Args({8000, 9})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
