// The flange's kinds, end types, lengths, extended-data points, unit
// conversion and record.
#include "components/flange/FLangesComponent.h"

#include "data/EndTypeCodes.h"
#include "data/GeoDataBlocks.h"
#include "data/GeoDataUnits.h"
#include "data/TruncatedInt.h"
#include "platform/db/AcDbDwgFiler.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {

using namespace velmora::flange;

// Which stored values getMainLen combines for a kind: the length alone, the length less PENG plus
// PSB, or PENG alone.
enum class Length { Overall, Socket, Engagement };

struct Kind {
  int componentType;
  int code;
  int farEnd;
  Length length;
  bool hasEndPoint;
};

// Built from the same list as the k##Name codes in the header, so a kind added there gets its code
// and its row together.
constexpr Kind kKinds[] = {
#define FLANGE_KIND(Name, type, code, farEnd, length, hasEndPoint)                                 \
  {type, code, farEnd, Length::length, hasEndPoint},
#include "components/flange/FlangeKinds.def"
};

const Kind *kindOfCode(int code) {
  for (const Kind &kind : kKinds)
    if (kind.code == code)
      return &kind;
  return nullptr;
}

} // namespace

// ---- kinds and end types -----------------------------------------------------

int FLangesComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  if (component_type == kStubEndType) {
    // The data model's own end types: the flange's depend on this answer.
    const int e0 = PipingCompData::getEndTypeAt(0);
    const int e1 = PipingCompData::getEndTypeAt(1);
    const auto plain = [](int e) { return e == velmora::kEndButtweld || e == velmora::kEndNone; };
    return plain(e0) && plain(e1) ? kStubEnd : kStubEndWithEnds;
  }
  // The first row with this component type wins, so row order matters if two kinds share a type.
  for (const Kind &kind : kKinds)
    if (kind.componentType == component_type)
      return kind.code;
  return kNoFlange;
}

// The start is flanged whatever the kind, even for an unknown code; only a stub end with ends of
// its own reads both from the data. An unknown code has no far end type.
int FLangesComponent::getEndTypeAt(const int &connection) const {
  if (programCode == kStubEndWithEnds)
    return PipingCompData::getEndTypeAt(connection == 0 ? 0 : 1);
  if (connection == 0)
    return velmora::kEndFlanged;
  if (programCode == kStubEnd)
    return velmora::kEndButtweld;
  const Kind *kind = kindOfCode(programCode);
  return kind != nullptr ? kind->farEnd : velmora::kEndNone;
}

int FLangesComponent::getActualEndTypeAt(const int &connection) const {
  if (programCode == kStubEndWithEnds)
    return PipingCompData::getActualEndTypeAt(connection == 0 ? 0 : 1);
  return getEndTypeAt(connection);
}

// Apart from the stub end with its own end types, only the far connection takes up length, and
// that length is PENG.
double FLangesComponent::getActualLengthOfEndType(const int &connection) const {
  if (programCode == kStubEndWithEnds) {
    AcArray<double> block;
    getEndTypeDataAt(connection, block);
    return getOAL(block);
  }
  return connection == 1 ? getPENG() : 0.0;
}

// ---- lengths and points ------------------------------------------------------------

double FLangesComponent::getMainLen() const {
  const double length = getLength();
  if (programCode == kStubEnd)
    return length;
  if (programCode == kStubEndWithEnds) {
    const bool f0 = IsForceEndTypeLengthWithinComponentLength(0);
    const bool f1 = IsForceEndTypeLengthWithinComponentLength(1);
    // What each end type adds beyond its actual length; it joins the main length only under the
    // conditions below.
    const double held0 = getEndTypeLength(0) - getActualLengthOfEndType(0);
    const double held1 = getEndTypeLength(1) - getActualLengthOfEndType(1);
    // Ends that agree are treated together: both forced, or neither forced but includeEndtype set,
    // add both amounts. If just one is forced, only its amount counts. With length 100 and amounts
    // 5 and 3, both give 108, the first alone 105, and neither without includeEndtype 100.
    if (f0 == f1)
      return (f0 || includeEndtype) ? length + held0 + held1 : length;
    return f0 ? length + held0 : length + held1;
  }
  const Kind *kind = kindOfCode(programCode);
  // A code without a row has no length, so callers get 0 rather than a stale value.
  if (kind == nullptr)
    return 0.0;
  switch (kind->length) {
  case Length::Overall:
    return length;
  case Length::Socket:
    // For example, length 60, PENG 20 and PSB 5 give 45.
    return length - getPENG() + getPSB();
  case Length::Engagement:
    return getPENG();
  }
  return 0.0;
}

// Kinds without an end point of their own report the start point, so both connections then
// coincide although getMainLen may be positive.
AcGePoint3d FLangesComponent::getEndPoint() {
  const Kind *kind = kindOfCode(programCode);
  const bool past = programCode == kStubEnd || programCode == kStubEndWithEnds ||
                    (kind != nullptr && kind->hasEndPoint);
  return past ? StartPointToDraw + direction * getMainLen() : StartPointToDraw;
}

// The two slip-on kinds measure what the length leaves past PENG; the others measure PENG down to
// PSB.
double FLangesComponent::getSocketStraightLengthAt(int) const {
  return programCode == kSlipOn || programCode == kSlipOnSocket ? getLength() - getPENG()
                                                                : getPENG() - getPSB();
}

double FLangesComponent::getStraightLengthOfRunAt(int) const {
  return programCode == kStubEnd || programCode == kStubEndWithEnds ? getLength() - getFLGTHK()
                                                                    : 0.0;
}

double FLangesComponent::getPipeThk() const { return programCode == kLapJoint ? getFLGTHK() : 0.0; }

int FLangesComponent::getBHN() const {
  return velmora::truncatedInt(getBlockValueAt(velmora::kEnhanceBlock, kBHN), 0);
}

int FLangesComponent::getOTN() const {
  return velmora::truncatedInt(getBlockValueAt(velmora::kEnhanceBlock, kOTN), 0);
}

// ---- extended-data points ----------------------------------------------------------

void FLangesComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                   AcGePoint3d &p3, AcGePoint3d &p4,
                                                   AcGePoint3d &p5, AcGePoint3d &p6) {
  const AcGePoint3d s = StartPointToDraw;
  const double length = getMainLen();
  // Only the lap joint sets p3, and p6 is not used by any kind; the origin keeps them defined.
  p3 = p6 = AcGePoint3d::kOrigin;
  // The order of p1 and p2 depends on the kind, and setLocationFromXdataPoints undoes it. A change
  // to a case here needs the same change to its forward test.
  switch (programCode) {
  case kLapJoint:
    p1 = s + direction * length;
    p2 = s;
    p3 = s - direction * getLapThickFromStubEnd();
    break;
  case kBlind:
    p1 = s;
    p2 = s + direction * length;
    break;
  case kStubEndWithEnds:
    p1 = s;
    p2 = getEndPoint();
    break;
  default:
    p1 = getEndPoint();
    p2 = s;
    break;
  }
  // This rim point carries the normal: reading back takes the direction from the start to p4 as
  // up.
  p4 = s + normal * (getFLGDIA() / 2.0);
  p5 = s + direction * (length / 2.0);
}

void FLangesComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                  const AcGePoint3d &, const AcGePoint3d &p4,
                                                  const AcGePoint3d &, const AcGePoint3d &) {
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  const bool forward = programCode == kBlind || programCode == kStubEndWithEnds;
  AcGePoint3d start = forward ? p1 : p2;
  AcGeVector3d axis;
  AcGeVector3d up;
  // A lap joint whose points coincide takes the X axis instead of keeping its direction as other
  // kinds do.
  if (programCode == kLapJoint && p1.isEqualTo(p2, tol)) {
    axis = AcGeVector3d::kXAxis;
  } else {
    axis = forward ? p2 - p1 : p1 - p2;
    if (axis.isZeroLength(tol)) {
      // Points that coincide (a flange of no length) carry no axis: the
      // flange keeps its direction and normal but is moved to them.
      axis = direction;
      up = normal;
    } else {
      axis.normalize();
    }
  }
  // No normal has been kept, so one is chosen square to the axis: Z when the axis is level,
  // otherwise a vector the axis supplies.
  if (up.isZeroLength())
    up = axis.isPerpendicularTo(AcGeVector3d::kZAxis, tol) ? AcGeVector3d::kZAxis
                                                           : axis.perpVector().normalize();
  const AcGeVector3d rim = p4 - start;
  // p4 overrides the chosen normal only when it lies off the start and square to the axis; a frame
  // built on a slanted normal would be skewed.
  if (!rim.isZeroLength(tol) && rim.isPerpendicularTo(axis, tol))
    up = rim.normal();
  placeFromXdataFrame(start, axis, up);
}

// ---- units -------------------------------------------------------------------------

void FLangesComponent::convertDataIfNeed() {
  using namespace velmora::units;
  const int weightIndex = getWeightIndex();
  // The tap block must be recognised as a block too, or its marker and flags would be scaled as
  // head values.
  const auto opensBlock = [](int value) {
    return opensInlineBlock(value) || value == velmora::kFlangeTapBlock;
  };
  const auto factorOf = [&](const Factors &factors, int block, int position, int index) {
    switch (block) {
    case 0:
      // The head mixes lengths with a weight, so the factor depends on whether the index is the
      // weight's.
      return headFactor(factors, index, weightIndex);
    case velmora::kEnhanceBlock:
      // Counts and the tap angle.
      return position == kBHN || position == kOTA || position == kOTN ? 1.0 : factors.length;
    case velmora::kExtensionBlock:
      return factors.length;
    case velmora::kFlangeTapBlock:
      // Tap flags are 0 or 1 and must survive any change of units.
      return 1.0;
    default:
      // End-type and topworks blocks keep their code or type.
      return keptFirstFactor(factors, position);
    }
  };
  convertGeoDataUnits(WeightKind::Mass, opensBlock, factorOf);
}

// ---- record ------------------------------------------------------------------------

Acad::ErrorStatus FLangesComponent::dwgOutFields(AcDbDwgFiler *filer) const {
  const Acad::ErrorStatus status = PipingCompData::dwgOutFields(filer);
  if (status != Acad::eOk)
    return status;
  return filer->writeSoftPointerId(LapJointId);
}

Acad::ErrorStatus FLangesComponent::dwgInFields(AcDbDwgFiler *filer) {
  const Acad::ErrorStatus status = PipingCompData::dwgInFields(filer);
  if (status == static_cast<Acad::ErrorStatus>(301))
    return status;
  AcDbSoftPointerId id;
  const Acad::ErrorStatus read = filer->readSoftPointerId(&id);
  // A failed read leaves the current LapJointId untouched.
  if (read == Acad::eOk)
    LapJointId = id;
  return read;
}

// The leg starts at the flange's start and covers FLGTHK plus one insulation thickness, with the
// thickness added on both sides of FLGDIA. FLGTHK 20, FLGDIA 200 and insulation 10 give a leg 30
// long and 220 across.
void FLangesComponent::addInsulationLegsOf(const AcGePoint3d &start, const AcGePoint3d &,
                                           double thickness,
                                           std::vector<InsulationLeg> &legs) const {
  legs.push_back({start, start + direction * (thickness + getGeoDataValueAt(3)),
                  getGeoDataValueAt(4) + 2 * thickness});
}

// The seat lies on the rim at half the flange thickness, the place tapPoint gives when outward is
// a tap's direction. outward must be of unit length and square to the run, or the seat leaves the
// rim.
bool FLangesComponent::getFaceTapSeat(const AcGeVector3d &outward, AcGePoint3d &seat) const {
  seat = StartPointToDraw + direction * (getGeoDataValueAt(3) / 2.0) +
         outward * (getGeoDataValueAt(4) / 2.0);
  return true;
}
