#include "data/PipingCompBase_1.h"

int PipingCompBase_1::getNumberConnections() const { return 1; }

void PipingCompBase_1::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
}

void PipingCompBase_1::getOptionToMeasure(AcArray<AcGePoint3d> &points) {
  points.append(getConnectionPoint(0));
}

void PipingCompBase_1::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                                   AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}
