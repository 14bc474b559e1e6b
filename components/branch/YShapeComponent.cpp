/*
 * Sorts a wye by its end types, measures its three arms and converts its placement to and from a
 * set of points. The length getters share one helper and differ only in connection number and
 * dimension index. The two Xdata methods are a pair: the writer puts connection 2 before
 * connection 1, and the reader relies on that order.
 */
#include "components/branch/YShapeComponent.h"

#include "components/branch/BranchArmLength.h"
#include "components/branch/BranchInputs.h"

int YShapeComponent::getProgramCodeByCompTypeAndEndType(bool &nonStandard) const {
  nonStandard = false;
  const velmora::branch::EndTypes<3> ends = velmora::branch::endTypesOf<3>(*this);
  if (ends.allPlain())
    return kPlainCode;
  if (ends.all(velmora::kEndFlanged))
    return kFlangedCode;
  // Mixed ends land here: two flanges and one plain end give 155, while nonStandard stays false.
  return kOtherCode;
}

bool YShapeComponent::isNonStandardCode(int code) { return code == kOtherCode; }

double YShapeComponent::getTurnLen() const {
  return velmora::branch::armLength(*this, includeEndtype, 0, kCMainIndex, isNonStandardCode);
}

double YShapeComponent::getEndLen() const {
  return velmora::branch::armLength(*this, includeEndtype, 1, kCEndIndex, isNonStandardCode);
}

double YShapeComponent::getLeftLen() const {
  return velmora::branch::armLength(*this, includeEndtype, 2, kCBrhIndex, isNonStandardCode);
}

double YShapeComponent::getTotalLen() const { return getTurnLen(); }

void YShapeComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                                  AcGePoint3d &p4, AcGePoint3d &p5,
                                                  AcGePoint3d &p6) {
  p1 = getTurnPoint();
  p2 = getConnectionPoint(0);
  p3 = getConnectionPoint(2);
  p4 = getConnectionPoint(1);
  p5 = p1;
  p6 = AcGePoint3d::kOrigin;
}

void YShapeComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                 const AcGePoint3d &, const AcGePoint3d &p4,
                                                 const AcGePoint3d &, const AcGePoint3d &) {
  direction = (p1 - p2).normalize();
  const AcGeVector3d outlet = (p4 - p1).normalize();
  // p4 is connection 1; p3, on the other side of the axis, would reverse this normal.
  normal = direction.crossProduct(outlet).normalize();
  // Negative for every normal that leaves the axis: outlet 1, the direction
  // turned by +45 degrees about that normal, is then the side of turnLeft -1.
  const double turn =
      direction.crossProduct(normal).dotProduct(normal.crossProduct(direction).normalize());
  // With the inlet along X and outlet 1 turned towards Y, the normal is Z; X x Z is -Y, Z x X is
  // Y, their product -1, so turnLeft becomes -1.
  turnLeft = turn < 0.0 ? -1 : 1;
  StartPointToDraw = p2;
  setStartConnectionPoint(p2);
}

bool YShapeComponent::hasDrawableShape() const {
  return velmora::branch::allUsable({getMainSizeOD(), getTurnLen(), getEndLen(), getLeftLen()}) &&
         velmora::branch::hasUsablePlacement(*this);
}
