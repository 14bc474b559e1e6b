/*
 * Reads and edits the topworks block kept inside the flat GeoData array. The block opens with a
 * -11000 marker followed by a type code, and that code decides how far from the marker the weight,
 * mirror plate and wheel position lie. When a slot is absent the value getters return 0 and the
 * setters do nothing, so the type must be in place before values are set.
 */
#include "data/PipingCompData.h"
#include "data/TruncatedInt.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {
constexpr double kTopworksMarker = -11000.0;

// Index of the first topworks marker that has a value behind it, or -1.
int topworksMarkerIndex(const AcArray<double> &values) {
  // The first marker decides: if it is the last value in the array there is no type behind it, and
  // the result is -1.
  for (int i = 0; i < values.length(); ++i)
    if (values[i] == kTopworksMarker)
      return i + 1 < values.length() ? i : -1;
  return -1;
}

// Absolute index of the mirror-plate (or wheel-position) flag, or -1.
int flagIndex(const AcArray<double> &values, int type, int positionOf501, int positionOf503) {
  const int m = topworksMarkerIndex(values);
  if (m < 0)
    return -1;
  int index = -1;
  if (type == 501)
    index = m + positionOf501;
  else if (type == 503)
    index = m + positionOf503;
  // Types other than 501 and 503 leave the index at -1, which passes this test unchanged. With the
  // marker at 20, type 501 and offset 14 give 34, valid only if the array holds at least 35
  // values.
  return index < values.length() ? index : -1;
}

double valueAt(const AcArray<double> &block, int element) {
  return element >= 0 && element < block.length() ? block[element] : 0.0;
}
} // namespace

int PipingCompData::getTopWorksType() const {
  const int m = topworksMarkerIndex(GeoData);
  // 500 stands for no topworks. Reading m + 1 needs no further test, because topworksMarkerIndex
  // has already made sure it exists.
  return m < 0 ? 500 : velmora::truncatedInt(GeoData[m + 1], -1);
}

void PipingCompData::getTopworkData(AcArray<double> &values) const {
  getDataAtDataPos(-11000, values);
}

// The result is not checked against the array length, so callers must do that before using it.
// With the marker at 20, type 504 gives 27.
int PipingCompData::getTopworksWeightIndex() const {
  const int m = topworksMarkerIndex(GeoData);
  if (m < 0)
    return -1;
  switch (velmora::truncatedInt(GeoData[m + 1], -1)) {
  case 501:
    return m + 13;
  case 502:
  case 503:
    return m + 12;
  case 504:
    return m + 7;
  case 505:
  case 506:
    return m + 9;
  case 507:
    return m + 8;
  case 508:
  case 509:
    return m + 7;
  default:
    return -1;
  }
}

double PipingCompData::getTopworksWeight() const {
  const int index = getTopworksWeightIndex();
  return index >= 0 && index < GeoData.length() ? GeoData[index] : 0.0;
}

void PipingCompData::setTopworksWeight(const double &weight) {
  const int index = getTopworksWeightIndex();
  if (index >= 0 && index < GeoData.length())
    GeoData[index] = weight;
}

int PipingCompData::getTopWorkMirrorPlate() const {
  const int index = flagIndex(GeoData, getTopWorksType(), 14, 13);
  return index < 0 ? 0 : velmora::truncatedInt(GeoData[index], 0);
}

void PipingCompData::setTopWorkMirrorPlate(const int &mirror) {
  const int index = flagIndex(GeoData, getTopWorksType(), 14, 13);
  if (index >= 0)
    GeoData[index] = static_cast<double>(mirror);
}

int PipingCompData::getTopWorkWheelPosition() const {
  const int index = flagIndex(GeoData, getTopWorksType(), 15, 14);
  return index < 0 ? 0 : velmora::truncatedInt(GeoData[index], 0);
}

void PipingCompData::setTopWorkWheelPosition(const int &position) {
  const int index = flagIndex(GeoData, getTopWorksType(), 15, 14);
  if (index >= 0)
    GeoData[index] = static_cast<double>(position);
}

bool PipingCompData::getTopWorkTurnPoint(AcGePoint3d &point) {
  AcArray<double> block;
  getTopworkData(block);
  // An empty block must leave here, before its first element is read as the type.
  if (block.isEmpty())
    return false;
  // Element k of the block is position k + 1.
  const int type = velmora::truncatedInt(block[0], -1);
  if (type == 500 || type == 504 || type == 507)
    return false;
  // These two types have a turn point only when element 5 is 1; the length is tested first so that
  // element 5 exists.
  if ((type == 508 || type == 509) &&
      (block.length() < 6 || velmora::truncatedInt(block[5], 0) != 1))
    return false;
  // For type 501, element 6 of 100 and element 9 of 50 give 100 + 0.2 * 50 = 110 along the
  // topworks direction.
  double offset = 0.0;
  if (type == 501)
    offset = valueAt(block, 6) + 0.2 * valueAt(block, 9);
  else if (type == 502)
    offset = 0.5 * valueAt(block, 4) + valueAt(block, 5);
  else
    offset = valueAt(block, 5);
  point = getTurnPoint() + topWorkDirection * offset;
  return true;
}

void PipingCompData::removeTopWorkData() {
  int open = -1;
  for (int i = 0; i < GeoData.length(); ++i)
    if (GeoData[i] == kTopworksMarker) {
      open = i;
      break;
    }
  if (open < 0)
    return;
  int close = -1;
  // The next marker closes the block. The values 1, 2, -11000, 501, 5, -11000, 9 become 1, 2, 9.
  for (int i = open + 1; i < GeoData.length(); ++i)
    if (GeoData[i] == kTopworksMarker) {
      close = i;
      break;
    }
  AcArray<double> kept;
  for (int i = 0; i < open; ++i)
    kept.append(GeoData[i]);
  // An unclosed block loses only its opening marker.
  for (int i = (close < 0 ? open + 1 : close + 1); i < GeoData.length(); ++i)
    kept.append(GeoData[i]);
  GeoData = kept;
}

void PipingCompData::setTopWorkLocation(const AcGeVector3d &dir, const AcGeVector3d &norm,
                                        const AcGeVector3d &side) {
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  // A direction with no length within the tolerance becomes the X axis; a usable one is stored as
  // given, without being normalised.
  topWorkDirection = dir.isZeroLength(tol) ? AcGeVector3d(1, 0, 0) : dir;
  topWorkNormal = norm.isZeroLength(tol) ? dir.perpVector().normal() : norm;
  topWorkSide = side.isZeroLength(tol) ? norm.crossProduct(dir).normal() : side;
}
