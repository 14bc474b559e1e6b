/*
 * Answers questions about the end types stored in a component's GeoData, and puts custom blocks
 * back from a backup array. GeoData is flat: a negative marker per connection opens and closes
 * each block, so most queries turn a connection into its marker and then scan for it. The flag
 * queries share one path, in which customFlag locates the custom block through ownCustomBlockStart
 * and tests one position inside it. CheckEndTypeDataToDraw works instead on a block its caller has
 * already fetched, and decides whether the lengths and diameters in it suffice for drawing.
 */
#include "data/EndTypeCodes.h"
#include "data/PipingCompData.h"
#include "data/ProgramCodeSets.h"
#include "data/TruncatedInt.h"

#include <cmath>
#include <map>

namespace {
using velmora::kCalcEpsilon;

// The marker of a connection's end-type blocks; 0 for a connection that has none.
int connectionMarker(int connection) {
  // Connection 0 gives -3000, connection 3 gives -6000 and connection 7 gives -10000. Connection 8
  // does not continue the series and has its own case below.
  if (connection >= 0 && connection <= 7)
    return -3000 - 1000 * connection;
  if (connection == 8)
    return -14000;
  return 0;
}

using velmora::codes::sharesConnectionZeroEndTypes;

// g(n): a block value that counts only when present and not negative.
double g(const AcArray<double> &block, int n) {
  if (n < 0 || n >= block.length())
    return 0.0;
  return block[n] < 0.0 ? 0.0 : block[n];
}

// Index of the custom block's opening marker (the third occurrence of the
// marker, closed exactly nine places on), or -1.
int customBlockStart(const AcArray<double> &values, int marker) {
  // Marker 0 means no blocks. Searching for it would match ordinary zeros among the values.
  if (marker == 0)
    return -1;
  const double m = static_cast<double>(marker);
  int seen = 0;
  for (int i = 0; i < values.length(); ++i) {
    if (values[i] != m)
      continue;
    // With the marker at 0, 12, 13 and 22, the third hit is 13 and 13 + 9 = 22 holds the closing
    // marker, so 13 is returned. The eight values between are the custom block.
    if (++seen == 3)
      return (i + 9 < values.length() && values[i + 9] == m) ? i : -1;
  }
  return -1;
}

bool flagSet(double value) { return velmora::truncatedInt(value, 0) == 1; }

// The custom block of a connection in a component's own array; codes 166 to
// 168 keep every connection's blocks under connection 0's marker.
int ownCustomBlockStart(const AcArray<double> &values, int programCode, int connection) {
  int marker = connectionMarker(connection);
  if (sharesConnectionZeroEndTypes(programCode) && marker != 0)
    marker = -3000;
  return customBlockStart(values, marker);
}

// Flag c<position> of a connection's custom block.
bool customFlag(const AcArray<double> &values, int programCode, int connection, int position) {
  if (sharesConnectionZeroEndTypes(programCode) && connection == 0)
    return false;
  const int start = ownCustomBlockStart(values, programCode, connection);
  // The read stays inside the array because customBlockStart has checked that start + 9 exists,
  // and callers pass positions from 2 to 8.
  return start >= 0 && flagSet(values[start + position]);
}
} // namespace

bool PipingCompData::CheckEndTypeDataToDraw(const AcArray<double> &block,
                                            const int &connection) const {
  const double oal = g(block, 2);
  // An overall length is required whatever the code, so this test comes before the switch.
  if (block.isEmpty() || oal < kCalcEpsilon)
    return false;
  const int code = velmora::truncatedInt(block[0], -2);
  switch (code) {
  case 18:
  case 19:
  case -1:
    return true;
  case 0:
  case 5:
  case 6:
  case 7:
  case 8:
  case 55:
    return getActualSizeAtPost(connection) >= kCalcEpsilon;
  // Picks the two end diameters in the same order of preference as drawEndType3DMode: elements 4
  // and 5, then 7 and 6, then 5 with whichever of 7 or 6 is present. One usable diameter is enough
  // to pass.
  case 1: {
    const double a = g(block, 4), b = g(block, 5), h = g(block, 6), e = g(block, 7);
    double first = 0.0, second = 0.0;
    if (a > 0.0 && b > 0.0) {
      first = a;
      second = b;
    } else if (e > 0.0 && h > 0.0) {
      first = e;
      second = h;
    } else {
      first = b;
      second = e > 0.0 ? e : h;
    }
    return first >= kCalcEpsilon || second >= kCalcEpsilon;
  }
  case 3:
  case 4:
    return g(block, 7) * 0.5 >= kCalcEpsilon;
  case 9:
  case 10:
  case 11:
  case 12:
  case 13: {
    // The four diameters are alternatives and the largest sets the radius, as it does when the
    // solid is built.
    const double largest =
        std::fmax(std::fmax(g(block, 4), g(block, 5)), std::fmax(g(block, 6), g(block, 7)));
    return largest * 0.5 >= kCalcEpsilon;
  }
  case 16:
    // Turns the diagonal into half the side of the square: a value of 10 gives 5 / 1.414, about
    // 3.54.
    return g(block, 6) * 0.5 / std::sqrt(2.0) >= kCalcEpsilon;
  case 17:
    return g(block, 4) * 0.5 >= kCalcEpsilon;
  default:
    break;
  }
  // The remaining codes need a face (length in 3, diameters in 4 and 5) or a hub (the rest of the
  // length, diameters in 6 and 7). The face is cut back to the overall length, so the hub length
  // is not negative.
  double face = g(block, 3);
  if (face > oal + kCalcEpsilon)
    face = oal;
  if (face > 0.0 && g(block, 4) > 0.0 && g(block, 5) > 0.0)
    return true;
  if (oal - face > 0.0 && g(block, 6) > 0.0 && g(block, 7) > 0.0)
    return true;
  // These codes can also be drawn as one frustum over the whole length, for which a single
  // diameter is enough.
  if (code == velmora::kEndFlanged || velmora::isSocketWeldOrThreaded(code) ||
      code == velmora::kEndWafer)
    return g(block, 5) > 0.0 || g(block, 6) > 0.0 || g(block, 7) > 0.0;
  return false;
}

bool PipingCompData::GetHasEndTypes() const {
  AcArray<int> connections;
  getListConnections(connections);
  for (int c = 0; c < connections.length(); ++c) {
    const int marker = connectionMarker(connections[c]);
    if (marker == 0)
      continue;
    const double m = static_cast<double>(marker);
    int i = 0;
    while (i < GeoData.length() && GeoData[i] != m)
      ++i;
    if (i == GeoData.length())
      continue;
    int count = 0;
    // Counts the values after the first marker up to the next one, or to the end of the array if
    // none closes the block. Five values on one connection settle the answer for the whole
    // component.
    for (++i; i < GeoData.length() && GeoData[i] != m; ++i)
      ++count;
    if (count >= 5)
      return true;
  }
  return false;
}

bool PipingCompData::IsCustomEndTypeAtConnection(const int &connection) const {
  if (sharesConnectionZeroEndTypes(programCode) && connection == 0)
    return true;
  const int start = ownCustomBlockStart(GeoData, programCode, connection);
  if (start < 0)
    return false;
  const int custom = velmora::truncatedInt(GeoData[start + 1], -1);
  if (custom == -1)
    return false;
  // A custom block alone does not make the end custom: its code must differ from the one in the
  // connection's first block.
  return custom != getEndTypeAt(connection);
}

bool PipingCompData::IsForceMatchEndType(const int &connection) const {
  return customFlag(GeoData, programCode, connection, 2);
}

bool PipingCompData::IsStubEndEndType(const int &connection) const {
  return customFlag(GeoData, programCode, connection, 3) && getEndTypeAt(connection) == 2;
}

bool PipingCompData::IsDisableWeldInsertionEndType(const int &connection) const {
  return customFlag(GeoData, programCode, connection, 4);
}

bool PipingCompData::IsDisableGasketInsertionEndType(const int &connection) const {
  return customFlag(GeoData, programCode, connection, 5);
}

bool PipingCompData::IsDisableBoltInsertionEndType(const int &connection) const {
  return customFlag(GeoData, programCode, connection, 6);
}

bool PipingCompData::IsForceEndTypeLengthWithinComponentLength(const int &connection) const {
  return customFlag(GeoData, programCode, connection, 8);
}

bool PipingCompData::GetBackUpFlangeId(const int &connection, int &id) const {
  id = -1;
  if (!customFlag(GeoData, programCode, connection, 3))
    return false;
  // customFlag returned true, so the block start is known to be valid here and needs no second
  // test.
  id =
      velmora::truncatedInt(GeoData[ownCustomBlockStart(GeoData, programCode, connection) + 7], -1);
  return true;
}

bool PipingCompData::GetMaxEntTypeDiameter(double &diameter, Adesk::Int64 &count) const {
  diameter = 0.0;
  for (int connection = 0; connection <= 8; ++connection) {
    if (getEndTypeAt(connection) == 55)
      continue;
    AcArray<double> block;
    getEndTypeDataAt(connection, block);
    if (block.isEmpty())
      continue;
    diameter = std::fmax(diameter, g(block, 4));
    // The count is added to and not reset, so the caller must give it a starting value.
    ++count;
  }
  return diameter > 0.0;
}

void PipingCompData::GetCustomEndtypeDataAtPos(const int &connection, const AcArray<double> &values,
                                               std::map<int, double> &found) const {
  const int start = customBlockStart(values, connectionMarker(connection));
  if (start < 0)
    return;
  // Keys are absolute positions in the array, and the range takes in the closing marker: a block
  // starting at 13 fills keys 14 to 22.
  for (int j = start + 1; j <= start + 9; ++j)
    found.emplace(j, values[j]);
}

// Values return to the positions they held in the backup, so GeoData must still have the same
// layout. Positions past its end are dropped.
void PipingCompData::RestoreCustomEndtypeData(const AcArray<double> &backup) {
  std::map<int, double> values;
  for (int connection = 0; connection <= 8; ++connection)
    GetCustomEndtypeDataAtPos(connection, backup, values);
  for (const auto &entry : values)
    if (entry.first < GeoData.length())
      GeoData[entry.first] = entry.second;
}

void PipingCompData::SetStartAndEndPoints(const int &type, AcArray<AcGePoint3d> &starts,
                                          AcArray<AcGePoint3d> &ends) {
  starts.removeAll();
  ends.removeAll();
  AcGePoint3d p1, p2, p3, p4, p5, p6;
  getConnectionPointsForXdata(p1, p2, p3, p4, p5, p6);
  // A type not listed leaves both arrays empty, since they were cleared first.
  switch (type) {
  case 33:
    starts.append(p2);
    ends.append(p5);
    break;
  case 34:
  case 36:
    starts.append(p2);
    ends.append(p4);
    break;
  case 35:
    starts.append(p3);
    ends.append(p4);
    break;
  default:
    break;
  }
}
