/*
 * Works out a lateral's program code and arm lengths, and converts its position to and from
 * extended-data points. The code follows from the component type and, for the equal type, the
 * three end types. The arm lengths come from a shared helper that is handed the non-standard code
 * test, and the shape check uses those lengths rather than the stored dimensions.
 */
#include "components/branch/LateralsComponent.h"

#include "components/branch/BranchArmLength.h"
#include "components/branch/BranchInputs.h"
#include "toolkit/Create3DSolidFunction.h"

using namespace velmora::branch;

int LateralsComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  const EndTypes<3> ends = endTypesOf<3>(*this);
  usedDefault = false;
  switch (component_type) {
  case kEqualType:
    if (ends.allPlain())
      return kPlainCode;
    if (ends.all(velmora::kEndSocketWeld))
      return kSocketWeldCode;
    if (ends.all(velmora::kEndThreaded))
      return kThreadedCode;
    return kOtherEndsCode;
  // The end types play no part for the reducing type.
  case kReducingType:
    return kReducingCode;
  default:
    return -1;
  }
}

double LateralsComponent::arm(int connection, int dimension) const {
  return armLength(*this, includeEndtype, connection, dimension, &isNonStandardCode);
}

double LateralsComponent::getTurnLen() const { return arm(0, kCSEND); }
double LateralsComponent::getTurnToEndLen() const { return arm(1, kCLEND); }
double LateralsComponent::getLeftLen() const { return arm(2, kCBRH); }
double LateralsComponent::getMainLen() const { return getTurnLen() + getTurnToEndLen(); }

void LateralsComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                    AcGePoint3d &p3, AcGePoint3d &p4,
                                                    AcGePoint3d &p5, AcGePoint3d &p6) {
  p1 = getTurnPoint();
  p2 = getConnectionPoint(1);
  p3 = getConnectionPoint(2);
  p4 = getConnectionPoint(0);
  p5 = p1;
  p6 = AcGePoint3d::kOrigin;
}

void LateralsComponent::setLocationFromXdataPoints(const AcGePoint3d &, const AcGePoint3d &p2,
                                                   const AcGePoint3d &p3, const AcGePoint3d &p4,
                                                   const AcGePoint3d &p5, const AcGePoint3d &) {
  // p4 and p2 are connections 0 and 1, so the run points from the short end to the long one. The
  // branch is measured from p5, which repeats the turn point.
  direction = (p2 - p4).normalize();
  const AcGeVector3d branch = (p3 - p5).normalize();
  normal = direction.crossProduct(branch).normalize();
  // The side vector then points towards the branch.
  turnLeft =
      direction.crossProduct(normal).dotProduct(normal.crossProduct(direction)) < 0.0 ? -1 : 1;
  setStartConnectionPoint(p4);
}

bool LateralsComponent::hasDrawableShape() const {
  return allUsable(
             {getMainSizeOD(), getReduceSizeOD(), getTurnLen(), getTurnToEndLen(), getLeftLen()}) &&
         hasUsablePlacement(*this);
}

double LateralsComponent::getStraightLengthOfRunAt(int connection) const {
  const double half = getActualSizeAtPost(0) / 2.0;
  // On the sharp side the walls of two equal pipes meet this far from the turn point. With a size
  // of 100 it is 70.7 + 50 = 120.7, so a CLEND of 300 leaves 179.3.
  const double junction = half / std::cos(velmora::kPi / 4) + half;
  switch (connection) {
  case 0:
    // The blunt side takes far less: 0.414 * 50 = 20.7 for the same size.
    return getCSEND() - std::tan(velmora::kPi / 8) * half;
  case 1:
    return getCLEND() - junction;
  case 2:
    return getCBRH() - junction;
  default:
    return 0.0;
  }
}
