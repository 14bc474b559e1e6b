/*
 * Derives a three-way valve's program code from its end types, and from codes and stored sizes
 * whether a port is raw, how long the second run leg is and whether there is enough to draw. It
 * also hands out the centre lines and the points for the extended data.
 */
#include "components/valve/Valve3WayComponent.h"

#include "data/EndTypeCodes.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

int Valve3WayComponent::getProgramCodeByCompTypeAndEndType(bool &nonStandard) const {
  nonStandard = false;
  const int e0 = getEndTypeAt(0), e1 = getEndTypeAt(1), e2 = getEndTypeAt(2);
  // Ends that differ take the generic code and are not flagged as non-standard; the flag stays
  // false on every path here.
  if (e0 != e1 || e0 != e2)
    return kGenericCode;
  switch (e0) {
  case velmora::kEndSocketWeld:
    return 85;
  case velmora::kEndThreaded:
    return 86;
  case velmora::kEndButtweld:
  case velmora::kEndFlanged:
    return 84;
  default:
    return kGenericCode;
  }
}

bool Valve3WayComponent::isRawPort(int connection) const {
  // All three conditions must hold. This reads the stored programCode rather than working the code
  // out again from the end types.
  return !IsForceEndTypeLengthWithinComponentLength(connection) && !includeEndtype &&
         programCode == kGenericCode;
}

double Valve3WayComponent::getTurnToEndLen() const { return portLen(1, getCEnd()); }

bool Valve3WayComponent::hasSoundSizes(const std::vector<Port> &all) const {
  return isSoundShape(all, {getHubOd(), getCMain(), getCEnd(), getCBrh()});
}

bool Valve3WayComponent::isDrawable(const std::vector<Port> &all) const {
  if (!hasSoundSizes(all))
    return false;
  const double eps = Create3DSolidFunction::_CALC_EPSILON;
  // A leg shorter than the tolerance would leave a triangle without height, so the centre and each
  // of the three ports must stand apart.
  return getHubOd() >= eps && getTurnLen() >= eps && getTurnToEndLen() >= eps &&
         getLeftLen() >= eps;
}

bool Valve3WayComponent::centreLine3DGeometry(EntityOutput &out) const {
  // The connection queries are not const; they change nothing.
  auto &self = const_cast<Valve3WayComponent &>(*this);
  centreLegs3D(out, {{self.getConnectionPoint(0), self.getConnectionPoint(1)},
                     {self.getConnectionPoint(2), self.getTurnPoint()}});
  return true;
}

void Valve3WayComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                     AcGePoint3d &p3, AcGePoint3d &p4,
                                                     AcGePoint3d &p5, AcGePoint3d &p6) {
  // The order is centre, port 0, port 2, port 1: the branch comes before the second run port. The
  // centre is repeated in p5, and p6 is the origin because there is no fourth port.
  p1 = p5 = getTurnPoint();
  p2 = getConnectionPoint(0);
  p3 = getConnectionPoint(2);
  p4 = getConnectionPoint(1);
  p6 = AcGePoint3d::kOrigin;
}
