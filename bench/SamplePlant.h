// A plant of thousands of components made of the bundled sample: the
// sample's model space copied on a grid (each copy a deep clone, so its
// components keep their links among themselves), as a drawing file.
//
// The sample is written by the host program beside the running benchmark
// (`velmora-host sample`), so the plant holds every kind of component the
// sample holds, with the sample's records. The module must be linked in and
// initialised before a plant is made.
#pragma once

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbExtents.h"
#include "platform/db/AcDbIdMapping.h"
#include "platform/db/AcDbProxyEntity.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "platform/ge/AcGeMatrix3d.h"

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace velmora::bench {

// The folder of the running program.
inline std::string programFolder() {
  char path[PATH_MAX] = {};
  const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (length <= 0)
    return ".";
  std::string text(path, static_cast<size_t>(length));
  const size_t slash = text.rfind('/');
  return slash == std::string::npos ? "." : text.substr(0, slash);
}

// The sample's bytes, as the host program beside this one writes them;
// empty when it cannot.
inline std::string sampleDrawingBytes() {
  const std::string host = programFolder() + "/velmora-host";
  char scratch[] = "/tmp/velmora-sample-XXXXXX";
  const int fd = mkstemp(scratch);
  if (fd < 0)
    return {};
  close(fd);
  const std::string out = scratch;
  std::vector<char *> argv = {const_cast<char *>(host.c_str()), const_cast<char *>("sample"),
                              const_cast<char *>(out.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  int status = 1;
  if (posix_spawn(&child, host.c_str(), &actions, nullptr, argv.data(), environ) == 0)
    waitpid(child, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  std::string bytes;
  if (status == 0) {
    std::ifstream in(out, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::remove(out.c_str());
  return bytes;
}

// A file's bytes; empty when it cannot be read.
inline std::string fileBytes(const std::string &path) {
  std::string bytes;
  if (std::FILE *file = std::fopen(path.c_str(), "rb")) {
    std::fseek(file, 0, SEEK_END);
    bytes.resize(static_cast<size_t>(std::max(0L, std::ftell(file))));
    std::fseek(file, 0, SEEK_SET);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
  }
  return bytes;
}

struct SamplePlant {
  std::string drawing;    // the plant's file bytes
  int components = 0;     // model space entities of the module
  int copies = 0;         // of the sample
  std::string sample;     // the sample's own file bytes
  int sampleComponents = 0;
};

// At least `components` components: as many whole copies of the sample as
// that takes, on a square grid with room between the copies.
inline SamplePlant makeSamplePlant(int components) {
  SamplePlant plant;
  plant.sample = sampleDrawingBytes();
  if (plant.sample.empty())
    return plant;
  auto db = std::make_unique<AcDbDatabase>(false, true);
  if (DrawingFile::read(plant.sample, db.get()) != Acad::eOk)
    return plant;
  AcDbObjectIdArray originals;
  AcDbExtents all;
  for (AcDbObjectId id : modelSpaceEntityIds(db.get())) {
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
      continue;
    // A record kept as it was saved cannot be moved: the copies leave it.
    if (AcDbProxyEntity::cast(entity) == nullptr) {
      originals.append(id);
      AcDbExtents box;
      if (entity->getGeomExtents(box) == Acad::eOk)
        all.addExt(box);
    }
    entity->close();
  }
  plant.sampleComponents = originals.length();
  if (plant.sampleComponents == 0)
    return plant;
  const int copies = (components + plant.sampleComponents - 1) / plant.sampleComponents;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(copies))));
  const AcGeVector3d span = all.maxPoint() - all.minPoint();
  const double stepX = span.x * 1.25 + 10.0;
  const double stepY = span.y * 1.25 + 10.0;
  for (int copy = 1; copy < copies; ++copy) {
    AcDbIdMapping map;
    if (db->deepCloneObjects(originals, db->modelSpaceId(), map) != Acad::eOk)
      continue;
    const AcGeMatrix3d move = AcGeMatrix3d::translation(
        AcGeVector3d(stepX * (copy % side), stepY * (copy / side), 0.0));
    map.forEach([&](const AcDbIdPair &pair) {
      if (!pair.isCloned())
        return;
      AcDbEntity *entity = nullptr;
      if (acdbOpenAcDbEntity(entity, pair.value(), AcDb::kForWrite) != Acad::eOk)
        return;
      entity->transformBy(move);
      entity->close();
    });
  }
  plant.copies = copies;
  plant.components = copies * plant.sampleComponents;
  DrawingFile::write(db.get(), plant.drawing);
  return plant;
}

} // namespace velmora::bench
