/*
 * Works out the program code, arm lengths and placement of a fitting with four connections from
 * its stored data. Connections 0 and 1 lie along the run and 2 and 3 across it, and the arm, point
 * and straight-length methods keep to that numbering. The points handed out for xdata are read
 * back by position to rebuild direction, normal and side, so the two methods must agree on their
 * order.
 */
#include "components/branch/CrosseComponent.h"

#include "components/branch/BranchArmLength.h"
#include "components/branch/BranchInputs.h"
#include "toolkit/Create3DSolidFunction.h"

using namespace velmora::branch;

int CrosseComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  const EndTypes<4> ends = endTypesOf<4>(*this);
  usedDefault = false;
  switch (component_type) {
  case kEqualType:
    // Butt-welded ends and absent ends may be mixed here, while the two tests below need four
    // identical ends.
    if (ends.allPlain())
      return kPlainCode;
    if (ends.all(velmora::kEndSocketWeld))
      return kSocketWeldCode;
    if (ends.all(velmora::kEndThreaded))
      return kThreadedCode;
    // Mixed ends land here, for example three threaded and one socket-weld.
    return kOtherEndsCode;
  case kReducingType:
    return ends.allPlain() ? kPlainReducingCode : kOtherEndsReducingCode;
  default:
    return -1;
  }
}

double CrosseComponent::arm(int connection, int dimension) const {
  return armLength(*this, includeEndtype, connection, dimension, &isNonStandardCode);
}

double CrosseComponent::getTurnLen() const { return arm(0, kCEND1); }
double CrosseComponent::getTurnToEndLen() const { return arm(1, kCEND2); }
double CrosseComponent::getLeftLen() const { return arm(2, kCEND3); }
double CrosseComponent::getRightLen() const { return arm(3, kCEND4); }
double CrosseComponent::getMainLen() const { return getTurnLen() + getTurnToEndLen(); }

void CrosseComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                                  AcGePoint3d &p4, AcGePoint3d &p5,
                                                  AcGePoint3d &p6) {
  p1 = getTurnPoint();
  p2 = getConnectionPoint(0);
  p3 = getConnectionPoint(2);
  p4 = getConnectionPoint(1);
  // The turn point fills both p1 and p5; setLocationFromXdataPoints ignores both.
  p5 = p1;
  p6 = getConnectionPoint(3);
}

void CrosseComponent::setLocationFromXdataPoints(const AcGePoint3d &, const AcGePoint3d &p2,
                                                 const AcGePoint3d &p3, const AcGePoint3d &p4,
                                                 const AcGePoint3d &, const AcGePoint3d &p6) {
  direction = (p4 - p2).normalize(AcGeContext::gTol);
  // Runs from connection 3 towards connection 2, matching p6 and p3 above.
  const AcGeVector3d branch = (p3 - p6).normalize();
  // With direction (1,0,0) and branch (0,1,0) the normal is (0,0,1); direction cross normal is
  // then (0,-1,0), its dot product with branch is -1, and turnLeft becomes -1.
  normal = direction.crossProduct(branch).normalize();
  // The side vector points from connection 3 towards connection 2.
  turnLeft = direction.crossProduct(normal).dotProduct(branch) < 0.0 ? -1 : 1;
  StartPointToDraw = p2;
  setStartConnectionPoint(p2);
}

bool CrosseComponent::hasDrawableShape() const {
  // Arms are tested after the end-type correction, so one that comes out zero, negative or not a
  // number is refused here.
  return allUsable({getMainSizeOD(), getReduceSizeOD(), getTurnLen(), getTurnToEndLen(),
                    getLeftLen(), getRightLen()}) &&
         hasUsablePlacement(*this);
}

double CrosseComponent::getStraightLengthOfRunAt(int connection) const {
  // Halved because each arm is measured from the centre: run arms lose half the branch size,
  // branch arms half the run size. A dimension of 100 against a size of 60 leaves 70.
  const double run = getActualSizeAtPost(0) / 2.0;
  const double branch = getActualSizeAtPost(2) / 2.0;
  switch (connection) {
  case 0:
    return getCEND1() - branch;
  case 1:
    return getCEND2() - branch;
  case 2:
    return getCEND3() - run;
  case 3:
    return getCEND4() - run;
  default:
    return 0.0;
  }
}
