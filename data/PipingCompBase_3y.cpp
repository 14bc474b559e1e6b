#include "data/PipingCompBase_3y.h"

int PipingCompBase_3y::getNumberConnections() const { return 3; }

void PipingCompBase_3y::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
  connections.append(1);
  connections.append(2);
}

Acad::ErrorStatus PipingCompBase_3y::intersectWith(const AcDbEntity *, AcDb::Intersect, const AcGePlane &,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

Acad::ErrorStatus PipingCompBase_3y::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

void PipingCompBase_3y::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                        AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}

double PipingCompBase_3y::getStartSize() const { return mainSize; }
double PipingCompBase_3y::getEndSize() const { return mainSize; }
double PipingCompBase_3y::getLeftSize() const { return mainSize; }
