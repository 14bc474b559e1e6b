/*
 * Derives a coupling's program code from its component type and ends, and from that its length,
 * end point, grips, extended-data points and insulation leg. Half couplings take their own path
 * through most of it: their length allows for the end type at connection 1 only, their end point
 * adds a stored extension, and their grips are made and answered here, while other codes go to the
 * base class. The stored programCode decides which path is taken, so it must be current before
 * lengths or grips are asked for. Extension, insertion status and ratio share one block of the
 * geometry data.
 */
#include "components/inline/CouplingsComponent.h"

#include "data/ComponentHost.h"
#include "data/ComponentKinds.h"
#include "data/EndTypeCodes.h"
#include "data/GeoDataBlocks.h"
#include "data/GeoDataUnits.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/OpenedObject.h"

namespace {

using PipeGrip::described;

// The code of a socket-weld end, a threaded end, and otherwise the first
// with the fallback flag raised.
int byEndPreparation(int end, int socketWeld, int threaded, bool &usedDefault) {
  if (end == velmora::kEndSocketWeld)
    return socketWeld;
  if (end == velmora::kEndThreaded)
    return threaded;
  usedDefault = true;
  return socketWeld;
}

} // namespace

int CouplingsComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  const int e0 = getEndTypeAt(0);
  const int e1 = getEndTypeAt(1);
  // Types 30 and 32 judge both ends through this combined value, while type 31 looks at connection
  // 1 alone. A type 30 whose combined value is neither socket-weld nor threaded gets 39 with the
  // flag raised.
  const int mixed = getSocketThreadedMixedEndType(e0, e1);
  switch (component_type) {
  case 30:
    return byEndPreparation(mixed, 39, 53, usedDefault);
  case 31:
    return byEndPreparation(e1, 40, 54, usedDefault);
  case 32:
    return byEndPreparation(mixed, 118, 119, usedDefault);
  case 77:
    return 157;
  default:
    return -1;
  }
}

// True only for ends that are socket-weld or threaded and not custom. Types 30 and 32 also need
// both ends alike, so one socket-weld and one threaded end give false. getMainLen depends on this
// answer, so a change here also moves the coupling's end.
bool CouplingsComponent::DrawComponentByHardCode() const {
  const int e0 = getEndTypeAt(0);
  const int e1 = getEndTypeAt(1);
  const bool engaged1 = velmora::isSocketWeldOrThreaded(e1);
  switch (component_type) {
  case 30:
  case 32:
    if (IsCustomEndTypeAtConnection(0) || IsCustomEndTypeAtConnection(1))
      return false;
    return velmora::isSocketWeldOrThreaded(e0) && e1 == e0;
  case 31:
    return !IsCustomEndTypeAtConnection(1) && engaged1;
  default:
    return false;
  }
}

PipingCompData::BlockShowing CouplingsComponent::showsFromBlock() const {
  constexpr int kTypeWithoutBlock = 31;
  return component_type == kTypeWithoutBlock ? BlockShowing::Never : BlockShowing::BySetting;
}

// With length 100, actual ends of 10 and reported ends of 4, code 157 gives 100 and a half
// coupling 100 - 10 + 4 = 94. Others give 80 when hard-coded with neither end forced inside the
// length, and 88 otherwise.
double CouplingsComponent::getMainLen() const {
  const double length = getCouplingLength();
  if (programCode == 157)
    return length;
  if (isHalfCoupling(programCode))
    return length - getActualLengthOfEndType(1) + getEndTypeLength(1);
  const double ends = getActualLengthOfEndType(1) + getActualLengthOfEndType(0);
  if (!IsForceEndTypeLengthWithinComponentLength(0) &&
      !IsForceEndTypeLengthWithinComponentLength(1) && DrawComponentByHardCode())
    return length - ends;
  return length - ends + getEndTypeLength(0) + getEndTypeLength(1);
}

AcGePoint3d CouplingsComponent::getEndPoint() {
  double length = getMainLen();
  // The extension is added here and not in getMainLen, so code that needs the half coupling's true
  // end must ask for this point.
  if (isHalfCoupling(programCode))
    length += getExtendedToCenterOfPipe();
  return StartPointToDraw + direction * length;
}

// ---- the extension block ---------------------------------------------------------

double CouplingsComponent::getExtendedToCenterOfPipe() const {
  return getBlockValueAt(velmora::kExtensionBlock, 1);
}
void CouplingsComponent::setExtendedToCenterOfPipe(const double &length) {
  setBlockValueAt(velmora::kExtensionBlock, 1, length);
}
int CouplingsComponent::getStatusInsertHalfCoupling() const {
  // The block holds doubles, so the status is stored as one and cut back to an integer when read.
  return velmora::truncatedInt(getBlockValueAt(velmora::kExtensionBlock, 2), 0);
}
void CouplingsComponent::setStatusInsertHalfCoupling(const int &status) {
  setBlockValueAt(velmora::kExtensionBlock, 2, static_cast<double>(status));
}
double CouplingsComponent::getRatio() const { return getBlockValueAt(velmora::kExtensionBlock, 3); }
void CouplingsComponent::setRatio(const double &ratio) {
  setBlockValueAt(velmora::kExtensionBlock, 3, ratio);
}

// ---- grips ------------------------------------------------------------------------

Acad::ErrorStatus CouplingsComponent::getGripPoints(const AcDbObject *entity,
                                                    AcArray<AcDbGripData *> &grips,
                                                    double viewUnitSize, int gripSize,
                                                    const AcGeVector3d &viewDirection, int flags) {
  if (!isHalfCoupling(programCode))
    return PipingCompBase_2I::getGripPoints(entity, grips, viewUnitSize, gripSize, viewDirection,
                                            flags);
  const AcGePoint3d end = getEndPoint();
  // The numbers 0, 2 and 3 given to these grips are the types moveGripPointsAt switches on; the
  // two methods must change together.
  addGripPoint(entity, grips, StartPointToDraw, viewDirection, 0, StartPointToDraw, false);
  addGripPoint(entity, grips, end, viewDirection, 2, end, false);
  const velmora::ComponentHost *component = velmora::ComponentHost::of(entity);
  // Without a host, or with removedXdata set, the start and end grips are all that is offered.
  if (removedXdata || component == nullptr)
    return Acad::eOk;
  const AcDbObjectId neighbour = component->getNeighborIdAtConnection(1);
  // The stretch arrow appears only while connection 1 is free or holds a zero pipe. It stands off
  // the end by a fifth of the main diameter, 10 for a diameter of 50, but keeps the end itself as
  // its base point.
  if (neighbour.isNull() || PipingCompData::isZeroPipe(neighbour))
    addGripPoint(entity, grips, end + getEndVector() * (0.2 * getMainSizeOD()), viewDirection, 3,
                 end, true);
  return Acad::eOk;
}

Acad::ErrorStatus CouplingsComponent::moveGripPointsAt(AcDbObject *entity,
                                                       const AcArray<void *> &appData,
                                                       const AcGeVector3d &offset, int flags,
                                                       PIPE_GRIP_INFOR &info) {
  if (!isHalfCoupling(programCode))
    return PipingCompBase_2I::moveGripPointsAt(entity, appData, offset, flags, info);
  const velmora::ComponentHost *component = velmora::ComponentHost::of(entity);
  if (component == nullptr)
    return answer(PipeGrip::kNotHandled);
  AcDbObjectId neighbour = component->getNeighborIdAtConnection(1);
  // Once something is connected, whichever grip was dragged gives the same answer: move the
  // neighbour's run along with this branch. The grip record is not even read.
  if (!neighbour.isNull()) {
    const int position = component->getNeighborPosAtConnection(1);
    {
      // The inner block closes the joint before the answer is returned.
      velmora::OpenedHost joint(neighbour);
      // A weld, gasket or bolt set between: the pipe beyond it moves.
      if (joint && joint->getCompGroup() == velmora::kGroupGasketBoltSets) {
        // A joint met at its position 0 is left through 1, and the other way round; other
        // positions stay as they are. If nothing lies beyond, the joint itself remains the entity
        // to move.
        const int opposite = position == 0 ? 1 : position == 1 ? 0 : position;
        const AcDbObjectId beyond = joint->getNeighborIdAtConnection(opposite);
        if (!beyond.isNull())
          neighbour = beyond;
      }
    }
    info.entity = neighbour;
    info.componentGroup = component->getCompGroup();
    info.point = StartPointToDraw;
    return described(info, PipeGrip::kMoveRunWithBranch, 0);
  }
  // Starts as null so that a grip without data is noticed below and refused.
  pipe_grip_data *record = nullptr;
  getGripAppDataForMoving(appData, record);
  if (record == nullptr)
    return answer(PipeGrip::kNotHandled);
  info.entity = record->entity;
  info.componentGroup = component->getCompGroup();
  info.point = record->basePoint;
  switch (record->type) {
  case 3:
    return described(info, PipeGrip::kStretch, 1);
  case 0:
    return described(info, PipeGrip::kMoveHeld, 1);
  case 2:
    return described(info, PipeGrip::kMoveFreeEnd, 1);
  default:
    return answer(PipeGrip::kNotHandled);
  }
}

// ---- extended-data points ------------------------------------------------------------

void CouplingsComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                     AcGePoint3d &p3, AcGePoint3d &p4,
                                                     AcGePoint3d &p5, AcGePoint3d &p6) {
  p1 = getConnectionPoint(0);
  p2 = getConnectionPoint(1);
  p5 = p1 + (p2 - p1) * 0.5;
  p3 = p4 = p6 = AcGePoint3d::kOrigin;
}

void CouplingsComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                    const AcGePoint3d &, const AcGePoint3d &,
                                                    const AcGePoint3d &, const AcGePoint3d &) {
  // Two points are enough, as getConnectionPointsForXdata derives the fifth from them and sets the
  // rest to the origin.
  placeFromXdataPoints(p1, p2);
  setStartConnectionPoint(p1);
}

// ---- insulation ------------------------------------------------------------------

bool CouplingsComponent::getInsulationLegs(int connectionCount, int, AcArray<AcGePoint3d> &starts,
                                           AcArray<AcGePoint3d> &ends, AcArray<double> &diameters) {
  // The single leg runs from connection 0 to connection 1, so any other count is refused before
  // the arrays are touched.
  if (connectionCount != 2)
    return false;
  AcGePoint3d p1, p2, p3, p4, p5, p6;
  getConnectionPointsForXdata(p1, p2, p3, p4, p5, p6);
  starts.append(p1);
  ends.append(p2);
  // Shorter geometry data has no fourth value; a diameter of 0 is appended then, which keeps the
  // three arrays in step.
  diameters.append(GeoData.length() > 3 ? getGeoDataValueAt(3) : 0.0);
  return true;
}

// ---- units ------------------------------------------------------------------------

void CouplingsComponent::convertDataIfNeed() {
  using namespace velmora::units;
  const int weightIndex = getWeightIndex();
  // Only the enhance, extension and end-type blocks open a block here.
  auto opensBlock = [](int value) {
    // Only whole thousands from -1000 down to -10000 count: -3000 opens a block, while -3500 and
    // -11000 are read as plain values.
    return value <= -1000 && value >= -10000 && value % 1000 == 0;
  };
  // The factor depends on the block a value sits in. Head values go by index, with the weight's
  // index passed along so that it can be told from the lengths. Block -1000 is all lengths, block
  // -2000 is left unscaled, and the remaining blocks go by position within the block.
  const auto factorOf = [&](const Factors &factors, int block, int position, int index) {
    switch (block) {
    case 0:
      return headFactor(factors, index, weightIndex);
    case -1000:
      return factors.length;
    case -2000:
      return 1.0;
    default:
      return keptFirstFactor(factors, position);
    }
  };
  convertGeoDataUnits(WeightKind::Mass, opensBlock, factorOf);
}
