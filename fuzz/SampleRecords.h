// The records of the host's bundled sample drawing, each entity's class and
// its record in filed form: starting points of every kind the sample holds
// (each family, supports with their parts, bent and mitred pipes, the UCS
// entity) for a fuzz target to change. The host's own sample writer makes
// them, so that they stay what the host ships.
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

// Reads the sample before the module is loaded, so that its records stay
// as filed (no body is built for them); call it before the module starts.
void takeSampleRecords();
// The records taken, with the module's classes; empty when the sample could
// not be made. Call it once the module has started.
const std::vector<SampleRecord> &sampleRecords();

} // namespace velmora::fuzzing
