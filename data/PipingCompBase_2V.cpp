#include "data/PipingCompBase_2V.h"

int PipingCompBase_2V::getNumberConnections() const { return 2; }

void PipingCompBase_2V::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
  connections.append(1);
}

Acad::ErrorStatus PipingCompBase_2V::intersectWith(const AcDbEntity *, AcDb::Intersect, const AcGePlane &,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

Acad::ErrorStatus PipingCompBase_2V::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

void PipingCompBase_2V::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                        AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}
