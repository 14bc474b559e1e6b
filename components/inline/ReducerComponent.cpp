/*
 * Derives a reducer's program code, lengths, end and turn points, extended-data points and grip
 * answers from its stored dimensions and end types. The dimensions sit at fixed positions of the
 * GeoData head; lengths are worked out from them on request, and getEndPoint builds on getMainLen.
 * The length and placement methods choose the body kind by the member programCode, while
 * getProgramCodeByCompTypeAndEndType only returns a code computed from component_type, so
 * programCode has to hold the right code before they are called. The two extended-data methods are
 * a pair: the one reads the point order the other writes.
 */
#include "components/inline/ReducerComponent.h"

#include "data/ComponentHost.h"
#include "data/EndTypeCodes.h"
#include "data/GeoDataBlocks.h"
#include "data/GeoDataUnits.h"
#include "data/PipeGripData.h"
#include "data/ProgramCodeSets.h"
#include "data/TruncatedInt.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {
using velmora::kCalcEpsilon;
using velmora::codes::isEccentricReducer;
using velmora::codes::isStraightBodyReducer;

// The numbers are stored positions, so changing one changes how existing data is read. Position 3
// has two uses: getWeightIndex returns kCentreOffset for a straight body.
enum Dimension {
  kMainOd = 0,
  kReducedOd = 1,
  kBodyLength = 2,
  kCentreOffset = 3,
  kEndTangent = 4,
  kStartTangent = 5,
  kWeight = 6,
};
// The end preparations of connections 0 and 1 in its first two places.
constexpr int kLastEndPrepPosition = 2;

bool isPlainEnd(int endType) { return endType == -1 || endType == 1 || endType == 55; }
bool isSocketOrThread(int endType) {
  return endType == velmora::kEndSocketWeld || endType == velmora::kEndThreaded;
}

// A program code for each way the ends of one component type combine;
// 0 where the type does not make the test.
struct EndCodes {
  int plain;
  int flanged;
  int socket;
  int thread;
  int other;
};

// For type 19 the socket and other codes are both 37, so the code alone does not show whether the
// ends matched. An unknown type returns false and leaves codes as it was.
bool endCodesOf(int componentType, EndCodes &codes) {
  switch (componentType) {
  case 15:
    codes = {10, 129, 111, 112, 152};
    return true;
  case 16:
    codes = {11, 130, 113, 114, 153};
    return true;
  case 17:
    codes = {0, 0, 111, 112, 27};
    return true;
  case 18:
    codes = {0, 0, 113, 114, 28};
    return true;
  case 19:
    codes = {0, 0, 37, 51, 37};
    return true;
  default:
    return false;
  }
}

} // namespace

int ReducerComponent::getEndTypeAt(const int &connection) const {
  return PipingCompData::getEndTypeAt(connection);
}

int ReducerComponent::getActualEndTypeAt(const int &connection) const {
  return PipingCompData::getActualEndTypeAt(connection);
}

// The tests run from plain through flanged to the joint type, and the first match wins. Type 15
// with ends 1 and 55 gives 10, and with 2 and 2 gives 129; type 17 has 0 for both codes and goes
// straight to the joint tests.
int ReducerComponent::getProgramCodeByCompTypeAndEndType(bool &approximated) const {
  approximated = false;
  const int e0 = getEndTypeAt(0);
  const int e1 = getEndTypeAt(1);
  const int joint = getSocketThreadedMixedEndType(e0, e1);
  EndCodes codes{};
  if (!endCodesOf(component_type, codes))
    return -1;
  if (codes.plain != 0 && isPlainEnd(e0) && isPlainEnd(e1))
    return codes.plain;
  if (codes.flanged != 0 && e0 == 2 && e1 == 2)
    return codes.flanged;
  if (joint == velmora::kEndSocketWeld)
    return codes.socket;
  if (joint == velmora::kEndThreaded)
    return codes.thread;
  // Only type 19 sets the flag, since its fallback code equals its socket code; types 15 to 18
  // have a separate code for other ends.
  approximated = component_type == 19;
  return codes.other;
}

double ReducerComponent::getMainSizeOD() const { return getGeoDataValueAt(kMainOd); }
double ReducerComponent::getReduceSizeOD() const { return getGeoDataValueAt(kReducedOd); }
void ReducerComponent::setMainSizeOD(const double &diameter) {
  setGeoDataValueAt(kMainOd, diameter);
}
void ReducerComponent::setReduceSizeOD(const double &diameter) {
  setGeoDataValueAt(kReducedOd, diameter);
}
double ReducerComponent::getLength() const { return getGeoDataValueAt(kBodyLength); }
void ReducerComponent::setLength(const double &length) { setGeoDataValueAt(kBodyLength, length); }
double ReducerComponent::getCENOFF() const { return getGeoDataValueAt(kCentreOffset); }
void ReducerComponent::setCENOFF(const double &offset) { setGeoDataValueAt(kCentreOffset, offset); }

int ReducerComponent::getWeightIndex() const {
  return isStraightBodyReducer(programCode) ? kCentreOffset : kWeight;
}

double ReducerComponent::getEndLenValue() const {
  return isStraightBodyReducer(programCode) ? 0.0 : getGeoDataValueAt(kEndTangent);
}
double ReducerComponent::getStartLenValue() const {
  return isStraightBodyReducer(programCode) ? 0.0 : getGeoDataValueAt(kStartTangent);
}
void ReducerComponent::setTemEndLen(const double &length) {
  setGeoDataValueAt(kEndTangent, length);
}
void ReducerComponent::setTemStrLen(const double &length) {
  setGeoDataValueAt(kStartTangent, length);
}

// The stored tangent is shortened when includeEndtype is set or this end is forced inside the
// component length; otherwise it is returned as stored.
double ReducerComponent::tangentOutsideEndType(int dimension, int connection) const {
  const double stored = getGeoDataValueAt(dimension);
  if (!includeEndtype && !IsForceEndTypeLengthWithinComponentLength(connection))
    return stored;
  const double rest = stored - getActualLengthOfEndType(connection);
  // An end type longer than its tangent uses it up and never makes it negative: 100 stored with an
  // end type of 30 leaves 70, and 20 stored leaves 0.
  return rest < kCalcEpsilon ? 0.0 : rest;
}

double ReducerComponent::getTemEndLen() const { return tangentOutsideEndType(kEndTangent, 1); }
double ReducerComponent::getTemStrLen() const { return tangentOutsideEndType(kStartTangent, 0); }

double ReducerComponent::getMainLen() const {
  const double body = getGeoDataValueAt(kBodyLength);
  if (isStraightBodyReducer(programCode)) {
    double length = body;
    // Only socket and threaded ends take length from a straight body: 100 with a socket of 10 at
    // each end gives 80.
    for (int k : {0, 1})
      if (isSocketOrThread(getEndTypeAt(k)))
        length -= getActualLengthOfEndType(k);
    return length;
  }
  const bool f0 = IsForceEndTypeLengthWithinComponentLength(0);
  const bool f1 = IsForceEndTypeLengthWithinComponentLength(1);
  // With exactly one end forced, only that end is corrected below, whatever includeEndtype says.
  // With neither forced, includeEndtype decides for both ends together.
  const bool both = (f0 && f1) || (!f0 && !f1 && includeEndtype);
  // Each correction swaps the actual end-type length for the one getEndTypeLength gives: a body of
  // 200 with 5 against 15 at one end becomes 190.
  double length = body;
  if (both || f0)
    length += getEndTypeLength(0) - getActualLengthOfEndType(0);
  if (both || f1)
    length += getEndTypeLength(1) - getActualLengthOfEndType(1);
  return length;
}

double ReducerComponent::getTotalLen() const { return getMainLen(); }

AcGePoint3d ReducerComponent::getEndPoint() {
  const AcGePoint3d onAxis = StartPointToDraw + direction * getMainLen();
  if (velmora::codes::isConcentricReducer(programCode) || isStraightBodyReducer(programCode))
    return onAxis;
  // Half the difference of the diameters brings the two walls level on the negative side. For 200
  // and 100 the small axis moves by 50, so its wall lies at -50 - 50 = -100, where the large wall
  // is.
  if (isEccentricReducer(programCode))
    return onAxis - getVside() * ((getMainSizeOD() - getReduceSizeOD()) * 0.5);
  // A program code of no known reducer kind yields the origin, not a point on the run.
  return AcGePoint3d::kOrigin;
}

AcGePoint3d ReducerComponent::getTurnPoint() {
  const AcGePoint3d c0 = getConnectionPoint(0);
  const AcGePoint3d c1 = getConnectionPoint(1);
  if (isStraightBodyReducer(programCode))
    return c0 + (c1 - c0) * 0.5;
  // The turn point is the middle of the taper, not of the whole body. With connections at 0 and
  // 300, no end-type lengths and tangents of 100 and 20, the taper runs from 100 to 280 and its
  // middle is 190.
  const AcGePoint3d taperStart = c0 + direction * (getEndTypeLength(0) + getTemStrLen());
  const AcGePoint3d taperEnd = c1 - direction * (getEndTypeLength(1) + getTemEndLen());
  return taperStart + (taperEnd - taperStart) * 0.5;
}

// ---- end preparations ---------------------------------------------------

int ReducerComponent::getStartEndPrepData() const { return getEndPrepAtPos(0); }
void ReducerComponent::setStartEndPrepData(const int &value) { setEndPrepAtPos(0, value); }
int ReducerComponent::getEndEndPrepData() const { return getEndPrepAtPos(1); }
void ReducerComponent::setEndEndPrepData(const int &value) { setEndPrepAtPos(1, value); }

int ReducerComponent::getEndPrepAtPos(const int &connection) const {
  if (connection != 0 && connection != 1)
    return 0;
  // Connections count from 0 but their places in the block from 1, and setEndPrepAtPos uses the
  // same shift.
  return velmora::truncatedInt(getBlockValueAt(velmora::kExtensionBlock, connection + 1), 0);
}

void ReducerComponent::setEndPrepAtPos(const int &connection, const int &value) {
  if (connection == 0 || connection == 1)
    setBlockValueAt(velmora::kExtensionBlock, connection + 1, static_cast<double>(value));
}

// ---- extended-data placement --------------------------------------------

void ReducerComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                   AcGePoint3d &p3, AcGePoint3d &p4,
                                                   AcGePoint3d &p5, AcGePoint3d &p6) {
  getAxisXdataPoints(p1, p2, p3, p4, p5, p6);
  if (!isEccentricReducer(programCode))
    return;
  // The large end's axis carried to the far end shows the flat side
  // against the small end's connection point.
  const AcGePoint3d c0 = p1;
  // Both points are copied before p1 and p2 are overwritten below, as the new values are computed
  // from them.
  const AcGePoint3d c1 = p2;
  const double reach = getAdjustConnectionPointAt(0) + getMainLen() + getAdjustConnectionPointAt(1);
  // For an eccentric body p1 is the far end and p2 the start, the reverse of the axis order.
  // setLocationFromXdataPoints depends on this, and p5 keeps its axis value.
  p1 = c0 + direction * reach;
  p2 = c0;
  p3 = c1;
  p4 = c0 + direction * getTemStrLen();
  p6 = c1 - direction * getTemEndLen();
}

void ReducerComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                  const AcGePoint3d &p3, const AcGePoint3d &,
                                                  const AcGePoint3d &, const AcGePoint3d &) {
  if (velmora::codes::isConcentricReducer(programCode) || isStraightBodyReducer(programCode)) {
    setAxisFromXdataPoints(p1, p2);
    return;
  }
  if (!isEccentricReducer(programCode))
    return;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  // Coinciding points give no axis, so the placement is left as it is.
  if (p1.isEqualTo(p2, tol))
    return;
  // Equal ends leave no flat side to find: the axis alone is restored.
  if (p1.isEqualTo(p3, tol)) {
    // The arguments are swapped because an eccentric body stores its far end first.
    setAxisFromXdataPoints(p2, p1);
    return;
  }
  const AcGeVector3d axis = (p1 - p2).normal();
  const AcGeVector3d awayFromFlat = (p1 - p3).normal();
  // The normal is the axis crossed with the direction away from the flat side: an axis along x and
  // a small end shifted towards -y give (1,0,0) x (0,1,0) = (0,0,1).
  placeFromXdataFrame(p2, axis, axis.crossProduct(awayFromFlat).normal());
  setStartConnectionPoint(p2);
}

// ---- grips ---------------------------------------------------------------

Acad::ErrorStatus ReducerComponent::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  const auto described = [&](int action, int connection) {
    info.gripAction = action;
    info.connectionIndex = connection;
    return answer(PipeGrip::kDescribed);
  };
  const velmora::ComponentHost *component = &move.component;
  const pipe_grip_data *record = &move.record;
  // Filled in first, so that the action and connection set by described are the ones that stand.
  describeFromRecord(move, info);
  const bool held0 = !component->getNeighborIdAtConnection(0).isNull();
  const bool held1 = !component->getNeighborIdAtConnection(1).isNull();
  const int type = component->getCompType();
  const bool eccentric = type == 16 || type == 18;
  switch (record->type) {
  case 0:
    if (held0)
      return answer(PipeGrip::kNotHandled);
    // An end with a neighbour is not handled. A free end gets kMoveFreeEnd only if the other end
    // is held and the type is 16 or 18; otherwise it gets kMoveHeld.
    return described(held1 && eccentric ? PipeGrip::kMoveFreeEnd : PipeGrip::kMoveHeld, 0);
  case 2:
    if (held1)
      return answer(PipeGrip::kNotHandled);
    return described(held0 && eccentric ? PipeGrip::kMoveFreeEnd : PipeGrip::kMoveHeld, 1);
  case PipeGrip::kInlineMid:
    if (component->getComponentStatus() == 1)
      return answer(PipeGrip::kNotHandled);
    return described(PipeGrip::kMoveHeld, 0);
  case 1:
    return described(PipeGrip::kStretch, 0);
  case 3:
    return described(PipeGrip::kStretch, 1);
  case PipeGrip::kReducerSideArrow:
    return described(PipeGrip::kStretch, PipeGrip::kReducerSideConnection);
  default:
    return answer(PipeGrip::kNotHandled);
  }
}

// ---- units ----------------------------------------------------------------

void ReducerComponent::convertDataIfNeed() {
  using namespace velmora::units;
  const int weightIndex = getWeightIndex();
  const auto factorOf = [&](const Factors &factors, int block, int position, int index) {
    switch (block) {
    case 0:
      // The weight index is passed along because head position 3 is a length in a tapered body but
      // the weight in a straight one.
      return headFactor(factors, index, weightIndex);
    case -1000:
      return factors.length;
    case -2000:
      // Places up to 2 keep their value because end preparations are codes, not lengths. With a
      // length factor of 25.4, a 2 at place 1 stays 2, while a 2 at place 3 becomes 50.8.
      return position <= kLastEndPrepPosition ? 1.0 : factors.length;
    default:
      // End-type and topworks blocks keep their code or type.
      return keptFirstFactor(factors, position);
    }
  };
  convertGeoDataUnits(WeightKind::Mass, opensInlineBlock, factorOf);
}

bool ReducerComponent::offersSideArrowGrip(const velmora::ComponentHost &host) const {
  // The type is asked of the host passed in, not of this object's component_type.
  return host.getCompType() != 19;
}

double ReducerComponent::getStraightLengthOfRunAt(int connection) const {
  if (connection == 0)
    return getTemStrLen();
  if (connection == 1)
    return getTemEndLen();
  return 0.0;
}
