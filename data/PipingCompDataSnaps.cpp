/*
 * Answers object snap queries for piping components, turning a snap mode, a pick point and a view
 * into points appended to the caller's array. getOsnapPoints packs its arguments into one request,
 * lets snapDrawnPieces offer the drawn geometry, and calls addSnapPoints only when that step
 * returns false. The overrides work out connection points, radii and axes for their own layout and
 * hand them to shared helpers for quadrant, perpendicular, tangent and nearest snaps. The request
 * refers to the caller's point array, so the steps add to one common result.
 */
#include "data/ComponentKinds.h"
#include "data/DrawModeDispatch.h"
#include "data/PipingCompBase_1.h"
#include "data/PipingCompBase_2I.h"
#include "data/PipingCompBase_2V.h"
#include "data/PipingCompBase_3T.h"
#include "data/PipingCompBase_3y.h"
#include "data/PipingCompBase_4X.h"
#include "data/ProgramCodeSets.h"
#include "data/SnapRequest.h"
#include "data/TruncatedInt.h"

#include "platform/db/entities/AcDbCircle.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "platform/ge/AcGeLine3d.h"
#include "platform/ge/AcGeLineSeg3d.h"

#include <cmath>
#include <vector>

namespace {
using velmora::kCalcEpsilon;
using velmora::kPi;

using velmora::SnapRequest;

// Takes ownership of the entity, so it must be a heap object that nobody else deletes. Null stands
// for no piece and adds nothing.
void snapAndDelete(const SnapRequest &request, AcDbEntity *entity) {
  if (entity == nullptr)
    return;
  request.hostSnap(entity);
  delete entity;
}

using velmora::PieceRoutine;

// The snap points of the drawn pieces; true when a 2D draw mode answered
// the whole query.
bool snapDrawing(PipingCompData &data, PieceRoutine routine, const SnapRequest &request) {
  // The piece is offered to the host whichever routine is in use. With CentreLine the false result
  // below then sends getOsnapPoints on to the computed points as well.
  snapAndDelete(request, velmora::findPiece(data, routine, request.marker, data.getSingleWidth()));
  return routine != PieceRoutine::CentreLine;
}

// One in-plane axis of a connection circle with its centre and radius; the other axis is the
// normal passed to addQuadrants. The side must be of unit length and perpendicular to that normal,
// or the points leave the circle.
struct QuadrantCircle {
  AcGePoint3d centre;
  AcGeVector3d side;
  double radius;
};

void addQuadrants(const SnapRequest &request, const AcGeVector3d &normal,
                  const std::vector<QuadrantCircle> &circles) {
  // Each circle gives four points. Centre (0,0,0), normal (0,0,1), side (0,1,0) and radius 50 give
  // (0,0,50), (0,0,-50), (0,50,0) and (0,-50,0).
  for (const QuadrantCircle &circle : circles) {
    request.points.append(circle.centre + normal * circle.radius);
    request.points.append(circle.centre - normal * circle.radius);
    request.points.append(circle.centre + circle.side * circle.radius);
    request.points.append(circle.centre - circle.side * circle.radius);
  }
}

// The foot of the perpendicular from the last point on the nearer line.
void addPerpendicular(const SnapRequest &request, const std::vector<AcGeLine3d> &lines) {
  if (lines.empty())
    return;
  // The pick decides which line is meant, while the foot is dropped from the last point; the two
  // must not be swapped. The strict comparison keeps the earlier line on a tie.
  const AcGeLine3d *chosen = &lines.front();
  for (const AcGeLine3d &line : lines)
    if (line.distanceTo(request.pick) < chosen->distanceTo(request.pick))
      chosen = &line;
  // The lines are infinite, so the foot may lie beyond the ends of the component.
  request.points.append(chosen->closestPointTo(request.last));
}

// The chooser is separate from the centre because a circle can be centred on the start point while
// the user aims at connection 0, as in PipingCompBase_2V.
struct TangentCircle {
  AcGePoint3d centre;
  AcGeVector3d axis;
  double radius;
  AcGePoint3d chooser; // the point whose view distance to the pick chooses the circle
};

// The tangent point from the last point on the circle nearest the pick.
void addTangent(const SnapRequest &request, const std::vector<TangentCircle> &circles) {
  if (circles.empty())
    return;
  const TangentCircle *chosen = &circles.front();
  for (const TangentCircle &circle : circles)
    if (request.viewDistance(request.pick, circle.chooser) <
        request.viewDistance(request.pick, chosen->chooser))
      chosen = &circle;
  // The tangent length is formed in single precision, as the drawing
  // program always has; the chosen circle's own radius is used so that a
  // reduced connection gets its true tangent.
  const float distance = static_cast<float>(request.last.distanceTo(chosen->centre));
  const float radius = static_cast<float>(chosen->radius);
  // The last point, the centre and the tangent point form a right triangle. A distance of 50 and a
  // radius of 30 give 2500 - 900 = 1600, so the tangent length is 40.
  const float squared = distance * distance - radius * radius;
  // The negated test also turns away a NaN, which a plain "less than zero" would let through to
  // the square root.
  if (!(squared >= 0.0f))
    return; // the last point lies inside the circle: no tangent
  const double tangentLength = static_cast<double>(std::sqrt(squared));
  AcDbCircle circle(chosen->centre, chosen->axis, chosen->radius);
  // A circle about the last point, with the tangent length as its radius, crosses the chosen
  // circle at the tangent points. Both get the same axis so that they lie in parallel planes.
  AcDbCircle reach(request.last, chosen->axis, tangentLength);
  AcArray<AcGePoint3d> crossings;
  circle.intersectWith(&reach, AcDb::kExtendBoth, crossings, 0, 0);
  // Without exactly two crossings there is no pair to choose from, and no point is added.
  if (crossings.length() != 2)
    return;
  // Both crossings are true tangent points; the one the view shows nearer the pick wins, and the
  // first wins a tie.
  const bool second = request.viewDistance(crossings[1], request.pick) <
                      request.viewDistance(crossings[0], request.pick);
  request.points.append(crossings[second ? 1 : 0]);
}

// The nearest point along the view on each segment; the one the view shows
// nearest the pick (the first on a tie).
AcGePoint3d nearestAlongView(const SnapRequest &request, const AcGePoint3d &from,
                             const AcGePoint3d &to) {
  const AcGeVector3d view = request.viewDirection();
  // Coincident ends form a segment without a direction, so the common point is returned before a
  // segment is built.
  if (from.isEqualTo(to))
    return from;
  AcGeLineSeg3d segment(from, to);
  // A view direction of zero length cannot be projected along, so the nearest point in space is
  // used instead.
  return view.isZeroLength() ? segment.closestPointTo(request.pick)
                             : segment.projClosestPointTo(request.pick, view);
}

// Ignores the view, unlike nearestAlongView. The three- and four-connection bases use it when they
// look for the closest connection instead of a point on a centre line.
AcGePoint3d nearestInSpace(const AcGePoint3d &pick, const AcGePoint3d &from,
                           const AcGePoint3d &to) {
  if (from.isEqualTo(to))
    return from;
  return AcGeLineSeg3d(from, to).closestPointTo(pick);
}

void addNearestOfLegs(const SnapRequest &request, const AcGePoint3d &a0, const AcGePoint3d &a1,
                      const AcGePoint3d &b0, const AcGePoint3d &b1) {
  // Each leg is first reduced to its own nearest point, and only those two are compared in the
  // view. A tie keeps the first leg.
  const AcGePoint3d first = nearestAlongView(request, a0, a1);
  const AcGePoint3d second = nearestAlongView(request, b0, b1);
  const bool useSecond =
      request.viewDistance(second, request.pick) < request.viewDistance(first, request.pick);
  request.points.append(useSecond ? second : first);
}

// Angles (from the normal about the direction) of the orifice taps on a
// flange rim; a start angle that falls between two bolt holes moves to
// their middle.
std::vector<double> orificeTapAngles(double count, double tapDiameter, double startAngleDegrees,
                                     int boltHoles, double boltCircle, int boltHoleMode,
                                     double boltHoleAngleDegrees) {
  std::vector<double> angles;
  // The tap diameter serves only as a sign that taps exist; it does not enter the angles.
  if (!(count > kCalcEpsilon && tapDiameter > kCalcEpsilon))
    return angles;
  // No flange carries thousands of taps or bolt holes: such counts come from
  // a damaged record and would only exhaust memory.
  constexpr double kMostRimFeatures = 4096;
  if (count > kMostRimFeatures || boltHoles > kMostRimFeatures)
    return angles;
  // The taps are spread evenly over a full turn: a count of 4 gives a step of 90 degrees.
  const double step = 2.0 * kPi / count;
  double theta = kPi * startAngleDegrees / 180.0;
  if (boltHoles > 0 && boltCircle > kCalcEpsilon) {
    // The pitch is the angle between neighbouring bolt holes, 45 degrees for 8 holes.
    const double pitch = 2.0 * kPi / boltHoles;
    double hole = 0.0;
    // This sets the angle of the first hole. Mode 0 puts it half a pitch from the normal, mode 2
    // at the given angle and turns the taps by the same amount, and other modes leave it on the
    // normal.
    if (boltHoleMode == 0) {
      hole = pitch / 2.0;
    } else if (boltHoleMode == 2) {
      hole = kPi * boltHoleAngleDegrees / 180.0;
      theta += hole;
      if (theta > 2.0 * kPi)
        theta -= 2.0 * kPi;
    }
    for (int i = 0; i < boltHoles; ++i) {
      if (hole > 2.0 * kPi)
        hole -= 2.0 * kPi;
      // The gap examined runs from hole - pitch to hole. With 8 holes in mode 0 the first gap is
      // -22.5 to 22.5 degrees, so a start angle of 10 moves to 0. The tolerance makes an angle
      // that sits on a hole belong to the gap after it: 22.5 moves to 45.
      if (hole > theta + kCalcEpsilon && theta + kCalcEpsilon > hole - pitch) {
        theta = (hole - pitch) + pitch / 2.0;
        break;
      }
      hole += pitch;
    }
  }
  // Only the first tap was fitted to the bolt holes; the others follow at equal steps from it.
  for (int j = 0; j < count; ++j)
    angles.push_back(theta + j * step);
  return angles;
}
} // namespace

// ---- the fixed steps ---------------------------------------------------

Acad::ErrorStatus PipingCompData::getOsnapPoints(AcDb::OsnapMode mode, int marker,
                                                 const AcGePoint3d &pick, const AcGePoint3d &last,
                                                 const AcGeMatrix3d &view,
                                                 AcArray<AcGePoint3d> &points,
                                                 AcArray<int> &geomIds,
                                                 const AcGeMatrix3d &insertion) {
  const SnapRequest request{mode, marker, pick, last, view, points, geomIds, insertion};
  // The order matters: the drawn pieces are tried for every query, and their result decides
  // whether the computed points are added too.
  if (!snapDrawnPieces(request))
    addSnapPoints(request);
  // Finding no snap point is not an error; the caller sees it from an array that has not grown.
  return Acad::eOk;
}

// The common step lets the draw mode alone select the piece routine. PipingCompBase_2I replaces it
// because there the program code matters as well.
bool PipingCompData::snapDrawnPieces(const SnapRequest &request) {
  return snapDrawing(*this, velmora::snapPieceRoutineOf(drawMode), request);
}

// The default adds no computed points; a base with connections overrides it.
void PipingCompData::addSnapPoints(const SnapRequest &) {}

// ---- PipingCompBase_1 ---------------------------------------------------

void PipingCompBase_1::addSnapPoints(const SnapRequest &request) {
  const AcDb::OsnapMode mode = request.mode;
  const AcGePoint3d &pick = request.pick;
  AcArray<AcGePoint3d> &points = request.points;
  const AcGePoint3d c0 = getConnectionPoint(0);
  const double r0 = getActualSizeAtPost(0) * 0.5;
  // Third axis of the component frame: direction (1,0,0) and normal (0,0,1) give (0,-1,0). It is
  // normalised because addQuadrants scales it by the radius.
  const AcGeVector3d side = direction.crossProduct(normal).normal();
  switch (mode) {
  case AcDb::kOsModeEnd:
  case AcDb::kOsModeCen:
    points.append(c0);
    break;
  case AcDb::kOsModeMid:
    // Halfway along the main length from the start point; a length of 200 gives an offset of 100
    // times the direction.
    points.append(StartPointToDraw + direction * (getMainLen() / 2.0));
    break;
  case AcDb::kOsModeQuad:
    addQuadrants(request, normal, {{c0, side, r0}});
    break;
  case AcDb::kOsModePerp:
    addPerpendicular(request, {AcGeLine3d(c0, direction)});
    break;
  case AcDb::kOsModeTan:
    addTangent(request, {{StartPointToDraw, direction, r0, StartPointToDraw}});
    break;
  case AcDb::kOsModeNear:
    // With the centre line on, the axis and the rim at connection 0 compete and the one the view
    // shows nearer the pick wins, the axis on a tie. With it off, only the rim is offered.
    if (turnCenterLine) {
      const AcGePoint3d onAxis = nearestAlongView(request, c0, getConnectionPoint(1));
      AcGeCircArc3d rim(c0, direction, r0);
      const AcGeVector3d viewDirection = request.viewDirection();
      // Like nearestAlongView, this falls back to the nearest point in space when the view has no
      // direction.
      const AcGePoint3d onRim = viewDirection.isZeroLength()
                                    ? rim.closestPointTo(pick)
                                    : rim.projClosestPointTo(pick, viewDirection);
      points.append(
          request.viewDistance(onRim, pick) < request.viewDistance(onAxis, pick) ? onRim : onAxis);
    } else {
      // This circle lives on the stack, so it goes to hostSnap directly; snapAndDelete would try
      // to delete it.
      AcDbCircle rim(c0, direction, r0);
      request.hostSnap(&rim);
    }
    break;
  default:
    break;
  }
}

// ---- PipingCompBase_2I --------------------------------------------------

namespace {
using velmora::codes::hasOrificeTaps;
using velmora::codes::isReducer;
} // namespace

bool PipingCompBase_2I::snapDrawnPieces(const SnapRequest &request) {
  // Bolt sets, gaskets and welds without a body of their own snap as their
  // 2D figure.
  const bool figureItem = velmora::codes::isJointFigure(programCode);
  // Joint figures count as 2D in every draw mode except the enhanced one. Program code 25 stays a
  // figure even there while its geometry value 3 is practically zero.
  const bool shownAsFigure =
      figureItem && (drawMode != velmora::kDrawModeEnhanced ||
                     (programCode == 25 && getGeoDataValueAt(3) < kCalcEpsilon));
  PieceRoutine routine = velmora::snapPieceRoutineOf(drawMode);
  // Both connections are added whatever the snap mode, since the mode is not looked at here.
  // Forcing DoubleLine also makes snapDrawing return true, so addSnapPoints does not run for these
  // cases.
  if (drawMode == velmora::kDrawModeDoubleLine || shownAsFigure) {
    routine = PieceRoutine::DoubleLine;
    request.points.append(getConnectionPoint(0));
    request.points.append(getConnectionPoint(1));
  }
  return snapDrawing(*this, routine, request);
}

void PipingCompBase_2I::addSnapPoints(const SnapRequest &request) {
  const AcDb::OsnapMode mode = request.mode;
  AcArray<AcGePoint3d> &points = request.points;
  const AcGePoint3d c0 = getConnectionPoint(0);
  const AcGePoint3d c1 = getConnectionPoint(1);
  const AcGeVector3d side = direction.crossProduct(normal).normal();
  switch (mode) {
  case AcDb::kOsModeEnd:
  case AcDb::kOsModeCen:
    points.append(c0);
    points.append(c1);
    // Only the end snap gets this extra point, not the centre snap, although both share the case.
    // The offset from the start point comes from the end type data when end 0 is a stub end type,
    // otherwise from geometry value 3.
    if (mode == AcDb::kOsModeEnd && programCode == 16) {
      // Where a lap joint sits on this stub end.
      AcArray<double> block;
      getEndTypeDataAt(0, block);
      const double thickness = IsStubEndEndType(0) ? getOAL(block) : getGeoDataValueAt(3);
      points.append(StartPointToDraw + direction * thickness);
    }
    if (enhancement && hasOrificeTaps(programCode)) {
      // Reads one position of the closed -1000 block and gives 0 when that position is absent. A
      // missing tap count or diameter thus makes orificeTapAngles return an empty list.
      auto blockValue = [this](int position) {
        const int index = indexInClosedBlock(-1000, position);
        return index < 0 ? 0.0 : GeoData[index];
      };
      const std::vector<double> angles =
          orificeTapAngles(velmora::truncatedInt(blockValue(10), 0), blockValue(8), blockValue(9),
                           velmora::truncatedInt(blockValue(7), 0), getBCD(), BHOFMode, BHOFAng);
      // The taps sit halfway through geometry value 3 along the direction, at a radius of half
      // geometry value 4: values 40 and 300 put them 20 along and 150 out from the axis.
      const AcGePoint3d middle = StartPointToDraw + direction * (getGeoDataValueAt(3) / 2.0);
      const double rim = getGeoDataValueAt(4) / 2.0;
      // rotateBy turns the vector it is called on, so each tap starts from a fresh copy of the
      // normal. Turning the member itself would add the angles up and change the component.
      for (double angle : angles)
        points.append(middle + AcGeVector3d(normal).rotateBy(angle, direction) * rim);
    }
    break;
  case AcDb::kOsModeMid:
    // A reducer answers with its turn point, other components with the middle of the main length.
    points.append(isReducer(programCode) ? getTurnPoint()
                                         : StartPointToDraw + direction * (getMainLen() / 2.0));
    break;
  case AcDb::kOsModeQuad:
    addQuadrants(
        request, normal,
        {{c0, side, getActualSizeAtPost(0) * 0.5}, {c1, side, getActualSizeAtPost(1) * 0.5}});
    break;
  case AcDb::kOsModePerp:
    // One line is enough for both ends, because it is infinite and the component has a single axis
    // here.
    addPerpendicular(request, {AcGeLine3d(StartPointToDraw, direction)});
    break;
  case AcDb::kOsModeTan: {
    const AcGePoint3d end = getEndPoint();
    addTangent(request,
               {{StartPointToDraw, direction, getActualSizeAtPost(0) * 0.5, StartPointToDraw},
                {end, -getEndVector(), getActualSizeAtPost(1) * 0.5, end}});
    break;
  }
  case AcDb::kOsModeNear:
    // The centre line setting is not consulted here: the nearest point between the two connections
    // is offered either way.
    points.append(nearestAlongView(request, c0, c1));
    break;
  default:
    break;
  }
}

// ---- PipingCompBase_2V --------------------------------------------------

void PipingCompBase_2V::addSnapPoints(const SnapRequest &request) {
  const AcDb::OsnapMode mode = request.mode;
  AcArray<AcGePoint3d> &points = request.points;
  const AcGePoint3d c0 = getConnectionPoint(0);
  const AcGePoint3d c1 = getConnectionPoint(1);
  const AcGePoint3d turn = getTurnPoint();
  const double r0 = getActualSizeAtPost(0) * 0.5;
  const double r1 = getActualSizeAtPost(1) * 0.5;
  switch (mode) {
  case AcDb::kOsModeEnd:
  case AcDb::kOsModeCen:
    points.append(c0);
    points.append(c1);
    break;
  case AcDb::kOsModeMid:
    points.append(turn);
    break;
  case AcDb::kOsModeQuad:
    // The second circle lies across the end vector, so its side is built from that vector instead
    // of the direction.
    addQuadrants(request, normal,
                 {{c0, direction.crossProduct(normal).normal(), r0},
                  {c1, normal.crossProduct(getEndVector()).normal(), r1}});
    break;
  case AcDb::kOsModePerp:
    addPerpendicular(request, {AcGeLine3d(c0, direction), AcGeLine3d(c1, -getEndVector())});
    break;
  case AcDb::kOsModeTan:
    // The circles are centred on the start and end points, but the connection points decide which
    // one the user means.
    addTangent(request,
               {{StartPointToDraw, direction, r0, c0}, {getEndPoint(), -getEndVector(), r1, c1}});
    break;
  case AcDb::kOsModeNear:
    if (turnCenterLine) {
      // The legs meet at the turn point, so the result follows the bend and does not cut across
      // from one connection to the other.
      addNearestOfLegs(request, c0, turn, turn, c1);
    } else {
      const AcGePoint3d q0 = nearestAlongView(request, c0, turn);
      const AcGePoint3d q1 = nearestAlongView(request, turn, c1);
      // With the centre line off, a connection is offered instead of a point on a leg. Distances
      // of 30 to connection 0 and 80 to connection 1 give connection 0; equal distances give
      // connection 1.
      points.append(q1.distanceTo(c1) > q0.distanceTo(c0) ? c0 : c1);
    }
    break;
  default:
    break;
  }
}

// ---- PipingCompBase_3T and PipingCompBase_3y ----------------------------

namespace {
// The snap points of the three-connection bases in the solid draw modes.
void addBranchSnapPoints(PipingCompData &data, const SnapRequest &request, bool isWye,
                         const AcGePoint3d &start, const AcGeVector3d &direction,
                         const AcGeVector3d &normal, bool centreLinesShown) {
  const AcGePoint3d c0 = data.getConnectionPoint(0);
  const AcGePoint3d c1 = data.getConnectionPoint(1);
  const AcGePoint3d c2 = data.getConnectionPoint(2);
  const AcGePoint3d turn = data.getTurnPoint();
  const double r0 = data.getActualSizeAtPost(0) * 0.5;
  const double r1 = data.getActualSizeAtPost(1) * 0.5;
  const double r2 = data.getActualSizeAtPost(2) * 0.5;
  const AcGeVector3d side = direction.crossProduct(normal).normal();
  AcArray<AcGePoint3d> &points = request.points;
  switch (request.mode) {
  case AcDb::kOsModeEnd:
    points.append(c0);
    points.append(c1);
    points.append(c2);
    // The turn point is an end snap only when isWye is false; a wye offers it as its midpoint
    // instead.
    if (!isWye)
      points.append(turn);
    break;
  case AcDb::kOsModeCen:
    points.append(c0);
    points.append(c1);
    points.append(c2);
    break;
  case AcDb::kOsModeMid:
    // Without isWye the midpoint is taken between connections 0 and 1, so it need not coincide
    // with the turn point.
    points.append(isWye ? turn : c0 + (c1 - c0) * 0.5);
    break;
  case AcDb::kOsModeQuad:
    // The two run circles share one side vector, while the branch circle needs its own, built from
    // the left vector.
    addQuadrants(request, normal,
                 {{c0, side, r0},
                  {c1, side, r1},
                  {c2, normal.crossProduct(data.getLeftVector()).normal(), r2}});
    break;
  case AcDb::kOsModePerp:
    // One line follows the run and the other the branch. The sign of the left vector makes no
    // difference to an infinite line.
    addPerpendicular(request, {AcGeLine3d(c0, direction), AcGeLine3d(c2, -data.getLeftVector())});
    break;
  case AcDb::kOsModeTan:
    addTangent(request, {{start, direction, r0, c0},
                         {data.getEndPoint(), -data.getEndVector(), r1, c1},
                         {c2, -data.getLeftVector(), r2, c2}});
    break;
  case AcDb::kOsModeNear:
    if (centreLinesShown) {
      // The run is taken as one leg from connection 0 to 1, and the branch as a leg from the turn
      // point to connection 2.
      addNearestOfLegs(request, c0, c1, turn, c2);
    } else {
      // Keeps a running minimum over the three connections and offers the winner itself, not a
      // point on a line. Distances of 40, 25 and 60 give connection 1.
      const AcGePoint3d onRun = nearestInSpace(request.pick, c0, c1);
      const AcGePoint3d onBranch = nearestInSpace(request.pick, turn, c2);
      AcGePoint3d candidate = c0;
      double kept = onRun.distanceTo(c0);
      const double e1 = onRun.distanceTo(c1);
      if (kept > e1) {
        candidate = c1;
        kept = e1;
      }
      if (kept > onBranch.distanceTo(data.getLeftPoint()))
        candidate = c2;
      points.append(candidate);
    }
    break;
  default:
    break;
  }
}
} // namespace

bool PipingCompBase_3T::snapDrawnPieces(const SnapRequest &request) {
  // The qualified call runs the common version, so the draw mode alone selects the routine here.
  return PipingCompData::snapDrawnPieces(request);
}

// With isWye false, the turn point is offered as an end and the middle of the run as the midpoint.
void PipingCompBase_3T::addSnapPoints(const SnapRequest &request) {
  addBranchSnapPoints(*this, request, false, StartPointToDraw, direction, normal, turnCenterLine);
}

// With isWye true, the turn point answers the midpoint snap and is left out of the end snap.
void PipingCompBase_3y::addSnapPoints(const SnapRequest &request) {
  addBranchSnapPoints(*this, request, true, StartPointToDraw, direction, normal, turnCenterLine);
}

// ---- PipingCompBase_4X --------------------------------------------------

void PipingCompBase_4X::addSnapPoints(const SnapRequest &request) {
  const AcDb::OsnapMode mode = request.mode;
  const AcGePoint3d &pick = request.pick;
  AcArray<AcGePoint3d> &points = request.points;
  const AcGePoint3d c[4] = {getConnectionPoint(0), getConnectionPoint(1), getConnectionPoint(2),
                            getConnectionPoint(3)};
  double r[4];
  for (int k = 0; k < 4; ++k)
    r[k] = getActualSizeAtPost(k) * 0.5;
  const AcGePoint3d turn = getTurnPoint();
  const AcGeVector3d side = direction.crossProduct(normal).normal();
  // Connections 2 and 3 share this vector, as they lie on the same cross line; connections 0 and 1
  // use the side above.
  const AcGeVector3d branchSide = normal.crossProduct(getLeftVector()).normal();
  switch (mode) {
  case AcDb::kOsModeEnd:
    points.append(c[0]);
    points.append(c[1]);
    // The crossing point counts as an end here but is left out of the centre snap below.
    points.append(turn);
    points.append(c[2]);
    points.append(c[3]);
    break;
  case AcDb::kOsModeCen:
    for (const AcGePoint3d &point : c)
      points.append(point);
    break;
  case AcDb::kOsModeMid:
    points.append(StartPointToDraw + direction * (getMainLen() / 2.0));
    break;
  case AcDb::kOsModeQuad:
    addQuadrants(request, normal,
                 {{c[0], side, r[0]},
                  {c[1], side, r[1]},
                  {c[2], branchSide, r[2]},
                  {c[3], branchSide, r[3]}});
    break;
  case AcDb::kOsModePerp:
    // Two infinite lines stand for four connections: the run through connection 0 and the cross
    // through connection 2.
    addPerpendicular(request, {AcGeLine3d(c[0], direction), AcGeLine3d(c[2], -getLeftVector())});
    break;
  case AcDb::kOsModeTan:
    addTangent(request, {{StartPointToDraw, direction, r[0], c[0]},
                         {c[1], -getEndVector(), r[1], c[1]},
                         {c[2], -getLeftVector(), r[2], c[2]},
                         {c[3], -getRightVector(), r[3], c[3]}});
    break;
  case AcDb::kOsModeNear:
    if (turnCenterLine) {
      // Unlike the three-connection case, the second leg runs from connection 2 to 3 and does not
      // start at the turn point.
      addNearestOfLegs(request, c[0], c[1], c[2], c[3]);
    } else {
      const AcGePoint3d onRun = nearestInSpace(pick, c[0], c[1]);
      const AcGePoint3d onCross = nearestInSpace(pick, c[2], c[3]);
      // Each connection is measured from the nearest point on its own line, not from the pick.
      // Distances of 40, 25, 60 and 10 select connection 3; a tie keeps the lower index.
      const double e[4] = {onRun.distanceTo(c[0]), onRun.distanceTo(c[1]), onCross.distanceTo(c[2]),
                           onCross.distanceTo(c[3])};
      int best = 0;
      for (int k = 1; k < 4; ++k)
        if (e[k] < e[best])
          best = k;
      points.append(c[best]);
    }
    break;
  default:
    break;
  }
}
