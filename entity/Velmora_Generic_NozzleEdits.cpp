/*
 * Moves, stretches and snaps to a nozzle held as two points. Position changes go through
 * subTransformBy, which carries the points, the extended data and the base curve together; the one
 * exception is a nozzle of no length, where a single point is set. Snapping has two states: once
 * getEcs has run, a flag shared by all nozzles makes end, centre and near snaps answer for a short
 * frame segment at the start point instead of the nozzle itself.
 */
#include "entity/Velmora_Generic_Nozzle.h"

#include "platform/ge/AcGeLine3d.h"
#include "platform/ge/AcGeLineSeg3d.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {

// For a world-to-view rotation the third row is the view's Z axis in world coordinates; the
// identity gives (0,0,1).
AcGeVector3d viewAxisOf(const AcGeMatrix3d &view) {
  return AcGeVector3d(view(2, 0), view(2, 1), view(2, 2));
}

// The point of the segment nearest the pick as the view shows it.
AcGePoint3d nearestAlongView(const AcGePoint3d &from, const AcGePoint3d &to,
                             const AcGePoint3d &pick, const AcGeMatrix3d &view) {
  if (from.isEqualTo(to))
    return from;
  const AcGeLineSeg3d segment(from, to);
  const AcGeVector3d along = viewAxisOf(view);
  // Projection needs a direction, so a zero axis falls back to the plain nearest point.
  return along.isZeroLength() ? segment.closestPointTo(pick)
                              : segment.projClosestPointTo(pick, along);
}

} // namespace

void Velmora_Generic_Nozzle::translateBy(const AcGeVector3d &offset) {
  subTransformBy(AcGeMatrix3d::translation(offset));
}

Acad::ErrorStatus Velmora_Generic_Nozzle::subTransformBy(const AcGeMatrix3d &matrix) {
  assertWriteEnabled();
  m.startPoint.transformBy(matrix);
  m.endPoint.transformBy(matrix);
  xDataTransformBy(matrix);
  AcDbCurve::subTransformBy(matrix);
  return Acad::eOk;
}

Acad::ErrorStatus Velmora_Generic_Nozzle::subGetStretchPoints(AcGePoint3dArray &points) const {
  assertReadEnabled();
  points.removeAll();
  // This order fixes the indices subMoveStretchPointsAt works with: 0 is the start point, and a
  // single index of another value is taken as the end point.
  points.append(m.startPoint);
  points.append(m.endPoint);
  return Acad::eOk;
}

Acad::ErrorStatus Velmora_Generic_Nozzle::subMoveStretchPointsAt(const AcDbIntArray &indices,
                                                                 const AcGeVector3d &offset) {
  assertWriteEnabled();
  if (indices.isEmpty())
    return Acad::eOk;
  if (indices.length() > 1) {
    translateBy(offset);
    return Acad::eOk;
  }
  const bool movesStart = indices[0] == 0;
  // These are copies because subTransformBy changes the members, while the old positions are still
  // needed for the scale factor.
  const AcGePoint3d moved = movesStart ? m.startPoint : m.endPoint;
  const AcGePoint3d fixed = movesStart ? m.endPoint : m.startPoint;
  const AcGePoint3d target = moved + offset;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  // Dropping one end onto the other would leave no direction to turn to and a factor of 0, so the
  // whole nozzle shifts instead.
  if (target.isEqualTo(fixed, tol)) {
    translateBy(offset);
    return Acad::eOk;
  }
  // A nozzle of no length has no direction to turn: its end just moves.
  if (moved.isEqualTo(fixed, tol)) {
    (movesStart ? m.startPoint : m.endPoint) = target;
    return Acad::eOk;
  }
  const AcGeVector3d a = (moved - fixed).normal();
  const AcGeVector3d b = a.perpVector().normal();
  const AcGeVector3d c = b.crossProduct(a).normal();
  const AcGeVector3d a2 = (target - fixed).normal();
  const AcGeVector3d b2 = a2.perpVector().normal();
  const AcGeVector3d c2 = b2.crossProduct(a2).normal();
  // Since a x c = b, both frames are right-handed and this is a pure turn about the fixed end; the
  // scaling about the same point then sets the length. With fixed (0,0,0), moved (10,0,0) and
  // offset (-10,20,0), the turn brings the end to (0,10,0) and the factor 20 / 10 = 2 takes it to
  // (0,20,0).
  subTransformBy(AcGeMatrix3d::alignCoordSys(fixed, a, c, b, fixed, a2, c2, b2));
  const double factor = target.distanceTo(fixed) / moved.distanceTo(fixed);
  subTransformBy(AcGeMatrix3d::scaling(factor, fixed));
  return Acad::eOk;
}

void Velmora_Generic_Nozzle::getEcs(AcGeMatrix3d &matrix) const {
  const AcGeVector3d x = axis();
  const AcGeVector3d y = x.perpVector();
  matrix.setCoordSystem(m.startPoint, x, y, x.crossProduct(y));
  // The flag is static, so this const method can set it, and it also affects snaps on other
  // nozzles.
  s_bGetEcsOsnap = true;
}

Acad::ErrorStatus Velmora_Generic_Nozzle::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker,
                                                            const AcGePoint3d &pickPoint,
                                                            const AcGePoint3d &lastPoint,
                                                            const AcGeMatrix3d &viewTransform,
                                                            AcGePoint3dArray &points,
                                                            AcDbIntArray &) const {
  assertReadEnabled();
  const bool frameMode =
      mode == AcDb::kOsModeEnd || mode == AcDb::kOsModeCen || mode == AcDb::kOsModeNear;
  if (s_bGetEcsOsnap && frameMode) {
    // The frame's own segment: length 1, centred on the buttweld end.
    const AcGeVector3d unit = axis();
    const AcGePoint3d p = m.startPoint - 0.5 * unit;
    const AcGePoint3d q = p + unit;
    if (mode == AcDb::kOsModeEnd) {
      points.append(p);
      points.append(q);
      // The end snap drops the frame state; centre and near snaps leave it set for the next call.
      s_bGetEcsOsnap = false;
    } else if (mode == AcDb::kOsModeCen) {
      points.append(m.startPoint);
    } else {
      points.append(nearestAlongView(p, q, pickPoint, viewTransform));
    }
    return Acad::eOk;
  }
  switch (mode) {
  case AcDb::kOsModeEnd:
    points.append(m.startPoint);
    points.append(m.endPoint);
    break;
  case AcDb::kOsModeMid:
    points.append(m.startPoint + 0.5 * (m.endPoint - m.startPoint));
    break;
  case AcDb::kOsModeCen:
    points.append(m.endPoint);
    break;
  case AcDb::kOsModePerp:
    // The line is unbounded, so the foot may lie beyond the nozzle: from (0,0,0) along X, a last
    // point (15,4,0) gives (15,0,0) even if the nozzle is 10 long.
    points.append(AcGeLine3d(m.startPoint, axis()).closestPointTo(lastPoint));
    break;
  case AcDb::kOsModeNear:
    points.append(nearestAlongView(m.startPoint, m.endPoint, pickPoint, viewTransform));
    break;
  default:
    break;
  }
  return Acad::eOk;
}
