// The grips of a sanitary fitting, what moving each asks of the design
// application, and its snaps on the centre lines.
#include "components/sanitary/SanitaryComponent.h"

#include "components/sanitary/FamilyEdits.h"
#include "data/ComponentHost.h"
#include "toolkit/Create3DSolidFunction.h"

#include <algorithm>
#include <memory>

using namespace velmora::sanitary;

namespace {

// Grip types are 2k for the grip on connection k and 2k + 1 for its arrow, so eight connections
// use 0 to 15. moveGrip rejects types above 15, so the two limits must change together.
constexpr int kMaxGripConnections = 8;

// A connection that is held counts as open when what holds it is a pipe of
// no length.
bool isOpenAt(const velmora::ComponentHost &component, int connection) {
  const AcDbObjectId neighbour = component.getNeighborIdAtConnection(connection);
  // With no neighbour the connection is open, unless it is the position that faces the nozzle.
  if (neighbour.isNull())
    return component.getPosToNozzle() != connection;
  return PipingCompData::isZeroPipe(neighbour);
}

} // namespace

Acad::ErrorStatus SanitaryComponent::getGripPoints(const AcDbObject *entity,
                                                   AcArray<AcDbGripData *> &grips, double, int,
                                                   const AcGeVector3d &viewDirection, int) {
  const velmora::ComponentHost *component = velmora::ComponentHost::of(entity);
  if (component == nullptr)
    return Acad::eOk;
  // A fitting with more connections than the limit gets no grips for the rest, which keeps the
  // types inside the range moveGrip accepts.
  const int n = std::min(getNumberConnections(), kMaxGripConnections);
  // The offset comes from the size at connection 0 and serves all the arrows: a size of 100 puts
  // them 20 out.
  const double arrowOffset = 0.2 * getActualSizeAtPost(0);
  const bool uBend = component->getCompType() == kUBendType;
  for (int k = 0; k < n; ++k) {
    const AcGePoint3d point = getConnectionPoint(k);
    addGripPoint(entity, grips, point, viewDirection, 2 * k, point, false);
    // The start connection gets an arrow only on a U-bend; elsewhere it has just the plain grip.
    if (removedXdata || (k == 0 && !uBend) || !isOpenAt(*component, k))
      continue;
    const AcGeVector3d outward = k == 0 ? getStartVector() : getVectorAtPos(k);
    addGripPoint(entity, grips, point + outward * arrowOffset, viewDirection, 2 * k + 1, point,
                 true);
  }
  for (int j = 0; j < n; ++j) {
    int o = -1;
    if (!isBranchConnection(j) || !getOppositeConnectionFrom(j, o))
      continue;
    // The middle grip needs a neighbour on at least one side of the branch pair. moveGrip tests
    // the same pair before it answers with kMoveHeld.
    if (component->getNeighborIdAtConnection(j).isNull() &&
        component->getNeighborIdAtConnection(o).isNull())
      continue;
    const AcGePoint3d a = getPointAtPos(j), b = getPointAtPos(o);
    const AcGePoint3d middle = a + (b - a) * 0.5;
    addGripPoint(entity, grips, middle, viewDirection, PipeGrip::kInlineMid, middle, false);
    // One middle grip is enough: the first pair that qualifies ends the search, so the pair is not
    // met again from its other side.
    break;
  }
  return Acad::eOk;
}

// The record's type selects the answer, and which connections are held decides between moving a
// held end, moving a free end and not handling the grip. describeFromRecord fills info first; the
// branches below then overwrite only the action and, where given, the connection.
Acad::ErrorStatus SanitaryComponent::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  const velmora::ComponentHost *component = &move.component;
  describeFromRecord(move, info);
  const int type = move.record.type;
  auto held = [&](int connection) {
    // The sign is tested first, so a negative index counts as not held and never reaches the host.
    return connection >= 0 && component->getNeighborIdAtConnection(connection).isValid();
  };
  const bool nb0 = held(0), nb2 = held(2), nbE = held(getEndPosInMainLine());
  auto act = [&](int action, int connection) {
    info.gripAction = action;
    // A negative connection leaves the index as describeFromRecord left it.
    if (connection >= 0)
      info.connectionIndex = connection;
    return answer(PipeGrip::kDescribed);
  };
  // Tested ahead of the range and parity checks, so this type need not fit the 2k scheme.
  if (type == PipeGrip::kInlineMid)
    return act(PipeGrip::kMoveHeld, 2);
  if (type < 0 || type > 15)
    return answer(PipeGrip::kNotHandled);
  if (type % 2 == 1)
    return describeCommonMove(move, info);
  if (isUBend()) {
    if (type == 0) {
      if (nb0 || nb2)
        return act(PipeGrip::kMoveHeldEnd, -1);
      return nbE ? act(PipeGrip::kMoveFreeEnd, 0) : answer(PipeGrip::kNotHandled);
    }
    if (type == 2) {
      if (nbE || nb2)
        return act(PipeGrip::kMoveHeldEnd, -1);
      // Type 2 is connection 1, the far end. It is free to move when only the start is held, the
      // mirror of type 0 above.
      return nb0 ? act(PipeGrip::kMoveFreeEnd, 1) : answer(PipeGrip::kNotHandled);
    }
    return nb0 || nb2 || nbE ? act(PipeGrip::kMoveHeldEnd, -1) : answer(PipeGrip::kNotHandled);
  }
  if (type == 0) {
    // A start that faces the nozzle counts as held even without a neighbour.
    if (nb0 || component->getPosToNozzle() == 0)
      return act(PipeGrip::kMoveHeldEnd, -1);
    return act(PipeGrip::kMoveFreeEnd, 0);
  }
  // Types are even from here on, so the division is exact: type 6 is connection 3.
  const int j = type / 2;
  if (isBranchConnection(j)) {
    int o = -1;
    if (getOppositeConnectionFrom(j, o) && (held(j) || held(o)))
      return act(PipeGrip::kMoveHeld, 2);
    return act(PipeGrip::kMoveFreeEnd, j);
  }
  return nbE ? act(PipeGrip::kMoveHeldEnd, -1) : answer(PipeGrip::kNotHandled);
}

Acad::ErrorStatus
SanitaryComponent::getOsnapPoints(AcDb::OsnapMode mode, int gsMarker, const AcGePoint3d &pickPoint,
                                  const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform,
                                  AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
                                  const AcGeMatrix3d &insertionMat) {
  return snapOnCentreLine(*this, mode, gsMarker, pickPoint, lastPoint, viewXform, snapPoints,
                          geomIds, insertionMat);
}
