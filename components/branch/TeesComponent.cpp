#include "components/branch/TeesComponent.h"

#include "components/branch/BranchArmLength.h"
#include "toolkit/ToolkitConstants.h"

namespace {
// End types the code table tells apart; the plain ones carry no preparation.
constexpr int kFlanged = 2;
constexpr int kSocketWeld = 14;
constexpr int kThreaded = 15;
bool isPlain(int endType) { return velmora::isOneOf(endType, {-1, 1, 55}); }
} // namespace

int TeesComponent::getProgramCodeByCompTypeAndEndType(bool &nonStandard) const {
  nonStandard = false;
  if (component_type != kEqualTee && component_type != kReducingTee)
    return -1;
  const int e[3] = {getEndTypeAt(0), getEndTypeAt(1), getEndTypeAt(2)};
  const bool plain = isPlain(e[0]) && isPlain(e[1]) && isPlain(e[2]);
  auto all = [&e](int endType) { return e[0] == endType && e[1] == endType && e[2] == endType; };
  const bool equal = component_type == kEqualTee;
  if (plain)
    return equal ? kPlainEqualCode : kPlainReducingCode;
  if (equal && all(kFlanged))
    return kFlangedEqualCode;
  if (all(kSocketWeld))
    return equal ? kSocketEqualCode : kSocketReducingCode;
  if (all(kThreaded))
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
                                                AcGePoint3d &p4, AcGePoint3d &p5,
                                                AcGePoint3d &p6) {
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
  normal = direction.crossProduct(branch).normalize();
  // Negative for every normal that leaves the run: the branch side is then
  // -(direction x normal), the side vector of turnLeft -1.
  const double turn = direction.crossProduct(normal).dotProduct(
      normal.crossProduct(direction).normalize());
  turnLeft = turn < 0.0 ? -1 : 1;
  setStartConnectionPoint(p2);
}
