/*
 * Turns an olet's component type and branch end type into a program code, and a program code back
 * into a family, through two tables filled from one list. The rest reads the header's seating
 * block, keeps the angle and that block out of the unit conversion, and reduces the insulation to
 * one leg.
 */
#include "components/branch/OLetsComponent.h"

#include "data/EndTypeCodes.h"
#include "data/GeoDataUnits.h"
#include "data/TruncatedInt.h"
#include "toolkit/ToolkitConstants.h"

namespace {

struct OletType {
  int componentType;
  OLetsComponent::Family family;
  int otherEndCode;
};

struct OletCode {
  int componentType;
  int branchEndType;
  int programCode;
};

constexpr OletType kTypes[] = {
#define OLET_TYPE(type, Family, other) {type, OLetsComponent::k##Family, other},
#include "components/branch/OletCodes.def"
};

constexpr OletCode kCodes[] = {
#define OLET_CODE(type, End, code) {type, velmora::kEnd##End, code},
#include "components/branch/OletCodes.def"
};

const OletType *typeRow(int componentType) {
  for (const OletType &row : kTypes)
    if (row.componentType == componentType)
      return &row;
  return nullptr;
}

} // namespace

// Goes from the code to its component type and from there to the family. Each type in kCodes needs
// a row in kTypes, because the row found is read straight away. A fallback code has a family only
// if kCodes lists it as well.
OLetsComponent::Family OLetsComponent::familyOf(int programCode) {
  for (const OletCode &row : kCodes)
    if (row.programCode == programCode)
      return typeRow(row.componentType)->family;
  return kNoFamily;
}

bool OLetsComponent::isRecessedEnd(int endType) {
  using namespace velmora;
  return isOneOf<int>(endType, {kEndFerrule, kEndFerruleHub, kEndSocketWeld, kEndThreaded,
                                kEndSquare, kEndBull});
}

int OLetsComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  const OletType *kind = typeRow(component_type);
  // An unknown type answers -1 with usedDefault still false; the flag is raised only for a known
  // type whose branch end has no row.
  if (kind == nullptr)
    return -1;
  const int branchEnd = getEndTypeAt(1);
  for (const OletCode &row : kCodes)
    if (row.componentType == component_type && row.branchEndType == branchEnd)
      return row.programCode;
  usedDefault = true;
  return kind->otherEndCode;
}

// ---- the seating block ----------------------------------------------------------

int OLetsComponent::getShortCenterline() const {
  return velmora::truncatedInt(seatingValue(kShortCenterline), 0);
}

int OLetsComponent::getConnectToPosElbow() const {
  // Tells a missing entry from a stored 0, since a missing one reads 0 through seatingValue.
  if (indexInClosedBlock(kSeatingMarker, kConnectToPosElbow) < 0)
    return -1;
  return velmora::truncatedInt(seatingValue(kConnectToPosElbow), -1);
}

// ---- units ------------------------------------------------------------------------

void OLetsComponent::convertDataIfNeed() {
  // The generic conversion, except that the olet angle is no length and
  // the seating block describes the header in the units it was placed in.
  const int before = geometryDataUnits;
  // Copied before the base class rescales the values in place; a factor of 25.4 would turn an
  // angle of 45 into 1143.
  const AcArray<double> kept = GeoData;
  PipingCompData::convertDataIfNeed();
  if (geometryDataUnits == before)
    return;
  int block = 0;
  for (int i = 0; i < GeoData.length(); ++i) {
    const int truncated = velmora::truncatedInt(kept[i], 0);
    // The markers are looked up in the unconverted copy. A block lasts until the next marker, and
    // index 4 counts as the angle only before the first one.
    if (velmora::units::opensInlineBlock(truncated)) {
      block = truncated;
      continue;
    }
    if ((block == 0 && i == kOletAngleIndex) || block == kSeatingMarker)
      GeoData[i] = kept[i];
  }
}

bool OLetsComponent::getInsulationLegs(int connectionCount, int type, AcArray<AcGePoint3d> &starts,
                                       AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) {
  if (connectionCount != 2)
    return false;
  SetStartAndEndPoints(type, starts, ends);
  if (starts.length() > 0 && ends.length() > 0) {
    // Only the first leg is kept, to go with the single diameter appended below, the smaller of
    // the two connections'.
    starts.setLogicalLength(1);
    ends.setLogicalLength(1);
  }
  diameters.append(std::min(getActualSizeAtPost(0), getActualSizeAtPost(1)));
  return true;
}
