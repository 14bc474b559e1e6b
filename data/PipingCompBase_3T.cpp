#include "data/PipingCompBase_3T.h"

#include <cmath>

int PipingCompBase_3T::getNumberConnections() const { return 3; }

void PipingCompBase_3T::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
  connections.append(1);
  connections.append(2);
}

Acad::ErrorStatus PipingCompBase_3T::intersectWith(const AcDbEntity *, AcDb::Intersect, const AcGePlane &,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

Acad::ErrorStatus PipingCompBase_3T::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                        AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

void PipingCompBase_3T::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                        AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}

double PipingCompBase_3T::getAngle() const { return std::atan(1.0); }
