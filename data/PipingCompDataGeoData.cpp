/*
 * Reads and edits GeoData, a flat array of doubles in which a block lies between two equal
 * negative marker values. Whole blocks are copied out or replaced by marker, while single values
 * are reached by a position counted from 1 after the opening marker. Block value reads that find
 * no place give 0.0 and such writes do nothing, so an absent value looks like a stored zero.
 * Replacing a block can shift everything behind it, so a plain index must not be kept across such
 * a call.
 */
#include "data/GeoDataBlocks.h"
#include "data/PipingCompData.h"
#include "data/ProgramCodeSets.h"

#include <algorithm>

namespace {

// Markers whose place setGeoDataValueAt never overwrites.
bool isProtectedMarker(double value) {
  static const int kProtected[] = {-1000, -2000, -3000, -4000,  -5000,  -6000,
                                   -7000, -8000, -9000, -10000, -11000, -14000};
  // Keeps the cast below within the range of int; NaN fails the comparison and is turned away too.
  if (!(value > -2.0e9 && value < 2.0e9))
    return false;
  // The cast drops the fraction, so -1000.4 counts as -1000 and is protected as well.
  int truncated = static_cast<int>(value);
  return std::find(std::begin(kProtected), std::end(kProtected), truncated) != std::end(kProtected);
}

double clampedElement(const AcArray<double> &block, int element) {
  if (element < 0 || element >= block.length())
    return 0.0;
  // Negative entries read as 0.0, so a marker such as -3000 never comes back as a measurement.
  return std::max(block[element], 0.0);
}

int findValue(const AcArray<double> &values, double value, int from) {
  for (int i = std::max(from, 0); i < values.length(); ++i) {
    // Exact comparison works for markers because whole numbers of this size have an exact double
    // value.
    if (values[i] == value)
      return i;
  }
  return -1;
}

} // namespace

// Connections 0 to 7 step from -3000 down to -10000, so connection 2 gives -5000. Connection 8
// breaks the step, and 0 means there is no block.
int PipingCompData::endTypeMarkerOf(int connection) {
  if (connection >= 0 && connection <= 7)
    return -3000 - 1000 * connection;
  if (connection == 8)
    return -14000;
  return 0;
}

void PipingCompData::getGeoData(AcArray<double> &values) const { values.append(GeoData); }

void PipingCompData::setGeoData(const AcArray<double> &values, const int &units) {
  AcArray<double> copy(values);
  GeoData = copy;
  GeoData.setGrowLength(8);
  geometryDataUnits = units;
}

double PipingCompData::getGeoDataValueAt(const int &index) const {
  return clampedElement(GeoData, index);
}

// Marker entries are left alone, since overwriting one would break the pairing that block lookups
// depend on.
void PipingCompData::setGeoDataValueAt(const int &index, const double &value) {
  if (index < 0 || index >= GeoData.length() || isProtectedMarker(GeoData[index]))
    return;
  GeoData[index] = value;
}

// In {-1000, 5, 6, -1000, -3000, 2, -3000} marker -1000 gives {5, 6}. Without a closing marker
// everything up to the end is taken; without an opening one the result is empty.
void PipingCompData::getDataAtDataPos(const int &marker, AcArray<double> &values) const {
  values.setLogicalLength(0);
  int open = findValue(GeoData, static_cast<double>(marker), 0);
  if (open < 0)
    return;
  for (int i = open + 1; i < GeoData.length(); ++i) {
    if (GeoData[i] == static_cast<double>(marker))
      return;
    values.append(GeoData[i]);
  }
}

void PipingCompData::setDataAtDataPos(const int &marker, const AcArray<double> &values) {
  double markerValue = static_cast<double>(marker);
  int open = findValue(GeoData, markerValue, 0);
  if (open < 0)
    return;
  int close = findValue(GeoData, markerValue, open + 1);
  if (close < 0)
    return;
  // Reserves the exact final size: with open 0, close 3, length 7 and three new values that is 7 -
  // 2 + 3 = 8. Both markers are copied again, so the block stays closed.
  AcArray<double> rebuilt(GeoData.length() - (close - open - 1) + values.length(), 8);
  for (int i = 0; i <= open; ++i)
    rebuilt.append(GeoData[i]);
  for (int i = 0; i < values.length(); ++i)
    rebuilt.append(values[i]);
  for (int i = close; i < GeoData.length(); ++i)
    rebuilt.append(GeoData[i]);
  GeoData = rebuilt;
}

// Turns a position from 1 into an index of GeoData, or -1. With markers at 0 and 3, positions 1
// and 2 are valid, while 3 would hit the closing marker and is refused.
int PipingCompData::indexInClosedBlock(int marker, int position) const {
  double markerValue = static_cast<double>(marker);
  int open = findValue(GeoData, markerValue, 0);
  if (open < 0 || position < 1)
    return -1;
  int close = findValue(GeoData, markerValue, open + 1);
  if (close < 0 || open + position >= close)
    return -1;
  return open + position;
}

double PipingCompData::getBlockValueAt(int marker, int position) const {
  const int index = indexInClosedBlock(marker, position);
  return index >= 0 ? GeoData[index] : 0.0;
}

void PipingCompData::setBlockValueAt(int marker, int position, double value) {
  const int index = indexInClosedBlock(marker, position);
  if (index >= 0)
    GeoData[index] = value;
}

void PipingCompData::getEndTypeDataAt(const int &connection, AcArray<double> &values) const {
  getDataAtDataPos(endTypeMarkerOf(connection), values);
}

void PipingCompData::setEndTypeDataAt(const int &connection, const AcArray<double> &values) {
  int target = connection;
  // For these valves the two ends trade blocks: data for connection 0 is written under -4000 and
  // data for connection 1 under -3000.
  if (velmora::codes::isReducingAngleValve(programCode)) {
    if (connection == 0)
      target = 1;
    else if (connection == 1)
      target = 0;
  }
  int marker = endTypeMarkerOf(target);
  // Marker 0 stands for no block and could match plain zeros in the data, so nothing is written
  // for it.
  if (marker != 0)
    setDataAtDataPos(marker, values);
}

// Replaces the whole block by this one value, so position 2 and beyond read as 0.0 afterwards.
void PipingCompData::setEndtypeAt(const int &connection, const int &code) {
  AcArray<double> values;
  values.append(static_cast<double>(code));
  setEndTypeDataAt(connection, values);
}

void PipingCompData::getEnhanceDataAt(AcArray<double> &values) const {
  getDataAtDataPos(velmora::kEnhanceBlock, values);
}

void PipingCompData::setEnhanceDataAt(const AcArray<double> &values) {
  setDataAtDataPos(velmora::kEnhanceBlock, values);
}

// These accessors count from 0 inside an extracted block, so element 2 here is position 3 for
// getBlockValueAt.
double PipingCompData::getOAL(const AcArray<double> &block) { return clampedElement(block, 2); }
double PipingCompData::getFaceLength(const AcArray<double> &block) {
  return clampedElement(block, 3);
}
double PipingCompData::getConnectFaceDiameter(const AcArray<double> &block) {
  return clampedElement(block, 4);
}
double PipingCompData::getFaceFaceDiameter(const AcArray<double> &block) {
  return clampedElement(block, 5);
}
double PipingCompData::getConnectHubDiameter(const AcArray<double> &block) {
  return clampedElement(block, 6);
}
double PipingCompData::getFaceHubDiameter(const AcArray<double> &block) {
  return clampedElement(block, 7);
}
double PipingCompData::getPipeEngagementLength(const AcArray<double> &block) {
  return clampedElement(block, 8);
}
double PipingCompData::getConnectionPipeEngagementDiameter(const AcArray<double> &block) {
  return clampedElement(block, 9);
}
double PipingCompData::getFacePipeEngagementDiameter(const AcArray<double> &block) {
  return clampedElement(block, 10);
}

// ---- positional values of the -1000 block and the head index values -----

void PipingCompData::setMainThickNess(const double &thickness) {
  int index = indexInClosedBlock(velmora::kEnhanceBlock, 1);
  if (index >= 0)
    GeoData[index] = thickness;
}

double PipingCompData::getMainThickNess() const {
  int index = indexInClosedBlock(velmora::kEnhanceBlock, 1);
  return index >= 0 ? GeoData[index] : 0.0;
}

void PipingCompData::setReduceThickNess(const double &thickness) {
  int index = indexInClosedBlock(velmora::kEnhanceBlock, 2);
  if (index >= 0)
    GeoData[index] = thickness;
}

double PipingCompData::getReduceThickNess() const {
  int index = indexInClosedBlock(velmora::kEnhanceBlock, 2);
  return index >= 0 ? GeoData[index] : 0.0;
}

double PipingCompData::getBCD() const {
  int index = indexInClosedBlock(velmora::kEnhanceBlock, 6);
  return index >= 0 ? GeoData[index] : 0.0;
}

void PipingCompData::setBCD(const double &diameter) {
  int index = indexInClosedBlock(velmora::kEnhanceBlock, 6);
  if (index >= 0)
    GeoData[index] = diameter;
}

void PipingCompData::setWeight(const double &weight) {
  int index = getWeightIndex();
  // This index counts from the start of GeoData, not from a marker, hence the check against the
  // full length.
  if (index >= 0 && index < GeoData.length())
    GeoData[index] = weight;
}

double PipingCompData::getWeight() const {
  int index = getWeightIndex();
  return index >= 0 && index < GeoData.length() ? GeoData[index] : 0.0;
}

void PipingCompData::setETS(const int &value) {
  int index = getETSIndex();
  if (index >= 0 && index < GeoData.length())
    GeoData[index] = static_cast<double>(value);
}

int PipingCompData::getETS() const {
  int index = getETSIndex();
  // Absence is -1 here rather than 0, because 0 can be a stored value.
  if (index < 0 || index >= GeoData.length())
    return -1;
  double value = GeoData[index];
  if (!(value > -2.0e9 && value < 2.0e9))
    return -1;
  return static_cast<int>(value);
}

int PipingCompData::getETSIndex() const { return -1; }
