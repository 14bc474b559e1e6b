// How a pipe answers the host's edits: its grips and grip moves, stretching,
// object snaps and intersections.
#include "components/inline/PipeComponent.h"

#include "data/ComponentHost.h"
#include "data/ComponentKinds.h"
#include "data/DrawModeDispatch.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "platform/ge/AcGeLine3d.h"
#include "platform/ge/AcGeLineSeg3d.h"
#include "platform/ge/AcGePlane.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/GeometryChecks.h"

#include <cmath>
#include <memory>

namespace {

using velmora::PieceRoutine;

// The pipe's grip actions besides the common ones.
enum PipeGripAction { kMoveEnd = 0, kMoveMiddle = 1, kMoveAcross = 5 };
// Passed to described() where the other grips pass connection 0 or 1.
constexpr int kMidpointConnection = 101;

using PipeGrip::described;

// The interior vertices of a centre-line polyline, in world coordinates.
void interiorVertices(const AcDbCurve *curve, AcArray<AcGePoint3d> &points) {
  // Points are collected into a local list first so that the first and last can be dropped below.
  // A curve that is neither kind of polyline leaves it empty and adds nothing.
  AcArray<AcGePoint3d> all;
  if (const AcDb2dPolyline *polyline = AcDb2dPolyline::cast(curve)) {
    // vertexPosition() gives world coordinates, whereas a 2D vertex's own position() is in the
    // polyline's coordinate system.
    for (const AcDb2dVertex *vertex : polyline->shapeVertices())
      all.append(polyline->vertexPosition(*vertex));
  } else if (const AcDbPolyline *polyline = AcDbPolyline::cast(curve)) {
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
      AcGePoint3d point;
      polyline->getPointAt(i, point);
      all.append(point);
    }
  }
  // The bound leaves out both ends: four vertices yield numbers 1 and 2, and two vertices or fewer
  // yield none.
  for (int i = 1; i + 1 < all.length(); ++i)
    points.append(all[i]);
}

// The turn side of a new direction in the pipe's plane.
int turnSideOf(const AcGeVector3d &normal, const AcGeVector3d &direction) {
  return normal.crossProduct(direction).dotProduct(direction.crossProduct(normal)) < 0.0 ? -1 : 1;
}

} // namespace

// ---- grips --------------------------------------------------------------------

bool PipeComponent::addGripsAhead(const GripSet &set) {
  const AcDbObject *entity = set.entity;
  AcArray<AcDbGripData *> &grips = set.grips;
  const AcGeVector3d &viewDirection = set.viewDirection;
  // Pipe with a centre line of its own (201, 202) gets a grip at each inner vertex. Other pipe
  // gets one grip at its middle, and for a bent tube that lies on the arc rather than halfway
  // along the chord.
  if (programCode != 201 && programCode != 202) {
    const AcGePoint3d end = getEndPoint();
    const AcGePoint3d middle =
        isBentTube() ? midPointTubingElbow() : StartPointToDraw + (end - StartPointToDraw) * 0.5;
    // A damaged bend (an angle or radius of no number) puts its middle at
    // no number: no grip there, nor an arrow beside it.
    if (!velmora::isFinite(middle))
      return true;
    addGripPoint(entity, grips, middle, viewDirection, PipeGrip::kInlineMid, middle, false);
    // The side arrow sits beside the middle grip and passes that middle as its base point, so it
    // can be worked out only once the middle is known to be finite.
    if ((programCode == 1 || programCode == 125) && !removedXdata) {
      const AcGePoint3d at = Create3DSolidFunction::CalculateTriangleGripPoint(
          middle, getVside(), normal, viewDirection, getActualSizeAtPost(0));
      addGripPoint(entity, grips, at, viewDirection, PipeGrip::kReducerSideArrow, middle, true);
    }
  } else if (centerLine != nullptr) {
    AcArray<AcGePoint3d> vertices;
    interiorVertices(centerLine, vertices);
    for (int i = 0; i < vertices.length(); ++i)
      addGripPoint(entity, grips, vertices[i], viewDirection, PipeGrip::kInlineMid, vertices[i],
                   false);
  }
  return true;
}

// Works out what a dragged grip means and records it in info; the pipe itself is not changed here.
// The order of the tests matters: 201 is settled before the tubing type is looked at, but 202
// after it, so a 202 pipe with a tubing type follows the tube rules first.
Acad::ErrorStatus PipeComponent::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  const velmora::ComponentHost *component = &move.component;
  describeFromRecord(move, info);
  info.entity = move.entity->objectId();
  const int type = move.record.type;
  // Both end arrows stretch the pipe, whatever its kind (but a bent tube).
  const bool endArrow = type == 1 || type == 3;
  // Grip type 1 stretches at connection 0 and type 3 at connection 1. Other types also yield 1
  // here, so use the value only where the grip is known to be an end arrow.
  const int arrowConnection = type == 1 ? 0 : 1;

  // Pipe along a centre line: only its end arrows stretch it.
  auto alongCurve = [&] {
    return endArrow ? described(info, PipeGrip::kStretch, arrowConnection)
                    : answer(PipeGrip::kNotHandled);
  };
  if (programCode == 201)
    return alongCurve();
  if (tubingType == kStraightTube) {
    // A straight tube refuses the end-move grip at the connection that getPosToNozzle() reports.
    // With 0 reported, grip 0 is not handled while grip 2 still moves connection 1.
    const int nozzle = component->getPosToNozzle();
    switch (type) {
    case 0:
      return nozzle == 0 ? answer(PipeGrip::kNotHandled) : described(info, kMoveEnd, 0);
    case 2:
      return nozzle == 1 ? answer(PipeGrip::kNotHandled) : described(info, kMoveEnd, 1);
    case PipeGrip::kInlineMid:
      // A 202 pipe that is also a straight tube has no middle move, in keeping with the
      // centre-line rule that end arrows alone act on it.
      return programCode == 202 ? answer(PipeGrip::kNotHandled) : described(info, kMoveMiddle, 1);
    case 1:
    case 3:
      return described(info, PipeGrip::kStretch, arrowConnection);
    default:
      return answer(PipeGrip::kNotHandled);
    }
  }
  if (tubingType == kBentTube) {
    if (endArrow)
      return described(info, PipeGrip::kStretch, arrowConnection);
    // The design application leaves a bent tube's other grips alone.
    info.flag = 0;
    return answer(PipeGrip::kDescribed);
  }
  if (programCode == 202)
    return alongCurve();
  switch (type) {
  case 0:
    return described(info, kMoveEnd, 0);
  case 1:
  case 3:
    return described(info, PipeGrip::kStretch, arrowConnection);
  case 2:
    // Unlike the straight tube, this pipe does not refuse the grip when the nozzle is at
    // connection 1; the move is described for connection 0 instead.
    return described(info, kMoveEnd, component->getPosToNozzle() == 1 ? 0 : 1);
  case PipeGrip::kInlineMid:
    return described(info, kMoveMiddle, 1);
  case PipeGrip::kReducerSideArrow:
    return described(info, kMoveAcross, kMidpointConnection);
  default:
    return answer(PipeGrip::kNotHandled);
  }
}

// ---- stretch ----------------------------------------------------------------------

Acad::ErrorStatus PipeComponent::moveStretchPointsAt(AcDbObject *entity,
                                                     const AcArray<int> &indices,
                                                     const AcGeVector3d &offset) {
  // An entity without a component, or an empty index list, counts as success with nothing changed.
  velmora::ComponentHost *component = velmora::ComponentHost::of(entity);
  if (component == nullptr || indices.isEmpty())
    return Acad::eOk;
  const bool straight = programCode == 1 || programCode == 125 || isStraightTube();
  if (straight) {
    // With both ends selected the stretch is a plain move: the length and direction stay, so the
    // body is shifted and not rebuilt.
    if (indices.length() == 2) {
      component->hostSolid().transformBy(AcGeMatrix3d::translation(offset));
      return Acad::eOk;
    }
    if (indices.length() > 2)
      return Acad::eOk;
    // The data is fetched through the host's write access rather than changed through this object.
    // If it is not a pipe, nothing is stretched.
    auto *pipe = dynamic_cast<PipeComponent *>(component->getComDataForWrite());
    if (pipe == nullptr)
      return Acad::eOk;
    // Index 0 is the start; another single index moves the end. The new start, direction and
    // length must be in the data before updateSolid() and resetListOletPosition() run.
    const bool startMoves = indices[0] == 0;
    pipe->stretchOneEnd(startMoves, offset);
    component->updateSolid();
    component->resetListOletPosition();
    // Receives the connection that stayed put: 1 when the start moved, 0 when the end moved.
    component->setPosLockWhenStretchPipe(startMoves ? 1 : 0);
    return Acad::eOk;
  }
  if (programCode == 201) {
    if (centerLine == nullptr)
      return Acad::eOk;
    // The centre line does its own stretching with the same indices. The pipe is then placed on
    // the changed curve before the body is swept along it again.
    centerLine->moveStretchPointsAt(indices, offset);
    placeOnCurve(CurveDirection::Derivative, false);
    const bool swept = sweepCentreLine(&component->hostSolid(), getActualSizeAtPost(0));
    const double thickness = getMainThickNess();
    // The bore is a second sweep along the same centre line, cut out of the first. An outside
    // diameter of 100 with a wall of 5 gives a bore of 90. A wall of about zero, or a failed
    // sweep, leaves the body uncut.
    if (enhancement && swept && thickness > velmora::kCalcEpsilon) {
      AcDb3dSolid bore;
      if (sweepCentreLine(&bore, getMainSizeOD() - 2.0 * thickness))
        component->hostSolid().booleanOper(AcDb::kBoolSubtract, &bore);
    }
    component->resetListOletPosition();
    return Acad::eOk;
  }
  component->hostSolid().transformBy(AcGeMatrix3d::translation(offset));
  return Acad::eOk;
}

void PipeComponent::stretchOneEnd(bool startMoves, const AcGeVector3d &offset) {
  // Read the far end before touching the start: getEndPoint() derives it from the start, direction
  // and length, so a moved start would carry the end along.
  const AcGePoint3d end = getEndPoint();
  AcGePoint3d start = StartPointToDraw;
  AcGePoint3d far = end;
  if (startMoves) {
    start = StartPointToDraw + offset;
    setStartConnectionPoint(start);
  } else {
    far = end + offset;
  }
  // Direction and length come from the two new end points. Moving the end of a pipe from (0,0,0)
  // to (10,0,0) by (-7,4,0) puts it at (3,4,0), giving direction (0.6,0.8,0) and length 5.
  const AcGeVector3d along = (far - start).normalize();
  turnLeft = turnSideOf(normal, along);
  direction = along;
  setPipeLength(far.distanceTo(start));
}

// ---- object snaps --------------------------------------------------------------------

Acad::ErrorStatus
PipeComponent::getOsnapPoints(AcDb::OsnapMode mode, int gsMarker, const AcGePoint3d &pickPoint,
                              const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform,
                              AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
                              const AcGeMatrix3d &insertionMat) {
  auto snapOf = [&](const AcDbEntity *piece) {
    if (piece != nullptr)
      piece->getOsnapPoints(mode, static_cast<Adesk::GsMarker>(gsMarker), pickPoint, lastPoint,
                            viewXform, snapPoints, geomIds, insertionMat);
  };
  const bool alongCurve = programCode == 201 || programCode == 202;
  if (!alongCurve) {
    const PieceRoutine routine = velmora::pieceRoutineOf(drawMode);
    if (routine == PieceRoutine::SingleLine || routine == PieceRoutine::DoubleLine) {
      // findPiece() hands over a temporary entity, so it is held here and freed once its snap
      // points have been taken.
      std::unique_ptr<AcDbEntity> piece(velmora::findPiece(*this, routine, gsMarker, singleWidth));
      snapOf(piece.get());
    }
  } else {
    snapOf(centerLine);
  }
  // In the other draw modes the drawn pieces or the centre line have already given their points;
  // what follows works on the solid's geometry.
  if (!velmora::isSolidDrawMode(drawMode))
    return Acad::eOk;
  {
    std::unique_ptr<AcDbEntity> piece(
        velmora::findPiece(*this, PieceRoutine::CentreLine, gsMarker));
    snapOf(piece.get());
  }
  const AcGePoint3d start = StartPointToDraw;
  const AcGePoint3d end = getEndPoint();
  const double half = getActualSizeAtPost(0) / 2.0;
  // The third row of the view transform is the viewing axis in world coordinates.
  const AcGeVector3d viewDirection(viewXform(2, 0), viewXform(2, 1), viewXform(2, 2));
  switch (mode) {
  case AcDb::kOsModeEnd:
  case AcDb::kOsModeCen:
    snapPoints.append(start);
    snapPoints.append(end);
    break;
  case AcDb::kOsModeMid:
    snapPoints.append(start + direction * (getMainLen() * 0.5));
    break;
  case AcDb::kOsModeQuad: {
    const AcGeVector3d across = direction.crossProduct(normal).normalize();
    auto addRim = [&](const AcGePoint3d &centre, const AcGeVector3d &u, const AcGeVector3d &w) {
      snapPoints.append(centre + u * half);
      snapPoints.append(centre - u * half);
      snapPoints.append(centre + w * half);
      snapPoints.append(centre - w * half);
    };
    addRim(start, normal, across);
    if (!alongCurve) {
      addRim(end, normal, across);
    } else {
      // A curve may leave its end in another direction than it started, so the end rim is built
      // square to the end tangent. perpVector() gives some perpendicular, so these quadrants need
      // not line up with those at the start.
      const AcGeVector3d v = getEndVector();
      const AcGeVector3d u = v.perpVector().normalize();
      addRim(end, u, u.crossProduct(v).normalize());
    }
    break;
  }
  case AcDb::kOsModePerp:
    // The line is unbounded, so the foot may lie beyond the pipe's ends.
    snapPoints.append(AcGeLine3d(start, direction).closestPointTo(lastPoint));
    break;
  case AcDb::kOsModeTan: {
    // The pick and both ends are compared as seen along the view, so the end that looks nearer is
    // used whatever its depth; a tie goes to the start.
    const AcGePlane plane(start, viewDirection);
    const AcGePoint3d pickSeen = pickPoint.project(plane, viewDirection);
    const bool startEnd = pickSeen.distanceTo(start.project(plane, viewDirection)) <=
                          pickSeen.distanceTo(end.project(plane, viewDirection));
    const AcGePoint3d centre = startEnd ? start : end;
    const AcGeVector3d axis = startEnd ? direction : -getEndVector();
    const double reach = lastPoint.distanceTo(centre);
    // From inside the rim's radius there is no tangent, and the square root below would be of a
    // negative number.
    if (reach < half)
      break;
    AcDbCircle rim(centre, axis, half);
    // The tangent, the rim radius and the line to the centre form a right triangle. With the
    // centre 5 away and a radius of 3, the tangent is 4 long, so the touching points lie where a
    // circle of radius 4 about the last point crosses the rim.
    AcDbCircle fromLast(lastPoint, axis, std::sqrt(reach * reach - half * half));
    AcArray<AcGePoint3d> crossings;
    rim.intersectWith(&fromLast, AcDb::kExtendBoth, crossings, 0, 0);
    if (crossings.length() != 2)
      break;
    const bool second = crossings[1].project(plane, viewDirection).distanceTo(pickSeen) <
                        crossings[0].project(plane, viewDirection).distanceTo(pickSeen);
    snapPoints.append(crossings[second ? 1 : 0]);
    break;
  }
  case AcDb::kOsModeNear: {
    const AcGeVector3d along = viewDirection.normal();
    if (turnCenterLine) {
      if (isBentTube()) {
        // The pick is first carried along the view into the bend's plane, so the closest point
        // matches what the user sees on the arc.
        const AcGePoint3d onPlane = pickPoint.project(AcGePlane(start, normal), along);
        const AcGeCircArc3d arc(start, midPointTubingElbow(), end);
        snapPoints.append(arc.closestPointTo(onPlane));
      } else if (!alongCurve) {
        snapPoints.append(AcGeLineSeg3d(start, end).projClosestPointTo(pickPoint, along));
      }
    } else {
      // Without the centre line, the snap goes to the two outline edges, half a diameter to either
      // side of the axis as seen in the view.
      const AcGeVector3d side = direction.crossProduct(viewDirection).normalize() * half;
      snapPoints.append(
          AcGeLineSeg3d(start + side, end + side).projClosestPointTo(pickPoint, along));
      snapPoints.append(
          AcGeLineSeg3d(start - side, end - side).projClosestPointTo(pickPoint, along));
    }
    break;
  }
  default:
    break;
  }
  return Acad::eOk;
}

// ---- intersections -----------------------------------------------------------------------

Acad::ErrorStatus PipeComponent::intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                               const AcGePlane &projectionPlane,
                                               AcArray<AcGePoint3d> &points, int, int) {
  if (other == nullptr)
    return Acad::eOk;
  // The pipe is intersected as the straight line between its ends, so its diameter plays no part
  // and a bent tube counts by its chord.
  AcDbLine chord(StartPointToDraw, getEndPoint());
  other->intersectWith(&chord, type, projectionPlane, points, 0, 0);
  return Acad::eOk;
}

// The same chord test without a projection plane; found points are added to the caller's array.
Acad::ErrorStatus PipeComponent::intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                               AcArray<AcGePoint3d> &points, int, int) {
  if (other == nullptr)
    return Acad::eOk;
  AcDbLine chord(StartPointToDraw, getEndPoint());
  other->intersectWith(&chord, type, points, 0, 0);
  return Acad::eOk;
}
