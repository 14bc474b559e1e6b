// The records of the host's bundled sample drawing, each entity's class and
// its record as the module writes it: starting points of every kind the
// sample holds (each family, supports with their parts, bent and mitred
// pipes, the UCS entity) for a fuzz target to change. The host's own sample
// writer makes them, so that they stay what the host ships.
#pragma once

#include <string>
#include <vector>

class AcRxClass;

namespace velmora::fuzzing {

struct SampleRecord {
  const AcRxClass *entityClass;
  std::string record;
  // A component's kind and codes (zero for any other entity).
  int group = 0;
  int type = 0;
  int programCode = 0;
  int subProgramCode = 0;
};

// Made once, with the module loaded; empty when the sample cannot be made.
const std::vector<SampleRecord> &sampleRecords();

} // namespace velmora::fuzzing
