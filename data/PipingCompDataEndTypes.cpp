/*
 * Reads end-type codes, lengths and diameters for a component's connections, and maps codes to
 * short names. Most getters fetch the connection's block with getEndTypeDataAt, turn its first
 * value into a code and choose the element that applies to that code, giving 0 when it is absent.
 * The code getters scan GeoData for the marker themselves: getEndTypeAt takes the first block,
 * while getActualEndTypeAt prefers a well-formed custom block and falls back to the first. Lengths
 * also depend on the component's program code, so the same block can give different results in
 * different components.
 */
#include "data/EndTypeCodes.h"
#include "data/PipingCompData.h"
#include "data/ProgramCodeSets.h"

#include <algorithm>

namespace {

using velmora::kCalcEpsilon;

// Indexed directly by end type code, so the order must not change: code 2 is FLG and code 56, the
// last, is WAFER.
const wchar_t *const kShortNames[] = {
    L"ENG",       L"BW",        L"FLG",       L"FER",       L"FER_HUD",    L"SIM_ENG",
    L"SPEC_ENG",  L"DC",        L"C_GR",      L"TR_C",      L"I_CL_A",     L"I_CL_B",
    L"Q_CL",      L"H_CL",      L"SW",        L"THRD",      L"SQUARE",     L"BULL",
    L"SOC_ENG",   L"THRD_ENG",  L"RF",        L"FF",        L"RJ",         L"EXT",
    L"TAN",       L"RED",       L"HUB",       L"CPR_SLV",   L"GROO_SEG_R", L"BELL_S",
    L"MEC_GND_T", L"TYTON",     L"MEC_LOC_T", L"MEC_P_O_T", L"MEC_S_G_T",  L"BS",
    L"UP",        L"BRA",       L"SOLD",      L"HGW",       L"SC",         L"HF",
    L"ADH",       L"BUTT_WRAP", L"ELEC_FUS",  L"TR_S_ADH",  L"O_R_B_S",    L"SR",
    L"TT",        L"SQ",        L"BOND",      L"HAR_CLM",   L"BALL",       L"DEEP",
    L"EX_DEEP",   L"NONE",      L"WAFER"};
constexpr int kShortNameCount = static_cast<int>(sizeof kShortNames / sizeof kShortNames[0]);
static_assert(kShortNameCount == 57, "one short name per end type code");

// Stored doubles become codes by truncation; values no int can hold count
// as no code at all.
int truncatedCode(double value, int otherwise) {
  // The negated test also catches NaN, which fails both comparisons. Converting a double that int
  // cannot hold is undefined, so the range is checked before the cast. Inside it, 2.9 becomes 2.
  if (!(value > -2.0e9 && value < 2.0e9))
    return otherwise;
  return static_cast<int>(value);
}

// Codes whose overall length endTypeLengthIn reports. Code 55 is left out because it depends on
// the program code and is tested there.
bool inLengthSet(int c) {
  return c == 0 || c == 1 || c == 2 || (c >= 5 && c <= 13) || c == 18 || c == 19 || c == 56;
}

// Close to the length set but not interchangeable with it: code 55 is in and code 2 is out, so
// code 2 can have an engagement.
bool inNoEngagementSet(int c) {
  return c == 0 || c == 1 || (c >= 5 && c <= 13) || c == 18 || c == 19 || c == 55 || c == 56;
}

double element(const AcArray<double> &block, int index) {
  if (index < 0 || index >= block.length())
    return 0.0;
  return std::max(block[index], 0.0);
}

using velmora::codes::sharesConnectionZeroEndTypes;

} // namespace

int PipingCompData::getEndTypeAt(const int &connection) const {
  int marker = endTypeMarkerOf(connection);
  if (sharesConnectionZeroEndTypes(programCode)) {
    if (connection == 0)
      return 1;
    // Under these program codes the other connections share the blocks of connection 0, which
    // itself has the fixed code 1.
    marker = -3000;
  }
  if (marker == 0)
    return velmora::kEndNone;
  // The bound i + 1 guarantees a value after the marker. The first match decides, even if its code
  // is outside 0 to 56 and becomes kEndNone.
  for (int i = 0; i + 1 < GeoData.length(); ++i) {
    if (GeoData[i] == static_cast<double>(marker)) {
      int code = truncatedCode(GeoData[i + 1], velmora::kEndNone);
      return code >= 0 && code <= 56 ? code : velmora::kEndNone;
    }
  }
  return velmora::kEndNone;
}

int PipingCompData::getActualEndTypeAt(const int &connection) const {
  int marker = endTypeMarkerOf(connection);
  if (sharesConnectionZeroEndTypes(programCode)) {
    if (connection == 0)
      return 1;
    marker = -3000;
  }
  if (marker != 0) {
    double markerValue = static_cast<double>(marker);
    int seen = 0;
    for (int p = 0; p < GeoData.length(); ++p) {
      // The count goes up only on a match, because the second half of the condition is skipped
      // otherwise. The first two hits are passed over and the third is examined.
      if (GeoData[p] != markerValue || ++seen != 3)
        continue;
      // The custom block counts only when it holds exactly eight values.
      if (p + 9 < GeoData.length() && GeoData[p + 9] == markerValue && p + 1 < GeoData.length())
        return truncatedCode(GeoData[p + 1], -1);
      break;
    }
  }
  // Reached when there is no marker, fewer than three hits, or a third hit that is not closed nine
  // places on.
  return getEndTypeAt(connection);
}

double PipingCompData::getActualLengthOfEndType(const int &connection) const {
  AcArray<double> block;
  getEndTypeDataAt(connection, block);
  return element(block, 2);
}

double PipingCompData::actualLengthIn(int connection, const AcArray<double> &block) const {
  // Lets a caller that already holds the block avoid fetching it again when the stored overall
  // length is the actual one.
  return actualLengthIsStoredOAL() ? element(block, 2) : getActualLengthOfEndType(connection);
}

// Fetches the block once and derives both lengths from it.
void PipingCompData::getEndTypeLengths(int connection, double &actual, double &drawn) const {
  AcArray<double> block(kEndTypeBlockRoom);
  getEndTypeDataAt(connection, block);
  actual = actualLengthIn(connection, block);
  drawn = endTypeLengthIn(block);
}

double PipingCompData::getEndTypeOALForCheckDimension(const int &connection) const {
  AcArray<double> block;
  getEndTypeDataAt(connection, block);
  return element(block, 2);
}

double PipingCompData::getEndTypeLength(const int &connection) const {
  AcArray<double> block;
  getEndTypeDataAt(connection, block);
  return endTypeLengthIn(block);
}

// Returns the overall length only where the code and the component allow it. The tests that force
// 0 come first and override a code that would otherwise have a length.
double PipingCompData::endTypeLengthIn(const AcArray<double> &block) const {
  if (programCode == 208 && element(block, 4) < kCalcEpsilon)
    return 0.0;
  if (block.isEmpty())
    return 0.0;
  // Bends report no end-type length unless their sub code marks them as mitred.
  if (programCode == velmora::codes::kBendCode && subProgramCode != velmora::codes::kMitredSubCode)
    return 0.0;
  int code = truncatedCode(block[0], -2);
  if (inLengthSet(code) || (code == 55 && velmora::codes::isPlainPipeVariant(programCode)))
    return element(block, 2);
  return 0.0;
}

double PipingCompData::getPipeEngagementLength(const int &connection) const {
  AcArray<double> block;
  getEndTypeDataAt(connection, block);
  return element(block, 8);
}

double PipingCompData::getPipeEngagementForCheckDimension(const int &connection) const {
  AcArray<double> block;
  getEndTypeDataAt(connection, block);
  if (block.isEmpty())
    return 0.0;
  int code = truncatedCode(block[0], -2);
  if (code == -1 || inNoEngagementSet(code))
    return 0.0;
  if (code == 17)
    return element(block, 2);
  // The engagement cannot exceed the end itself: an overall length of 5 gives 3 for a stored 3,
  // and 5 for a stored 8.
  return std::min(element(block, 2), element(block, 8));
}

double PipingCompData::getOverlapEndTypeLen(const int &connection) const {
  AcArray<double> block;
  getEndTypeDataAt(connection, block);
  if (block.isEmpty())
    return 0.0;
  int code = truncatedCode(block[0], -2);
  if (velmora::neverAdjustsConnection(code))
    return 0.0;
  double oal = element(block, 2);
  double pel = element(block, 8);
  // The engagement counts as overlap only if it fits in the overall length and both socket
  // diameters exist. With lengths 6 and 4 the result is 4, but without element 10 it is 6.
  if (pel > 0.0 && oal >= pel && element(block, 9) > 0.0 && element(block, 10) > 0.0)
    return pel;
  return oal;
}

double PipingCompData::getOutDia1OfEndType(const int &connection) const {
  AcArray<double> block;
  getEndTypeDataAt(connection, block);
  if (block.isEmpty())
    return 0.0;
  int code = truncatedCode(block[0], -2);
  if (code == 55) {
    // A plain pipe variant has no separate end diameter here, so the component's size at
    // connection 0 is used.
    if (velmora::codes::isPlainPipeVariant(programCode))
      return getActualSizeAtPost(0);
    return element(block, 6);
  }
  if (code == 2)
    return element(block, 4);
  return element(block, 6);
}

double PipingCompData::getOutDia2OfEndType(const int &connection) const {
  int marker = endTypeMarkerOf(connection);
  if (marker == 0)
    return 0.0;
  // Reads the third value after the first marker straight from GeoData, so unlike values read
  // through element a negative one is returned unchanged.
  for (int i = 0; i < GeoData.length(); ++i) {
    if (GeoData[i] == static_cast<double>(marker))
      return i + 3 < GeoData.length() ? GeoData[i + 3] : 0.0;
  }
  return 0.0;
}

CString PipingCompData::getEndTypeShortName(const int &code) {
  // A code outside the table gives an empty string, so callers need not check the range first.
  if (code < 0 || code >= kShortNameCount)
    return CString();
  return CString(kShortNames[code]);
}

// Settles two joint codes into one socket-weld or threaded code, or -1 if either is not a joint. A
// definite first code wins outright; an engagement code yields to the second. A socket engagement
// with kEndThreaded gives kEndThreaded, and with any other joint gives kEndSocketWeld.
int PipingCompData::getSocketThreadedMixedEndType(const int &a, const int &b) {
  using namespace velmora;
  auto isJoint = [](int c) {
    return isSocketWeldOrThreaded(c) || c == kEndSocketEngagement || c == kEndThreadedEngagement;
  };
  if (!isJoint(a) || !isJoint(b))
    return -1;
  if (isSocketWeldOrThreaded(a))
    return a;
  if (a == kEndSocketEngagement)
    return b == kEndThreaded ? kEndThreaded : kEndSocketWeld;
  // a threaded engagement
  return b == kEndSocketWeld ? kEndSocketWeld : kEndThreaded;
}
