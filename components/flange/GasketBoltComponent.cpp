// The joint items' codes, end types, lengths, dimensions, extension block,
// extended-data points, unit conversion and listing.
#include "components/flange/GasketBoltComponent.h"

#include "data/EndTypeCodes.h"
#include "data/GeoDataBlocks.h"
#include "data/GeoDataUnits.h"
#include "data/TruncatedInt.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

namespace {

using namespace velmora::joint;
using velmora::kCalcEpsilon;
using velmora::kPi;

// Positions 1 to 5 of the block in the header's accessors address these values, and position 0 is
// never used there. The count also places the closing marker in convertDataForOldDBX, so a sixth
// value has to be added in both places.
constexpr int kExtensionValues = 5;

// Exact comparison is enough here, because a marker is a whole number stored as a double. A start
// past the end simply gives -1.
int findValue(const AcArray<double> &values, double value, int from) {
  for (int i = from; i < values.length(); ++i)
    if (values[i] == value)
      return i;
  return -1;
}

} // namespace

// ---- codes, end types, lengths ---------------------------------------------------------

int GasketBoltComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  // The code is worked out from component_type alone, while the switches below read the stored
  // programCode. The two have to agree for lengths and end types to fit the body that
  // create3DSolid picks. No case falls back on a default, so usedDefault stays false.
  switch (component_type) {
  case 54:
    return kBoltSet;
  case 55:
    return kGasket;
  case 56:
    return kWeld;
  default:
    return kNoItem;
  }
}

// Both ends of an item are alike, so the connection number plays no part.
int GasketBoltComponent::getEndTypeAt(const int &) const {
  switch (programCode) {
  case kWeld:
    return velmora::kEndButtweld;
  case kGasket:
    return velmora::kEndFlanged;
  default:
    return velmora::kEndNone;
  }
}

int GasketBoltComponent::getActualEndTypeAt(const int &connection) const {
  return getEndTypeAt(connection);
}

// The length sits at a different head index for each item: bolt length at 4, gasket thickness at
// 3, weld thickness at 2. An unknown item has length zero, which puts its end on its start point.
double GasketBoltComponent::getMainLen() const {
  switch (programCode) {
  case kBoltSet:
    return getGeoDataValueAt(4);
  case kGasket:
    return getGeoDataValueAt(3);
  case kWeld:
    return getGeoDataValueAt(2);
  default:
    return 0.0;
  }
}

// convertDataIfNeed gives this index the weight factor instead of the length factor. The -1
// matches no index, so an unknown item has no value treated as a weight.
int GasketBoltComponent::getWeightIndex() const {
  switch (programCode) {
  case kBoltSet:
  case kGasket:
    return 5;
  case kWeld:
    return 4;
  default:
    return -1;
  }
}

// A gasket yields zero here, so the fallback bore in drawGasKetEnhanceMode is the whole of
// getActualSizeAtPost(0), with no wall taken off.
double GasketBoltComponent::getMainThickNess() const {
  return programCode == kWeld ? PipingCompBase_2I::getMainThickNess() : 0.0;
}

double GasketBoltComponent::rate() const {
  switch (programCode) {
  case kGasket:
    return getGeoDataValueAt(2) * 0.5;
  case kWeld:
    return getGeoDataValueAt(0) * 0.5;
  default:
    return 0.0;
  }
}

bool GasketBoltComponent::showGasketWeldBoltAs2DMode() const {
  switch (programCode) {
  case kBoltSet:
    // Its length as the main length reads it.
    return getMainLen() < kCalcEpsilon;
  case kGasket:
    return getGeoDataValueAt(3) < kCalcEpsilon;
  case kWeld:
    // Zero thickness alone does not make a weld flat: the olet flag in the extension block must be
    // 1 as well.
    return getGeoDataValueAt(2) < kCalcEpsilon && getWeldAttachToOlets() == 1;
  default:
    return false;
  }
}

// At angle zero the point lies along the normal; a circle diameter of 200 puts it 100 normal
// lengths from the start point. The angle is in radians.
AcGePoint3d GasketBoltComponent::getFirstBoltLocation(double angle, double circleDiameter) const {
  AcGeVector3d radial = normal;
  radial.rotateBy(angle, direction);
  return StartPointToDraw + radial * (circleDiameter / 2.0);
}

// ---- table fields ------------------------------------------------------------------------

bool GasketBoltComponent::hasTableField(const int &index) const {
  // A marker is no table value, nor is anything of the block it opens.
  int end = 0;
  // The loop leaves in end the number of head values. With nine values before the first marker,
  // index 8 is a field, while index 11 is refused even if GeoData reaches that far, since it would
  // read into the block.
  while (end < GeoData.length() && !velmora::units::isMarkerValue(GeoData[end]))
    ++end;
  return index >= 0 && index < end;
}

double GasketBoltComponent::tableDouble(int index) const {
  return hasTableField(index) ? getGeoDataValueAt(index) : 0.0;
}

// The fallback serves both a missing field and the conversion. The header's callers pick it per
// field: one bolt, type 1 and one nut, but no washers.
int GasketBoltComponent::tableInt(int index, int fallback) const {
  return hasTableField(index) ? velmora::truncatedInt(getGeoDataValueAt(index), fallback)
                              : fallback;
}

// A write to a missing field is dropped, not appended. Growing the head this way would overwrite a
// marker or a value of the block after it.
void GasketBoltComponent::setTableField(int index, double value) {
  if (hasTableField(index))
    setGeoDataValueAt(index, value);
}

int GasketBoltComponent::getNumberWashers() const {
  // A negative count would lengthen the assembly in drawBoltEnhanceMode, where the washers' total
  // thickness is subtracted.
  const int washers = tableInt(12, 0);
  return washers < 0 ? 0 : washers;
}

int GasketBoltComponent::getWeldType() const {
  return velmora::truncatedInt(getGeoDataValueAt(3), 0);
}

int GasketBoltComponent::getRingNumber() const {
  // Index 4 is the ring number for a gasket only; getMainLen reads it as the bolt length, and
  // getWeightIndex names it as the weld's weight.
  return programCode == kGasket ? velmora::truncatedInt(getGeoDataValueAt(4), 0) : 0;
}

// ---- the extension block -------------------------------------------------------------------

int GasketBoltComponent::extensionInt(int position) const {
  return velmora::truncatedInt(extension(position), 0);
}

void GasketBoltComponent::setExtension(int position, double value) {
  // This has to come before the write, so that positions 1 to 5 exist whatever state the array was
  // in.
  convertDataForOldDBX();
  setBlockValueAt(velmora::kExtensionBlock, position, value);
}

// The block is filled up wherever it stands, at the end of the array too.
void GasketBoltComponent::convertDataForOldDBX() {
  const double marker = static_cast<double>(velmora::kExtensionBlock);
  const int open = findValue(GeoData, marker, 0);
  if (open < 0) {
    GeoData.append(marker);
    for (int k = 0; k < kExtensionValues; ++k)
      GeoData.append(0.0);
    GeoData.append(marker);
    return;
  }
  const int close = findValue(GeoData, marker, open + 1);
  if (close < 0) {
    // An opening marker alone: the block is closed after five values, the
    // values that followed it kept after the block.
    for (int k = 0; k < kExtensionValues; ++k)
      GeoData.insertAt(open + 1, 0.0);
    // With the opening marker at index 13, the zeros fill 14 to 18 and the new marker goes in at
    // 19. A value that stood at 14 is now at 20.
    GeoData.insertAt(open + 1 + kExtensionValues, marker);
    return;
  }
  // Zeros go in just before the closing marker, so the values already held keep their positions.
  // Markers at 13 and 16 hold two values; three zeros are added and the closing marker ends at 19.
  // A block of five or more is left as it is.
  for (int held = close - open - 1; held < kExtensionValues; ++held)
    GeoData.insertAt(close, 0.0);
}

void GasketBoltComponent::setBoltLengthFromXdata(const double &length) {
  const double stored = getBoltLength();
  // A refused length leaves both the bolt length and the assembly length untouched. An equal
  // length passes and still refreshes the assembly length.
  if (!std::isfinite(length) || stored > length)
    return;
  const bool twoSided = getBoltType() == 2;
  const double sides = twoSided ? 2.0 : 1.0;
  // A type 2 bolt carries nuts, extension and washer thickness at both ends. With one nut of 10,
  // extension 5 and washer 2, the stack is 20 + 10 + 4 = 34, so a length of 100 leaves an assembly
  // of 66.
  const double stack = sides * getNumberNuts() * getNutThickness() + sides * getBoltExtension() +
                       sides * getBoltWasherThk();
  // When the length does not exceed the stack, the stored length cannot either, so the result is
  // zero or negative. drawBoltEnhanceMode takes such a value as not given and works the assembly
  // out again.
  const double assembly = length > stack ? length - stack : stored - stack;
  setBoltLength(length);
  setBoltAssemblyLength(assembly);
}

// ---- extended-data points ------------------------------------------------------------------

void GasketBoltComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                      AcGePoint3d &p3, AcGePoint3d &p4,
                                                      AcGePoint3d &p5, AcGePoint3d &p6) {
  const AcGePoint3d s = StartPointToDraw;
  const AcGePoint3d e = s + direction * getMainLen();
  switch (programCode) {
  // In each case p1 is the far end and p2 the start point, the two that setLocationFromXdataPoints
  // reads back. An unknown item leaves all six arguments as they came.
  case kBoltSet:
    p1 = e;
    p2 = p3 = p4 = p5 = p6 = s;
    break;
  case kGasket:
    p1 = e;
    p2 = p5 = s;
    p3 = p4 = p6 = AcGePoint3d::kOrigin;
    break;
  case kWeld:
    p1 = p5 = e;
    p2 = p3 = p4 = p6 = s;
    break;
  default:
    break;
  }
}

void GasketBoltComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                     const AcGePoint3d &, const AcGePoint3d &,
                                                     const AcGePoint3d &, const AcGePoint3d &) {
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  AcGeVector3d axis = p1 - p2;
  if (axis.isZeroLength(tol)) {
    // An item of no length keeps the way it faced; only one that never
    // faced anywhere takes a way square to its normal.
    if (!direction.isZeroLength(tol))
      axis = direction;
    else
      axis = normal.isZeroLength(tol) ? AcGeVector3d::kXAxis : normal.perpVector();
  }
  axis.normalize();
  direction = axis;
  // A horizontal run gets the world Z axis as its normal; any other run gets some unit vector
  // square to it.
  normal = axis.isPerpendicularTo(AcGeVector3d::kZAxis, tol) ? AcGeVector3d::kZAxis
                                                             : axis.perpVector().normalize();
  AcGeVector3d side = normal.crossProduct(direction);
  AcGeVector3d ucsX = AcGeVector3d::kXAxis;
  if (const AcDbDatabase *db = acdbHostApplicationServices()->workingDatabase())
    ucsX = db->ucsxdir();
  // The side is turned to lie within a right angle of the UCS X axis, or of the world X axis when
  // there is no working database.
  if (side.angleTo(ucsX) > kPi * 0.5)
    side = -side;
  // The sign records whether the side was flipped. For a run along Y with normal Z, the side
  // starts as -X; with the UCS X axis along world X it is flipped to X, which gives 1. An
  // unflipped side gives -1.
  turnLeft = direction.crossProduct(normal).dotProduct(side) < 0.0 ? -1 : 1;
  StartPointToDraw = p2;
}

// ---- units -----------------------------------------------------------------------------------

void GasketBoltComponent::convertDataIfNeed() {
  using namespace velmora::units;
  const int weightIndex = getWeightIndex();
  const int code = programCode;
  // Counts, types and the bolt diameter (always in inches) of the head.
  const auto keptInHead = [code](int index) {
    // drawBoltEnhanceMode scales the bolt diameter itself for the metric system, so a factor on
    // index 3 here would be applied twice.
    switch (code) {
    case kBoltSet:
      return velmora::isOneOf(index, {2, 3, 6, 7, 12});
    case kGasket:
      return index == 4;
    default:
      return index == 3;
    }
  };
  // The lengths of the extension block; its counts, flags and angles stay.
  const auto extensionLength = [code](int position) {
    switch (code) {
    case kBoltSet:
      return velmora::isOneOf(position, {1, 2, 4});
    case kGasket:
      return position == 3 || position == 4;
    default:
      return position == 2 || position == 4;
    }
  };
  const auto factorOf = [&](const Factors &factors, int block, int position, int index) {
    switch (block) {
    case 0:
      // The weight is tested first, because its index is not among the kept ones and would
      // otherwise take the length factor.
      if (index == weightIndex)
        return factors.weight;
      return keptInHead(index) ? 1.0 : factors.length;
    case -1000:
      return factors.length;
    case velmora::kExtensionBlock:
      return extensionLength(position) ? factors.length : 1.0;
    default:
      // End-type and topworks blocks keep their code or type.
      return keptFirstFactor(factors, position);
    }
  };
  convertGeoDataUnits(WeightKind::Mass, opensInlineBlock, factorOf);
}

// ---- listing -----------------------------------------------------------------------------------

void GasketBoltComponent::getPrintInfo(CStringArray &lines) const {
  PipingCompBase_2I::getPrintInfo(lines);
  if (programCode != kBoltSet)
    return;
  CString line;
  line.Format(L"bolts type       : %d", getBoltType());
  lines.Add(line);
  line.Format(L"          number : %d", getNoSet());
  lines.Add(line);
  line.Format(L" circle diameter : %0.3f", getBoltCircleDiameter());
  lines.Add(line);
  // The angle is stored in radians and turned into degrees for the listing only; the first bolt's
  // location below takes it in radians.
  line.Format(L"  starting angle : %0.3f (degrees)",
              getStartBoltAngle() * 180.0 / 3.141592653589793);
  lines.Add(line);
  const AcGePoint3d first = getFirstBoltLocation(getStartBoltAngle(), getBoltCircleDiameter());
  line.Format(L"  1st bolt(x,y,z): (%0.3f,%0.3f,%0.3f)", first.x, first.y, first.z);
  lines.Add(line);
  line.Format(L" total len: %0.3f", getTotalLen());
  lines.Add(line);
  line.Format(L" extension: %0.3f", getBoltExtension());
  lines.Add(line);
  line.Format(L" nuts num : %d", getNumberNuts());
  lines.Add(line);
  line.Format(L" nuts thck: %0.3f", getNutThickness());
  lines.Add(line);
  line.Format(L" wshr num : %d", getNumberWashers());
  lines.Add(line);
  line.Format(L" wshr thck: %0.3f", getBoltWasherThk());
  lines.Add(line);
}
