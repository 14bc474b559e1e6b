/*
 * Adds a cross's fourth connection, opposite the side vector, and lets only connections 2 and 3
 * reduce.
 */
#include "data/PipingCompBase_4X.h"

#include "data/ProgramCodeSets.h"

int PipingCompBase_4X::getNumberConnections() const { return 4; }

AcGePoint3d PipingCompBase_4X::getRightPoint() {
  return getTurnPoint() - getVside() * getRightLen();
}

// Needs a nonzero right length, since a zero difference has no direction.
AcGeVector3d PipingCompBase_4X::getRightVector() {
  return (getRightPoint() - getTurnPoint()).normalize();
}

bool PipingCompBase_4X::isReducingConnection(const int &connection) const {
  return (connection == 2 || connection == 3) && velmora::codes::isReducingCross(programCode);
}
