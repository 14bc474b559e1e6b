/*
 * Builds the drag grips of piping components and turns a dragged grip into an action described in
 * PIPE_GRIP_INFOR. getGripPoints runs fixed steps that the topology classes override, and each
 * added grip also fills a record in the static msAppData list. hotGripfunc marks the records at
 * the picked point as active; moveGripPointsAt then takes the first active one and hands it to
 * moveGrip, so the pick must come before the move. Drawing finds its record by point as well.
 * Because the list is shared by all components, it must be released or cleared between uses.
 */
#include "data/ComponentKinds.h"
#include "data/PipeGripData.h"
#include "data/PipingCompBase_1.h"
#include "data/PipingCompBase_2C.h"
#include "data/PipingCompBase_2I.h"
#include "data/PipingCompBase_2V.h"
#include "data/PipingCompBase_3T.h"
#include "data/PipingCompBase_3y.h"
#include "data/PipingCompBase_4X.h"
#include "data/PipingCompData.h"
#include "toolkit/GeometryChecks.h"
#include "data/TruncatedInt.h"

#include "data/ComponentHost.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/AcDbObject.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

// Lookups stop at the first free record, so used records must form an unbroken run from the front.
// Growing the vector can move its records, so a pointer into it must not be held while grips are
// being added.
std::vector<pipe_grip_data> PipingCompData::msAppData;
// The three hover lists run in parallel: entry i of each belongs to the same grip, and the stored
// index is its place in the host's grip array.
AcArray<int> PipingCompData::msHoverGripIndexes;
AcArray<int> PipingCompData::msHoverGripTypes;
AcArray<AcGePoint3d> PipingCompData::msHoverGripPoints;
AcGePoint3d PipingCompData::msLastHoverGripPoint;
AcGePoint3d PipingCompData::msLastHoverGripBasePoint;

namespace {
using velmora::kCalcEpsilon;
// deleteAppData uses the bounds 30 and 29, which fit this count; change them together.
constexpr int kFreshRecordCount = 29;
constexpr int kNozzleFreeWeld = 1000;

const velmora::ComponentHost *componentOf(const AcDbObject *object) {
  return velmora::ComponentHost::of(object);
}

bool hasNeighbour(const velmora::ComponentHost *component, int connection) {
  return !component->getNeighborIdAtConnection(connection).isNull();
}

bool hasNeighbourOrNozzle(const velmora::ComponentHost *component, int connection) {
  return !component->getNeighborIdAtConnectionIncludeNozzle(connection).isNull();
}

// The arrow of connection k has type 2k + 1, so 1 to 17 covers connections 0 to 8. The even types
// 2k are the grips on the connection points themselves.
bool isArrowType(int type) { return type >= 1 && type <= 17 && type % 2 == 1; }

using PipeGrip::described;

// The branch grip of tees and wyes: a free branch end moves by itself.
Acad::ErrorStatus moveBranchGrip(const velmora::ComponentHost *component, PIPE_GRIP_INFOR &info) {
  // A branch that has a neighbour is left unhandled, while a nozzle position of 2 answers
  // kNothing. Only when neither holds is the free end at connection 2 reported.
  if (hasNeighbour(component, 2))
    return answer(PipeGrip::kNotHandled);
  if (component->getPosToNozzle() == 2)
    return answer(PipeGrip::kNothing);
  return described(info, PipeGrip::kMoveFreeEnd, 2);
}

// The grips both in-line bases move alike: the end arrows stretch, the
// replace, topworks and flip/rotate grips ask for their commands.
Acad::ErrorStatus moveInlineCommonGrip(int type, PIPE_GRIP_INFOR &info) {
  switch (type) {
  case 1:
    return described(info, PipeGrip::kStretch, 0);
  case 3:
    return described(info, PipeGrip::kStretch, 1);
  case PipeGrip::kReplace:
    return described(info, PipeGrip::kReplaceComponent);
  case PipeGrip::kReplaceTopworks:
    return described(info, PipeGrip::kReplaceTopworksAction);
  case PipeGrip::kFlipRotate:
    return described(info, PipeGrip::kFlipRotateAction);
  default:
    return answer(PipeGrip::kNotHandled);
  }
}
} // namespace

namespace {
// Adds one host grip and fills a record for it.
void addGripRecord(const AcDbObject *object, AcArray<AcDbGripData *> &grips,
                   const AcGePoint3d &gripPoint, const AcGeVector3d &direction, int type,
                   const AcGePoint3d &basePoint, bool drawArrow, GripWorldDrawPtr glyph,
                   bool recordHover) {
  if (componentOf(object) == nullptr)
    return;
  // Takes the first free record and grows the list only when none is left. After growth the
  // iterator is fetched anew, because emplace_back may have moved the storage.
  auto record = PipingCompData::currentAppData();
  if (record == PipingCompData::msAppData.end()) {
    PipingCompData::msAppData.emplace_back();
    record = PipingCompData::msAppData.end() - 1;
  }
  // The grip is not deleted here; appending it to grips hands it over to the caller.
  auto *grip = new AcDbGripData();
  grip->setGripPoint(gripPoint);
  // The grip gets no link to its record. Later lookups compare points, so grip and record must be
  // given the same gripPoint.
  grip->setHotGripFunc(&PipingCompData::hotGripfunc);
  if (drawArrow)
    grip->setWorldDraw(glyph);
  record->entity = object->objectId();
  record->type = type;
  record->direction = direction;
  record->basePoint = basePoint;
  record->gripPoint = gripPoint;
  // Only the arrows of connections 0 and 1 and the side arrow enter the hover lists; arrows of
  // further connections are left out even when recordHover is true.
  if (recordHover && (type == 1 || type == 3 || type == PipeGrip::kReducerSideArrow)) {
    // Read before the append at the end, so the length equals the index this grip is about to get.
    PipingCompData::msHoverGripIndexes.append(grips.length());
    PipingCompData::msHoverGripTypes.append(type);
    PipingCompData::msHoverGripPoints.append(gripPoint);
    PipingCompData::msLastHoverGripPoint = gripPoint;
    PipingCompData::msLastHoverGripBasePoint = basePoint;
  }
  grips.append(grip);
}

} // namespace

// ---- the record list --------------------------------------------------

std::vector<pipe_grip_data>::iterator PipingCompData::putAppData() {
  // Only an empty list is filled with 29 blank records. A list already in use stays as it is, and
  // the answer is its first record either way.
  if (msAppData.empty()) {
    msAppData.reserve(kFreshRecordCount);
    msAppData.resize(kFreshRecordCount);
  }
  return msAppData.begin();
}

// Gives the first free record, or end() when all are taken. Filling the first gap is what keeps
// the used records in one run.
std::vector<pipe_grip_data>::iterator PipingCompData::currentAppData() {
  for (auto it = msAppData.begin(); it != msAppData.end(); ++it)
    if (it->isFree())
      return it;
  return msAppData.end();
}

void PipingCompData::deleteAppData() {
  if (msAppData.size() >= 30)
    msAppData.erase(msAppData.begin() + 29);
  // Records are released in place and the vector keeps its length, so the next round of grips can
  // reuse them without allocating.
  for (pipe_grip_data &record : msAppData)
    record.release();
}

// Destroys the records instead of releasing them, so any record pointer from an earlier lookup is
// invalid afterwards. The hover lists go too, since they describe the same grips.
void PipingCompData::clearGripTables() {
  msAppData.clear();
  msHoverGripIndexes.setLogicalLength(0);
  msHoverGripTypes.setLogicalLength(0);
  msHoverGripPoints.setLogicalLength(0);
  msLastHoverGripPoint = AcGePoint3d();
  msLastHoverGripBasePoint = AcGePoint3d();
}

// The addGripPoint variants share addGripRecord and differ only in the glyph routine and in
// whether the grip may enter the hover lists.
void PipingCompData::addGripPoint(const AcDbObject *object, AcArray<AcDbGripData *> &grips,
                                  const AcGePoint3d &gripPoint, const AcGeVector3d &direction,
                                  const int &type, const AcGePoint3d &basePoint,
                                  const bool &drawArrow) const {
  addGripRecord(object, grips, gripPoint, direction, type, basePoint, drawArrow,
                &PipingCompData::gripWorldDraw, true);
}

void PipingCompData::addGripPoint_Replace(const AcDbObject *object, AcArray<AcDbGripData *> &grips,
                                          const AcGePoint3d &gripPoint,
                                          const AcGeVector3d &direction, const int &type,
                                          const AcGePoint3d &basePoint,
                                          const bool &drawArrow) const {
  addGripRecord(object, grips, gripPoint, direction, type, basePoint, drawArrow,
                &PipingCompData::gripWorldDraw_Replace, true);
}

void PipingCompData::addGripPoint_ReplaceTopwork(const AcDbObject *object,
                                                 AcArray<AcDbGripData *> &grips,
                                                 const AcGePoint3d &gripPoint,
                                                 const AcGeVector3d &direction, const int &type,
                                                 const AcGePoint3d &basePoint,
                                                 const bool &drawArrow) const {
  addGripRecord(object, grips, gripPoint, direction, type, basePoint, drawArrow,
                &PipingCompData::gripWorldDraw_ReplaceTopwork, false);
}

void PipingCompData::addGripPoint_Flip_Rot_GraphicOverlay(
    const AcDbObject *object, AcArray<AcDbGripData *> &grips, const AcGePoint3d &gripPoint,
    const AcGeVector3d &direction, const int &type, const AcGePoint3d &basePoint,
    const bool &drawArrow) const {
  addGripRecord(object, grips, gripPoint, direction, type, basePoint, drawArrow,
                &PipingCompData::gripWorldDraw_Flip_Rot_GraphicOverlay, false);
}

// Returns the points of the used records in the order they were added, whichever component added
// them.
void PipingCompData::addGripPoint(AcArray<AcGePoint3d> &points) const {
  points.setLogicalLength(0);
  for (auto it = msAppData.begin(); it != msAppData.end() && !it->isFree(); ++it)
    points.append(it->gripPoint);
}

// Ignores the passed array and relies on the flag set by hotGripfunc. When grips coincide, several
// records are active and the one added first wins, so the order in which grips are added decides
// which type is moved.
void PipingCompData::getGripAppDataForMoving(const AcArray<void *> &, pipe_grip_data *&record) {
  record = nullptr;
  for (auto it = msAppData.begin(); it != msAppData.end() && !it->isFree(); ++it)
    if (it->active) {
      record = &*it;
      return;
    }
}

// The first entry of appData takes precedence and is used directly as a record pointer. The index
// counts only when that array is empty, and one outside the list leaves record null.
void PipingCompData::getGripAppDataForMoving(const AcArray<void *> &appData, const int index,
                                             pipe_grip_data *&record) {
  record = nullptr;
  if (!appData.isEmpty())
    record = static_cast<pipe_grip_data *>(appData[0]);
  else if (index >= 0 && index < static_cast<int>(msAppData.size()))
    record = &msAppData[index];
}

// Finds the record by position within m_tol, so a grip that coincides with an earlier one is drawn
// with the earlier record's direction.
void PipingCompData::getGripAppDataForGripWorldDraw(const AcGePoint3d &point,
                                                    pipe_grip_data *&record) {
  record = nullptr;
  for (auto it = msAppData.begin(); it != msAppData.end() && !it->isFree(); ++it)
    if (it->gripPoint.isEqualTo(point, Create3DSolidFunction::m_tol)) {
      record = &*it;
      return;
    }
}

AcDbGripOperations::ReturnValue PipingCompData::hotGripfunc(AcDbGripData *grip,
                                                            const AcDbObjectId &, int) {
  bool used = true;
  // Walks the whole list, not just the used part, so that flags from an earlier pick are cleared.
  // From the first free record on, used stays false and the rest become inactive; a null grip
  // clears them all.
  for (pipe_grip_data &record : msAppData) {
    if (record.isFree())
      used = false;
    record.active = used && grip != nullptr &&
                    record.gripPoint.isEqualTo(grip->gripPoint(), Create3DSolidFunction::m_tol);
  }
  return AcDbGripOperations::eOk;
}

namespace {
using GlyphRoutine = bool (*)(const AcGePoint3d &, const AcGeVector3d &, const AcGeVector3d &,
                              double, AcGiWorldDraw *);

// Draws the glyph of the grip's record in the plane of the record's
// direction. Without a record, a direction or a draw nothing is drawn, and
// the answer is false so that the host shows its own square instead.
bool drawGlyphOfGrip(AcDbGripData *grip, AcGiWorldDraw *draw, double gripSize, GlyphRoutine glyph) {
  if (grip == nullptr || draw == nullptr)
    return false;
  pipe_grip_data *record = nullptr;
  PipingCompData::getGripAppDataForGripWorldDraw(grip->gripPoint(), record);
  // A zero direction is refused because no perpendicular axis can be derived from it for the
  // glyph.
  if (record == nullptr || record->direction.isZeroLength())
    return false;
  glyph(grip->gripPoint(), record->direction.perpVector(), record->direction, gripSize, draw);
  return true;
}
} // namespace

bool PipingCompData::gripWorldDraw(AcDbGripData *grip, AcGiWorldDraw *draw, const AcDbObjectId &,
                                   AcDbGripOperations::DrawType, AcGePoint3d *, double gripSize) {
  return drawGlyphOfGrip(grip, draw, gripSize, &Create3DSolidFunction::createArrowAtPoint);
}

bool PipingCompData::gripWorldDraw_Replace(AcDbGripData *grip, AcGiWorldDraw *draw,
                                           const AcDbObjectId &, AcDbGripOperations::DrawType,
                                           AcGePoint3d *, double gripSize) {
  return drawGlyphOfGrip(grip, draw, gripSize, &Create3DSolidFunction::create_replace_at_point);
}

bool PipingCompData::gripWorldDraw_ReplaceTopwork(AcDbGripData *grip, AcGiWorldDraw *draw,
                                                  const AcDbObjectId &,
                                                  AcDbGripOperations::DrawType, AcGePoint3d *,
                                                  double gripSize) {
  return drawGlyphOfGrip(grip, draw, gripSize,
                         &Create3DSolidFunction::createReplaceTopworkGripPoint);
}

bool PipingCompData::gripWorldDraw_Flip_Rot_GraphicOverlay(AcDbGripData *grip, AcGiWorldDraw *draw,
                                                           const AcDbObjectId &,
                                                           AcDbGripOperations::DrawType,
                                                           AcGePoint3d *, double gripSize) {
  return drawGlyphOfGrip(grip, draw, gripSize,
                         &Create3DSolidFunction::createFlip_Rot_GraphicOverlayGripPoint);
}

// ---- the fixed steps ---------------------------------------------------

Acad::ErrorStatus PipingCompData::getGripPoints(const AcDbObject *entity,
                                                AcArray<AcDbGripData *> &grips, double, int,
                                                const AcGeVector3d &viewDirection, int) {
  // An object that is no component gets no grips but still answers eOk. The record list is not
  // reset here, so new records go behind those still in use.
  const velmora::ComponentHost *component = componentOf(entity);
  if (component == nullptr)
    return Acad::eOk;
  const GripSet set{entity, *component, grips, viewDirection};
  // False means the shape has already added all the grips it wants, so the connection grips and
  // the later step are skipped. The elbow base and code 24 of the in-line base use this.
  if (!addGripsAhead(set))
    return Acad::eOk;
  addConnectionGrips(set);
  addGripsAfter(set);
  return Acad::eOk;
}

// Needs a record made active by hotGripfunc; appData is passed on to moveGrip but does not choose
// the record. Without a component or an active record the answer is kNotHandled and info stays
// untouched.
Acad::ErrorStatus PipingCompData::moveGripPointsAt(AcDbObject *entity,
                                                   const AcArray<void *> &appData,
                                                   const AcGeVector3d &offset, int flags,
                                                   PIPE_GRIP_INFOR &info) {
  velmora::ComponentHost *component = velmora::ComponentHost::of(entity);
  pipe_grip_data *record = nullptr;
  if (component != nullptr)
    getGripAppDataForMoving(appData, record);
  if (record == nullptr)
    return answer(PipeGrip::kNotHandled);
  return moveGrip(GripMove{entity, appData, offset, flags, *component, *record}, info);
}

// The types are filled because the call asks for them; only the ids decide the answer.
bool PipingCompData::GripSet::hasAttachedComponent() const {
  AcArray<AcDbObjectId> ids;
  AcArray<int> types;
  component.getListAttachComp(ids, types);
  return !ids.isEmpty();
}

// By default nothing is added ahead, and true lets the connection grips follow.
bool PipingCompData::addGripsAhead(const GripSet &) { return true; }

void PipingCompData::addGripsAfter(const GripSet &) {}

// The turn point serves as both grip point and base. No glyph is set, since drawArrow is false.
void PipingCompData::addTurnGrip(const GripSet &set, int type) {
  const AcGePoint3d turn = getTurnPoint();
  addGripPoint(set.entity, set.grips, turn, set.viewDirection, type, turn, false);
}

// Each connection k gets a point grip of type 2k and, where it can be stretched, an arrow of type
// 2k + 1; connection 2 gives types 4 and 5. The move routines decode these numbers, so the scheme
// must stay the same on both sides.
void PipingCompData::addConnectionGrips(const GripSet &set) {
  const velmora::ComponentHost &component = set.component;
  const int connections = getNumberConnections();
  // Arrows stand off their connection by a fifth of the size at connection 0, for every
  // connection: a size of 50 puts each arrow 10 away.
  const double arrowOffset = 0.2 * getActualSizeAtPost(0);
  const int position = component.getPosToNozzle();
  // For this code and nozzle position, connections 0 and 1 can fall on one point. Both arrows are
  // then withheld, though the point grips remain.
  bool arrowsAllowed = true;
  if (programCode == 173 && position == kNozzleFreeWeld &&
      getConnectionPoint(0).distanceTo(getConnectionPoint(1)) < kCalcEpsilon)
    arrowsAllowed = false;

  // The limit of 8 agrees with isArrowType, whose highest type is 17 = 2 * 8 + 1.
  for (int k = 0; k < connections && k <= 8; ++k) {
    const AcGePoint3d point = getConnectionPoint(k);
    // A connection a damaged shape puts at no number has no grip to drag.
    if (!velmora::isFinite(point))
      continue;
    addGripPoint(set.entity, set.grips, point, set.viewDirection, 2 * k, point, false);
    // The point grip is already in place, so this test withholds the arrow only.
    if (removedXdata || !hasStretchArrowAt(k))
      continue;
    const AcDbObjectId neighbour = component.getNeighborIdAtConnectionIncludeNozzle(k);
    const bool occupied = !neighbour.isNull() || isTakenByAttachment(component, k);
    // An end is open when it has no neighbour, no attachment and no nozzle position of its own. A
    // neighbour that isZeroPipe accepts does not block the arrow, so such an end counts as open
    // although it is occupied.
    bool open = (!occupied && position != k) ||
                (!neighbour.isNull() && PipingCompData::isZeroPipe(neighbour));
    if (k <= 1 && !arrowsAllowed)
      open = false;
    // The base is the connection point, not the shifted arrow position, so a move described from
    // the record starts at the connection itself.
    if (open)
      addGripPoint(set.entity, set.grips, point + getEndTypeConnectionVector(k) * arrowOffset,
                   set.viewDirection, 2 * k + 1, point, true);
  }

  if (offersTopworksGrip()) {
    const AcGePoint3d turn = getTurnPoint();
    const double size = getActualSizeAtPost(0);
    // With size 10 the grip lies 10 along topWorkDirection and 5 against topWorkSide from the turn
    // point.
    const AcGePoint3d at = turn + topWorkDirection * size - topWorkSide * (size * 0.5);
    addGripPoint_ReplaceTopwork(set.entity, set.grips, at, set.viewDirection,
                                PipeGrip::kReplaceTopworks, at, true);
  }
  if (offersFlipRotateGrip() && component.getFlipRotateGripSwitch() == 1) {
    const AcGePoint3d turn = getTurnPoint();
    const double size = getActualSizeAtPost(0);
    // With size 10 this is 15 along topWorkDirection and 7.5 towards topWorkSide, on the other
    // side from the replace grip, so the two do not overlap.
    const AcGePoint3d at = turn + topWorkDirection * (size * 1.5) + topWorkSide * (size * 0.75);
    addGripPoint_Flip_Rot_GraphicOverlay(set.entity, set.grips, at, set.viewDirection,
                                         PipeGrip::kFlipRotate, at, true);
  }
}

Acad::ErrorStatus PipingCompData::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  return describeCommonMove(move, info);
}

// Goes straight to describeCommonMove and so bypasses any moveGrip override. It also differs from
// moveGripPointsAt for an object that is no component, where it answers kNothing instead of
// kNotHandled.
Acad::ErrorStatus PipingCompData::moveCommonGripPointsAt(AcDbObject *entity,
                                                         const AcArray<void *> &appData,
                                                         const AcGeVector3d &offset, int flags,
                                                         PIPE_GRIP_INFOR &info) {
  velmora::ComponentHost *component = velmora::ComponentHost::of(entity);
  if (component == nullptr)
    return answer(PipeGrip::kNothing);
  pipe_grip_data *record = nullptr;
  getGripAppDataForMoving(appData, record);
  if (record == nullptr)
    return answer(PipeGrip::kNotHandled);
  return describeCommonMove(GripMove{entity, appData, offset, flags, *component, *record}, info);
}

Acad::ErrorStatus PipingCompData::describeCommonMove(const GripMove &move, PIPE_GRIP_INFOR &info) {
  const int type = move.record.type;
  // The description is filled before the type is tested, so info changes even when the answer is
  // kNotHandled.
  info.entity = move.record.entity;
  info.componentGroup = move.component.getCompGroup();
  // The end point is used for every type, and it replaces a base point that describeFromRecord may
  // have set before.
  info.point = getEndPoint();
  // Reverses the type scheme of addConnectionGrips: type 5 gives connection (5 - 1) / 2 = 2.
  if (isArrowType(type))
    return described(info, PipeGrip::kStretch, (type - 1) / 2);
  if (type == PipeGrip::kReplaceTopworks)
    return described(info, PipeGrip::kReplaceTopworksAction);
  if (type == PipeGrip::kFlipRotate)
    return described(info, PipeGrip::kFlipRotateAction);
  return answer(PipeGrip::kNotHandled);
}

// Sets who and where, but neither action nor connection; the caller must still pass info to
// described.
void PipingCompData::describeFromRecord(const GripMove &move, PIPE_GRIP_INFOR &info) {
  info.entity = move.record.entity;
  info.componentGroup = move.component.getCompGroup();
  info.point = move.record.basePoint;
}

// ---- the topology bases -------------------------------------------------

Acad::ErrorStatus PipingCompBase_1::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  // Only the arrow of connection 0 can act on this base. Any other type returns before info is
  // written.
  if (move.record.type != 1)
    return answer(PipeGrip::kNotHandled);
  return describeCommonMove(move, info);
}

// The turn of an elbow has grips of its own kind only.
bool PipingCompBase_2C::addGripsAhead(const GripSet &) { return false; }

// This base adds no grips, so there is nothing to describe; a class that adds its own has to
// override both steps.
Acad::ErrorStatus PipingCompBase_2C::moveGrip(const GripMove &, PIPE_GRIP_INFOR &) {
  return answer(PipeGrip::kNotHandled);
}

bool PipingCompBase_2I::addGripsAhead(const GripSet &set) {
  // This code shows a single grip of type 0 at connection 0; returning false keeps the mid, arrow
  // and replace grips away.
  if (programCode == 24) {
    const AcGePoint3d point = getConnectionPoint(0);
    addGripPoint(set.entity, set.grips, point, set.viewDirection, 0, point, false);
    return false;
  }
  const AcGePoint3d turn = getTurnPoint();
  const AcGeVector3d side = getVside();
  const double size = getActualSizeAtPost(0);
  addTurnGrip(set, PipeGrip::kInlineMid);
  // The arrow sits 0.7 of the size to the side of the turn point, while its base is
  // StartPointToDraw. It is offered only while nothing is attached to the component.
  if (offersSideArrowGrip(set.component) && !removedXdata && !set.hasAttachedComponent())
    addGripPoint(set.entity, set.grips, turn + side * (size * 0.7), set.viewDirection,
                 PipeGrip::kReducerSideArrow, StartPointToDraw, true);
  if (offersReplaceGrip() && !removedXdata) {
    // The position depends on the view direction, so the grip can change place when the view
    // changes.
    const AcGePoint3d at = Create3DSolidFunction::CalculateTriangleGripPoint(
        turn, side, normal, set.viewDirection, size);
    addGripPoint_Replace(set.entity, set.grips, at, set.viewDirection, PipeGrip::kReplace, at,
                         true);
  }
  return true;
}

Acad::ErrorStatus PipingCompBase_2I::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  // Runs ahead of the switch, so entity, group and base point are set for every type, including
  // those answered with kNotHandled.
  describeFromRecord(move, info);
  switch (move.record.type) {
  case 0:
  case 2:
  case PipeGrip::kInlineMid:
    // One neighbour at either end is enough for kMoveHeld, reported with connection 0 whichever of
    // the three grips was dragged. Without neighbours the drag is left unhandled.
    if (hasNeighbour(&move.component, 0) || hasNeighbour(&move.component, 1))
      return described(info, PipeGrip::kMoveHeld, 0);
    return answer(PipeGrip::kNotHandled);
  default:
    return moveInlineCommonGrip(move.record.type, info);
  }
}

bool PipingCompBase_2V::addGripsAhead(const GripSet &set) {
  addTurnGrip(set, PipeGrip::kTurnPoint);
  return true;
}

// Runs after the connection grips, so where this grip coincides with one of them, the connection's
// record is found first.
void PipingCompBase_2V::addGripsAfter(const GripSet &set) {
  if (!offersReplaceGrip())
    return;
  const AcGePoint3d at = getTurnPoint() + direction * (getActualSizeAtPost(0) * 0.4);
  addGripPoint_Replace(set.entity, set.grips, at, set.viewDirection, PipeGrip::kReplace, at, true);
}

Acad::ErrorStatus PipingCompBase_2V::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  describeFromRecord(move, info);
  const bool n0 = hasNeighbour(&move.component, 0);
  const bool n1 = hasNeighbour(&move.component, 1);
  const int position = move.component.getPosToNozzle();
  switch (move.record.type) {
  case 0:
    // An end moves by itself only when the other end has a neighbour and no nozzle sits at this
    // one. With a neighbour at 1 only, type 0 gives kMoveFreeEnd for connection 0, while type 2 is
    // not handled.
    if (!n0 && n1 && position != 0)
      return described(info, PipeGrip::kMoveFreeEnd, 0);
    return answer(PipeGrip::kNotHandled);
  case 2:
    if (!n1 && n0 && position != 1)
      return described(info, PipeGrip::kMoveFreeEnd, 1);
    return answer(PipeGrip::kNotHandled);
  default:
    return moveInlineCommonGrip(move.record.type, info);
  }
}

bool PipingCompBase_3T::addGripsAhead(const GripSet &set) {
  const AcGePoint3d turn = getTurnPoint();
  const AcGeVector3d side = getVside();
  const double size = getActualSizeAtPost(0);
  addTurnGrip(set, PipeGrip::kTurnPoint);
  // Uses the side opposite to getVside. The grip point follows the view, but the base stays at
  // StartPointToDraw.
  if (offersTeeSideGrip() && !removedXdata && !set.hasAttachedComponent()) {
    const AcGePoint3d at = Create3DSolidFunction::CalculateTriangleGripPoint(
        turn, -side, normal, set.viewDirection, size);
    addGripPoint_Replace(set.entity, set.grips, at, set.viewDirection, PipeGrip::kTeeSide,
                         StartPointToDraw, true);
  }
  if (offersReplaceGrip() && !removedXdata) {
    const AcGePoint3d at = turn - side * (size * 0.4);
    addGripPoint_Replace(set.entity, set.grips, at, set.viewDirection, PipeGrip::kReplace, at,
                         true);
  }
  return true;
}

Acad::ErrorStatus PipingCompBase_3T::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  describeFromRecord(move, info);
  const velmora::ComponentHost *component = &move.component;
  const int type = move.record.type;
  const bool n0 = hasNeighbour(component, 0);
  const bool n1 = hasNeighbour(component, 1);
  const bool n2 = hasNeighbour(component, 2);
  const bool teeSide = type == PipeGrip::kTeeSide && offersTeeSideGrip();
  // These grips act on the tee itself, so they must get past the next test even when no connection
  // has a neighbour.
  const bool alwaysTried = type == 1 || type == 3 || type == 5 || type == PipeGrip::kReplace ||
                           type == PipeGrip::kReplaceTopworks || teeSide;
  // With no neighbours at all, the point and turn grips end here; the branches below can rely on
  // at least one neighbour for those types.
  if (!alwaysTried && !n0 && !n1 && !n2)
    return answer(PipeGrip::kNotHandled);
  const bool runGrip = type == 0 || type == 2 || type == PipeGrip::kTurnPoint;
  // Only the branch is connected, so a run end can move by itself: type 0 gives connection 0 and
  // type 2 gives connection 1. The turn point belongs to no single end and is not handled.
  if (runGrip && n2 && !n0 && !n1) {
    if (type == PipeGrip::kTurnPoint)
      return answer(PipeGrip::kNotHandled);
    return described(info, PipeGrip::kMoveFreeEnd, type == 2 ? 1 : 0);
  }
  // Once a run end is connected, the run grips report kMoveHeld. Type 2 names connection 1; type 0
  // and the turn point name 0.
  if (runGrip && (n0 || n1))
    return described(info, PipeGrip::kMoveHeld, type == 2 ? 1 : 0);
  // describeCommonMove writes info again, so for these arrows the point becomes the end point
  // instead of the record's base.
  if (type == 1 || type == 3 || type == 5)
    return describeCommonMove(move, info);
  if (type == 4)
    return moveBranchGrip(component, info);
  if (teeSide)
    return described(info, PipeGrip::kStretch, PipeGrip::kTeeSideConnection);
  // The replace types are checked again against what the shape offers, so a record of a type it
  // does not offer falls through to kNotHandled.
  if (type == PipeGrip::kReplace && offersReplaceGrip())
    return described(info, PipeGrip::kReplaceComponent);
  if (type == PipeGrip::kReplaceTopworks && offersTopworksGrip())
    return described(info, PipeGrip::kReplaceTopworksAction);
  return answer(PipeGrip::kNotHandled);
}

bool PipingCompBase_3y::addGripsAhead(const GripSet &set) {
  addTurnGrip(set, PipeGrip::kTurnPoint);
  return true;
}

Acad::ErrorStatus PipingCompBase_3y::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  describeFromRecord(move, info);
  const velmora::ComponentHost *component = &move.component;
  const int type = move.record.type;
  // Arrows are answered before the neighbour test, so a wye without any neighbour can still be
  // stretched.
  if (type == 1 || type == 3 || type == 5)
    return describeCommonMove(move, info);
  const bool n0 = hasNeighbour(component, 0);
  const bool n1 = hasNeighbour(component, 1);
  const bool n2 = hasNeighbour(component, 2);
  if (!n0 && !n1 && !n2)
    return answer(PipeGrip::kNotHandled);
  if (type == 0 || type == 2 || type == PipeGrip::kTurnPoint) {
    // With no neighbour at the branch, the earlier test guarantees one on the run, so kMoveHeld
    // applies. Shapes that opt in through movesHeldByItsRunGrips take this path even with a
    // connected branch.
    if (!n2 || movesHeldByItsRunGrips())
      return described(info, PipeGrip::kMoveHeld, type == 2 ? 1 : 0);
    if (n0 || n1) {
      // Here run and branch are both connected, and the description names the branch neighbour in
      // place of the gripped component. This must come after describeFromRecord, which would set
      // the entity back.
      info.entity = component->getNeighborIdAtConnection(2);
      return described(info, PipeGrip::kMoveRunWithBranch);
    }
    // Only the branch is connected from here on, so types 0 and 2 report their own free end, as
    // for a tee.
    if (type == PipeGrip::kTurnPoint)
      return answer(PipeGrip::kNotHandled);
    return described(info, PipeGrip::kMoveFreeEnd, type == 2 ? 1 : 0);
  }
  if (type == 4)
    return moveBranchGrip(component, info);
  return answer(PipeGrip::kNotHandled);
}

bool PipingCompBase_4X::addGripsAhead(const GripSet &set) {
  addTurnGrip(set, PipeGrip::kTurnPoint);
  return true;
}

void PipingCompBase_4X::addGripsAfter(const GripSet &set) {
  if (!offersReplaceGrip() || removedXdata)
    return;
  // The point is taken on the side opposite to getVside and depends on the view direction.
  const AcGePoint3d at = Create3DSolidFunction::CalculateTriangleGripPoint(
      getTurnPoint(), -getVside(), normal, set.viewDirection, getActualSizeAtPost(0));
  addGripPoint_Replace(set.entity, set.grips, at, set.viewDirection, PipeGrip::kReplace, at, true);
}

// A cross fills the move description only for the grips it handles, each at
// the point that grip moves.
Acad::ErrorStatus PipingCompBase_4X::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  const velmora::ComponentHost *component = &move.component;
  const pipe_grip_data *record = &move.record;
  const int type = record->type;
  const int position = component->getPosToNozzle();
  // Crosses use the neighbour lookup that includes nozzles, unlike the tee and wye bases, which
  // ask for plain neighbours.
  bool n[4];
  for (int k = 0; k < 4; ++k)
    n[k] = hasNeighbourOrNozzle(component, k);
  const bool nozzleHere = position >= 0 && position <= 3;
  // The run is free only if neither of its ends has a neighbour and the nozzle position is not 0
  // or 1; branchFree applies the same test to connections 2 and 3.
  const bool runFree = !n[0] && !n[1] && position != 0 && position != 1;
  const bool branchFree = !n[2] && !n[3] && position != 2 && position != 3;
  const bool noBranchNeighbour = !n[2] && !n[3];

  // Fills the description of a handled grip.
  auto describe = [&](int action, const AcGePoint3d &point) {
    // connectionIndex is not set here and keeps the value the caller passed in; describeAt sets it
    // for actions that concern one connection.
    info.entity = record->entity;
    info.componentGroup = component->getCompGroup();
    info.gripAction = action;
    info.point = point;
    return answer(PipeGrip::kDescribed);
  };
  auto describeAt = [&](int action, int connection, const AcGePoint3d &point) {
    info.connectionIndex = connection;
    return describe(action, point);
  };

  const bool alwaysTried = type == 1 || type == 3 || type == 5 || type == 7 ||
                           type == PipeGrip::kReplace || type == PipeGrip::kReplaceTopworks;
  // A point or turn grip on a cross with no neighbour and no nozzle at 0 to 3 ends here, before
  // info is written.
  if (!alwaysTried && !n[0] && !n[1] && !n[2] && !n[3] && !nozzleHere)
    return answer(PipeGrip::kNotHandled);
  switch (type) {
  case 0:
  case 2: {
    const AcGePoint3d point = type == 0 ? StartPointToDraw : getEndPoint();
    // With nothing connected at connections 0 to 3 there is no reason to move one end alone. If
    // only connection 2 is taken, type 0 goes on to kMoveFreeEnd for connection 0; if connection 0
    // is taken, the answer is kMoveHeld.
    if (runFree && noBranchNeighbour)
      return answer(PipeGrip::kNotHandled);
    if (runFree)
      return describeAt(PipeGrip::kMoveFreeEnd, type == 0 ? 0 : 1, point);
    return describe(PipeGrip::kMoveHeld, point);
  }
  case 1:
    return describeAt(PipeGrip::kStretch, 0, StartPointToDraw);
  case 3:
    return describeAt(PipeGrip::kStretch, 1, getEndPoint());
  case 5:
    return describeAt(PipeGrip::kStretch, 2, getLeftPoint());
  case 7:
    return describeAt(PipeGrip::kStretch, 3, getRightPoint());
  case 4:
  case 6: {
    const AcGePoint3d point = type == 4 ? getLeftPoint() : getRightPoint();
    // A nozzle position of 2 or 3 passes this test even without a neighbour and leads to kMoveHeld
    // below.
    if (runFree && noBranchNeighbour && !nozzleHere)
      return answer(PipeGrip::kNotHandled);
    // The run is free here, so something sits on the branch line, and the move is described at the
    // turn point rather than at the dragged end.
    if (runFree)
      return describe(PipeGrip::kMoveHeld, getTurnPoint());
    // Reached only when the run is occupied. With a neighbour at 0 and none at 2 or 3, type 4
    // moves connection 2 at the left point; if a branch end is taken too, kMoveHeld follows at the
    // dragged end.
    if (branchFree)
      return describeAt(PipeGrip::kMoveFreeEnd, type == 4 ? 2 : 3, point);
    return describe(PipeGrip::kMoveHeld, point);
  }
  case PipeGrip::kTurnPoint:
    // The early test has ruled out a wholly unconnected cross, so the turn grip needs no further
    // case.
    return describe(PipeGrip::kMoveHeld, getTurnPoint());
  case PipeGrip::kReplace:
    // described is given only the action, so entity, group and base point have to come from the
    // record first.
    describeFromRecord(move, info);
    return described(info, PipeGrip::kReplaceComponent);
  case PipeGrip::kReplaceTopworks:
    describeFromRecord(move, info);
    return described(info, PipeGrip::kReplaceTopworksAction);
  default:
    return answer(PipeGrip::kNotHandled);
  }
}

pipe_grip_data *PipingCompData::grippedRecord(const velmora::ComponentHost *component,
                                              const AcArray<void *> &appData,
                                              PIPE_GRIP_INFOR &info) {
  // Returns before any lookup, so info stays unchanged for a null component.
  if (component == nullptr)
    return nullptr;
  pipe_grip_data *record = nullptr;
  getGripAppDataForMoving(appData, record);
  // Gives the active record and fills info from it in one step. Without an active record the
  // result is null and info keeps its values, so callers must test the pointer before relying on
  // info.
  if (record != nullptr) {
    info.entity = record->entity;
    info.componentGroup = component->getCompGroup();
    info.point = record->basePoint;
  }
  return record;
}
