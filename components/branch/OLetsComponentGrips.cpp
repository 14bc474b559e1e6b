// The olet's grips and what moving them asks of the design application, its
// snap points, and the six extended-data points it states its placement in.
#include "components/branch/OLetsComponent.h"

#include "data/ComponentHost.h"
#include "data/ComponentKinds.h"
#include "data/ProgramCodeSets.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/OpenedObject.h"

#include <cmath>

namespace {

using velmora::OpenedObject;

constexpr double kEps = velmora::kCalcEpsilon;
// The grip types an olet shows.
constexpr int kStartGrip = 0;
constexpr int kBranchEndGrip = 2;
constexpr int kBranchArrowGrip = 3;
// Headers of these component types take a moved branch end with them.
bool isHeldHeaderType(int type) { return type == 16 || type == 18; }
// A tap connection, between an olet and its header.

const velmora::ComponentHost *componentOf(const AcDbObject *object) {
  return velmora::ComponentHost::of(object);
}

// The header under the olet holds a moved branch end: a header of those
// types, or one reached through a tap connection.
bool headerHoldsBranchEnd(const velmora::ComponentHost &olet) {
  velmora::OpenedHost header(olet.getNeighborIdAtConnection(0));
  if (!header)
    return false;
  if (isHeldHeaderType(header->getCompType()))
    return true;
  if (header->getProgramCode() != velmora::codes::kTapConnectionCode)
    return false;
  velmora::OpenedHost beyond(header->getNeighborIdAtConnection(0));
  return beyond && isHeldHeaderType(beyond->getCompType());
}

} // namespace

// ---- grips ----------------------------------------------------------------------

Acad::ErrorStatus OLetsComponent::getGripPoints(const AcDbObject *entity,
                                                AcArray<AcDbGripData *> &grips, double, int,
                                                const AcGeVector3d &viewDirection, int) {
  const AcGePoint3d start = StartPointToDraw;
  const AcGePoint3d branchEnd = getConnectionPoint(1);
  addGripPoint(entity, grips, start, viewDirection, kStartGrip, start, false);
  addGripPoint(entity, grips, branchEnd, viewDirection, kBranchEndGrip, branchEnd, false);
  const velmora::ComponentHost *component = componentOf(entity);
  if (component == nullptr || removedXdata)
    return Acad::eOk;
  const AcDbObjectId neighbour = component->getNeighborIdAtConnection(1);
  if (!neighbour.isNull() && !PipingCompData::isZeroPipe(neighbour))
    return Acad::eOk;
  const AcGePoint3d arrow = branchEnd + getEndVector() * (getHubOd() * 0.2);
  addGripPoint(entity, grips, arrow, viewDirection, kBranchArrowGrip, branchEnd, true);
  return Acad::eOk;
}

Acad::ErrorStatus OLetsComponent::moveGripPointsAt(AcDbObject *entity,
                                                   const AcArray<void *> &appData,
                                                   const AcGeVector3d &, int,
                                                   PIPE_GRIP_INFOR &info) {
  const velmora::ComponentHost *component = componentOf(entity);
  if (component == nullptr)
    return answer(PipeGrip::kNotHandled);
  AcDbObjectId neighbour = component->getNeighborIdAtConnection(1);
  if (!neighbour.isNull()) {
    // The run beyond the branch end moves with the olet; through a gasket,
    // bolt set or weld the component on its far side does.
    int position = component->getNeighborPosAtConnection(1);
    {
      velmora::OpenedHost joint(neighbour);
      if (joint && joint->getCompGroup() == velmora::kGroupGasketBoltSets) {
        if (position == 0 || position == 1)
          position = 1 - position;
        const AcDbObjectId beyond = joint->getNeighborIdAtConnection(position);
        if (!beyond.isNull())
          neighbour = beyond;
      }
    }
    info.entity = neighbour;
    info.componentGroup = component->getCompGroup();
    info.point = StartPointToDraw;
    info.gripAction = PipeGrip::kMoveRunWithBranch;
    info.connectionIndex = 0;
    return answer(PipeGrip::kDescribed);
  }
  const pipe_grip_data *record = grippedRecord(component, appData, info);
  if (record == nullptr)
    return answer(PipeGrip::kNotHandled);
  switch (record->type) {
  case kBranchArrowGrip:
    info.gripAction = PipeGrip::kStretch;
    break;
  case kStartGrip:
    info.gripAction = PipeGrip::kMoveHeld;
    break;
  case kBranchEndGrip:
    info.gripAction =
        headerHoldsBranchEnd(*component) ? PipeGrip::kMoveHeld : PipeGrip::kMoveFreeEnd;
    break;
  default:
    return answer(PipeGrip::kNotHandled);
  }
  info.connectionIndex = 1;
  return answer(PipeGrip::kDescribed);
}

// ---- snaps ------------------------------------------------------------------------

Acad::ErrorStatus
OLetsComponent::getOsnapPoints(AcDb::OsnapMode mode, int gsMarker, const AcGePoint3d &pickPoint,
                               const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform,
                               AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
                               const AcGeMatrix3d &insertionMat) {
  if (mode == AcDb::kOsModeEnd)
    snapPoints.append(getStartPointToInsert());
  return PipingCompBase_2I::getOsnapPoints(mode, gsMarker, pickPoint, lastPoint, viewXform,
                                           snapPoints, geomIds, insertionMat);
}

// ---- extended-data points -------------------------------------------------------

void OLetsComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                                 AcGePoint3d &p4, AcGePoint3d &p5,
                                                 AcGePoint3d &p6) {
  const Family family = familyOf(programCode);
  if (family == kNoFamily)
    return;
  const AcGePoint3d start = StartPointToDraw;
  const AcGePoint3d branchEnd = getConnectionPoint(1);
  const double length = getMainLen();
  const double proj = getProj();
  const double socket = getActualLengthOfEndType(1);
  p1 = start;
  p6 = AcGePoint3d::kOrigin;
  switch (family) {
  case kElbowSeated:
    // The touch point on the elbow's outer wall, and its mirror across the
    // olet's axis on the side away from the bend.
    p2 = branchEnd;
    p4 = branchEnd - direction * (proj - socket);
    p3 = p1 - getVside() * p1.distanceTo(p4);
    p5 = p4;
    break;
  case kStraight:
    p2 = branchEnd;
    p3 = AcGePoint3d::kOrigin;
    p4 = branchEnd - direction * (proj - socket);
    p5 = start + direction * (length * 0.5);
    break;
  case kLateral: {
    // p2 the branch end's foot on the header's axis, p4 where the olet's
    // axis crosses the header's surface.
    const double a = getOletAngleRadian();
    p2 = start + AcGeVector3d(direction).rotateBy(-a, normal) * (length * std::cos(a));
    p3 = branchEnd;
    if (std::fabs(std::sin(a)) > kEps)
      p4 = start + direction * (getPSA() * 0.5 / std::sin(a));
    p5 = start + direction * ((p1.distanceTo(p4) + p1.distanceTo(p3)) / 2.0);
    break;
  }
  case kStem:
    p2 = branchEnd;
    p3 = start;
    p4 = branchEnd - direction * proj;
    p5 = start + direction * (length * 0.5);
    break;
  case kNoFamily:
    break;
  }
}

void OLetsComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                const AcGePoint3d &p3, const AcGePoint3d &,
                                                const AcGePoint3d &p5, const AcGePoint3d &) {
  // The point on the olet's axis each family states.
  const AcGePoint3d *target = &p2;
  if (programCode == 57)
    target = &p5;
  else if (familyOf(programCode) == kLateral)
    target = &p3;
  placeFromXdataPoints(p1, *target);
}
