/*
 * Works out a strainer's program code, run and leg lengths and leg angle from the catalogue array,
 * and converts its placement to and from extended-data points. The optional pair comes first: a
 * usable stored distance or angle wins, otherwise the values follow from the run's diameter and
 * the leg dimension. Nothing is cached, so the getters call each other on each query, and
 * getLeftLen and getAngle both build on getTurnLen when no valid angle is stored. hasRun and
 * hasShape test those results.
 */
#include "components/branch/StrainersComponent.h"

#include "components/branch/BranchArmLength.h"
#include "components/branch/BranchInputs.h"
#include "data/AttachTypes.h"
#include "data/ComponentHost.h"
#include "data/EndTypeCodes.h"
#include "data/GeoDataUnits.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>
#include <vector>

namespace {

using velmora::kCalcEpsilon;
using velmora::kPi;

// The strainer's catalogue lengths always count the end types.
bool noNonStandardCodes(int) { return false; }

bool isNoEnd(int endType) { return endType == -1 || endType == velmora::kEndNone; }

} // namespace

bool StrainersComponent::isTakenByAttachment(const velmora::ComponentHost &host,
                                             int connection) const {
  return connection == 2 && host.hasAttachment(velmora::kAttachDrain, 2);
}

int StrainersComponent::getProgramCodeByCompTypeAndEndType(bool &nonStandard) const {
  // Reset first, so a caller's earlier true cannot survive a matched pair or a wrong type.
  nonStandard = false;
  if (component_type != kStrainerType)
    return -1;
  // The leg's end type plays no part.
  const int e0 = getEndTypeAt(0);
  const int e1 = getEndTypeAt(1);
  if ((e0 == velmora::kEndButtweld && e1 == velmora::kEndButtweld) ||
      (e0 == velmora::kEndFlanged && e1 == velmora::kEndFlanged) || (isNoEnd(e0) && isNoEnd(e1)))
    return kPlainCode;
  if (e0 == velmora::kEndSocketWeld && e1 == velmora::kEndSocketWeld)
    return kSocketCode;
  if (e0 == velmora::kEndThreaded && e1 == velmora::kEndThreaded)
    return kThreadedCode;
  // Unequal pairs land here: butt-weld against flanged gives kSocketCode with the flag set.
  nonStandard = true;
  return kSocketCode;
}

// ---- dimensions ---------------------------------------------------------------------

double StrainersComponent::getCMAIN() const {
  return GeoData.length() > kCMAINIndex ? GeoData[kCMAINIndex] : -1.0;
}

bool StrainersComponent::hasAngleAndCMainField() const {
  // The first -1000 marks where the dimensions stop. At index 8 the pair is present; at 6 or 7, or
  // with no marker at all, it is not.
  for (int i = 0; i < GeoData.length(); ++i)
    if (GeoData[i] == -1000.0)
      return i > kLegAngleIndex;
  return false;
}

double StrainersComponent::storedLegAngle() const {
  // Zero fails hasValidLegAngle, which sends the callers to the derived formulas.
  return hasAngleAndCMainField() ? getGeoDataValueAt(kLegAngleIndex) : 0.0;
}

bool StrainersComponent::hasValidLegAngle() const {
  const double a = storedLegAngle();
  // The lower bound keeps sin(a) in getLeftLen away from zero; the upper one tolerates rounding at
  // a quarter turn.
  return a > kCalcEpsilon && a <= kPi * 0.5 + kCalcEpsilon;
}

bool StrainersComponent::hasRun() const {
  return velmora::branch::allUsable({getMainSizeOD(), getMainLen()}) &&
         std::isfinite(getTurnLen()) && velmora::branch::hasUsablePlacement(*this);
}

bool StrainersComponent::hasShape() const {
  const double angle = getAngle();
  // A sine near zero would lay the leg along the run, where its edges never meet the run's wall.
  return hasRun() && velmora::branch::isUsableSize(getLeftLen()) && std::isfinite(angle) &&
         std::fabs(std::sin(angle)) > kCalcEpsilon;
}

// ---- lengths ----------------------------------------------------------------------------

double StrainersComponent::getMainLen() const {
  // Trades the end types' actual lengths for the ones getEndTypeLength reports: 200 with actual
  // lengths of 10 each and reported lengths of 0 gives 180.
  return getCLEN() - getActualLengthOfEndType(0) - getActualLengthOfEndType(1) +
         getEndTypeLength(0) + getEndTypeLength(1);
}

double StrainersComponent::getTurnLen() const {
  const double od = getMainSizeOD();
  const double l0 = getEndTypeLength(0);
  if (hasAngleAndCMainField()) {
    // The stored distance serves while the turn point stays on the run.
    const double c = getCMAIN();
    const double behindStart = getActualLengthOfEndType(0) - l0;
    const double beyondEnd = getCLEN() - getActualLengthOfEndType(1) + getEndTypeLength(1);
    if (c + kCalcEpsilon > behindStart && beyondEnd + kCalcEpsilon > c)
      return velmora::branch::armLength(*this, includeEndtype, 0, kCMAINIndex, noNonStandardCodes);
  }
  if (hasValidLegAngle()) {
    // At a quarter turn t is 0 and the result is l0 plus half the diameter; at 45 degrees and
    // diameter 100 it is l0 + 20.7.
    const double t = std::tan(kPi * 0.5 - storedLegAngle()) * od;
    return l0 + (std::sqrt(t * t + od * od) - t) * 0.5;
  }
  // Without an angle this equals the 45-degree case above: r times tan(22.5 degrees), again 20.7
  // for diameter 100.
  const double r = od * 0.5;
  const double slant = r / std::cos(kPi * 0.125);
  return l0 + std::sqrt(slant * slant - r * r);
}

double StrainersComponent::getLeftLen() const {
  const double od = getMainSizeOD();
  const double cbrh = getCBRH();
  if (hasValidLegAngle()) {
    const double a = storedLegAngle();
    return (cbrh - od * 0.5 * std::cos(a)) / std::sin(a);
  }
  // The same two distances as in getAngle; change them together, or length and angle no longer
  // describe one leg end.
  const double along = cbrh - getTurnLen();
  const double across = cbrh - std::cos(kPi * 0.25) * od * 0.5;
  return std::sqrt(along * along + across * across);
}

double StrainersComponent::getAngle() const {
  if (hasValidLegAngle())
    return storedLegAngle();
  // The leg's end stands the leg dimension less half the run's diameter
  // across the run and the leg dimension beyond the turn point along it.
  const double across = getCBRH() - std::cos(kPi * 0.25) * getMainSizeOD() * 0.5;
  const double along = getCBRH() - getTurnLen();
  // Tested before the division below; copysign keeps the side the leg points to.
  if (along == 0.0) {
    // Straight across, or no leg at all (an empty record): the base's angle.
    if (across == 0.0)
      return PipingCompBase_3T::getAngle();
    return std::copysign(kPi * 0.5, across);
  }
  return std::atan(across / along);
}

// ---- extended-data points -------------------------------------------------------------

void StrainersComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                     AcGePoint3d &p3, AcGePoint3d &p4,
                                                     AcGePoint3d &p5, AcGePoint3d &p6) {
  const AcGePoint3d inlet = getConnectionPoint(0);
  const AcGePoint3d legEnd = getConnectionPoint(2);
  // Point 3 only shows the leg's side: any distance off the inlet serves,
  // whichever way the run lies.
  double offset = inlet.distanceTo(legEnd);
  // The negated test also catches NaN. A zero offset would put p3 on the inlet and leave
  // setLocationFromXdataPoints no side to read.
  if (!(offset > kCalcEpsilon) || !std::isfinite(offset))
    offset = 1.0;
  p1 = inlet;
  p2 = getConnectionPoint(1);
  p3 = inlet + getVside() * offset;
  p4 = p5 = getTurnPoint();
  p6 = legEnd;
}

void StrainersComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                    const AcGePoint3d &p3, const AcGePoint3d &,
                                                    const AcGePoint3d &, const AcGePoint3d &) {
  const AcGeVector3d run = (p2 - p1).normalize();
  // p3 need not be square to the run, hence the second normalize, but it must lie off the run's
  // line or the cross product vanishes.
  const AcGeVector3d up = run.crossProduct((p3 - p1).normalize()).normalize();
  placeFromXdataFrame(p1, run, up);
  setStartConnectionPoint(p1);
}

// ---- units ------------------------------------------------------------------------------

void StrainersComponent::convertDataIfNeed() {
  // The generic conversion; the leg angle is no length.
  const int before = geometryDataUnits;
  // Copied before the base call, which rewrites the array in place. An angle of 0.785 scaled by
  // 25.4 would become 19.9 and fail hasValidLegAngle.
  const AcArray<double> kept = GeoData;
  PipingCompData::convertDataIfNeed();
  if (geometryDataUnits == before)
    return;
  for (int i = 0; i <= kLegAngleIndex && i < GeoData.length(); ++i) {
    // Looks for the marker in the unconverted copy; past it, index 7 is no leg angle and keeps its
    // converted value.
    if (velmora::units::isMarkerValue(kept[i]))
      return; // the head ended before the angle
    if (i == kLegAngleIndex)
      GeoData[i] = kept[i];
  }
}
