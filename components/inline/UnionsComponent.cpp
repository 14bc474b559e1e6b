/*
 * Gives a pipe union its program code, its lengths along the axis and its solid nut. The
 * dimensions stay in GeoData and are read through indexed getters at each use, so a changed value
 * shows in the next length or solid. The turn and total lengths both rest on the main length,
 * which corrects the overall length for the end types.
 */
#include "components/inline/UnionsComponent.h"

#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {
using velmora::kCalcEpsilon;

enum Dimension { kMainOd = 0, kReducedOd = 1, kLength = 2, kNutOd = 3, kWeight = 4 };
constexpr int kUnionType = 60;
} // namespace

int UnionsComponent::getProgramCodeByCompTypeAndEndType(bool &approximated) const {
  approximated = false;
  if (component_type != kUnionType)
    return -1;
  // Both 14 and the fallback give 41, so only the flag tells an exact match from a substitute.
  switch (getSocketThreadedMixedEndType(getEndTypeAt(0), getEndTypeAt(1))) {
  case 14:
    return 41;
  case 15:
    return 55;
  default:
    approximated = true;
    return 41;
  }
}

double UnionsComponent::getMainSizeOD() const { return getGeoDataValueAt(kMainOd); }
double UnionsComponent::getReduceSizeOD() const { return getGeoDataValueAt(kReducedOd); }
void UnionsComponent::setMainSizeOD(const double &diameter) {
  setGeoDataValueAt(kMainOd, diameter);
}
void UnionsComponent::setReduceSizeOD(const double &diameter) {
  setGeoDataValueAt(kReducedOd, diameter);
}
double UnionsComponent::getLength() const { return getGeoDataValueAt(kLength); }
double UnionsComponent::getNutOd() const { return getGeoDataValueAt(kNutOd); }
int UnionsComponent::getWeightIndex() const { return kWeight; }

// Swaps the actual lengths of the end types for their nominal reach: an overall length of 100 with
// actual lengths of 20 and end lengths of 15 gives 100 - 40 + 30 = 90.
double UnionsComponent::getMainLen() const {
  return getLength() - getActualLengthOfEndType(0) - getActualLengthOfEndType(1) +
         getEndTypeLength(0) + getEndTypeLength(1);
}
double UnionsComponent::getTurnLen() const { return getMainLen() * 0.5; }
double UnionsComponent::getTotalLen() const { return getMainLen(); }

void UnionsComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                                  AcGePoint3d &p4, AcGePoint3d &p5,
                                                  AcGePoint3d &p6) {
  getAxisXdataPoints(p1, p2, p3, p4, p5, p6);
}

void UnionsComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                 const AcGePoint3d &, const AcGePoint3d &,
                                                 const AcGePoint3d &, const AcGePoint3d &) {
  setAxisFromXdataPoints(p1, p2);
}

// True with built false means there was nothing to build, whereas false means a null solid or a
// nut that failed; in those cases built keeps the caller's value.
bool UnionsComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  if (solid == nullptr)
    return false;
  const AcGePoint3d A = getEndTypeConnectionPoint(0);
  const AcGePoint3d B = getEndTypeConnectionPoint(1);
  // Ends that meet or pass each other leave no room for a nut.
  if (A.distanceTo(B) <= kCalcEpsilon || (B - A).dotProduct(direction) <= kCalcEpsilon) {
    built = false;
    return true;
  }
  const double nut = getNutOd();
  if (!Create3DSolidFunction::createCylinder(solid, A, B, nut))
    return false;
  const double D = getMainSizeOD();
  AcDb3dSolid bore;
  // A bore as wide as the nut would leave no material, so it is cut only when the nut is larger
  // than D. If the bore cannot be made, the nut stays whole and still counts as built.
  if (enhancement && D > kCalcEpsilon && nut > D &&
      Create3DSolidFunction::createCylinder(&bore, A, B, D))
    solid->booleanOper(AcDb::kBoolSubtract, &bore);
  built = true;
  return true;
}
