#include "components/valve/Valve3WayComponent.h"

#include "data/EndTypeCodes.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

int Valve3WayComponent::getProgramCodeByCompTypeAndEndType(bool &nonStandard) const {
  nonStandard = false;
  const int e0 = getEndTypeAt(0), e1 = getEndTypeAt(1), e2 = getEndTypeAt(2);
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

double Valve3WayComponent::portLen(int connection, double dimension) const {
  const bool raw = !IsForceEndTypeLengthWithinComponentLength(connection) && !includeEndtype &&
                   programCode == kGenericCode;
  if (raw)
    return dimension;
  return dimension - getActualLengthOfEndType(connection) + getEndTypeLength(connection);
}

double Valve3WayComponent::getTurnLen() const { return portLen(0, getCMain()); }
double Valve3WayComponent::getTurnToEndLen() const { return portLen(1, getCEnd()); }
double Valve3WayComponent::getLeftLen() const { return portLen(2, getCBrh()); }
double Valve3WayComponent::getMainLen() const { return getTurnLen() + getTurnToEndLen(); }

bool Valve3WayComponent::isDrawable(const std::vector<Port> &all) const {
  if (!isSoundShape(all, {getHubOd(), getCMain(), getCEnd(), getCBrh()}))
    return false;
  const double eps = Create3DSolidFunction::_CALC_EPSILON;
  return getHubOd() >= eps && getTurnLen() >= eps && getTurnToEndLen() >= eps &&
         getLeftLen() >= eps;
}

bool Valve3WayComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  const std::vector<Port> p = ports();
  if (solid == nullptr ||
      !isSoundShape(p, {getHubOd(), getCMain(), getCEnd(), getCBrh()}))
    return false;
  const double d = getHubOd();
  if (d < Create3DSolidFunction::_CALC_EPSILON) {
    velmora::valve::emptyBody(*solid);
    return false;
  }
  const AcGePoint3d t = getTurnPoint();
  const AcGeVector3d across = getVside() * (d * 0.5), along = direction * (d * 0.5);
  return velmora::valve::conesToApex(*solid, built,
                                     {{p[0].e, p[0].e + across},
                                      {p[1].e, p[1].e + across},
                                      {p[2].e, p[2].e + along}},
                                     t);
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
  p1 = p5 = getTurnPoint();
  p2 = getConnectionPoint(0);
  p3 = getConnectionPoint(2);
  p4 = getConnectionPoint(1);
  p6 = AcGePoint3d::kOrigin;
}

void Valve3WayComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                    const AcGePoint3d &p3, const AcGePoint3d &p4,
                                                    const AcGePoint3d &, const AcGePoint3d &) {
  placeByAxisAndSide(p2, p4 - p2, p3 - p1);
}
