// How the sample's supports are filed, shared by the runs that carry them:
// the support's head, each part with its values and, from the current
// version, its connections and frame, and the support component itself.
#pragma once

#include "SampleRun.h"

#include <functional>
#include <vector>

namespace velmora::host {

constexpr int kSupportGroup = 22;
constexpr int kSupportCode = 202;
// How the design application records a support on its pipe.
constexpr int kSupportAttachment = 12;
// Supports filed as a stack of parts, and with one part each.
constexpr int kOlderSupportVersion = 3002;
constexpr int kCurrentSupportVersion = 3003;

// The support part types the sample files.
enum SamplePartType : int {
  kSampleBeamClamp = 89,
  kSampleClevisHanger = 90,
  kSampleClevisHangerFlatTop = 91,
  kSampleClevisHangerVBottom = 92,
  kSampleSupportPipe = 93,
  kSamplePipeClamp = 94,
  kSamplePipeShoe = 95,
  kSamplePlate = 96,
  kSampleRod = 97,
  kSampleSaddle = 98,
  kSampleSplitRingHanger = 99,
  kSampleSpringHanger = 100,
  kSampleStrap = 101,
  kSampleSwivelRingHanger = 102,
  kSampleUbolt = 103,
};

// What a part's connection is fixed to.
enum SampleAttachType : int {
  kSampleAttachNone = -1,
  kSampleAttachPipe = 0,
  kSampleAttachBase = 1,
  kSampleAttachSteel = 2,
};

struct SampleConnection {
  int number;
  AcGePoint3d point;
  const wchar_t *zText;
  AcGeVector3d vector;
  const wchar_t *vectorText;
  int attachType;
};

// One part: its type, values and, from the current version, its
// connections in its frame (origin, x, y, z).
struct SamplePart {
  int type;
  int version;
  std::vector<double> values;
  std::vector<SampleConnection> connections{};
  AcGePoint3d origin{};
  AcGeVector3d x{}, y{}, z{};
  bool horizontal = false;
  double angleFromSteel = 0.0;
  const wchar_t *tableName = L"RODS";
};

void writeConnection(MemoryFiler &f, const SampleConnection &c);
void writePart(MemoryFiler &f, const SamplePart &part);
void writeSupportHead(MemoryFiler &f, const wchar_t *group, const wchar_t *name, int parts);

// A support on a pipe of the runs' size: its main outer diameter, weight,
// then the extension block with no actual length or offset of its own.
SampleComponent sampleSupport(const wchar_t *tag, int version,
                              std::function<void(MemoryFiler &)> tail);

} // namespace velmora::host
