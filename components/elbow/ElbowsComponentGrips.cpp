// The elbow's grips (mitre corners, the middle, the corner) and what moving
// each asks of the design application.
#include "components/elbow/ElbowsComponent.h"

#include "data/ComponentHost.h"
#include "data/ProgramCodeSets.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

namespace {

constexpr double kEps = velmora::kCalcEpsilon;
// The connection a corner stretch names.
constexpr int kCornerConnection = 102;

} // namespace

// Adds grips by shape: the inner corners of a mitred bend, a replace grip at the middle of other
// turns that are not a right angle, and a corner grip at a right angle. A mitred right-angle bend
// can get both the first and the last kind.
bool ElbowsComponent::addGripsAhead(const GripSet &set) {
  const AcDbObject *entity = set.entity;
  AcArray<AcDbGripData *> &grips = set.grips;
  const AcGeVector3d &viewDirection = set.viewDirection;
  const double angle = getAngle();
  const bool quarter = std::fabs(angle - velmora::kPi / 2) < kEps;
  // A bend with no real shape offers only the grips of its connections.
  const bool sound = hasValidBend();
  if (sound && subProgramCode == velmora::codes::kMitredSubCode) {
    AcArray<AcGePoint3d> points;
    const AcGePoint3d S = getStraightStartPoint(), E = getStraightEndPoint();
    // One segment has no inner corners to offer, so the centre line is only worked out from two
    // up.
    if (getSegment() > 1 &&
        Create3DSolidFunction::createCenterLineMiteredElbow(
            S, S, E, E, centerPoint(), direction, getRadius(), angle, getSegment(), points)) {
      const AcGePoint3d corner = cornerPoint();
      // The first and last points of the centre line are left out, and so is one that falls on the
      // elbow's corner.
      for (int i = 1; i + 1 < points.length(); ++i)
        if (!points[i].isEqualTo(corner, Create3DSolidFunction::m_tol))
          addGripPoint(entity, grips, points[i], viewDirection, PipeGrip::kInlineMid, points[i],
                       false);
    }
  } else if (sound && !quarter) {
    const AcGePoint3d middle = midPoint();
    addGripPoint_Replace(entity, grips, middle, viewDirection, PipeGrip::kReplace, middle, true);
  }
  // The corner grip is withheld once the extended data is removed or while a component is
  // attached.
  if (quarter && sound && !removedXdata && !set.hasAttachedComponent())
    addGripPoint_Replace(entity, grips, cornerPoint(), viewDirection, PipeGrip::kTeeSide,
                         StartPointToDraw, true);
  return true;
}

// Only describes the move in info; the elbow itself is not changed here. A refusal returns before
// info is touched.
Acad::ErrorStatus ElbowsComponent::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  const velmora::ComponentHost *component = &move.component;
  const pipe_grip_data *record = &move.record;
  const AcDbObjectId start = component->getNeighborIdAtConnection(0);
  const AcDbObjectId end = component->getNeighborIdAtConnection(1);
  const int nozzle = component->getPosToNozzle();
  int action = 0;
  int connection = -1; // left as it is
  switch (record->type) {
  case 0: // a free start whose end is held moves by itself
    // Refused when the start is connected, when nothing holds the end, or when the nozzle is at
    // connection 0.
    if (start.isValid() || end.isNull() || nozzle == 0)
      return answer(PipeGrip::kNotHandled);
    action = PipeGrip::kMoveFreeEnd;
    connection = 0;
    break;
  case 2:
    // The mirror of the case above, with the ends exchanged and the nozzle at connection 1.
    if (end.isValid() || start.isNull() || nozzle == 1)
      return answer(PipeGrip::kNotHandled);
    action = PipeGrip::kMoveFreeEnd;
    connection = 1;
    break;
  case 1:
  case 3:
    action = PipeGrip::kStretch;
    // Type 1 gives connection 0 and type 3 gives connection 1.
    connection = (record->type - 1) / 2;
    break;
  case PipeGrip::kTeeSide:
    action = PipeGrip::kStretch;
    connection = kCornerConnection;
    break;
  case PipeGrip::kReplace:
    // Names no connection, so connection stays -1 and info.connectionIndex is left as the caller
    // had it.
    action = PipeGrip::kReplaceComponent;
    break;
  default:
    return answer(PipeGrip::kNotHandled);
  }
  info.point = record->basePoint;
  info.entity = record->entity;
  info.componentGroup = component->getCompGroup();
  info.gripAction = action;
  if (connection >= 0)
    info.connectionIndex = connection;
  return answer(PipeGrip::kDescribed);
}
