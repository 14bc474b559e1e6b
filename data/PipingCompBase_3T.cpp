/*
 * Places a branch on a straight run: the turn point lies the turn length along the direction, and
 * the left point the left length away from it. Angled branches take their direction from a
 * rotation, the others from the side vector.
 */
#include "data/PipingCompBase_3T.h"

#include "data/ProgramCodeSets.h"

using velmora::codes::isAngledBranch;

int PipingCompBase_3T::getNumberConnections() const { return 3; }

AcGePoint3d PipingCompBase_3T::getTurnPoint() {
  return StartPointToDraw + direction * getTurnLen();
}

AcGePoint3d PipingCompBase_3T::getLeftPoint() {
  // Must test the same condition as getLeftVector: each method calls the other in one of its
  // branches, and the shared test keeps them from recursing.
  if (isAngledBranch(programCode))
    return getTurnPoint() + getLeftVector() * getLeftLen();
  return getTurnPoint() + getVside() * getLeftLen();
}

AcGeVector3d PipingCompBase_3T::getLeftVector() {
  if (programCode == -1)
    return AcGeVector3d(0, 0, 0);
  // With direction (1,0,0), normal (0,0,1), turnLeft 1 and 45 degrees, the result is about
  // (0.707,-0.707,0).
  if (isAngledBranch(programCode))
    return AcGeVector3d(direction).rotateBy(-turnLeft * getAngle(), normal).normalize();
  return (getLeftPoint() - getTurnPoint()).normalize();
}

bool PipingCompBase_3T::isReducingConnection(const int &connection) const {
  return connection == 2 && velmora::codes::isReducingBranch(programCode);
}

void PipingCompBase_3T::getOptionToMeasure(AcArray<AcGePoint3d> &points) {
  points.append(getTurnPoint());
  points.append(getConnectionPoint(0));
  points.append(getConnectionPoint(1));
}

// 45 degrees in radians, the angle between run and branch that getLeftVector uses for angled
// branches.
double PipingCompBase_3T::getAngle() const { return velmora::kPi * 0.25; }
