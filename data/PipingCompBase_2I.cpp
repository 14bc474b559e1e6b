#include "data/PipingCompBase_2I.h"

int PipingCompBase_2I::getNumberConnections() const { return 2; }

void PipingCompBase_2I::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
  connections.append(1);
}

Acad::ErrorStatus PipingCompBase_2I::intersectWith(const AcDbEntity *, AcDb::Intersect, const AcGePlane &,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

Acad::ErrorStatus PipingCompBase_2I::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

void PipingCompBase_2I::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                        AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}
