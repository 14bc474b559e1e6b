/*
 * Derives the points of a straight component from its start point, direction and main length, so
 * they follow when any of these changes. The extended-data pair writes the axis out as points and
 * places the component from two of them.
 */
#include "data/PipingCompBase_2I.h"

#include "data/ProgramCodeSets.h"
#include "toolkit/Create3DSolidFunction.h"

int PipingCompBase_2I::getNumberConnections() const { return 2; }

AcGePoint3d PipingCompBase_2I::getEndPoint() { return endPointAt(getMainLen()); }

AcGePoint3d PipingCompBase_2I::getTurnPoint() {
  // Halfway along the body: a main length of 200 puts it 100 from the start.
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

void PipingCompBase_2I::getAxisXdataPoints(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                           AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) {
  p1 = getConnectionPoint(0);
  p2 = getConnectionPoint(1);
  const AcGePoint3d end = getEndPoint();
  // Taken between the body's own ends, not between p1 and p2, since a connection point can lie off
  // the body's end.
  p5 = StartPointToDraw + (end - StartPointToDraw) * 0.5;
  p3 = p4 = p6 = AcGePoint3d::kOrigin;
}

bool PipingCompBase_2I::setAxisFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2) {
  // Tested before anything is placed, so a refused pair leaves the component as it was.
  if (p1.isEqualTo(p2, Create3DSolidFunction::m_tol))
    return false;
  placeFromXdataPoints(p1, p2);
  setStartConnectionPoint(p1);
  return true;
}
