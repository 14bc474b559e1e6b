#include "data/PipingCompBase_3T.h"

#include <initializer_list>

namespace {
bool isOneOf(int value, std::initializer_list<int> codes) {
  for (int code : codes)
    if (code == value)
      return true;
  return false;
}

constexpr double kPi = 3.141592653589793;

// Program codes whose branch leaves the run at getAngle() instead of square.
bool isAngledBranch(int programCode) {
  return isOneOf(programCode, {15, 35, 49, 93, 94, 95, 110, 131, 151, 155, 171});
}
} // namespace

int PipingCompBase_3T::getNumberConnections() const { return 3; }

void PipingCompBase_3T::getListConnections(AcArray<int> &connections) const {
  connections.append(0);
  connections.append(1);
  connections.append(2);
}

AcGePoint3d PipingCompBase_3T::getTurnPoint() {
  return StartPointToDraw + direction * getTurnLen();
}

AcGePoint3d PipingCompBase_3T::getLeftPoint() {
  if (isAngledBranch(programCode))
    return getTurnPoint() + getLeftVector() * getLeftLen();
  return getTurnPoint() + getVside() * getLeftLen();
}

AcGeVector3d PipingCompBase_3T::getLeftVector() {
  if (programCode == -1)
    return AcGeVector3d(0, 0, 0);
  if (isAngledBranch(programCode))
    return AcGeVector3d(direction).rotateBy(-turnLeft * getAngle(), normal).normalize();
  return (getLeftPoint() - getTurnPoint()).normalize();
}

bool PipingCompBase_3T::isReducingConnection(const int &connection) const {
  return connection == 2 && isOneOf(programCode, {9, 34, 48, 148, 171});
}

void PipingCompBase_3T::getOptionToMeasure(AcArray<AcGePoint3d> &points) {
  points.append(getTurnPoint());
  points.append(getConnectionPoint(0));
  points.append(getConnectionPoint(1));
}

void PipingCompBase_3T::getPrintInfo(CStringArray &lines) const {
  PipingCompData::getPrintInfo(lines);
}

double PipingCompBase_3T::getAngle() const { return kPi * 0.25; }

void PipingCompBase_3T::getConnectionPointsForXdata(AcGePoint3d &, AcGePoint3d &, AcGePoint3d &,
                                                    AcGePoint3d &, AcGePoint3d &, AcGePoint3d &) {}
