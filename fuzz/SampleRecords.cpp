#include "SampleRecords.h"

#include "../host/HostCommand.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/rx/PrintCapture.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

// The host's command table, for its sample command alone: the sample runs
// and their writer are compiled in beside this file.
namespace velmora::host {
namespace {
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

bool writeSample(const std::string &path) {
  for (const host::HostCommand &command : host::hostCommands())
    if (std::string(command.name) == "sample")
      return command.run({path}) == 0;
  return false;
}

std::vector<SampleRecord> readSample() {
  std::vector<SampleRecord> records;
  char path[] = "/tmp/velmora-fuzz-sample-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0)
    return records;
  close(fd);
  PrintCapture quiet;
  std::unique_ptr<AcDbDatabase> db;
  std::string message;
  if (writeSample(path) && DrawingFile::open(path, db, &message, nullptr) == Acad::eOk) {
    AcDbHostApplicationServices *services = acdbHostApplicationServices();
    AcDbDatabase *working = services->workingDatabase();
    services->setWorkingDatabase(db.get());
    for (const AcDbObjectId &id : modelSpaceEntityIds(db.get())) {
      AcDbEntity *entity = nullptr;
      if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
        continue;
      MemoryFiler record(AcDb::kFileFiler, db.get(), MemoryFiler::IdEncoding::Handle);
      if (entity->dwgOutFields(&record) == Acad::eOk) {
        SampleRecord sample{entity->isA(), record.bytes()};
        const auto *component = Velmora_Plant_Component::cast(entity);
        if (component != nullptr && component->getComDataForRead() != nullptr) {
          sample.group = component->getCompGroup();
          sample.type = component->getCompType();
          sample.programCode = component->getComDataForRead()->getProgramCode();
          sample.subProgramCode = component->getComDataForRead()->getSubProgramCode();
        }
        records.push_back(sample);
      }
      entity->close();
    }
    services->setWorkingDatabase(working);
    db.reset();
  }
  std::remove(path);
  return records;
}

} // namespace

const std::vector<SampleRecord> &sampleRecords() {
  static const std::vector<SampleRecord> records = readSample();
  return records;
}

} // namespace velmora::fuzzing
