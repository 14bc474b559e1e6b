/*
 * Fixes the connection count at two and lets only connection 1 reduce, for reducing elbow codes.
 */
#include "data/PipingCompBase_2C.h"

#include "data/ProgramCodeSets.h"

int PipingCompBase_2C::getNumberConnections() const { return 2; }

bool PipingCompBase_2C::isReducingConnection(const int &connection) const {
  return connection == 1 && velmora::codes::isReducingElbow(programCode);
}
