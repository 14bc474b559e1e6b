#include "data/PipingCompBase_2C.h"

#include "data/ProgramCodeSets.h"

int PipingCompBase_2C::getNumberConnections() const { return 2; }

void PipingCompBase_2C::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
  connections.append(1);
}

bool PipingCompBase_2C::isReducingConnection(const int &connection) const {
  return connection == 1 && velmora::codes::isReducingElbow(programCode);
}

void PipingCompBase_2C::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                                    AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}
