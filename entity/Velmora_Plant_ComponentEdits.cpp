// The host's edits of a component: grips and grip moves, stretch, object
// snaps, transformations and the component's own placement.
#include "entity/ComponentBlockTools.h"
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/PipingCompData.h"
#include "data/SupportQueries.h"
#include "entity/ComponentEditState.h"
#include "entity/DesignApplicationReports.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/entities/AcDbCurve.h"
#include "platform/ge/AcGeLineSeg3d.h"
#include "toolkit/Create3DSolidFunction.h"

using namespace velmora;

namespace {

// Fills all three coordinates of the point arguments when a notification carries no grip position.
constexpr int kNoMove = -1000;
const AcGeVector3d kNoMovePoint(kNoMove, kNoMove, kNoMove);

AcGeVector3d asVector(const AcGePoint3d &point) { return point - AcGePoint3d::kOrigin; }

bool hasZeroLength(const AcGeVector3d &v) { return v.isZeroLength(Create3DSolidFunction::m_tol); }

// The frame a placement makes: X along the direction, Z across it and the
// side; the normal enters only the comparison.
struct Frame {
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
};

// Z is taken from the direction and the side, then Y from Z and X, so the side need not be square
// to the direction. Direction (2,0,0) with side (1,1,0) gives X (1,0,0), Z (0,0,1) and Y (0,1,0).
// A side parallel to the direction has no usable cross product, which isOrthonormal then catches.
Frame frameOf(const AcGePoint3d &origin, const AcGeVector3d &direction, const AcGeVector3d &side) {
  Frame frame;
  frame.origin = origin;
  frame.x = direction.normal();
  frame.z = frame.x.crossProduct(side.normal()).normal();
  frame.y = frame.z.crossProduct(frame.x).normal();
  return frame;
}

// Guards alignCoordSys in setLocation, which needs unit axes at right angles to each other to give
// a rigid move.
bool isOrthonormal(const Frame &frame, const AcGeTol &tol) {
  return frame.x.isUnitLength(tol) && frame.y.isUnitLength(tol) && frame.z.isUnitLength(tol) &&
         frame.x.isPerpendicularTo(frame.y, tol) && frame.y.isPerpendicularTo(frame.z, tol) &&
         frame.z.isPerpendicularTo(frame.x, tol);
}

} // namespace

namespace velmora {

// One state serves the whole program, not one per component, and is built on the first call. The
// grip, frame and snap methods below pass their flags to each other through it.
ComponentEditState &componentEditState() {
  static ComponentEditState state;
  return state;
}

// Puts both shared records back to their default values, so flags or a grip description left by an
// earlier edit do not reach the next one.
void resetComponentEditState() {
  componentEditState() = ComponentEditState();
  gripMoveRecord() = PIPE_GRIP_INFOR();
}

} // namespace velmora

// ---- grips ------------------------------------------------------------------

namespace {

// What a support's grips need of the entity: the assembly point's run and
// the start of the assembly point of the support's group.
void stateSupportAssembly(const Velmora_Plant_Component &component, PipingCompData *data) {
  // Data that does not answer as a support needs no assembly context, and null data is treated the
  // same way.
  velmora::SupportQueries *support = data != nullptr ? data->supportQueries() : nullptr;
  if (support == nullptr)
    return;
  // The origin stays as the start point when there is no group, no assembly point in it, or the
  // point cannot be opened.
  AcGePoint3d pointStart = AcGePoint3d::kOrigin;
  AcArray<AcDbObjectId> members;
  AcDbObjectId point;
  const AcDbObjectId group =
      Create3DSolidFunction::getGroupIdHasAssemblyPoint(component.objectId());
  if (!group.isNull() && ComponentBlockTools::getPipeSupport2016FromGroup(group, members, point)) {
    // The component is already open here, so its own start point is read directly instead of
    // opening its id a second time.
    if (point == component.objectId()) {
      pointStart = component.getStartPoint();
    } else {
      Velmora_Plant_Component *other = nullptr;
      if (acdbOpenObject(other, point, AcDb::kForRead) == Acad::eOk && other != nullptr) {
        pointStart = other->getStartPoint();
        other->close();
      }
    }
  }
  support->setAssemblyContext(component.getVectorSpareField2(), pointStart);
}

} // namespace

Acad::ErrorStatus Velmora_Plant_Component::subGetGripPoints(AcDbGripDataPtrArray &grips,
                                                            const double curViewUnitSize,
                                                            const int gripSize,
                                                            const AcGeVector3d &curViewDir,
                                                            const int bitflags) const {
  assertReadEnabled();
  if (m_data == nullptr)
    return Acad::eOk;
  // The order matters: app data is set up and a support learns its assembly context before the
  // data builds its grips, because setAssemblyContext would otherwise come too late for this call.
  PipingCompData::putAppData();
  if (m_data->supportQueries() != nullptr)
    stateSupportAssembly(*this, m_data);
  m_data->getGripPoints(this, grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  // The move methods do nothing until this flag is set, so a grip move has to follow a request for
  // grips or a hover.
  componentEditState().gripsShown = true;
  // The index list is static and shared, so each index is checked against the grips at hand. With
  // three grips, an index of 5 is skipped, as is a negative one or a null grip.
  const AcArray<int> &hover = PipingCompData::msHoverGripIndexes;
  for (int i = 0; i < hover.length(); ++i)
    if (hover[i] >= 0 && hover[i] < grips.length() && grips[hover[i]] != nullptr)
      grips[hover[i]]->setHoverFunc(&Velmora_Plant_Component::gripHoverCallback);
  return Acad::eOk;
}

Acad::ErrorStatus Velmora_Plant_Component::subGetGripPoints(AcGePoint3dArray &gripPoints,
                                                            AcDbIntArray &, AcDbIntArray &) const {
  assertReadEnabled();
  if (m_data == nullptr)
    return Acad::eOk;
  // This form hands out bare points, so there are no grip objects to which a hover callback could
  // be attached.
  m_data->addGripPoint(gripPoints);
  componentEditState().gripsShown = true;
  return Acad::eOk;
}

// Being static, the callback has no component to ask. It finds the grip's type by comparing
// positions with the shared hover points, and the first point nearer than kCompEpsilon wins. A
// null grip or one without a match is not reported, yet the result is still eOk.
AcDbGripOperations::ReturnValue
Velmora_Plant_Component::gripHoverCallback(AcDbGripData *grip, const AcDbObjectId &entity, int) {
  componentEditState().gripsShown = true;
  if (grip == nullptr)
    return AcDbGripOperations::eOk;
  const AcArray<AcGePoint3d> &points = PipingCompData::msHoverGripPoints;
  const AcArray<int> &types = PipingCompData::msHoverGripTypes;
  // Points and types are parallel lists, and the loop stops at the shorter one so that a type is
  // read only where it exists.
  for (int i = 0; i < points.length() && i < types.length(); ++i) {
    if (points[i].distanceTo(grip->gripPoint()) < kCompEpsilon) {
      notifyGripPointsStarted(types[i], true, asVector(PipingCompData::msLastHoverGripPoint),
                              asVector(PipingCompData::msLastHoverGripBasePoint), entity);
      break;
    }
  }
  return AcDbGripOperations::eOk;
}

// Acts just on the two statuses that end the grips. It releases the app data, reports the end with
// false and the no-move point, and empties the three hover lists together, since an index, type
// and point belong to the same grip.
void Velmora_Plant_Component::subGripStatus(const AcDb::GripStat status) {
  if (status != AcDb::kGripsDone && status != AcDb::kDimDataToBeDeleted)
    return;
  PipingCompData::deleteAppData();
  notifyGripPointsStarted(0, false, kNoMovePoint, kNoMovePoint, AcDbObjectId::kNull);
  PipingCompData::msHoverGripIndexes.setLogicalLength(0);
  PipingCompData::msHoverGripTypes.setLogicalLength(0);
  PipingCompData::msHoverGripPoints.setLogicalLength(0);
}

// ---- grip moves ---------------------------------------------------------------

Acad::ErrorStatus Velmora_Plant_Component::subMoveGripPointsAt(const AcDbVoidPtrArray &appData,
                                                               const AcGeVector3d &offset,
                                                               const int bitflags) {
  assertWriteEnabled();
  ComponentEditState &state = componentEditState();
  // A move without shown grips, without app data or without component data is accepted and changes
  // nothing.
  if (!state.gripsShown || appData.isEmpty() || m_data == nullptr)
    return Acad::eOk;
  notifyGripPointsStarted(0, false, kNoMovePoint, kNoMovePoint, AcDbObjectId::kNull);
  PIPE_GRIP_INFOR &record = gripMoveRecord();
  // The record is shared between moves, so the flag and entity are set before the data may fill in
  // the rest.
  record.flag = 1;
  record.entity = objectId();
  const int result =
      static_cast<int>(m_data->moveGripPointsAt(this, appData, offset, bitflags, record));
  // A described move is passed on as a command and the component is not moved here. Clearing
  // gripsShown makes further move calls do nothing until grips are shown again.
  if (result == PipeGrip::kDescribed && !record.entity.isErased()) {
    state.gripsShown = false;
    notifyMoveGripPointCommand(record.entity, record.componentGroup, record.connectionIndex,
                               record.gripAction, asVector(record.point), record.flag);
    return Acad::eOk;
  }
  // A description whose entity has been erased cannot be passed on, so it is handled like an
  // unhandled grip and the whole component shifts by the offset. Any other result means the data's
  // own handling stands and nothing is added to it.
  record.flag = 0;
  if (result == PipeGrip::kDescribed || result == PipeGrip::kNotHandled)
    subTransformBy(AcGeMatrix3d::translation(offset));
  return Acad::eOk;
}

Acad::ErrorStatus Velmora_Plant_Component::subMoveGripPointsAt(const AcDbIntArray &indices,
                                                               const AcGeVector3d &offset) {
  assertWriteEnabled();
  ComponentEditState &state = componentEditState();
  if (!state.gripsShown || indices.isEmpty() || m_data == nullptr)
    return Acad::eOk;
  PIPE_GRIP_INFOR &record = gripMoveRecord();
  record.flag = 1;
  // Unlike the app-data form, this one starts with a null entity, so the id passed on is what the
  // data writes into the record.
  record.entity = AcDbObjectId::kNull;
  // There is no app data in this form, so the grip's index travels in the argument that otherwise
  // carries the bit flags. Just the first index counts: {2, 4} moves grip 2.
  const AcArray<void *> noAppData;
  const int result =
      static_cast<int>(m_data->moveGripPointsAt(this, noAppData, offset, indices[0], record));
  if (result == PipeGrip::kDescribed) {
    state.gripsShown = false;
    notifyMoveGripPointCommand(record.entity, record.componentGroup, record.connectionIndex,
                               record.gripAction, asVector(record.point), record.flag);
    return Acad::eOk;
  }
  record.flag = 0;
  if (result == PipeGrip::kNotHandled)
    subTransformBy(AcGeMatrix3d::translation(offset));
  return Acad::eOk;
}

// ---- stretch ------------------------------------------------------------------

Acad::ErrorStatus Velmora_Plant_Component::subGetStretchPoints(AcGePoint3dArray &points) const {
  assertReadEnabled();
  // Points the caller already had are dropped, so missing data or a missing centre line yields an
  // empty list with eOk.
  points.setLogicalLength(0);
  if (m_data == nullptr)
    return Acad::eOk;
  if (m_data->programCode == 201) {
    AcDbCurve *curve = nullptr;
    m_data->getCenterLinePointer(curve);
    if (curve != nullptr)
      curve->getStretchPoints(points);
    return Acad::eOk;
  }
  // The two connection points are the stretch points, index 0 for the first and 1 for the second.
  points.append(m_data->getConnectionPoint(0));
  points.append(m_data->getConnectionPoint(1));
  return Acad::eOk;
}

Acad::ErrorStatus Velmora_Plant_Component::subMoveStretchPointsAt(const AcDbIntArray &indices,
                                                                  const AcGeVector3d &offset) {
  assertWriteEnabled();
  if (m_data == nullptr)
    return Acad::eOk;
  // For these program codes, and for code 208 with tubing type 2, the data decides what each
  // stretch point does. For the rest the indices are ignored and the whole component moves by the
  // offset.
  const int code = m_data->programCode;
  const bool straightTube = code == 208 && m_data->getTubingType() == 2;
  if (isOneOf(code, {1, 125, 201}) || straightTube)
    return m_data->moveStretchPointsAt(this, indices, offset);
  const AcGeMatrix3d move = AcGeMatrix3d::translation(offset);
  m_data->transformBy(move);
  transformOwnedParts(move, false, false);
  // The base class is called directly because this class's own subTransformBy would move the data
  // again whenever m_transformData is set. An offset of 10 would then shift the data by 20 and the
  // body by 10.
  return AcDb3dSolid::subTransformBy(move);
}

// ---- transformations ---------------------------------------------------------

void Velmora_Plant_Component::transformOwnedParts(const AcGeMatrix3d &xform, bool attachments,
                                                  bool jigParts) {
  // Moves what the component holds beside its data and its own body; callers transform those two
  // themselves. The attachments flag adds the attachment directions, and jigParts adds the
  // support's jig solids and end point.
  if (attachments)
    for (ComponentAttachedData &record : m_attachments)
      record.attachDirection.transformBy(xform);
  if (m_hasInsulation && m_showInsulation && m_insulationSolid != nullptr)
    m_insulationSolid->transformBy(xform);
  if (m_topWorksSolid != nullptr)
    m_topWorksSolid->transformBy(xform);
  m_pointSpares[0].transformBy(xform);
  if (m_userShapeSolid != nullptr)
    m_userShapeSolid->transformBy(xform);
  for (int i = 0; i < m_2dEntities.length(); ++i)
    if (m_2dEntities[i] != nullptr)
      m_2dEntities[i]->transformBy(xform);
  // A caller passes true here only if it does not move the jig parts itself, because applying the
  // matrix twice would carry them twice as far.
  if (jigParts && jiggingMode && answersAsSupport()) {
    if (supportJigStartSolid != nullptr)
      supportJigStartSolid->transformBy(xform);
    if (supportJigEndSolid != nullptr)
      supportJigEndSolid->transformBy(xform);
    supportJigEndPoint.transformBy(xform);
  }
}

// The data decides whether this is a support: a null supportQueries, or no data at all, means it
// is not.
bool Velmora_Plant_Component::answersAsSupport() const {
  return m_data != nullptr && m_data->supportQueries() != nullptr;
}

Acad::ErrorStatus Velmora_Plant_Component::subTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  // With the flag off, the data and the owned parts stay where they are, while the solid body, the
  // jig parts and the vector spare below still take the matrix.
  if (m_transformData) {
    if (m_data != nullptr)
      m_data->transformBy(xform);
    // The last argument is false because the jig parts are moved just below, whether or not the
    // data was. Passing true would transform them twice while jigging.
    transformOwnedParts(xform, true, false);
  }
  if (jiggingMode && answersAsSupport()) {
    if (supportJigStartSolid != nullptr)
      supportJigStartSolid->transformBy(xform);
    if (supportJigEndSolid != nullptr)
      supportJigEndSolid->transformBy(xform);
    supportJigEndPoint.transformBy(xform);
  }
  m_vectorSpares[1].transformBy(xform);
  return AcDb3dSolid::subTransformBy(xform);
}

bool Velmora_Plant_Component::getTransformData() const {
  assertReadEnabled();
  return m_transformData;
}

// Governs subTransformBy alone; setLocation and subMoveStretchPointsAt move the data whatever its
// value.
void Velmora_Plant_Component::setTransformData(const bool &value) {
  assertWriteEnabled();
  m_transformData = value;
}

// Moves the component rigidly from its present placement to the given one. A zero direction,
// normal or side, or a frame that is not orthonormal, leaves it unchanged without any report to
// the caller.
void Velmora_Plant_Component::setLocation(const AcGePoint3d &point, const AcGeVector3d &direction,
                                          const AcGeVector3d &normal, const AcGeVector3d &side) {
  assertWriteEnabled();
  if (m_data == nullptr || hasZeroLength(direction) || hasZeroLength(normal) || hasZeroLength(side))
    return;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  const AcGePoint3d origin = m_data->getConnectionPoint(0);
  const AcGeVector3d currentDirection = m_data->getDirection();
  const AcGeVector3d currentNormal = m_data->getNormal();
  const AcGeVector3d currentSide = m_data->getVside();
  // Lengths count in this comparison. A direction of (2,0,0) differs from (1,0,0) and goes on, but
  // the frames are normalized, so with the rest unchanged the resulting move is the identity.
  if (origin.isEqualTo(point, tol) && currentDirection.isEqualTo(direction, tol) &&
      currentNormal.isEqualTo(normal, tol) && currentSide.isEqualTo(side, tol))
    return;
  const Frame from = frameOf(origin, currentDirection, currentSide);
  const Frame to = frameOf(point, direction, side);
  if (!isOrthonormal(from, tol) || !isOrthonormal(to, tol))
    return;
  const AcGeMatrix3d move =
      AcGeMatrix3d::alignCoordSys(from.origin, from.x, from.y, from.z, to.origin, to.x, to.y, to.z);
  // Data, owned parts and body take the same matrix so that they stay together. Jig parts are
  // included because the base class is called directly and the jig step in subTransformBy does not
  // run.
  m_data->transformBy(move);
  transformOwnedParts(move, true, true);
  AcDb3dSolid::subTransformBy(move);
}

// Writes the placement into the data alone: the body, the insulation and the other parts are not
// moved. Unlike setLocation, it replaces unusable vectors instead of refusing them.
void Velmora_Plant_Component::setLocationWithoutTransform(const AcGePoint3d &point,
                                                          const AcGeVector3d &direction,
                                                          const AcGeVector3d &normal,
                                                          const AcGeVector3d &side) {
  assertWriteEnabled();
  if (m_data == nullptr)
    return;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  AcGeVector3d d = direction;
  // A zero direction falls back to the X axis, since it could not be normalized.
  if (d.isZeroLength(tol))
    d = AcGeVector3d::kXAxis;
  d.normalize();
  AcGeVector3d n = normal.normal();
  // The normal has to be square to the direction. For direction (1,0,0) a normal of (1,0,1) is
  // not, so a perpendicular of the direction replaces it.
  if (!n.isPerpendicularTo(d, tol))
    n = d.perpVector().normal();
  if (n.isZeroLength(tol))
    n = AcGeVector3d::kZAxis;
  m_data->StartPointToDraw = point;
  m_data->direction = d;
  m_data->normal = n;
  // The side is kept as a sign only. With d (1,0,0) and n (0,0,1) the cross product is (0,-1,0),
  // so side (0,1,0) gives -1 and side (0,-1,0) gives 1. A zero side, or one square to the cross
  // product, also gives 1.
  m_data->turnLeft = d.crossProduct(n).dotProduct(side) < 0.0 ? -1 : 1;
  m_data->setStartConnectionPoint(point);
}

void Velmora_Plant_Component::getEcs(AcGeMatrix3d &ecs) const {
  assertReadEnabled();
  // Asking for the frame arms the frame snap in subGetOsnapPoints, even on this const method and
  // even when there is no data.
  componentEditState().ecsSnapPending = true;
  if (m_data == nullptr) {
    ecs.setToIdentity();
    return;
  }
  const AcGeVector3d x = m_data->getDirection();
  const AcGeVector3d z = m_data->getNormal();
  // With x (1,0,0) and z (0,0,1), y is (0,-1,0) for a turn of 1 and (0,1,0) for -1. The frame is
  // therefore right-handed for -1 and mirrored for 1.
  const AcGeVector3d y = x.crossProduct(z).normal() * m_data->getTurnLeft();
  ecs.setCoordSystem(m_data->getStartPointToDraw(), x, y, z);
}

void Velmora_Plant_Component::getOptionToMeasure(AcGePoint3dArray &points) const {
  assertReadEnabled();
  // Emptied first, so a component without data returns no points instead of the caller's old ones.
  points.setLogicalLength(0);
  if (m_data != nullptr)
    m_data->getOptionToMeasure(points);
}

// ---- object snaps --------------------------------------------------------------

Acad::ErrorStatus Velmora_Plant_Component::subGetOsnapPoints(
    AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d &pickPoint,
    const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
    AcDbIntArray &geomIds) const {
  // Both forms share one routine; this one has no insertion matrix to give and passes the
  // identity.
  return subGetOsnapPoints(mode, marker, pickPoint, lastPoint, viewXform, snapPoints, geomIds,
                           AcGeMatrix3d::kIdentity);
}

Acad::ErrorStatus Velmora_Plant_Component::subGetOsnapPoints(
    AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d &pickPoint,
    const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
    AcDbIntArray &geomIds, const AcGeMatrix3d &insertionMat) const {
  assertReadEnabled();
  ComponentEditState &state = componentEditState();
  // The three modes that the frame snap can answer; other modes pass it by and leave it pending.
  const bool frameMode =
      mode == AcDb::kOsModeEnd || mode == AcDb::kOsModeCen || mode == AcDb::kOsModeNear;
  if (state.ecsSnapPending && frameMode && m_data != nullptr) {
    // The one-shot frame snap: a unit segment centred on the start point.
    const AcGePoint3d centre = m_data->getStartPointToDraw();
    const AcGeVector3d half = m_data->getDirection().normal() * 0.5;
    // A start point of (10,0,0) with direction (1,0,0) gives the ends (9.5,0,0) and (10.5,0,0),
    // whose middle is the start point itself.
    const AcGePoint3d a = centre - half;
    const AcGePoint3d b = centre + half;
    if (mode == AcDb::kOsModeEnd) {
      snapPoints.append(a);
      snapPoints.append(b);
      // Only an end snap uses up the pending flag. Centre and near snaps leave it set, so the ends
      // can still be asked for afterwards.
      state.ecsSnapPending = false;
    } else if (mode == AcDb::kOsModeCen) {
      snapPoints.append(centre);
    } else {
      // The third row of the view matrix is the viewing axis in world coordinates. The near point
      // is sought along it, as the user sees the segment; a zero axis falls back to the nearest
      // point in space.
      const AcGeVector3d view(viewXform(2, 0), viewXform(2, 1), viewXform(2, 2));
      AcGeLineSeg3d segment(a, b);
      snapPoints.append(view.isZeroLength() ? segment.closestPointTo(pickPoint)
                                            : segment.projClosestPointTo(pickPoint, view));
    }
    // Leaving here keeps the component's ordinary snap points out of the answer to a frame snap.
    return Acad::eOk;
  }
  // A mode outside this list adds no points and is still answered with eOk.
  if (!isOneOf(static_cast<int>(mode),
               {static_cast<int>(AcDb::kOsModeEnd), static_cast<int>(AcDb::kOsModeMid),
                static_cast<int>(AcDb::kOsModeCen), static_cast<int>(AcDb::kOsModeNode),
                static_cast<int>(AcDb::kOsModeQuad), static_cast<int>(AcDb::kOsModePerp),
                static_cast<int>(AcDb::kOsModeNear)}))
    return Acad::eOk;
  if (m_data == nullptr)
    return Acad::eOk;
  Acad::ErrorStatus status =
      m_data->getOsnapPoints(mode, static_cast<int>(marker), pickPoint, lastPoint, viewXform,
                             snapPoints, geomIds, insertionMat);
  // The parts add their points to the same list, but their results are dropped: the status
  // returned is the one from the component's data.
  auto hostSnap = [&](const AcDbEntity *entity) {
    if (entity != nullptr)
      entity->getOsnapPoints(mode, marker, pickPoint, lastPoint, viewXform, snapPoints, geomIds,
                             insertionMat);
  };
  if (m_hasInsulation)
    hostSnap(m_insulationSolid);
  hostSnap(m_topWorksSolid);
  hostSnap(m_userShapeSolid);
  for (int i = 0; i < m_2dEntities.length(); ++i)
    hostSnap(m_2dEntities[i]);
  // The display block replaces the solid body on screen, so the body's snap points are offered
  // only when no block is shown and the component is drawn in 3D.
  if (IsShowingBlockMode()) {
    if (!m_idSpares[0].isNull())
      getOnsapPointFromBlockRecord(m_idSpares[0], getTotalBlockTransform(), mode, marker, pickPoint,
                                   lastPoint, viewXform, snapPoints, geomIds, insertionMat);
  } else if (IsWorldDraw3D()) {
    AcDb3dSolid::subGetOsnapPoints(mode, marker, pickPoint, lastPoint, viewXform, snapPoints,
                                   geomIds);
  }
  return status;
}

void Velmora_Plant_Component::getOnsapPointFromBlockRecord(
    const AcDbObjectId &block, const AcGeMatrix3d &blockTransform, AcDb::OsnapMode mode,
    Adesk::GsMarker marker, const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
    const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints, AcDbIntArray &geomIds,
    const AcGeMatrix3d &insertionMat) const {
  AcDbBlockTableRecord *record = nullptr;
  if (acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk)
    return;
  AcDbBlockTableRecordIterator *it = nullptr;
  if (record->newIterator(it) == Acad::eOk && it != nullptr) {
    for (; !it->done(); it->step()) {
      AcDbEntity *entity = nullptr;
      // An entity that cannot be opened is passed over; the loop header still steps the iterator.
      if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk || entity == nullptr)
        continue;
      // Entities in the record answer in block coordinates, so their points must be carried to the
      // placed block. The count taken beforehand limits this to new points: with 4 in the list and
      // 2 added, just indexes 4 and 5 are transformed.
      const int before = snapPoints.length();
      entity->getOsnapPoints(mode, marker, pickPoint, lastPoint, viewXform, snapPoints, geomIds,
                             insertionMat);
      for (int i = before; i < snapPoints.length(); ++i)
        snapPoints[i].transformBy(blockTransform);
      entity->close();
    }
    // newIterator hands the iterator to its caller, so it is deleted here, before the record is
    // closed.
    delete it;
  }
  record->close();
}
