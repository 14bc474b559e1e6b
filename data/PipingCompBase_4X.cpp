#include "data/PipingCompBase_4X.h"

int PipingCompBase_4X::getNumberConnections() const { return 4; }

void PipingCompBase_4X::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
  connections.append(1);
  connections.append(2);
  connections.append(3);
}

Acad::ErrorStatus PipingCompBase_4X::intersectWith(const AcDbEntity *, AcDb::Intersect, const AcGePlane &,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

Acad::ErrorStatus PipingCompBase_4X::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

void PipingCompBase_4X::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                        AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}
