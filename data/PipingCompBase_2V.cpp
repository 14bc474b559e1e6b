/*
 * Builds an angled path: from the start along the direction by the main length to the turn point,
 * then sideways by the left length to the end point.
 */
#include "data/PipingCompBase_2V.h"

#include "data/ProgramCodeSets.h"

int PipingCompBase_2V::getNumberConnections() const { return 2; }

AcGePoint3d PipingCompBase_2V::getTurnPoint() {
  return StartPointToDraw + direction * getMainLen();
}

AcGePoint3d PipingCompBase_2V::getEndPoint() { return getTurnPoint() + getVside() * getLeftLen(); }

AcGeVector3d PipingCompBase_2V::getEndVector() {
  // Needs a left length other than zero, as the two points otherwise coincide and give no
  // direction.
  return (getEndPoint() - getTurnPoint()).normalize();
}

bool PipingCompBase_2V::isReducingConnection(const int &connection) const {
  // The start side is the one that can reduce here, not connection 1.
  return connection == 0 && velmora::codes::isReducingAngleValve(programCode);
}

void PipingCompBase_2V::getOptionToMeasure(AcArray<AcGePoint3d> &points) {
  points.append(getConnectionPoint(0));
  points.append(getTurnPoint());
  points.append(getConnectionPoint(1));
}
