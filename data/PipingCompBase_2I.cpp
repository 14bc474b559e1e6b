#include "data/PipingCompBase_2I.h"

#include "data/ProgramCodeSets.h"

int PipingCompBase_2I::getNumberConnections() const { return 2; }

void PipingCompBase_2I::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
  connections.append(1);
}

AcGePoint3d PipingCompBase_2I::getEndPoint() { return StartPointToDraw + direction * getMainLen(); }

AcGePoint3d PipingCompBase_2I::getTurnPoint() {
  return StartPointToDraw + direction * (getMainLen() * 0.5);
}

bool PipingCompBase_2I::isReducingConnection(const int &connection) const {
  if (connection != 1)
    return false;
  return velmora::codes::isReducingInline(programCode);
}

void PipingCompBase_2I::getOptionToMeasure(AcArray<AcGePoint3d> &points) {
  points.append(getConnectionPoint(0));
  points.append(getConnectionPoint(1));
}

void PipingCompBase_2I::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                                    AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}
