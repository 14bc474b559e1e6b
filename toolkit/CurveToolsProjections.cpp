// Projections, the point-on-segment test, offsets, frames and small utilities.
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/mfc/CStringArray.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>
#include <utility>

// Takes the component of p - a along the unit direction and steps that far from a. With a (0,0,0),
// b (10,0,0) and p (3,4,0) the step is 3 and the foot (3,0,0). The foot is not held to the
// segment: p (12,4,0) gives (12,0,0).
AcGePoint3d CurveTools::projectPointToLine(const AcGePoint3d &p, const AcGePoint3d &a,
                                           const AcGePoint3d &b) {
  if (PointOnLine(p, a, b) != kOffLine)
    return p;
  const AcGeVector3d along = (b - a).normal();
  return a + along * along.dotProduct(p - a);
}

AcGePoint3d CurveTools::projectPointToPlane(const AcGePoint3d &p, const AcGePoint3d &origin,
                                            const AcGeVector3d &u, const AcGeVector3d &v) {
  // u and v need not be unit or perpendicular, but parallel ones span no plane and give no normal.
  const AcGeVector3d n = u.crossProduct(v).normal();
  const AcGeVector3d offset = p - origin;
  // Length times cosine is the signed height over the plane, so points on either side are brought
  // back correctly. For the XY plane through the world origin and p (3,4,5) the height is 5 and
  // the foot (3,4,0).
  return p - n * (offset.length() * std::cos(offset.angleTo(n)));
}

AcGePoint3d CurveTools::projectPointToVector(const AcGePoint3d &p, const AcGePoint3d &origin,
                                             const AcGeVector3d &dir) {
  const AcGeVector3d offset = p - origin;
  // The angle ignores the length of dir but the multiplication does not, so dir must be a unit
  // vector; one of length 2 would put the foot twice as far from origin.
  return origin + dir * (offset.length() * std::cos(dir.angleTo(offset)));
}

AcGePoint3d CurveTools::projectPointToVector(const AcGePoint3d &p, const AcGeVector3d &v,
                                             const AcGePoint3d &origin, const AcGeVector3d &dir) {
  const AcGePoint3d foot = projectPointToVector(p, origin, dir);
  const AcGeVector3d w = foot - p;
  // When p is already on the line there is no perpendicular to measure an angle from, and p's foot
  // is the answer.
  if (w.isZeroLength(Create3DSolidFunction::m_tol))
    return foot;
  const AcGeVector3d n = w.crossProduct(dir).normal();
  // In the right triangle p, foot, reached, the far leg is the near one times the tangent of the
  // angle at p. For p (0,3,0), the X axis through the world origin and v (1,-1,0), the angle is 45
  // degrees and the point (3,0,0).
  const AcGePoint3d reached = foot + dir * (w.length() * std::tan(w.angleTo(v, n)));
  // A direction along which p never reaches the line gives no point.
  if (!std::isfinite(reached.x) || !std::isfinite(reached.y) || !std::isfinite(reached.z))
    return foot;
  return reached;
}

int CurveTools::PointOnLine(const AcGePoint3d &p, const AcGePoint3d &a, const AcGePoint3d &b) {
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  // The ends are tested first, which keeps the directions from p to a and b below from having no
  // length.
  if (a.isEqualTo(p, tol) || b.isEqualTo(p, tol))
    return kAtEnd;
  // A segment of no length spans no line.
  if (a.isEqualTo(b, tol))
    return kOffLine;
  const AcGeVector3d toA = (a - p).normal();
  const AcGeVector3d toB = (b - p).normal();
  if (!toB.isParallelTo(toA, tol))
    return kOffLine;
  // The two distances from p add up to the segment's length only between its ends. For a segment
  // from 0 to 10, p at 4 gives 10 - (6 + 4) = 0, while p at 12 gives 10 - (2 + 12) = -4 and lies
  // outside.
  const double gap = a.distanceTo(b) - (b.distanceTo(p) + a.distanceTo(p));
  return std::fabs(gap) <= velmora::kCalcEpsilon ? kOnSegment : kOnLineOutside;
}

void CurveTools::offSetLine(const double &distance, const AcGeVector3d &normal,
                            const AcGePoint3d &p1, const AcGePoint3d &p2, AcGePoint3d &q1,
                            AcGePoint3d &q2) {
  // Along +X with a +Z normal the side is -Y, so a distance of 2 moves the segment to y = -2; a
  // negative distance moves it the other way. A normal parallel to the segment gives no side.
  const AcGeVector3d side = (p2 - p1).crossProduct(normal).normal();
  q1 = p1 + side * distance;
  q2 = p2 + side * distance;
}

AcGeMatrix3d CurveTools::getTransMatrix(AcGePoint3d origin, AcGeVector3d dir, AcGeVector3d normal) {
  const AcGeVector3d x = dir.normal();
  // z is taken from normal as given, not rebuilt from x and y, so dir and normal must be
  // perpendicular for the result to be a rigid motion.
  const AcGeVector3d y = normal.crossProduct(dir).normal();
  const AcGeVector3d z = normal.normal();
  return AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                     AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, origin, x, y, z);
}

AcGeMatrix3d CurveTools::matrixU2W() {
  const AcDbDatabase *db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr)
    return AcGeMatrix3d::kIdentity;
  // The drawing keeps one coordinate system for model space and one for paper space; origin and
  // both axes must come from the same one.
  const bool model = db->tilemode();
  const AcGePoint3d origin = model ? db->ucsorg() : db->pucsorg();
  const AcGeVector3d x = model ? db->ucsxdir() : db->pucsxdir();
  const AcGeVector3d y = model ? db->ucsydir() : db->pucsydir();
  return AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                     AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, origin, x, y,
                                     x.crossProduct(y));
}

void CurveTools::swap(AcGePoint3d &a, AcGePoint3d &b) { std::swap(a, b); }

double CurveTools::Radian2Degree(const double &radians) { return radians * 180.0 / velmora::kPi; }

bool CurveTools::StringFoundInArray(const CStringArray &array, const CString &text, int &index) {
  for (INT_PTR i = 0; i < array.GetSize(); ++i) {
    if (array.GetAt(i) == text) {
      index = static_cast<int>(i);
      return true;
    }
  }
  return false;
}
