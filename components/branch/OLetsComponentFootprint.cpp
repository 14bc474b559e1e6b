/*
 * Measures the room an olet takes on its header: its widest diameter, and how far its base reaches
 * along the header. The three overlap queries share lateralReach, which projects the length up to
 * the base's centre and the base radius onto a given direction. That direction is the angle
 * argument; the olet's own angle is read separately, converted from degrees to radians.
 */
#include "components/branch/OLetsComponent.h"

#include "toolkit/ToolkitConstants.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEps = velmora::kCalcEpsilon;

} // namespace

double OLetsComponent::getOletAngle() const {
  return drawLateralOletByAngle ? getGeoDataValueAt(kOletAngleIndex) : 45.0;
}

double OLetsComponent::getOletAngleRadian() const { return velmora::kPi * getOletAngle() / 180.0; }

double OLetsComponent::getBigOd() const {
  const double hub = getHubOd();
  switch (familyOf(programCode)) {
  case kElbowSeated:
  case kLateral:
    return hub * 1.33;
  case kStraight:
    // The 45-degree bevel's offset counts once for each side: hub 60 and projection 30 give about
    // 74.
    return hub + 2.0 * (std::sqrt(2.0) * (getProj() * 0.33) * 0.5);
  case kStem:
    return hub * 1.66;
  case kNoFamily:
    break;
  }
  return 0.0;
}

double OLetsComponent::lateralReach(double angle) const {
  const double hub = getHubOd();
  if (familyOf(programCode) != kLateral)
    return hub * 0.5;
  const double a = getOletAngleRadian();
  const double header = getPSA();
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

// With an acute olet angle the cosine turns negative here, so the length pulls the reach back and
// the floor of zero can apply.
double OLetsComponent::getOverlapOfLateralOlets2() const {
  return std::max(0.0, lateralReach(velmora::kPi - getOletAngleRadian()));
}
