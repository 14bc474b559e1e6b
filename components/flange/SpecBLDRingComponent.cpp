// The spectacle family's codes, end types, lengths, open flag,
// extended-data points and unit conversion.
#include "components/flange/SpecBLDRingComponent.h"

#include "data/EndTypeCodes.h"
#include "data/GeoDataBlocks.h"
#include "data/GeoDataUnits.h"
#include "data/TruncatedInt.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {

using namespace velmora::spectacle;

// The codes whose faces count as flanged at both connections; getMainLen tests it too, so a code
// added here would also take its length from the plate thickness.
bool hasFlangedFaces(int code) { return code == kSingleDisc || code == kSpectacle; }

} // namespace

// The component type alone decides: usedDefault comes back false on every path, and a type outside
// 57 to 59 gives kNoItem, for which no body or line figure is made. The figures call this afresh,
// while the end types and lengths read the stored programCode, so the two must agree.
int SpecBLDRingComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  switch (component_type) {
  case 57:
    return kSingleDisc;
  case 58:
    return kSpectacle;
  case 59:
    return kConvoluted;
  default:
    return kNoItem;
  }
}

int SpecBLDRingComponent::getEndTypeAt(const int &connection) const {
  return hasFlangedFaces(programCode) ? velmora::kEndFlanged
                                      : PipingCompBase_2I::getEndTypeAt(connection);
}

int SpecBLDRingComponent::getActualEndTypeAt(const int &connection) const {
  return hasFlangedFaces(programCode) ? velmora::kEndFlanged
                                      : PipingCompBase_2I::getActualEndTypeAt(connection);
}

double SpecBLDRingComponent::getMainLen() const {
  if (hasFlangedFaces(programCode))
    return getThk();
  if (programCode != kConvoluted)
    return 0.0;
  const double a0 = getActualLengthOfEndType(0);
  const double a1 = getActualLengthOfEndType(1);
  // Takes the actual end-type lengths out of the overall length and puts the getEndTypeLength
  // values in: an overall 200 with actual lengths 10 and 10 and end-type lengths 8 and 8 gives
  // 196.
  return getEndTypeLength(0) + (getEndTypeLength(1) + (getCoal() - a0 - a1));
}

double SpecBLDRingComponent::getLeftLen() const {
  return programCode == kSpectacle ? getCoal() : 0.0;
}

AcGePoint3d SpecBLDRingComponent::midPoint() const {
  return StartPointToDraw + direction * (getMainLen() * 0.5);
}

int SpecBLDRingComponent::convolutionCount(double length, double thickness) {
  const double pitch = thickness * 1.5 * 0.5;
  // A plate of no thickness gives no pitch; a count past this is no body.
  constexpr double kMostConvolutions = 10000.0;
  // The negated comparisons turn away NaN as well as zero and negative sizes, and the upper limit
  // keeps the cast below within the range of int.
  if (!(pitch > velmora::kCalcEpsilon) || !(length > 0.0) || length / pitch > kMostConvolutions)
    return 0;
  // Length 100 and thickness 8 give a pitch of 6 and 16 whole pitches, cut to 15 so that the
  // alternating rounds begin and end bulging outwards. The callers then stretch the pitch to 100 /
  // 15 = 6.67. A quotient below 1 becomes -1 here and 0 on return.
  int count = static_cast<int>(length / pitch);
  if (count % 2 == 0)
    --count;
  return count < 1 ? 0 : count;
}

// ---- the open flag --------------------------------------------------------------------

bool SpecBLDRingComponent::isSpecTacleOpen() const {
  // A negative index means there is no such value to read, and the spectacle then counts as
  // closed.
  const int index = indexInClosedBlock(velmora::kExtensionBlock, 1);
  return index >= 0 && velmora::truncatedInt(GeoData[index], 0) == 1;
}

void SpecBLDRingComponent::setSpecTacleOpen(const bool &open) {
  setBlockValueAt(velmora::kExtensionBlock, 1, open ? 1.0 : 0.0);
}

// ---- extended-data points ----------------------------------------------------------------

void SpecBLDRingComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                       AcGePoint3d &p3, AcGePoint3d &p4,
                                                       AcGePoint3d &p5, AcGePoint3d &p6) {
  p1 = getConnectionPoint(0);
  p2 = getConnectionPoint(1);
  p5 = p1 + (p2 - p1) * 0.5;
  p6 = AcGePoint3d::kOrigin;
  if (programCode == kSpectacle) {
    // Towards the second disc, so that the restore keeps it on its side.
    p3 = p1 + getVside();
  } else {
    // Without a second disc there is no side to keep; the restore reads p3 for the spectacle only.
    p3 = p4 = AcGePoint3d::kOrigin;
  }
}

void SpecBLDRingComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                      const AcGePoint3d &p3, const AcGePoint3d &,
                                                      const AcGePoint3d &, const AcGePoint3d &) {
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  // Points that coincide carry no axis (nor a length): the component keeps
  // its frame and length but is moved to them.
  if (p1.isEqualTo(p2, tol)) {
    StartPointToDraw = p1;
    setStartConnectionPoint(p1);
    return;
  }
  const AcGeVector3d axis = (p2 - p1).normal();
  // A level run takes Z as its up vector; any other run takes an arbitrary perpendicular, which is
  // enough for a body that looks the same all round.
  AcGeVector3d up = axis.isPerpendicularTo(AcGeVector3d::kZAxis, tol) ? AcGeVector3d::kZAxis
                                                                      : axis.perpVector().normal();
  if (programCode == kSpectacle) {
    // Rebuilds up from the side point: a run along X with p3 towards Y gives X x Y = Z. If p3 lies
    // on the axis the product vanishes and the up vector chosen above stays.
    const AcGeVector3d across = axis.crossProduct((p3 - p1).normal());
    if (!across.isZeroLength(tol))
      up = across.normal();
  }
  placeFromXdataFrame(p1, axis, up);
  // Only the convoluted body has its length in this value; for the spectacle it is the centre
  // distance, which the two end points do not tell.
  if (programCode == kConvoluted)
    setCoal(p1.distanceTo(p2));
  setStartConnectionPoint(p1);
}

// ---- units -------------------------------------------------------------------------------------

void SpecBLDRingComponent::convertDataIfNeed() {
  using namespace velmora::units;
  const int weightIndex = getWeightIndex();
  const auto factorOf = [&](const Factors &factors, int block, int position, int index) {
    switch (block) {
    case 0:
      return headFactor(factors, index, weightIndex);
    case -1000:
      return factors.length;
    // A flag is not a length: scaled by 25.4, an open flag of 1 would no longer read as 1.
    case velmora::kExtensionBlock:
      // The open flag.
      return 1.0;
    default:
      // End-type and topworks blocks keep their code or type.
      return keptFirstFactor(factors, position);
    }
  };
  convertGeoDataUnits(WeightKind::Mass, opensInlineBlock, factorOf);
}

void SpecBLDRingComponent::addInsulationLegsOf(const AcGePoint3d &start, const AcGePoint3d &end,
                                               double thickness,
                                               std::vector<InsulationLeg> &legs) const {
  // Value 2 is the flange diameter, and the thickness counts on both sides: 200 with 30 of
  // insulation gives 260.
  legs.push_back({start, end, getGeoDataValueAt(2) + 2 * thickness});
}
