/*
 * Gathers starting records in two phases. First the host's sample command writes a drawing to a
 * temporary file, which is opened so that the class name and raw stream of its proxy entities can
 * be kept in a process-wide list. Later those names are looked up in the class registry, and each
 * record whose class is found is read once for its codes. The second phase runs once, on its first
 * call, and keeps that result, so the records must have been taken and the classes registered by
 * then.
 */
#include "SampleRecords.h"

#include "../host/HostCommand.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/rx/PrintCapture.h"
#include "platform/rx/RxClassRegistry.h"

#include <cstdio>
#include <fcntl.h>
#include <cstdlib>
#include <memory>
#include <unistd.h>

// The host's command table, for its sample command alone: the sample runs
// and their writer are compiled in beside this file.
namespace velmora::host {
namespace {
// A function-local static is built on first use, so a registrar constructed during another
// source's static initialisation still finds a table to add to.
std::vector<HostCommand> &commandTable() {
  static std::vector<HostCommand> table;
  return table;
}
} // namespace
HostCommandRegistrar::HostCommandRegistrar(const HostCommand &command) {
  commandTable().push_back(command);
}
const std::vector<HostCommand> &hostCommands() { return commandTable(); }
const HostOptions &hostOptions() {
  static HostOptions options;
  return options;
}
} // namespace velmora::host

namespace velmora::fuzzing {
namespace {

struct FiledRecord {
  std::wstring className;
  std::string record;
};

std::vector<FiledRecord> &filedRecords() {
  static std::vector<FiledRecord> records;
  return records;
}

// The sample command's own line about what it wrote is not shown.
bool writeSample(const std::string &path) {
  for (const host::HostCommand &command : host::hostCommands()) {
    if (std::string(command.name) != "sample")
      continue;
    // Text already buffered must reach the real output before the descriptor is swapped, and the
    // flush after the command must come before the swap back, or its line would be shown after
    // all.
    std::fflush(stdout);
    const int shown = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere >= 0) {
      dup2(nowhere, STDOUT_FILENO);
      close(nowhere);
    }
    const bool written = command.run({path}) == 0;
    std::fflush(stdout);
    if (shown >= 0) {
      dup2(shown, STDOUT_FILENO);
      close(shown);
    }
    return written;
  }
  return false;
}

// A filed record read as a copy is (no body is built), to learn its kind.
void describe(SampleRecord &sample) {
  std::unique_ptr<AcRxObject> made(sample.entityClass->create());
  auto *component = Velmora_Plant_Component::cast(made.get());
  if (component == nullptr)
    return;
  AcDbDatabase db(true, true);
  MemoryFiler reader(AcDb::kCopyFiler, &db, MemoryFiler::IdEncoding::Handle);
  reader.setBytes(sample.record);
  // A failed read, or a component without data, leaves the four codes at zero; the sample still
  // joins the list.
  if (component->dwgInFields(&reader) != Acad::eOk || component->getComDataForRead() == nullptr)
    return;
  sample.group = component->getCompGroup();
  sample.type = component->getCompType();
  sample.programCode = component->getComDataForRead()->getProgramCode();
  sample.subProgramCode = component->getComDataForRead()->getSubProgramCode();
}

} // namespace

void takeSampleRecords() {
  // mkstemp overwrites the X characters in place, so this has to be a writable array. It also
  // creates the file, and its descriptor is closed at once because the writer and reader go by
  // path.
  char path[] = "/tmp/velmora-fuzz-sample-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0)
    return;
  close(fd);
  PrintCapture quiet;
  std::unique_ptr<AcDbDatabase> db;
  std::string message;
  if (writeSample(path) && DrawingFile::open(path, db, &message, nullptr) == Acad::eOk) {
    for (const AcDbObjectId &id : modelSpaceEntityIds(db.get())) {
      AcDbProxyEntity *proxy = nullptr;
      // Entities that do not open as proxies are passed over, since only a proxy gives the
      // original class name and the undecoded stream.
      if (acdbOpenObject(proxy, id, AcDb::kForRead) != Acad::eOk)
        continue;
      filedRecords().push_back({proxy->originalClassName(), proxy->rawStream()});
      proxy->close();
    }
    db.reset();
  }
  std::remove(path);
}

const std::vector<SampleRecord> &sampleRecords() {
  static const std::vector<SampleRecord> records = [] {
    std::vector<SampleRecord> known;
    for (const FiledRecord &filed : filedRecords()) {
      // A record whose class is not registered is left out, so this list can be shorter than the
      // one filed.
      const AcRxClass *entityClass = RxClassRegistry::instance().find(filed.className.c_str());
      if (entityClass == nullptr)
        continue;
      SampleRecord sample{entityClass, filed.record};
      describe(sample);
      known.push_back(sample);
    }
    return known;
  }();
  return records;
}

} // namespace velmora::fuzzing
