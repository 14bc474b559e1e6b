#include "data/PipingCompBase_2C.h"

#include <initializer_list>

namespace {
bool isOneOf(int value, std::initializer_list<int> codes) {
  for (int code : codes)
    if (code == value)
      return true;
  return false;
}
} // namespace

int PipingCompBase_2C::getNumberConnections() const { return 2; }

void PipingCompBase_2C::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
  connections.append(1);
}

bool PipingCompBase_2C::isReducingConnection(const int &connection) const {
  return connection == 1 && isOneOf(programCode, {4, 31, 45, 145});
}

void PipingCompBase_2C::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                                    AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}
