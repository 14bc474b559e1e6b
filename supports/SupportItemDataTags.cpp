// Where the bill-of-materials tag of a part is anchored, by part type, in
// the part frame: X the normal, Y = direction x normal, Z the direction.
#include "supports/SupportItemData.h"

#include "platform/ge/AcGeMatrix3d.h"
#include "toolkit/ToolkitConstants.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using velmora::kCalcEpsilon;

bool allAtLeastEpsilon(std::initializer_list<double> values) {
  for (double v : values)
    if (!(v >= kCalcEpsilon))
      return false;
  return true;
}

} // namespace

bool SupportItemData::CalculateTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                           const AcGeVector3d &normal, AcGePoint3d &tag) const {
  const auto v = [this](int index) { return getValueInArray(index); };
  const AcGeVector3d &z = direction;
  const AcGeVector3d y = direction.crossProduct(normal).normal();
  const double half = 0.5 * v(0);
  AcGePoint3d at;
  switch (partType) {
  case kBeamClamp: {
    if (!allAtLeastEpsilon({v(2), v(3), v(5)}))
      return false;
    // The clamp turns about the direction by the steel's angle.
    const double angle = spareDoubles[0];
    AcGeVector3d x = normal;
    if (std::fabs(angle) > kCalcEpsilon) {
      AcGeMatrix3d turn;
      turn.setToRotation(angle, direction);
      x = normal;
      x.transformBy(turn);
      x.normalize();
    }
    const AcGeVector3d turnedY = z.crossProduct(x).normal();
    at = origin + (v(2) - v(3)) * z - 0.5 * v(5) * turnedY;
    break;
  }
  case kClevisHanger:
    if (!allAtLeastEpsilon({v(1), v(6)}))
      return false;
    at = origin + v(1) * z - 0.5 * v(6) * y;
    break;
  case kClevisHangerFlatTop:
    if (!allAtLeastEpsilon({v(1), v(2), v(4)}))
      return false;
    at = origin + (v(1) - half) * z - (1.1 * (v(2) + v(4)) + half) * y;
    break;
  case kClevisHangerVBottom: {
    if (!allAtLeastEpsilon({v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9)}))
      return false;
    const double m = 0.5 * v(1);
    const double sine = std::sin(std::atan2(m, m + std::sqrt(2.0) * v(5)));
    at = origin + (v(2) - (half + v(5)) / sine) * z - 0.5 * v(7) * y;
    break;
  }
  case kSupportPipe:
    if (!allAtLeastEpsilon({v(1)}))
      return false;
    at = origin + 0.5 * std::max(v(3), kCalcEpsilon) * z;
    break;
  case kPipeClamp: {
    if (!allAtLeastEpsilon({v(0), v(4)}))
      return false;
    AcGeVector3d up = z;
    if (isHorizontal) {
      const double theta = velmora::kPi * v(6) / 180.0 + 0.25 * velmora::kPi;
      up = std::cos(theta) * z - std::sin(theta) * y;
    }
    at = origin + (half + v(4)) * up;
    break;
  }
  case kPipeShoe:
    if (!allAtLeastEpsilon({v(2), v(4), v(5)}))
      return false;
    at = origin + (v(2) - v(4)) * z + 0.5 * v(5) * normal.crossProduct(direction).normal();
    break;
  case kPlate:
    if (!allAtLeastEpsilon({v(1), v(2), v(3)}))
      return false;
    at = origin + 0.5 * v(3) * normal;
    break;
  case kRod:
  case kSpringHanger:
    at = origin + 0.5 * std::max(v(2), kCalcEpsilon) * z;
    break;
  case kSaddle: {
    if (!allAtLeastEpsilon({v(0), v(3), v(4), v(5)}))
      return false;
    // A drop deeper than the pipe's radius has no tag place.
    const double under = half * half - v(3) * v(3);
    if (under < 0.0)
      return false;
    at = origin + (0.5 * v(4) + v(3)) * z - (std::sqrt(under) + v(2)) * y;
    break;
  }
  case kSplitRingHanger: {
    if (!allAtLeastEpsilon({v(0), v(2)}))
      return false;
    const double c = std::cos(0.25 * velmora::kPi);
    at = origin + (half + v(2)) * (c * z - c * y).normal();
    break;
  }
  case kStrap:
    if (!allAtLeastEpsilon({v(0), v(4)}))
      return false;
    at = origin - (half + v(4)) * z;
    break;
  case kSwivelRingHanger: {
    if (!allAtLeastEpsilon({v(0), v(1), v(2), v(3), v(4)}))
      return false;
    // In the plane through O' spanned by Z (u) and Y (v): the point midway
    // between A and where a line from A touches the ring circle.
    const double au = v(1);
    const double av = 0.5 * v(4);
    const double r = half + v(3);
    const double d2 = au * au + av * av;
    // The touching points of the ring seen from A: on the ring, with
    // (P - A) square to P, so P . A = r^2.
    if (d2 <= r * r)
      return false;
    const double d = std::sqrt(d2);
    const double along = r * r / d;
    const double aside = std::sqrt(std::max(r * r - along * along, 0.0));
    const double eu = au / d;
    const double ev = av / d;
    const double p1u = along * eu - aside * ev;
    const double p1v = along * ev + aside * eu;
    const double p2u = along * eu + aside * ev;
    const double p2v = along * ev - aside * eu;
    const bool first = p1v > 0.0;
    const double pu = first ? p1u : p2u;
    const double pv = first ? p1v : p2v;
    const AcGePoint3d corner = origin - 0.5 * v(2) * normal;
    at = corner + 0.5 * (au + pu) * z + 0.5 * (av + pv) * y;
    break;
  }
  case kUbolt:
    at = origin - (half + v(1)) * z;
    break;
  default:
    return false;
  }
  tag = at;
  return true;
}
