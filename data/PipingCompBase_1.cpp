/*
 * Fixes the connection count at one and offers that connection's point for measuring.
 */
#include "data/PipingCompBase_1.h"

int PipingCompBase_1::getNumberConnections() const { return 1; }

void PipingCompBase_1::getOptionToMeasure(AcArray<AcGePoint3d> &points) {
  points.append(getConnectionPoint(0));
}
