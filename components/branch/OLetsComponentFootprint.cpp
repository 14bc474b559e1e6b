#include "components/branch/OLetsComponent.h"

#include "toolkit/ToolkitConstants.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEps = velmora::kCalcEpsilon;

bool isLateralCode(int code) { return code >= 120 && code <= 122; }

} // namespace

double OLetsComponent::getOletAngle() const {
  return drawLateralOletByAngle ? getGeoDataValueAt(4) : 45.0;
}

double OLetsComponent::getOletAngleRadian() const { return velmora::kPi * getOletAngle() / 180.0; }

double OLetsComponent::getBigOd() const {
  const double hub = getGeoDataValueAt(2);
  const double projection = getGeoDataValueAt(3);
  if (velmora::isOneOf(programCode, {57, 58, 59, 120, 121, 122}))
    return hub * 1.33;
  if (velmora::isOneOf(programCode, {60, 61, 62}))
    return hub + 2.0 * (std::sqrt(2.0) * (projection * 0.33) * 0.5);
  if (velmora::isOneOf(programCode, {123, 124}))
    return hub * 1.66;
  return 0.0;
}

double OLetsComponent::lateralReach(double angle) const {
  const double hub = getGeoDataValueAt(2);
  if (!isLateralCode(programCode))
    return hub * 0.5;
  const double a = getOletAngleRadian();
  const double header = getGeoDataValueAt(1);
  const double baseRadius = 1.33 * hub * 0.5;
  // From the header's axis along the olet to where it crosses the header's
  // surface, then on to the centre of the base; a lateral olet lying flat
  // has neither term.
  const double toSurface = std::fabs(std::sin(a)) > kEps ? header * 0.5 / std::sin(a) : 0.0;
  const double toBase = std::fabs(std::tan(a)) > kEps ? baseRadius / std::tan(a) : 0.0;
  const double along = direction.length() * std::fabs(toSurface + toBase);
  const AcGeVector3d side = direction.crossProduct(normal).normal() * turnLeft;
  const double across = side.length() * baseRadius;
  return along * std::cos(angle) + across * std::sin(angle);
}

double OLetsComponent::getOverlapOfLateralOlets() const {
  return lateralReach(getOletAngleRadian());
}

double OLetsComponent::getOverlapOfLateralOlets1() const {
  return std::max(0.0, lateralReach(getOletAngleRadian()));
}

double OLetsComponent::getOverlapOfLateralOlets2() const {
  return std::max(0.0, lateralReach(velmora::kPi - getOletAngleRadian()));
}
