// Where the bill-of-materials tag of a part is anchored, by part type, in
// the part frame: X the normal, Y = direction x normal, Z the direction.
// Each calculator writes the tag only when it answers true.
#include "supports/SupportItemData.h"

#include "platform/ge/AcGeContext.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "supports/SupportPartFrame.h"
#include "toolkit/ToolkitConstants.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using velmora::kCalcEpsilon;
using velmora::supportparts::allDimensions;

// A value that is not refused must still be a number.
bool allFinite(std::initializer_list<double> values) {
  // Looser than allDimensions: zero and negative values pass, as long as their size stays within
  // kLargestLength.
  for (double v : values)
    if (!std::isfinite(v) || std::fabs(v) > velmora::solidsteps::kLargestLength)
      return false;
  return true;
}

// The Y axis of the part frame. The order of the factors sets its sign, so swapping them would
// move a tag to the other side of the part.
AcGeVector3d sideOf(const AcGeVector3d &direction, const AcGeVector3d &normal) {
  return direction.crossProduct(normal).normal(AcGeContext::gTol);
}

// Written only when the point is one: a frame that is not a number writes
// nothing.
bool place(AcGePoint3d &tag, const AcGePoint3d &at) {
  if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z))
    return false;
  // Reached only with three finite coordinates, so a refusal leaves the caller's tag as it was.
  tag = at;
  return true;
}

} // namespace

// Picks the calculator by part type. On true, tag holds the anchor; on false it is unchanged,
// whether the type has no calculator or its values were refused.
bool SupportItemData::CalculateTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                           const AcGeVector3d &normal, AcGePoint3d &tag) const {
  switch (partType) {
  case kBeamClamp:
    return CalculateBeamClampTagLocation(origin, direction, normal, tag);
  case kClevisHanger:
    return CalculateClevisHangerTagLocation(origin, direction, normal, tag);
  case kClevisHangerFlatTop:
    return CalculateClevisHangerFlatTopTagLocation(origin, direction, normal, tag);
  case kClevisHangerVBottom:
    return CalculateClevisHangerVBottomTagLocation(origin, direction, normal, tag);
  case kSupportPipe:
    return CalculatePipeTagLocation(origin, direction, normal, tag);
  case kPipeClamp:
    return CalculatePipeClampTagLocation(origin, direction, normal, tag);
  case kPipeShoe:
    return CalculatePipeShoeTagLocation(origin, direction, normal, tag);
  case kPlate:
    return CalculatePlateTagLocation(origin, direction, normal, tag);
  case kRod:
    return CalculateRodTagLocation(origin, direction, normal, tag);
  case kSaddle:
    return CalculateSaddleTagLocation(origin, direction, normal, tag);
  case kSplitRingHanger:
    return CalculateSplitRingHangerTagLocation(origin, direction, normal, tag);
  case kSpringHanger:
    return CalculateSpringHangerTagLocation(origin, direction, normal, tag);
  case kStrap:
    return CalculateStrapTagLocation(origin, direction, normal, tag);
  case kSwivelRingHanger:
    return CalculateSwivelRingHangerTagLocation(origin, direction, normal, tag);
  case kUbolt:
    return CalculateUboltTagLocation(origin, direction, normal, tag);
  default:
    // A custom part has no place of its own: the support's start stands.
    return false;
  }
}

// The tag sits at depth less bar along the direction and half a flange toward -Y: depth 8, bar 1
// and flange 6 give 7 and 3.
bool SupportItemData::CalculateBeamClampTagLocation(const AcGePoint3d &origin,
                                                    const AcGeVector3d &direction,
                                                    const AcGeVector3d &normal,
                                                    AcGePoint3d &tag) const {
  const double depth = getValueInArray(2), bar = getValueInArray(3), flange = getValueInArray(5);
  const double angle = spareDoubles[0];
  if (!allDimensions({depth, bar, flange}) || !std::isfinite(angle))
    return false;
  // The clamp turns about the direction by the steel's angle.
  AcGeVector3d x = normal;
  // The angle is in radians. Only the normal needs turning, because the axis is the direction
  // itself and sideOf then derives the turned Y from both.
  if (std::fabs(angle) > kCalcEpsilon) {
    AcGeMatrix3d turn;
    turn.setToRotation(angle, direction, AcGePoint3d::kOrigin);
    x.transformBy(turn);
    x = x.normal(AcGeContext::gTol);
  }
  return place(tag, origin + (depth - bar) * direction - 0.5 * flange * sideOf(direction, x));
}

// Value 1 is the step along the direction, and half of value 6 the step toward -Y.
bool SupportItemData::CalculateClevisHangerTagLocation(const AcGePoint3d &origin,
                                                       const AcGeVector3d &direction,
                                                       const AcGeVector3d &normal,
                                                       AcGePoint3d &tag) const {
  const double top = getValueInArray(1), upperLength = getValueInArray(6);
  if (!allDimensions({top, upperLength}))
    return false;
  return place(tag, origin + top * direction - 0.5 * upperLength * sideOf(direction, normal));
}

bool SupportItemData::CalculateClevisHangerFlatTopTagLocation(const AcGePoint3d &origin,
                                                              const AcGeVector3d &direction,
                                                              const AcGeVector3d &normal,
                                                              AcGePoint3d &tag) const {
  const double half = 0.5 * getValueInArray(0);
  const double bottom = getValueInArray(1), upper = getValueInArray(2), lower = getValueInArray(4);
  if (!allDimensions({bottom, upper, lower}) || !allFinite({half}))
    return false;
  // With value 0 at 4, bottom 6 and upper and lower 1 each, half is 2: the tag stands 6 - 2 = 4
  // along the direction and 1.1 * 2 + 2 = 4.2 toward -Y.
  return place(tag, origin + (bottom - half) * direction -
                        (1.1 * (upper + lower) + half) * sideOf(direction, normal));
}

// All ten values must be dimensions, though just 0, 1, 2, 5 and 7 enter the result, so one bad
// value elsewhere also means no tag.
bool SupportItemData::CalculateClevisHangerVBottomTagLocation(const AcGePoint3d &origin,
                                                              const AcGeVector3d &direction,
                                                              const AcGeVector3d &normal,
                                                              AcGePoint3d &tag) const {
  double v[10];
  for (int i = 0; i < 10; ++i)
    v[i] = getValueInArray(i);
  if (!allDimensions({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]}))
    return false;
  const double m = 0.5 * v[1];
  const double lower = v[5];
  // The angle here takes the sum m + sqrt(2) tl, where the body's V takes
  // the difference; tags placed so far stand on it.
  const double sine = std::sin(std::atan2(m, m + std::sqrt(2.0) * lower));
  // m and lower are positive here, so the sine is above 0 for the division. With v[1] = 6 and
  // lower = 0.7071 the tangent is 3 / 4 and the sine 0.6; v[0] = 4 then takes 2.7071 / 0.6 = 4.51
  // off v[2].
  return place(tag, origin + (v[2] - (0.5 * v[0] + lower) / sine) * direction -
                        0.5 * v[7] * sideOf(direction, normal));
}

// Halfway along the pipe's axis. The length is raised to kCalcEpsilon as in drawPipe, so a length
// of 0 or less still gets a tag.
bool SupportItemData::CalculatePipeTagLocation(const AcGePoint3d &origin,
                                               const AcGeVector3d &direction, const AcGeVector3d &,
                                               AcGePoint3d &tag) const {
  const double outside = getValueInArray(1), length = getValueInArray(3);
  if (!allDimensions({outside}) || !allFinite({length}))
    return false;
  return place(tag, origin + 0.5 * std::max(length, kCalcEpsilon) * direction);
}

// The tag is half the size plus the band away from origin, straight along the direction for an
// upright clamp. Value 6, in degrees, matters only for a lying one.
bool SupportItemData::CalculatePipeClampTagLocation(const AcGePoint3d &origin,
                                                    const AcGeVector3d &direction,
                                                    const AcGeVector3d &normal,
                                                    AcGePoint3d &tag) const {
  const double size = getValueInArray(0), band = getValueInArray(4), angle = getValueInArray(6);
  if (!allDimensions({size, band}))
    return false;
  AcGeVector3d up = direction;
  if (isHorizontal) {
    if (!allFinite({angle}))
      return false;
    // The lying clamp's top turns with it about the normal.
    const double theta = velmora::kPi * angle / 180.0 + 0.25 * velmora::kPi;
    // Angle 0 gives theta 45 degrees, midway between the direction and -Y; angle 45 gives 90,
    // which is -Y itself.
    up = std::cos(theta) * direction - std::sin(theta) * sideOf(direction, normal);
  }
  return place(tag, origin + (0.5 * size + band) * up);
}

bool SupportItemData::CalculatePipeShoeTagLocation(const AcGePoint3d &origin,
                                                   const AcGeVector3d &direction,
                                                   const AcGeVector3d &normal,
                                                   AcGePoint3d &tag) const {
  const double web = getValueInArray(2), flange = getValueInArray(4), width = getValueInArray(5);
  if (!allDimensions({web, flange, width}))
    return false;
  // normal x direction is the reverse of sideOf, so the plus sign here still leads toward -Y.
  return place(tag, origin + (web - flange) * direction +
                        0.5 * width * normal.crossProduct(direction).normal(AcGeContext::gTol));
}

// Steps half the width along the normal, to the edge of the face that drawPlate starts from.
// Thickness and length do not move the tag but must still be dimensions.
bool SupportItemData::CalculatePlateTagLocation(const AcGePoint3d &origin, const AcGeVector3d &,
                                                const AcGeVector3d &normal,
                                                AcGePoint3d &tag) const {
  if (!allDimensions({getValueInArray(1), getValueInArray(2), getValueInArray(3)}))
    return false;
  return place(tag, origin + 0.5 * getValueInArray(3) * normal);
}

// Halfway along the rod, with the length raised as in drawRod. The diameter plays no part and is
// not tested.
bool SupportItemData::CalculateRodTagLocation(const AcGePoint3d &origin,
                                              const AcGeVector3d &direction, const AcGeVector3d &,
                                              AcGePoint3d &tag) const {
  const double length = getValueInArray(2);
  if (!allFinite({length}))
    return false;
  return place(tag, origin + 0.5 * std::max(length, kCalcEpsilon) * direction);
}

// The hanger is drawn as a rod, so it is tagged as one; if drawSpringHanger gets a shape of its
// own, this has to follow.
bool SupportItemData::CalculateSpringHangerTagLocation(const AcGePoint3d &origin,
                                                       const AcGeVector3d &direction,
                                                       const AcGeVector3d &normal,
                                                       AcGePoint3d &tag) const {
  return CalculateRodTagLocation(origin, direction, normal, tag);
}

bool SupportItemData::CalculateSaddleTagLocation(const AcGePoint3d &origin,
                                                 const AcGeVector3d &direction,
                                                 const AcGeVector3d &normal,
                                                 AcGePoint3d &tag) const {
  const double half = 0.5 * getValueInArray(0), wing = getValueInArray(2);
  const double drop = getValueInArray(3), band = getValueInArray(4), width = getValueInArray(5);
  if (!allDimensions({getValueInArray(0), drop, band, width}) || !allFinite({wing}))
    return false;
  // A drop deeper than the pipe's radius has no tag place.
  const double under = half * half - drop * drop;
  // A drop equal to the radius gives 0 and passes; a negative value would make sqrt return NaN.
  if (under < 0.0)
    return false;
  // sqrt(under) is half the chord of the pipe circle at distance drop from its centre. Size 10 and
  // drop 3 give sqrt(25 - 9) = 4; with wing 2 and band 1 the tag is 6 toward -Y and 3.5 along the
  // direction.
  return place(tag, origin + (0.5 * band + drop) * direction -
                        (std::sqrt(under) + wing) * sideOf(direction, normal));
}

bool SupportItemData::CalculateSplitRingHangerTagLocation(const AcGePoint3d &origin,
                                                          const AcGeVector3d &direction,
                                                          const AcGeVector3d &normal,
                                                          AcGePoint3d &tag) const {
  const double size = getValueInArray(0), ring = getValueInArray(2);
  if (!allDimensions({size, ring}))
    return false;
  // The top turned an eighth about the normal, toward -Y.
  const double c = std::cos(0.25 * velmora::kPi);
  const AcGeVector3d up = (c * direction - c * sideOf(direction, normal)).normal(AcGeContext::gTol);
  // Size 4 and ring 0.5 put the tag 2.5 out on the diagonal, about 1.77 along the direction and
  // 1.77 toward -Y.
  return place(tag, origin + (0.5 * size + ring) * up);
}

bool SupportItemData::CalculateStrapTagLocation(const AcGePoint3d &origin,
                                                const AcGeVector3d &direction, const AcGeVector3d &,
                                                AcGePoint3d &tag) const {
  const double size = getValueInArray(0), band = getValueInArray(4);
  if (!allDimensions({size, band}))
    return false;
  // The minus sign takes the tag against the direction, to the other side of origin.
  return place(tag, origin - (0.5 * size + band) * direction);
}

bool SupportItemData::CalculateSwivelRingHangerTagLocation(const AcGePoint3d &origin,
                                                           const AcGeVector3d &direction,
                                                           const AcGeVector3d &normal,
                                                           AcGePoint3d &tag) const {
  const double size = getValueInArray(0), top = getValueInArray(1), width = getValueInArray(2);
  const double ring = getValueInArray(3), upperLength = getValueInArray(4);
  if (!allDimensions({size, top, width, ring, upperLength}))
    return false;
  // In the plane through O' spanned by Z (u) and Y (v): the point midway
  // between A and where a line from A touches the ring circle.
  const double au = top;
  const double av = 0.5 * upperLength;
  // A is (au, av) and the ring circle is centred on (0, 0). Top 4, upper length 6, size 5 and ring
  // 0.5 give A = (4, 3), r = 3 and d = 5.
  const double r = 0.5 * size + ring;
  const double d2 = au * au + av * av;
  // The touching points of the ring seen from A: on the ring, with
  // (P - A) square to P, so P . A = r^2. None when A lies inside the ring.
  if (d2 <= r * r)
    return false;
  const double d = std::sqrt(d2);
  // Both touching points lie at this distance from the centre, measured on the line to A, and
  // aside is how far they stand off that line. In the example: 9 / 5 = 1.8 and sqrt(9 - 3.24) =
  // 2.4. The max keeps rounding from putting a negative under the root.
  const double along = r * r / d;
  const double aside = std::sqrt(std::max(r * r - along * along, 0.0));
  const double eu = au / d;
  const double ev = av / d;
  // One point on each side of the line to A: here (0, 3) and (2.88, -0.84).
  const double p1u = along * eu - aside * ev;
  const double p1v = along * ev + aside * eu;
  const double p2u = along * eu + aside * ev;
  const double p2v = along * ev - aside * eu;
  // The point on the +Y side is taken, (0, 3) in the example; its midpoint with A = (4, 3) is (2,
  // 3).
  const bool first = p1v > 0.0;
  const double pu = first ? p1u : p2u;
  const double pv = first ? p1v : p2v;
  // Moves the result half the width back along the normal, off the plane through origin.
  const AcGePoint3d corner = origin - 0.5 * width * normal;
  return place(tag,
               corner + 0.5 * (au + pu) * direction + 0.5 * (av + pv) * sideOf(direction, normal));
}

// Only finite values are asked for, so zero size and bolt put the tag at origin instead of
// refusing it.
bool SupportItemData::CalculateUboltTagLocation(const AcGePoint3d &origin,
                                                const AcGeVector3d &direction, const AcGeVector3d &,
                                                AcGePoint3d &tag) const {
  const double size = getValueInArray(0), bolt = getValueInArray(1);
  if (!allFinite({size, bolt}))
    return false;
  return place(tag, origin - (0.5 * size + bolt) * direction);
}
