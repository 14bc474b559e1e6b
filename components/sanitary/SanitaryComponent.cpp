// The sanitary fittings' program codes, counts, sizes and lengths.
#include "components/sanitary/SanitaryComponent.h"

#include "data/GeoDataBlocks.h"
#include "data/TruncatedInt.h"

#include <algorithm>
#include <cmath>

using namespace velmora::sanitary;

namespace {
// The cap cuts nothing off the fullest assembly: three bodies of types 3, 3 and 7 give 1 + 2 + 2 +
// 3 = 8 connections.
constexpr int kMaxConnections = 8;
} // namespace

// No default is ever substituted, so usedDefault always comes back false; a component type outside
// the four listed gives -1.
int SanitaryComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  switch (component_type) {
  case kAirValveType1:
    return kAirValveFirstCode;
  case kAirValveType2:
    return kAirValveFirstCode + 1;
  case kAirValveType3:
    return kAirValveLastCode;
  case kUBendType:
    return kUBendCode;
  default:
    return -1;
  }
}

// A U-bend counts three even when built without its branch; buildsEndTypeAt is what leaves the end
// type out there. An assembly starts at one, for the start of the stack, and adds the ports of
// each body, so two bodies of type 5 give 1 + 1 + 2 = 4.
int SanitaryComponent::getNumberConnections() const {
  if (isUBend())
    return 3;
  const int bodies = numOfBody();
  int count = 1;
  AcArray<int> ports;
  for (int body = 1; body <= bodies; ++body)
    count += getBodyNumConnection(bodyTypeOf(body), body == bodies, ports);
  return count;
}

// Appends the numbers from 0 up without clearing the array first, so entries already in it stay.
void SanitaryComponent::getListConnections(AcArray<int> &connections) const {
  const int count = std::min(getNumberConnections(), kMaxConnections);
  for (int k = 0; k < count; ++k)
    connections.append(k);
}

double SanitaryComponent::getMainSizeOD() const { return getGeoDataValueAt(kMainSizeOD); }

double SanitaryComponent::getReduceSizeOD() const { return getGeoDataValueAt(kReduceSizeOD); }

bool SanitaryComponent::isReducingConnection(const int &connection) const {
  return isUBend() && connection == 2;
}

// Besides locating the weight, this index is the number of dimensions before it, which
// hasFiniteData uses as its loop limit.
int SanitaryComponent::getWeightIndex() const {
  return isUBend() ? static_cast<int>(kUBendWeight) : static_cast<int>(kAssemblyWeight);
}

// A U-bend built without its branch has no end type there either.
bool SanitaryComponent::buildsEndTypeAt(int connection) const {
  return !(isUBend() && connection == 2 && !uBendHasBranch);
}

// The two points are written only when the answer is true.
bool SanitaryComponent::getJigBranchStub(AcGePoint3d &root, AcGePoint3d &tip) const {
  if (!isUBend() || !hasFiniteData())
    return false;
  root = getCenUben();
  tip = root + uBendBranchVector() * getUbenBranchPrj();
  return true;
}

int SanitaryComponent::getBODY1() const { return bodyTypeOf(1); }
int SanitaryComponent::getBODY2() const { return bodyTypeOf(2); }
int SanitaryComponent::getBODY3() const { return bodyTypeOf(3); }

int SanitaryComponent::bodyTypeOf(int body) const {
  // A body number out of range answers 0, which validBodyType rejects, so callers can treat it as
  // no body. Body 2 reads index 8 + 2 - 1 = 9.
  if (body < 1 || body > 3)
    return 0;
  return velmora::truncatedInt(getGeoDataValueAt(kBODY1 + body - 1), 0);
}

// Read as stored: a negative selector is one that never shows the U-bend,
// which the clamping reader would turn into one that always does.
int SanitaryComponent::getUbenPrj() const {
  // The length test is needed because GeoData is indexed directly here, without getGeoDataValueAt.
  return kUbenPrj < GeoData.length() ? velmora::truncatedInt(GeoData[kUbenPrj], 0) : 0;
}

double SanitaryComponent::getUbenAngleProject() const {
  return getBlockValueAt(velmora::kExtensionBlock, 1);
}

void SanitaryComponent::setUbenAngleProject(const double &angle) {
  setBlockValueAt(velmora::kExtensionBlock, 1, angle);
}

// Bodies count only without a gap: stored types 3, 0, 5 make one body, and the third is ignored.
int SanitaryComponent::numOfBody() const {
  if (!validBodyType(bodyTypeOf(1)))
    return 0;
  if (!validBodyType(bodyTypeOf(2)))
    return 1;
  return validBodyType(bodyTypeOf(3)) ? 3 : 2;
}

// Types 5 to 9 offer their axial port only on the last body of the stack. The order of the ports
// matters as well as their number: type 5 lists left before axial, type 6 the reverse, and the
// centre-line drawing derives its markers from a port's place in this list. An unknown type leaves
// the list empty and answers 0.
int SanitaryComponent::getBodyNumConnection(const int &type, const bool &isLast,
                                            AcArray<int> &ports) {
  ports.removeAll();
  switch (type) {
  case 1:
  case 2:
    ports.append(kLeftPort);
    break;
  case 3:
  case 4:
    ports.append(kLeftPort);
    ports.append(kRightPort);
    break;
  case 5:
    ports.append(kLeftPort);
    if (isLast)
      ports.append(kAxialPort);
    break;
  case 6:
    if (isLast)
      ports.append(kAxialPort);
    ports.append(kLeftPort);
    break;
  case 7:
    ports.append(kLeftPort);
    ports.append(kRightPort);
    if (isLast)
      ports.append(kAxialPort);
    break;
  case 8:
    if (isLast)
      ports.append(kAxialPort);
    ports.append(kLeftPort);
    ports.append(kRightPort);
    break;
  case 9:
    if (isLast)
      ports.append(kAxialPort);
    break;
  default:
    break;
  }
  return ports.length();
}

double SanitaryComponent::getDefiniteNo() const {
  return (systemMeasure == 0 || systemMeasure == 2) ? 10.0 : 0.375;
}

// Lengths along the stack, whatever the kind (a U-bend reads its own
// dimensions at these indexes).
double SanitaryComponent::getMainLen() const { return 0.5 * getGeoDataValueAt(kCENCEN); }

// This length and the next two step by one kCENCEN, starting half a step past actuator and yoke.
// With 100, 40 and 60 for kACTLG, kYOKELG and kCENCEN they are 170, 230 and 290.
double SanitaryComponent::getTurnLen() const {
  return getGeoDataValueAt(kACTLG) + getGeoDataValueAt(kYOKELG) + 0.5 * getGeoDataValueAt(kCENCEN);
}

double SanitaryComponent::getLeftLen() const {
  return getGeoDataValueAt(kACTLG) + getGeoDataValueAt(kYOKELG) + 1.5 * getGeoDataValueAt(kCENCEN);
}

double SanitaryComponent::getRightLen() const {
  return getGeoDataValueAt(kACTLG) + getGeoDataValueAt(kYOKELG) + 2.5 * getGeoDataValueAt(kCENCEN);
}

double SanitaryComponent::getTotalLen() const {
  return isUBend() ? getUbenBranchPrj() : getMainLen();
}

// Both overloads report success and leave the points array as it came, so a sanitary fitting
// yields no intersections.
Acad::ErrorStatus SanitaryComponent::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                                   const AcGePlane &, AcArray<AcGePoint3d> &, int,
                                                   int) {
  return Acad::eOk;
}

Acad::ErrorStatus SanitaryComponent::intersectWith(const AcDbEntity *, AcDb::Intersect,
                                                   AcArray<AcGePoint3d> &, int, int) {
  return Acad::eOk;
}

bool SanitaryComponent::hasFiniteData() const {
  // Stops short of the weight, so a weight that is no number does not keep the fitting from being
  // drawn. An assembly tests indexes 0 to 13, a U-bend 0 to 7.
  for (int i = 0; i < getWeightIndex(); ++i)
    if (!std::isfinite(getGeoDataValueAt(i)))
      return false;
  const AcGePoint3d &S = StartPointToDraw;
  for (double value : {S.x, S.y, S.z, direction.x, direction.y, direction.z, normal.x, normal.y,
                       normal.z, getUbenAngleProject()})
    if (!std::isfinite(value))
      return false;
  // Zero-length vectors are finite, so they pass the loop above and need this test of their own.
  return !direction.isZeroLength() && !normal.isZeroLength();
}
