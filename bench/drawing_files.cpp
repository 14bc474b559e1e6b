// Saving and opening a drawing of 100,000 lines, through memory and through
// a file; and opening it side by side with reading its bytes and checking
// their checksum, the least an open must do.
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/entities/AcDbLine.h"

#include "SideBySide.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

// Also the item count behind the entities/s counters, so those rates follow if the drawing is made
// larger or smaller.
constexpr int kEntities = 100000;

std::unique_ptr<AcDbDatabase> makeDrawing() {
  auto db = std::make_unique<AcDbDatabase>();
  AcDbBlockTableRecord *space = nullptr;
  acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < kEntities; ++i) {
    auto *line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0.5 * i));
    space->appendAcDbEntity(line);
    line->close();
  }
  space->close();
  return db;
}

// Built on the first call and kept until the program exits. The benchmarks call it before their
// timed loops, so building is not measured; they share the one drawing, so none may change or
// delete it.
AcDbDatabase *sharedDrawing() {
  static std::unique_ptr<AcDbDatabase> db = makeDrawing();
  return db.get();
}

void BM_WriteDrawing(benchmark::State &state) {
  AcDbDatabase *db = sharedDrawing();
  std::string bytes;
  for (auto _ : state) {
    velmora::DrawingFile::write(db, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  // The count is multiplied by the iterations and divided by the time: 10 iterations in 2 seconds
  // would show 500,000 a second.
  state.counters["entities/s"] =
      benchmark::Counter(kEntities, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WriteDrawing)->Unit(benchmark::kMillisecond);

void BM_ReadDrawing(benchmark::State &state) {
  std::string bytes;
  velmora::DrawingFile::write(sharedDrawing(), bytes);
  for (auto _ : state) {
    // Made and destroyed within the iteration, so the time covers setting up and tearing down the
    // database as well as the read.
    AcDbDatabase db(false, true);
    if (velmora::DrawingFile::read(bytes, &db) != Acad::eOk)
      state.SkipWithError("read failed");
  }
  state.counters["entities/s"] =
      benchmark::Counter(kEntities, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadDrawing)->Unit(benchmark::kMillisecond);

void BM_SaveAndOpenFile(benchmark::State &state) {
  AcDbDatabase *db = sharedDrawing();
  char path[] = "/tmp/velmora-bench-XXXXXX";
  // Creates the file and writes its unique name into path. The descriptor is not needed, since
  // save and open go by name.
  int fd = mkstemp(path);
  if (fd >= 0)
    close(fd);
  for (auto _ : state) {
    std::unique_ptr<AcDbDatabase> back;
    // The open runs only if the save succeeded.
    if (velmora::DrawingFile::save(db, path) != Acad::eOk ||
        velmora::DrawingFile::open(path, back) != Acad::eOk)
      state.SkipWithError("save or open failed");
  }
  std::remove(path);
}
BENCHMARK(BM_SaveAndOpenFile)->Unit(benchmark::kMillisecond);

// The open of the file against reading its bytes and computing one CRC-32
// over them; goal: at most 5.
void BM_OpenAgainstReadingItsBytes(benchmark::State &state) {
  char path[] = "/tmp/velmora-bench-XXXXXX";
  int fd = mkstemp(path);
  if (fd >= 0)
    close(fd);
  if (velmora::DrawingFile::save(sharedDrawing(), path) != Acad::eOk) {
    state.SkipWithError("save failed");
    return;
  }
  // Summed over the rounds and handed to DoNotOptimize at the end, so that the compiler cannot
  // drop the CRC work.
  unsigned long checksum = 0;
  // Opened drawings are closed after the rounds: closing is not opening.
  std::vector<std::unique_ptr<AcDbDatabase>> opened;
  for (auto _ : state) {
    const velmora::bench::Ratio ratio = velmora::bench::sideBySide(
        static_cast<int>(state.range(0)),
        [&] {
          std::unique_ptr<AcDbDatabase> back;
          if (velmora::DrawingFile::open(path, back) != Acad::eOk)
            state.SkipWithError("open failed");
          opened.push_back(std::move(back));
        },
        [&] {
          std::FILE *file = std::fopen(path, "rb");
          if (file == nullptr)
            return;
          std::fseek(file, 0, SEEK_END);
          std::string bytes(static_cast<size_t>(std::ftell(file)), '\0');
          std::fseek(file, 0, SEEK_SET);
          // The CRC covers the count actually read, not the size asked for.
          const size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
          std::fclose(file);
          checksum += crc32_z(0, reinterpret_cast<const Bytef *>(bytes.data()), read);
        });
    velmora::bench::report(state, ratio);
  }
  benchmark::DoNotOptimize(checksum);
  std::remove(path);
}
// The argument is the number of rounds sideBySide runs; it does its own repeating, so one
// iteration is enough.
BENCHMARK(BM_OpenAgainstReadingItsBytes)->Arg(7)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
