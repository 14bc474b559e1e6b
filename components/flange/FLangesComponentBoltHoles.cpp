// The flange's bolt holes and orifice taps (where they lie, which taps carry
// something), its grips and what moving them asks, and its listing.
#include "components/flange/FLangesComponent.h"

#include "data/ComponentHost.h"
#include "data/ComponentKinds.h"
#include "data/GeoDataBlocks.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {

using namespace velmora::flange;
using velmora::kCalcEpsilon;
using velmora::kPi;

constexpr double kTurn = 2.0 * kPi;
// Counts past this are no catalogue's: such a flange has no holes or taps.
constexpr int kMostHoles = 1024;
// The arrow beyond a free orifice tap, and what moving it asks.
constexpr int kTapArrow = 27;
constexpr int kTapAction = 11;
// What the blind flange's end arrow asks.
constexpr int kBlindEndAction = 10;

// Values of BHOFMode: the normal falls midway between two holes, on a hole, or the first hole
// stands at the angle BHOFAng in degrees. boltHoleStartAngle and firstTapAngle treat any other
// value as kOnHole.
enum BoltHoleMode { kBetweenHoles = 0, kOnHole = 1, kUserAngle = 2 };

bool isStubOrBlind(int code) {
  return code == kStubEnd || code == kStubEndWithEnds || code == kBlind;
}

} // namespace

// ---- bolt holes ----------------------------------------------------------------------

double FLangesComponent::boltHoleStartAngle(int count) const {
  switch (BHOFMode) {
  case kBetweenHoles:
    // Half the pitch between holes: 8 holes are 45 degrees apart, so the first stands at 22.5. A
    // count of zero would divide by zero, hence the test.
    return count > 0 ? kPi / count : 0.0;
  case kUserAngle:
    return kPi * BHOFAng / 180.0;
  default:
    return 0.0;
  }
}

void FLangesComponent::getFlangedBoltHoleData(int &count, double &thickness, double &circleDiameter,
                                              double &startAngle, double &holeDiameter,
                                              const int &defaultCount) const {
  thickness = getFLGTHK() + getLapThickFromStubEnd();
  circleDiameter = getBCD();
  holeDiameter = getBHD();
  count = getBHN();
  // Set before the early return below, so a flange without holes still hands back a defined angle.
  startAngle = 0.0;
  // A circle this small counts as not stored and is placed midway between the inner diameter and
  // the rim: 100 and 200 give 150. A blind flange has no hub to measure from, so it uses RFD, or
  // its size at connection 0 when RFD is empty.
  if (circleDiameter < 0.5) {
    const double rim = getFLGDIA();
    double inner = getHDLE();
    if (programCode == kBlind)
      inner = getRFD() > kCalcEpsilon ? getRFD() : getActualSizeAtPost(0);
    circleDiameter = inner + (rim - inner) / 2.0;
  }
  // Only a count of exactly zero takes the default; a negative one passes through and ends the
  // work just below.
  if (count == 0)
    count = defaultCount;
  if (count <= 0 || programCode == kStubEnd || programCode == kStubEndWithEnds)
    return;
  const AcGeVector3d n = normal.normal();
  AcGeVector3d first = n;
  first.rotateBy(boltHoleStartAngle(count), direction);
  // Measuring the turned vector about the direction brings the angle into one positive turn, so a
  // user angle of -90 degrees is reported as 270. A full turn is then folded back to 0.
  startAngle = n.angleTo(first, direction);
  if (startAngle >= kTurn)
    startAngle -= kTurn;
}

// The angle is taken from the normal about the direction, as getFlangedBoltHoleData returns it.
// The normal must be of unit length, since it is scaled directly by the radius.
AcGePoint3d FLangesComponent::getFirstBoltHoleLocation(double angle, double circleDiameter) const {
  AcGeVector3d radial = normal;
  radial.rotateBy(angle, direction);
  return StartPointToDraw + radial * (circleDiameter / 2.0);
}

// ---- orifice taps ----------------------------------------------------------------------

double FLangesComponent::firstTapAngle() const {
  double a = getOTA() * kPi / 180.0;
  const int holes = getBHN();
  // Without a usable count or a bolt circle there are no holes to avoid, so the tap stays at OTA.
  if (holes <= 0 || holes > kMostHoles || getBCD() <= kCalcEpsilon)
    return a;
  const double pitch = kTurn / holes;
  double h = 0.0;
  if (BHOFMode == kBetweenHoles) {
    h = pitch / 2.0;
  } else if (BHOFMode == kUserAngle) {
    h = kPi * BHOFAng / 180.0;
    // In this mode OTA is measured from the first hole rather than from the normal, so both angles
    // move together.
    a += h;
    if (a > kTurn)
      a -= kTurn;
  }
  // h is the hole that closes the gap being tested and h - pitch the one that opens it. A tap
  // within the gap moves to its middle: with 8 holes between the axes and OTA 30, the gap from
  // 22.5 to 67.5 gives 45.
  for (int i = 0; i < holes; ++i) {
    if (h > kTurn)
      h -= kTurn;
    // The tolerance puts a tap standing exactly on a hole into the gap after it. With 8 holes on
    // the axes and OTA 0, the tap moves to 22.5.
    if (h > a + kCalcEpsilon && a + kCalcEpsilon > h - pitch)
      return (h - pitch) + pitch / 2.0;
    h += pitch;
  }
  return a;
}

// Taps are spread evenly from the first: 4 taps stand 90 degrees apart. With no taps the normal
// itself is returned, which also avoids dividing by zero.
AcGeVector3d FLangesComponent::tapDirection(int tap) const {
  const int taps = getOTN();
  AcGeVector3d v = normal;
  if (taps > 0)
    v.rotateBy(firstTapAngle() + tap * kTurn / taps, direction);
  return v;
}

AcGePoint3d FLangesComponent::tapPoint(int tap) const {
  const AcGePoint3d centre = StartPointToDraw + direction * (getFLGTHK() / 2.0);
  return centre + tapDirection(tap) * (getFLGDIA() / 2.0);
}

// Taps count only when enhancements are on or the drawing is solid, OTD is positive and the number
// is plausible. The point queries, the marking methods and the grips ask this first, so a damaged
// count neither places taps nor grows GeoData.
bool FLangesComponent::hasTaps() const {
  const int taps = getOTN();
  return (enhancement || drawMode == velmora::kDrawModeSolid) && taps > 0 && taps <= kMostHoles &&
         getOTD() > kCalcEpsilon;
}

// Finds a tap by place, not by a stored number, so the point must match tapPoint within the
// tolerance. Changing OTA, OTN or the bolt holes moves the taps and with them the points that
// match.
int FLangesComponent::tapAt(const AcGePoint3d &point) const {
  const int taps = getOTN();
  for (int k = 0; k < taps && k <= kMostHoles; ++k)
    if (tapPoint(k).isEqualTo(point, Create3DSolidFunction::m_tol))
      return k;
  return -1;
}

int FLangesComponent::tapFlagIndex(int tap) const {
  // Position 0 is the block's marker, so tap 0 has its flag at position 1.
  return indexInClosedBlock(velmora::kFlangeTapBlock, tap + 1);
}

bool FLangesComponent::isOrificeHolePoint(const AcGePoint3d &point) const {
  return hasTaps() && tapAt(point) >= 0;
}

void FLangesComponent::setOrificeHoleAttachTap(const AcGePoint3d &point) {
  // A point on no tap marks nothing (tap 0 is not taken for it).
  const int tap = hasTaps() ? tapAt(point) : -1;
  if (tap < 0)
    return;
  const int open = GeoData.find(static_cast<double>(velmora::kFlangeTapBlock));
  // An existing block only has its flag set; returning here keeps a second block from being
  // appended.
  if (open >= 0) {
    const int index = tapFlagIndex(tap);
    if (index >= 0)
      GeoData[index] = 1.0;
    return;
  }
  const int taps = getOTN();
  // The first attachment writes the whole block, one flag per tap between two markers. With 4 taps
  // and tap 2 taken, the values are marker, 0, 0, 1, 0, marker.
  GeoData.append(static_cast<double>(velmora::kFlangeTapBlock));
  for (int k = 0; k < taps; ++k)
    GeoData.append(k == tap ? 1.0 : 0.0);
  GeoData.append(static_cast<double>(velmora::kFlangeTapBlock));
}

// The flag goes back to 0 but the block stays, so the other taps keep their flags and positions. A
// point on no tap, or a missing flag, changes nothing.
void FLangesComponent::clearTapAttachAt(const AcGePoint3d &point) {
  const int tap = hasTaps() ? tapAt(point) : -1;
  const int index = tap < 0 ? -1 : tapFlagIndex(tap);
  if (index >= 0)
    GeoData[index] = 0.0;
}

bool FLangesComponent::checkThisOrificeHoleHasNipple(const int &tapIndex) const {
  const int index = tapFlagIndex(tapIndex);
  // A tap without a flag, including when no block was ever written, counts as free.
  return index >= 0 && GeoData[index] > 0.0;
}

// Copies each tap block with its markers to the end of values, which is not emptied first.
void FLangesComponent::getTapAttachInfor(AcArray<double> &values) const {
  const double marker = static_cast<double>(velmora::kFlangeTapBlock);
  int at = 0;
  while (at < GeoData.length()) {
    int open = -1;
    for (int i = at; i < GeoData.length() && open < 0; ++i)
      if (GeoData[i] == marker)
        open = i;
    if (open < 0)
      return;
    // A block whose closing marker is missing runs to the end of GeoData.
    int close = GeoData.length() - 1;
    for (int i = open + 1; i < GeoData.length(); ++i)
      if (GeoData[i] == marker) {
        close = i;
        break;
      }
    for (int i = open; i <= close; ++i)
      values.append(GeoData[i]);
    // Going on past the closing marker keeps it from being taken as the start of another block.
    at = close + 1;
  }
}

// ---- grips ------------------------------------------------------------------------------

Acad::ErrorStatus FLangesComponent::getGripPoints(const AcDbObject *entity,
                                                  AcArray<AcDbGripData *> &grips, double, int,
                                                  const AcGeVector3d &viewDirection, int) {
  const velmora::ComponentHost *component = velmora::ComponentHost::of(entity);
  // An entity that is no component, or data whose extended data was removed, gets no grips, and
  // this is not an error.
  if (component == nullptr || removedXdata)
    return Acad::eOk;
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const bool taps = hasTaps() && !isStubOrBlind(code);
  bool tapAttached = false;
  // One occupied tap is enough to withdraw the replace grip below.
  for (int k = 0; taps && k < getOTN() && !tapAttached; ++k)
    tapAttached = checkThisOrificeHoleHasNipple(k);

  const AcGePoint3d s = StartPointToDraw;
  const AcGePoint3d e = getEndPoint();
  const AcGePoint3d middle = s + (e - s) * 0.5;
  addGripPoint(entity, grips, s, viewDirection, 0, s, false);
  addGripPoint(entity, grips, e, viewDirection, 2, e, false);
  addGripPoint(entity, grips, middle, viewDirection, PipeGrip::kInlineMid, middle, false);
  const AcGePoint3d replaceAt = Create3DSolidFunction::CalculateTriangleGripPoint(
      getTurnPoint(), getVside(), normal, viewDirection, getActualSizeAtPost(0));
  if (code != kLapJoint && !tapAttached)
    addGripPoint_Replace(entity, grips, replaceAt, viewDirection, PipeGrip::kReplace, replaceAt,
                         true);

  // The arrows stand off the flange by a fifth of the main size: 20 for a size of 100.
  const double d = 0.2 * getMainSizeOD();
  // A lap joint tied to a stub end gets no end arrows. Otherwise an arrow appears only at a
  // connection without a neighbour, and not at the end singled out by getPosToNozzle when the
  // status is 1. A blind flange also loses its end arrow once something is attached.
  if (!(code == kLapJoint && !LapJointId.isNull())) {
    const bool held = component->getComponentStatus() == 1;
    const int nozzleEnd = component->getPosToNozzle();
    if (component->getNeighborIdAtConnection(0).isNull() && !(held && nozzleEnd == 0))
      addGripPoint(entity, grips, s + getStartVector() * d, viewDirection, 1, s, true);
    if (component->getNeighborIdAtConnection(1).isNull() && !(held && nozzleEnd != 0) &&
        (component->getProgramCode() != kBlind || component->getAttachCount() <= 0))
      addGripPoint(entity, grips, e + getEndVector() * d, viewDirection, 3, e, true);
  }
  if (taps) {
    const AcGePoint3d centre = s + direction * (getFLGTHK() / 2.0);
    for (int k = 0; k < getOTN(); ++k) {
      if (checkThisOrificeHoleHasNipple(k))
        continue;
      const AcGeVector3d v = tapDirection(k);
      // The arrow is drawn beyond the rim, but the point passed with it is the tap's own, the one
      // tapAt can match.
      addGripPoint(entity, grips, centre + v * (getFLGDIA() / 2.0 + d), viewDirection, kTapArrow,
                   tapPoint(k), true);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus FLangesComponent::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  const velmora::ComponentHost *component = &move.component;
  const pipe_grip_data *record = &move.record;
  // Fills info from the grip's record first; the cases below then overwrite only what they decide.
  describeFromRecord(move, info);
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  switch (record->type) {
  case 0:
  case 2:
  case PipeGrip::kInlineMid:
    // A lap joint held by its stub end moves with it, not by itself.
    if (code == kLapJoint && !LapJointId.isNull())
      return answer(PipeGrip::kNothing);
    // With no neighbour at either connection nothing is held, so the move is left as not handled
    // here.
    if (component->getNeighborIdAtConnection(0).isNull() &&
        component->getNeighborIdAtConnection(1).isNull())
      return answer(PipeGrip::kNotHandled);
    info.connectionIndex = 0;
    info.gripAction = PipeGrip::kMoveHeld;
    return answer(PipeGrip::kDescribed);
  case 1:
    info.connectionIndex = 0;
    info.gripAction = PipeGrip::kStretch;
    return answer(PipeGrip::kDescribed);
  case 3:
    info.connectionIndex = 1;
    info.gripAction = component->getProgramCode() == kBlind ? kBlindEndAction : PipeGrip::kStretch;
    return answer(PipeGrip::kDescribed);
  case kTapArrow:
    info.gripAction = kTapAction;
    return answer(PipeGrip::kDescribed);
  case PipeGrip::kReplace:
    info.gripAction = PipeGrip::kReplaceComponent;
    return answer(PipeGrip::kDescribed);
  default:
    return answer(PipeGrip::kNotHandled);
  }
}

// ---- listing -------------------------------------------------------------------------------

void FLangesComponent::getPrintInfo(CStringArray &lines) const {
  PipingCompBase_2I::getPrintInfo(lines);
  CString line;
  line.Format(L"flange length   : %0.3f", getLength());
  lines.Add(line);
  line.Format(L"       diameter : %0.3f", getFLGDIA());
  lines.Add(line);
  line.Format(L"       thickness: %0.3f", getFLGTHK());
  lines.Add(line);
  line.Format(L"hub LE diameter : %0.3f", getHDLE());
  lines.Add(line);
  int count = 0;
  double thickness = 0.0, circle = 0.0, start = 0.0, hole = 0.0;
  // A default of 0 makes a missing count list as 0, while the circle may still be an estimate.
  getFlangedBoltHoleData(count, thickness, circle, start, hole, 0);
  line.Format(L"bolts number      : %d", count);
  lines.Add(line);
  line.Format(L"  hole diameter   : %0.3f", hole);
  lines.Add(line);
  line.Format(L"  circle diameter : %0.3f", circle);
  lines.Add(line);
  line.Format(L"  starting angle  : %0.3f (degrees)", start * 180.0 / 3.141592653589793);
  lines.Add(line);
  // Without holes the angle is 0, so the point listed lies on the circle along the normal.
  const AcGePoint3d first = getFirstBoltHoleLocation(start, circle);
  line.Format(L"  1st hole (x,y,z): (%0.3f,%0.3f,%0.3f)", first.x, first.y, first.z);
  lines.Add(line);
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  if (!LapJointId.isNull()) {
    if (code == kLapJoint)
      lines.Add(CString(L"lap-joint has attached stub-end"));
    else if (code == kStubEnd)
      lines.Add(CString(L"stub-end has attached lap-joint"));
  }
}
