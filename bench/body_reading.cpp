// Reading a solid's body: from a drawing file (in a child process with
// limits) against in-process (bytes this process wrote, as undo and copies
// read them). The child is a fork, so its cost grows with the memory the
// reading process holds: the argument is that memory, in megabytes.
#include "platform/db/MemoryFiler.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"

#include <benchmark/benchmark.h>

#include <cstring>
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

} // namespace

BENCHMARK(BM_ReadBodyFromDrawing)->Arg(0)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBodyInProcess)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
