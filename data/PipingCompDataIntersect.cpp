/*
 * Finds where a component crosses another entity, and tells whether a point lies on its centre
 * line or its surface. Both intersectWith overloads feed the legs from crossedLegs into one
 * routine, which compares 2D outlines in the single-line and double-line draw modes and
 * centre-line legs in the others. Each topology describes its legs from its start, end, turn and
 * side points. The branch topologies reuse those legs for the centre-line test, while the surface
 * tests pair a leg with an axis and the connection whose size gives the radius.
 */
#include "data/PipingCompBase_1.h"
#include "data/PipingCompBase_2I.h"
#include "data/PipingCompBase_2V.h"
#include "data/PipingCompBase_3T.h"
#include "data/PipingCompBase_3y.h"
#include "data/PipingCompBase_4X.h"

#include "data/ComponentHost.h"
#include "data/ComponentKinds.h"
#include "data/DrawModeDispatch.h"
#include "platform/db/entities/AcDbLine.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>
#include <vector>

namespace {
using velmora::kCompEpsilon;

using Segment = velmora::CentreLineLeg;

// The outline a component draws in its 2D draw modes, as one host entity;
// null when it draws none. The caller deletes it.
AcDbEntity *outlineOf(PipingCompData &data, int mode, double singleWidth, int marker) {
  return velmora::findPiece(data, velmora::pieceRoutineOf(mode), marker, singleWidth);
}

// Crossings with another entity: the 2D outlines in the 2D draw modes,
// otherwise the centre-line segments one by one.
Acad::ErrorStatus intersectComponent(PipingCompData &data, const std::vector<Segment> &segments,
                                     const AcDbEntity *other, AcDb::Intersect type,
                                     const AcGePlane *plane, AcArray<AcGePoint3d> &points,
                                     int thisMarker, int otherMarker) {
  // No other entity counts as no crossings rather than as an error, and points stays as it was.
  if (other == nullptr)
    return Acad::eOk;
  const int mode = data.getDrawMode();
  if (mode == velmora::kDrawModeSingleLine || mode == velmora::kDrawModeDoubleLine) {
    const double width = data.getSingleWidth();
    // The marker is passed on for double-line outlines alone; a single-line outline is asked for
    // with 0.
    AcDbEntity *mine =
        outlineOf(data, mode, width, mode == velmora::kDrawModeDoubleLine ? thisMarker : 0);
    if (mine == nullptr)
      return Acad::eOk;
    const velmora::ComponentHost *component = velmora::ComponentHost::of(other);
    // In the 2D modes an entity that hosts no component yields no points, because there is no
    // second outline to compare with. The plane is not used on this path either.
    PipingCompData *otherData = component == nullptr
                                    ? nullptr
                                    : const_cast<PipingCompData *>(component->getComDataForRead());
    if (otherData != nullptr) {
      // The other component is drawn in this one's mode and width, whatever its own settings are,
      // so that both outlines are of the same kind.
      AcDbEntity *theirs = outlineOf(*otherData, mode, width, otherMarker);
      if (theirs != nullptr) {
        theirs->intersectWith(mine, type, points, 0, 0);
        // Both outlines are temporary entities owned by this routine, so each is deleted once the
        // crossing is done.
        delete theirs;
      }
    }
    delete mine;
    return Acad::eOk;
  }
  for (const Segment &segment : segments) {
    AcDbLine line(segment.from, segment.to);
    // Each leg collects into its own array and is then appended, so points the caller already had
    // are kept. Where two legs share a turn point, a crossing there can be reported twice.
    AcArray<AcGePoint3d> found;
    if (plane != nullptr)
      other->intersectWith(&line, type, *plane, found, 0, 0);
    else
      other->intersectWith(&line, type, found, 0, 0);
    for (int i = 0; i < found.length(); ++i)
      points.append(found[i]);
  }
  return Acad::eOk;
}

bool isPerpendicular(const AcGeVector3d &a, const AcGeVector3d &b) {
  return a.isPerpendicularTo(b, Create3DSolidFunction::m_tol);
}

// Centre-line hit of the branch bases: mode 0 wants a segment seen across,
// mode 2 any segment.
bool onBranchCentreLine(const PipingCompData &data, const std::vector<Segment> &segments,
                        const AcGePoint3d &point, const AcGeVector3d &viewDirection, int mode) {
  // Modes other than 0 and 2 never hit, whatever the point.
  if (mode != 0 && mode != 2)
    return false;
  for (const Segment &segment : segments) {
    if (!data.isPointOnLine(point, segment.from, segment.to))
      continue;
    if (mode == 2 || isPerpendicular((segment.to - segment.from).normalize(), viewDirection))
      return true;
  }
  return false;
}

// One leg of a surface test. The axis line through origin is endless, so the segment is kept
// beside it to bound the hit; connection selects the size that gives the radius.
struct SurfaceSegment {
  Segment segment;
  AcGePoint3d origin;
  AcGeVector3d axis;
  int connection;
};

// Foot of the perpendicular from point to the axis, which must have unit length. For a point at
// (3, 4, 0), the origin at zero and the axis along X, the offset is 5 and the cosine 0.6, so the
// foot is (3, 0, 0). An obtuse angle gives a foot behind origin. A zero offset or axis has no
// angle, hence the early return.
AcGePoint3d projectOnAxis(const AcGePoint3d &point, const AcGePoint3d &origin,
                          const AcGeVector3d &axis) {
  const AcGeVector3d offset = point - origin;
  if (offset.isZeroLength() || axis.isZeroLength())
    return origin;
  return origin + axis * (offset.length() * std::cos(axis.angleTo(offset)));
}

// A point hits when its distance from the axis equals the radius within kCompEpsilon: for a size
// of 100 it has to lie 50 off the axis. Points inside the body do not count.
bool onSurface(const PipingCompData &data, const std::vector<SurfaceSegment> &segments,
               const AcGePoint3d &point, const AcGeVector3d *viewDirection) {
  for (const SurfaceSegment &s : segments) {
    const AcGePoint3d foot = projectOnAxis(point, s.origin, s.axis);
    const double radius = data.getActualSizeAtPost(s.connection) * 0.5;
    if (std::fabs(foot.distanceTo(point) - radius) >= kCompEpsilon)
      continue;
    // With a view direction given, a leg counts only when seen from the side; a null pointer drops
    // this condition.
    if (viewDirection != nullptr && !isPerpendicular(*viewDirection, s.axis))
      continue;
    // The distance test alone would also accept points beside the axis beyond the leg's ends, so
    // the foot must lie on the leg itself.
    if (data.isPointOnLine(foot, s.segment.from, s.segment.to))
      return true;
  }
  return false;
}
} // namespace

// ---- the fixed steps ---------------------------------------------------

Acad::ErrorStatus PipingCompData::intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                                const AcGePlane &plane,
                                                AcArray<AcGePoint3d> &points, int thisMarker,
                                                int otherMarker) {
  return intersectComponent(*this, crossedLegs(), other, type, &plane, points, thisMarker,
                            otherMarker);
}

Acad::ErrorStatus PipingCompData::intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                                AcArray<AcGePoint3d> &points, int thisMarker,
                                                int otherMarker) {
  return intersectComponent(*this, crossedLegs(), other, type, nullptr, points, thisMarker,
                            otherMarker);
}

// A component without legs of its own gets no crossings outside the 2D draw modes.
std::vector<velmora::CentreLineLeg> PipingCompData::crossedLegs() { return {}; }

// ---- PipingCompBase_1 ---------------------------------------------------

std::vector<velmora::CentreLineLeg> PipingCompBase_1::crossedLegs() {
  // The end is computed from the direction and the main length, the same way as in the two point
  // tests below, so all three agree on where the component ends.
  return {{StartPointToDraw, StartPointToDraw + direction * getMainLen()}};
}

bool PipingCompBase_1::isPointOnCenterLine(const AcGePoint3d &point,
                                           const AcGeVector3d &viewDirection, const int &mode) {
  if (!isPointOnLine(point, StartPointToDraw, StartPointToDraw + direction * getMainLen()))
    return false;
  // Mode 0 takes the hit only when the component is seen from the side; mode 2 takes it from any
  // direction.
  if (mode == 0)
    return isPerpendicular(viewDirection, direction);
  return mode == 2;
}

// The surface here is just the end point, hit when the view runs along the component's direction.
// The opposite view direction does not match.
bool PipingCompBase_1::isPointOnSurface(const AcGePoint3d &point,
                                        const AcGeVector3d &viewDirection) {
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  return point.isEqualTo(StartPointToDraw + direction * getMainLen(), tol) &&
         viewDirection.isEqualTo(direction, tol);
}

// ---- PipingCompBase_2I --------------------------------------------------

std::vector<velmora::CentreLineLeg> PipingCompBase_2I::crossedLegs() {
  return {{StartPointToDraw, getEndPoint()}};
}

bool PipingCompBase_2I::isPointOnCenterLine(const AcGePoint3d &point,
                                            const AcGeVector3d &viewDirection, const int &mode) {
  const AcGePoint3d end = getEndPoint();
  // The tested run is measured back from the end point by the main length, whereas crossedLegs
  // begins at StartPointToDraw.
  if (!isPointOnLine(point, end - direction * getMainLen(), end))
    return false;
  if (mode == 0)
    return isPerpendicular(viewDirection, direction);
  // Mode 1 finds nothing; the remaining modes accept the point from any view direction.
  return mode != 1;
}

bool PipingCompBase_2I::isPointOnSurface(const AcGePoint3d &point,
                                         const AcGeVector3d &viewDirection) {
  const AcGePoint3d end = getEndPoint();
  const AcGePoint3d origin = end - direction * getMainLen();
  // The run has a single radius, taken from connection 1, and the view must be across the
  // direction.
  return onSurface(*this, {{{origin, end}, origin, direction, 1}}, point, &viewDirection);
}

// ---- PipingCompBase_2V --------------------------------------------------

std::vector<velmora::CentreLineLeg> PipingCompBase_2V::crossedLegs() {
  const AcGePoint3d turn = getTurnPoint();
  return {{StartPointToDraw, turn}, {turn, getEndPoint()}};
}

// Either leg up to the turn point will do, but mode 2 is the only one that reports a hit. The view
// direction plays no part.
bool PipingCompBase_2V::isPointOnCenterLine(const AcGePoint3d &point, const AcGeVector3d &,
                                            const int &mode) {
  const AcGePoint3d turn = getTurnPoint();
  const bool onLine =
      isPointOnLine(point, StartPointToDraw, turn) || isPointOnLine(point, getEndPoint(), turn);
  return onLine && mode == 2;
}

// ---- PipingCompBase_3T --------------------------------------------------

std::vector<velmora::CentreLineLeg> PipingCompBase_3T::crossedLegs() {
  // The run is one straight leg through to the end, and the branch starts at the turn point.
  return {{StartPointToDraw, getEndPoint()}, {getTurnPoint(), getLeftPoint()}};
}

// Every branch topology hits its centre line on the legs it is crossed on.
bool PipingCompBase_3T::isPointOnCenterLine(const AcGePoint3d &point,
                                            const AcGeVector3d &viewDirection, const int &mode) {
  return onBranchCentreLine(*this, crossedLegs(), point, viewDirection, mode);
}

bool PipingCompBase_3T::isPointOnSurface(const AcGePoint3d &point,
                                         const AcGeVector3d &viewDirection) {
  const AcGePoint3d end = getEndPoint();
  const AcGePoint3d turn = getTurnPoint();
  const AcGePoint3d left = getLeftPoint();
  // The run takes its radius from connection 0 and the branch from connection 2. The axes are
  // normalized because projectOnAxis multiplies them by a distance.
  return onSurface(
      *this,
      {{{StartPointToDraw, end}, StartPointToDraw, (end - StartPointToDraw).normalize(), 0},
       {{turn, left}, left, (left - turn).normalize(), 2}},
      point, &viewDirection);
}

// ---- PipingCompBase_3y --------------------------------------------------

// A wye's run does not go straight from its start to its end: it is crossed
// on the three legs of its centre line.
std::vector<velmora::CentreLineLeg> PipingCompBase_3y::crossedLegs() {
  const AcGePoint3d turn = getTurnPoint();
  return {{StartPointToDraw, turn}, {turn, getEndPoint()}, {turn, getLeftPoint()}};
}

// Each of the three legs uses the size of its own connection, 0, 1 and 2. The null passed as view
// direction lets a point hit from any side.
bool PipingCompBase_3y::isPointOnSurface(const AcGePoint3d &point, const AcGeVector3d &) {
  const AcGePoint3d turn = getTurnPoint();
  const AcGePoint3d end = getEndPoint();
  const AcGePoint3d left = getLeftPoint();
  return onSurface(
      *this,
      {{{StartPointToDraw, turn}, StartPointToDraw, (turn - StartPointToDraw).normalize(), 0},
       {{turn, end}, end, (end - turn).normalize(), 1},
       {{turn, left}, left, (left - turn).normalize(), 2}},
      point, nullptr);
}

// ---- PipingCompBase_4X --------------------------------------------------

std::vector<velmora::CentreLineLeg> PipingCompBase_4X::crossedLegs() {
  // Two straight runs that pass through the fitting, so the turn point is not needed.
  return {{StartPointToDraw, getEndPoint()}, {getLeftPoint(), getRightPoint()}};
}

bool PipingCompBase_4X::isPointOnSurface(const AcGePoint3d &point,
                                         const AcGeVector3d &viewDirection) {
  const AcGePoint3d end = getEndPoint();
  const AcGePoint3d left = getLeftPoint();
  const AcGePoint3d right = getRightPoint();
  // Each run has one radius along its whole length: the main run from connection 0, the cross run
  // from connection 2. Both count only when seen from the side.
  return onSurface(
      *this,
      {{{StartPointToDraw, end}, StartPointToDraw, (end - StartPointToDraw).normalize(), 0},
       {{left, right}, left, (right - left).normalize(), 2}},
      point, &viewDirection);
}
