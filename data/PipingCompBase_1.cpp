#include "data/PipingCompBase_1.h"

int PipingCompBase_1::getNumberConnections() const { return 1; }

void PipingCompBase_1::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
}

Acad::ErrorStatus PipingCompBase_1::intersectWith(const AcDbEntity *, AcDb::Intersect, const AcGePlane &,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

Acad::ErrorStatus PipingCompBase_1::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

void PipingCompBase_1::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                        AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}
