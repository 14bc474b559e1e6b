// How an olet sits on its header: how far its branch end stands from the
// start point, where the design application inserts it and where its body
// meets the header.
#include "components/branch/OLetsComponent.h"

#include "toolkit/ToolkitConstants.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEps = velmora::kCalcEpsilon;

// Start point on the header's axis (0) or on its surface (1).
constexpr int kOnAxis = 0;
constexpr int kOnSurface = 1;

} // namespace

void OLetsComponent::seatingElbow(double &radius, double &outerRadius) const {
  if (getConnectToPosElbow() >= 0) {
    radius = getRadiusElbow();
    outerRadius = getMainDiameterCompAttach() * 0.5 + radius;
    return;
  }
  // A standard long-radius elbow of the header's size.
  radius = 1.5 * getConvertedReduceSize();
  outerRadius = getPSA() * 0.5 + radius;
}

double OLetsComponent::getMainLen() const {
  const double psa = getPSA();
  const double proj = getProj();
  const double socket = getActualLengthOfEndType(1);
  const int end = getEndTypeAt(1);
  const int seat = getShortCenterline();
  // Up from the header's axis or from its surface, by where the start is.
  auto fromSeat = [&](double above) {
    if (seat == kOnAxis)
      return psa * 0.5 + above;
    return seat == kOnSurface ? above : 0.0;
  };
  switch (programCode) {
  case 57:
  case 58:
  case 59: {
    double radius = 0.0, outer = 0.0;
    seatingElbow(radius, outer);
    // A seating block of negative sizes meets no wall.
    const double wall = std::sqrt(std::max(0.0, outer * outer - radius * radius));
    return wall + proj - (isRecessedEnd(end) ? socket : 0.0);
  }
  case 60:
  case 61:
    return fromSeat(proj - socket);
  case 62:
    return fromSeat(proj);
  case 123:
  case 124:
    return fromSeat(proj - (isRecessedEnd(end) ? socket : 0.0));
  default:
    break;
  }
  if (familyOf(programCode) != kLateral)
    return 0.0;
  const double a = getOletAngleRadian();
  if (a <= kEps || std::fabs(std::sin(a)) <= kEps)
    return 0.0;
  const double hub = getHubOd();
  const double c = std::cos(a);
  const double s = std::sin(a);
  if (programCode == 122)
    return (proj - c * hub * 0.5 + psa * 0.5) / s;
  // Sockets and threads: the end face the projection reaches is the end
  // type's.
  AcArray<double> block;
  getEndTypeDataAt(1, block);
  const double face = getFaceFaceDiameter(block);
  const double connectHub = getConnectHubDiameter(block);
  double height = proj - hub * 0.5 * c - s * socket + psa * 0.5;
  if (velmora::isOneOf(end, {2, 9, 10, 11, 12, 13}))
    height = proj - face * 0.5 * c + psa * 0.5;
  else if (velmora::isOneOf(end, {0, 5, 6, 7, 8, 18, 19}))
    height = proj - hub * 0.5 * c + psa * 0.5;
  else if (end == 56)
    height = proj - (face > 0.0 ? face : hub) * 0.5 * c + psa * 0.5;
  else if (end == 3 || end == 4)
    height = proj - connectHub * 0.5 * c + psa * 0.5 - s * socket;
  else if (end == 17)
    height = std::fabs(a - velmora::kPi * 0.5) < kEps ? psa * 0.5 + proj - socket
                                                        : proj - face * 0.5 * c + psa * 0.5;
  return height / s;
}

double OLetsComponent::getShortMainlen() const {
  const Family family = familyOf(programCode);
  return family == kStraight || family == kStem ? getPSA() * 0.5 : 0.0;
}

AcGePoint3d OLetsComponent::getStartPointToInsert() const {
  if (getShortCenterline() == kOnSurface)
    return StartPointToDraw;
  return StartPointToDraw + direction * getShortMainlen();
}

double OLetsComponent::getStartPtToTouchFace() const {
  AcGePoint3d touch;
  switch (familyOf(programCode)) {
  case kElbowSeated:
  case kStraight:
    // The base stands the projection below the branch end's face.
    touch = StartPointToDraw +
            direction * (getMainLen() - (getProj() - getActualLengthOfEndType(1)));
    break;
  case kLateral:
    touch = StartPointToDraw + direction * (getMainLen() * 0.5);
    break;
  case kStem:
    touch = StartPointToDraw + direction * (getPSA() * 0.5);
    break;
  case kNoFamily:
    return 0.0;
  }
  return StartPointToDraw.distanceTo(touch);
}

bool OLetsComponent::hasShape(Family family) const {
  if (family == kNoFamily)
    return false;
  const double hub = getHubOd();
  const double proj = getProj();
  const double psa = getPSA();
  const double socket = getActualLengthOfEndType(1);
  for (double v : {hub, proj})
    if (!std::isfinite(v) || v <= kEps)
      return false;
  for (double v : {psa, socket, getMainOd(), getConvertedReduceSize()})
    if (!std::isfinite(v))
      return false;
  for (double c : {StartPointToDraw.x, StartPointToDraw.y, StartPointToDraw.z})
    if (!std::isfinite(c))
      return false;
  if (!std::isfinite(direction.length()) || direction.isZeroLength() ||
      !std::isfinite(getVside().length()) || getVside().isZeroLength())
    return false;
  if (family != kLateral)
    return true;
  // An olet lying along its header has no base of its own.
  const double a = getOletAngleRadian();
  return std::fabs(std::sin(a)) > kEps && std::fabs(std::tan(a)) > kEps;
}
