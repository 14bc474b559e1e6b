/*
 * Turns an elbow's stored GeoData into a program code, a weight, converted units, a text listing
 * and the bend angle's text. The code is looked up from the component type, the two end types and
 * the angle class, and a flag reports some combinations that only borrow a code. The weight
 * depends on bentDataFromFile, which either makes the stored figure a rate along the centre line
 * or names the plain elbow it was given for. Lengths of a routed run are kept apart from the head
 * values, in the extension block, and are reached through an index that is negative when the entry
 * is absent.
 */
#include "components/elbow/ElbowsComponent.h"

#include "data/EndTypeCodes.h"
#include "data/GeoDataBlocks.h"
#include "data/ProgramCodeSets.h"
#include "data/TruncatedInt.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/ListingLines.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>

namespace {

constexpr int kUnsetEndType = -1;
// The shortest second straight a routed run keeps.
constexpr double kShortestSecondPipe = 5 * velmora::kCalcEpsilon;
constexpr double kDegreesPerRadian = 57.29577951308232;

// The component types elbows come as.
enum ElbowType : int {
  kStandardElbow = 4,
  kWeldEndElbow = 5,
  kLongElbow = 6,
  kReducingElbow = 7,
  kEngagingElbow = 8,
  kMitredOrBend = 120,
};

enum class AngleClass { k11, k22, k45, k90, k180 };

// The upper limits are inclusive, so 33.75 is still k22 and 60 is already k90. The first limits
// lie midway between neighbouring nominal angles: 16.875 between 11.25 and 22.5, 33.75 between
// 22.5 and 45.
AngleClass angleClassOf(double degrees) {
  if (degrees <= 16.875)
    return AngleClass::k11;
  if (degrees <= 33.75)
    return AngleClass::k22;
  if (degrees <= 55)
    return AngleClass::k45;
  if (degrees <= 110)
    return AngleClass::k90;
  if (degrees <= 190)
    return AngleClass::k180;
  // Angles above 190 end here, and so does a value that is no number, since each comparison with
  // it fails.
  return AngleClass::k11;
}

// An end type not yet set counts as plain, so an elbow without end data still gets a plain code.
bool isPlainEnd(int endType) {
  return velmora::isOneOf<int>(endType, {kUnsetEndType, velmora::kEndButtweld, velmora::kEndNone});
}

bool isEngagement(int endType) {
  return endType == velmora::kEndSocketEngagement || endType == velmora::kEndThreadedEngagement;
}

// One end of the kind, the other an engagement, in either order.
bool endWithEngagement(int e0, int e1, int kind) {
  return (e0 == kind && isEngagement(e1)) || (e1 == kind && isEngagement(e0));
}

// Codes of the plain, socket-weld, threaded, flanged and other ends of
// one angle class.
struct ClassRow {
  int plain, plainWeldEnd, socket, threaded, flanged, other;
};

// The classes k11, k22 and k180 repeat their plain code for the other end types; only k45 and k90
// tell socket, threaded, flanged and other ends apart.
ClassRow rowOf(AngleClass angleClass) {
  switch (angleClass) {
  case AngleClass::k11:
    return {170, 109, 170, 170, 170, 170};
  case AngleClass::k22:
    return {169, 108, 169, 169, 169, 169};
  case AngleClass::k45:
    return {5, 5, 32, 46, 127, 146};
  case AngleClass::k90:
    return {3, 2, 29, 43, 126, 144};
  case AngleClass::k180:
    return {7, 6, 7, 7, 7, 7};
  }
  // Reached only by a value outside the enumeration, which angleClassOf never returns.
  return {-1, -1, -1, -1, -1, -1};
}

// The divisor of an elbow weight given for a plain elbow of that code.
double plainElbowAngle(int bentData) {
  // Radians, to match getAngle. The codes are those rowOf gives for plain ends, for example 5 for
  // the 45 degree class, hence pi / 4.
  switch (bentData) {
  case 2:
  case 3:
    return velmora::kPi / 2;
  case 5:
    return velmora::kPi / 4;
  case 6:
  case 7:
    return velmora::kPi;
  case 108:
    return velmora::kPi / 8;
  case 109:
    return velmora::kPi / 16;
  default:
    // Zero tells getWeight to leave the weight unscaled, and keeps it from dividing by zero.
    return 0.0;
  }
}

// The markers that open a GeoData block.
bool isBlockMarker(double value) {
  // A multiple of a thousand from -1000 down to -14000 opens a block, except -13000: -2000 does,
  // -2500 does not.
  const int truncated = velmora::truncatedInt(value, 0);
  return truncated <= -1000 && truncated >= -14000 && truncated % 1000 == 0 && truncated != -13000;
}

} // namespace

int ElbowsComponent::getSegment() const {
  return velmora::truncatedInt(getGeoDataValueAt(kSegmentIndex), 0);
}

double ElbowsComponent::getFirstPipeLength() const {
  const int index = indexInClosedBlock(velmora::kExtensionBlock, 1);
  return index < 0 ? 0.0 : GeoData[index];
}

void ElbowsComponent::setFirstPipeLength(const double &length) {
  const int index = indexInClosedBlock(velmora::kExtensionBlock, 1);
  if (index >= 0)
    GeoData[index] = length;
}

double ElbowsComponent::getSecondPipeLength() const {
  const int index = indexInClosedBlock(velmora::kExtensionBlock, 2);
  return index < 0 ? 0.0 : GeoData[index];
}

// A length of 0 is stored as the minimum and reads back as that, not as 0. The first length has no
// such floor.
void ElbowsComponent::setSecondPipeLength(const double &length) {
  const int index = indexInClosedBlock(velmora::kExtensionBlock, 2);
  if (index >= 0)
    GeoData[index] = std::max(length, kShortestSecondPipe);
}

int ElbowsComponent::getProgramCodeByCompTypeAndEndType(bool &fallback) const {
  fallback = false;
  const int type = component_type;
  const int e0 = getEndTypeAt(0);
  const int e1 = getEndTypeAt(1);
  // A stored bend code wins before angle and end types are looked at, and leaves fallback false.
  // Type 120 is let through because its own case returns the same code but also works out the
  // flag.
  if (type != kMitredOrBend && programCode == velmora::codes::kBendCode)
    return velmora::codes::kBendCode;
  const AngleClass angleClass = angleClassOf(getAngle() * kDegreesPerRadian);
  const bool plain = isPlainEnd(e0) && isPlainEnd(e1);
  const bool both = e0 == e1;
  switch (type) {
  case kStandardElbow:
  case kWeldEndElbow:
  case kLongElbow: {
    const ClassRow row = rowOf(angleClass);
    // Row k180 has no codes of its own for ends that are not plain: a flanged return bend gets 7,
    // the plain code, with the flag raised.
    fallback = angleClass == AngleClass::k180 && !plain;
    if (plain)
      return type == kWeldEndElbow ? row.plainWeldEnd : row.plain;
    if (both && e0 == velmora::kEndSocketWeld)
      return row.socket;
    if (both && e0 == velmora::kEndThreaded)
      return row.threaded;
    if (both && e0 == velmora::kEndFlanged)
      return row.flanged;
    // Takes mixed ends too: socket weld on one end and butt weld on the other at 90 degrees gives
    // 144.
    return row.other;
  }
  case kReducingElbow:
    // One set of codes serves reducing elbows at any angle, so a plain one of 45 degrees still
    // gets 4, but flagged.
    fallback = angleClass != AngleClass::k90;
    if (plain)
      return 4;
    if (both && e0 == velmora::kEndSocketWeld)
      return 31;
    if (both && e0 == velmora::kEndThreaded)
      return 45;
    return 145;
  case kEngagingElbow:
    if (endWithEngagement(e0, e1, velmora::kEndSocketWeld))
      return 30;
    if (endWithEngagement(e0, e1, velmora::kEndThreaded))
      return 44;
    fallback = true;
    return 30;
  case kMitredOrBend:
    // True when exactly one of the two ends is unset.
    fallback = (e0 == kUnsetEndType) != (e1 == kUnsetEndType);
    return velmora::codes::kBendCode;
  default:
    // An unknown type shows only in the -1; fallback stays false.
    return -1;
  }
}

double ElbowsComponent::getWeight() const {
  const double w = PipingCompData::getWeight();
  const double a = getAngle();
  // The stored weight is a rate here, multiplied by twice the start straight plus the arc, angle
  // times radius. With w 12, systemMeasure 1, straight 2, angle 1.5 and radius 4 the result is 1 *
  // (4 + 6) = 10.
  if (bentDataFromFile == 1) {
    const double perLength = systemMeasure == 1 ? w / 12 : w / 1000;
    return perLength * (2 * getStraightStartLen() + a * getRadius());
  }
  const double divisor = plainElbowAngle(bentDataFromFile);
  // Scales by the real angle over the nominal one: 10 for code 5, bent to 30 degrees, gives 10 *
  // 30 / 45, about 6.67.
  return divisor > 0.0 ? w * a / divisor : w;
}

void ElbowsComponent::convertDataIfNeed() {
  // The generic conversion scales every head value but the weight; the
  // angle and the segment count are no lengths and are put back.
  int head = 0;
  // The head ends at the first block marker. In a short head, index 8 may fall inside a block, and
  // the bound below keeps that value from being overwritten.
  while (head < GeoData.length() && !isBlockMarker(GeoData[head]))
    ++head;
  const int before = geometryDataUnits;
  // Must be copied before the base call, which rescales GeoData in place.
  AcArray<double> kept = GeoData;
  PipingCompData::convertDataIfNeed();
  // Unchanged units mean nothing was scaled, so nothing has to be put back.
  if (geometryDataUnits == before)
    return;
  for (int index : {kAngleIndex, kSegmentIndex})
    if (index < head)
      GeoData[index] = kept[index];
}

void ElbowsComponent::getPrintInfo(CStringArray &lines) const {
  PipingCompData::getPrintInfo(lines);
  // The point getters go through the virtual end point, which is not const.
  auto &self = const_cast<ElbowsComponent &>(*this);
  velmora::ListingLines out(lines);
  const double start = getStraightStartLen();
  const double end = getStraightEndLen();
  out.point(L"straight start pnt (x,y,z): (%0.3f,%0.3f,%0.3f)", self.getStraightStartPoint());
  out.point(L"straight end pnt (x,y,z)  : (%0.3f,%0.3f,%0.3f)", self.getStraightEndPoint());
  out.point(L"center pnt (x,y,z)        : (%0.3f,%0.3f,%0.3f)", self.centerPoint());
  out.point(L"middle pnt (x,y,z)        : (%0.3f,%0.3f,%0.3f)", self.midPoint());
  out.point(L"end pnt (x,y,z)           : (%0.3f,%0.3f,%0.3f)", self.getEndPoint());
  out.vector(L"end vector (Vx,Vy,Vz)     : (%0.3f,%0.3f,%0.3f)", self.getEndVector());
  out.add(L"connections number        : %d", getNumberConnections());
  out.add(L"main/reduced sizes        : %0.3f/%0.3f", getStartDiameter(), getEndDiameter());
  out.add(L"start/end sizes\t\t     : %0.3f/%0.3f", getSizeAtPost(0), getSizeAtPost(1));
  out.add(L"st/et lengths             : %0.3f/%0.3f", start, end);
  out.add(L"straight start/end lengths: %0.3f/%0.3f", start, end);
  out.add(L"main length               : %0.3f", getMainLen());
  out.add(L"turn length               : %0.3f", getTurnLen());
  out.add(L"actual turn length        : %0.3f", getActualTurnLen());
  out.add(L"left length               : %0.3f", getLeftLen());
  out.add(L"total length              : %0.3f", getTotalLen());
  out.add(L"start tangent length      : %0.3f", start);
  out.add(L"end tangent length        : %0.3f", end);
  out.add(L"angle (deg)               : %0.3f", getAngle() * 180 / velmora::kPi);
  out.add(L"radius                    : %0.3f", getRadius());
  if (getSegment() > 0)
    out.add(L"miter elbow segments      : %d", getSegment());
  out.add(L"weight                    : %0.3f", getWeight());
  out.point(L"corner pnt (x,y,z)        : (%0.3f,%0.3f,%0.3f)", self.cornerPoint());
  out.add(L"center line pnts counter  : %d", 0);
  out.add(L"first/sec dia of main el  : %0.3f/%0.3f", getStartDiameter(), getEndDiameter());
  out.add(L"start/end connection dia  : %0.3f/%0.3f", getStartDiameter(), getEndDiameter());
  out.add(L"start/end enhanced conn dia: %0.3f/%0.3f", self.getEnhaceActualSizeAtPost(0),
          self.getEnhaceActualSizeAtPost(1));
}

// Leaves the draw context and the vector untouched; only the text is set, and the answer is true
// even when no bend can be measured.
bool ElbowsComponent::DrawDimension(AcGiWorldDraw *, AcGeVector3d &, CString &text) {
  const AcGePoint3d start = StartPointToDraw;
  const AcGePoint3d end = getEndPoint();
  double degrees = 0.0;
  // Coinciding ends fix no arc, so the text stays 0.00.
  if (!start.isEqualTo(end, Create3DSolidFunction::m_tol)) {
    const AcGeCircArc3d arc(start, midPoint(), end);
    // Points that span no circle (a straight elbow) read as no bend.
    if (arc.radius() > velmora::kCalcEpsilon) {
      const AcGePoint3d centre = arc.center();
      // The second vector points from the end to the centre, so the angle between the two is the
      // supplement of the bend: a 45 degree bend measures 135, and 180 - 135 gives 45 back.
      degrees = 180.0 - (180.0 / velmora::kPi) * (start - centre).angleTo(centre - end);
    }
  }
  text.Format(L"%.2f", degrees);
  return true;
}
