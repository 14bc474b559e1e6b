/*
 * Places a wye's end and left points from the turn point, each its own length along the direction
 * turned by the angle, to opposite sides.
 */
#include "data/PipingCompBase_3y.h"

// rotateBy turns in place, hence the copy of direction. With turnLeft -1 and 45 degrees, the end
// turns +45 and the left -45.
AcGeVector3d PipingCompBase_3y::getEndVector() {
  return AcGeVector3d(direction).rotateBy(-turnLeft * getAngle(), normal).normalize();
}

AcGePoint3d PipingCompBase_3y::getEndPoint() {
  return getTurnPoint() + getEndVector() * getEndLen();
}

AcGeVector3d PipingCompBase_3y::getLeftVector() {
  return AcGeVector3d(direction).rotateBy(turnLeft * getAngle(), normal).normalize();
}

AcGePoint3d PipingCompBase_3y::getLeftPoint() {
  return getTurnPoint() + getLeftVector() * getLeftLen();
}

void PipingCompBase_3y::getOptionToMeasure(AcArray<AcGePoint3d> &points) {
  points.append(getConnectionPoint(0));
  points.append(getTurnPoint());
}

double PipingCompBase_3y::getStartSize() const { return mainSize; }
double PipingCompBase_3y::getEndSize() const { return mainSize; }
double PipingCompBase_3y::getLeftSize() const { return mainSize; }
