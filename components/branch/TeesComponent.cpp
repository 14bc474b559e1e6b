/*
 * Sorts a tee by component type and end types into a program code, and derives its arm lengths,
 * placement and drawability. The arm lengths go through one shared helper, which is handed the
 * dimension index of the arm and the test for codes that may leave the end types out. Placement is
 * written out as six points and rebuilt from the first four, so the writer and the reader must
 * keep the same order. The drawings ask for the drawability check before they use any size.
 */
#include "components/branch/TeesComponent.h"

#include "components/branch/BranchArmLength.h"
#include "components/branch/BranchInputs.h"
#include "toolkit/ToolkitConstants.h"

int TeesComponent::getProgramCodeByCompTypeAndEndType(bool &nonStandard) const {
  nonStandard = false;
  if (component_type != kEqualTee && component_type != kReducingTee)
    return -1;
  using namespace velmora::branch;
  const EndTypes<3> ends = endTypesOf<3>(*this);
  const bool equal = component_type == kEqualTee;
  if (ends.allPlain())
    return equal ? kPlainEqualCode : kPlainReducingCode;
  // Only the equal tee has an all-flanged code; an all-flanged reducing tee falls through to
  // kOtherReducingCode, as do mixed ends.
  if (equal && ends.all(velmora::kEndFlanged))
    return kFlangedEqualCode;
  if (ends.all(velmora::kEndSocketWeld))
    return equal ? kSocketEqualCode : kSocketReducingCode;
  if (ends.all(velmora::kEndThreaded))
    return equal ? kThreadedEqualCode : kThreadedReducingCode;
  return equal ? kOtherEqualCode : kOtherReducingCode;
}

bool TeesComponent::isNonStandardCode(int code) {
  return velmora::isOneOf(code, {kFlangedEqualCode, kOtherEqualCode, kOtherReducingCode});
}

bool TeesComponent::isStraightCode(int code) {
  return velmora::isOneOf(code, {kPlainEqualCode, kPlainReducingCode, kSocketEqualCode,
                                 kSocketReducingCode, kThreadedEqualCode, kThreadedReducingCode,
                                 kOtherEqualCode, kOtherReducingCode});
}

double TeesComponent::getTurnLen() const {
  return velmora::branch::armLength(*this, includeEndtype, 0, kCMAINIndex, isNonStandardCode);
}

double TeesComponent::getTurnToEndLen() const {
  return velmora::branch::armLength(*this, includeEndtype, 1, kCENDIndex, isNonStandardCode);
}

double TeesComponent::getLeftLen() const {
  return velmora::branch::armLength(*this, includeEndtype, 2, kCBRHIndex, isNonStandardCode);
}

double TeesComponent::getMainLen() const { return getTurnLen() + getTurnToEndLen(); }

double TeesComponent::getTotalLen() const { return getTurnLen(); }

void TeesComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                                AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) {
  // The branch end goes into p3 and the run's far end into p4, so connections 1 and 2 are not in
  // numerical order.
  p1 = getTurnPoint();
  p2 = getConnectionPoint(0);
  p3 = getConnectionPoint(2);
  p4 = getConnectionPoint(1);
  p5 = p1;
  p6 = AcGePoint3d::kOrigin;
}

void TeesComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                               const AcGePoint3d &p3, const AcGePoint3d &p4,
                                               const AcGePoint3d &, const AcGePoint3d &) {
  direction = (p4 - p2).normalize();
  const AcGeVector3d branch = (p3 - p1).normalize();
  // For a run along +x and a branch along +y the normal is +z; direction x normal is then -y, the
  // product below is -1 and turnLeft becomes -1.
  normal = direction.crossProduct(branch).normalize();
  // Negative for every normal that leaves the run: the branch side is then
  // -(direction x normal), the side vector of turnLeft -1.
  const double turn =
      direction.crossProduct(normal).dotProduct(normal.crossProduct(direction).normalize());
  turnLeft = turn < 0.0 ? -1 : 1;
  setStartConnectionPoint(p2);
}

bool TeesComponent::hasDrawableShape() const {
  return velmora::branch::allUsable(
             {getMainSizeOD(), getReduceSizeOD(), getTurnLen(), getTurnToEndLen(), getLeftLen()}) &&
         velmora::branch::hasUsablePlacement(*this);
}

double TeesComponent::getStraightLengthOfRunAt(int connection) const {
  // Half the crossing pipe is taken off each arm: a CMAIN of 100 with a branch size of 60 leaves
  // 70. Nothing stops the result from going below zero when the arm is shorter than that half.
  switch (connection) {
  case 0:
    return getCMAIN() - getActualSizeAtPost(2) / 2.0;
  case 1:
    return getCEND() - getActualSizeAtPost(2) / 2.0;
  case 2:
    return getCBRH() - getActualSizeAtPost(0) / 2.0;
  default:
    return 0.0;
  }
}
