/*
 * Answers curve queries by asking hostCurveGeometry for the entity's shape as a CurvePath and
 * working on that path. The path is a local filled on each call, so no geometry is cached between
 * calls and an edit needs no invalidation here. When no shape is to be had, the parameter,
 * distance, closest point and area queries return eNotImplementedYet, isClosed says no, and
 * snapping, intersecting and extents fall back to AcDbEntity. Queries by point or distance first
 * find a parameter and then go through the virtual parameter queries, so an override of those is
 * honoured.
 */
#include "platform/db/entities/AcDbCurve.h"

#include "platform/db/entities/CurveIntersection.h"
#include "platform/db/entities/CurveSnap.h"
#include "platform/db/entities/HostCurveGeometry.h"

#include <cmath>
#include <limits>

VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(AcDbCurve, AcDbEntity);

namespace {

using velmora::CurvePath;
using velmora::CurveSpan;
using velmora::HostCurveGeometry;

// The path's box; false when it has none.
bool extentsOf(const CurvePath &path, AcGePoint3d &lo, AcGePoint3d &hi) {
  // The box starts inside out, so the first point added replaces every bound. If nothing is added,
  // lo.x stays above hi.x and the result is false.
  const double inf = std::numeric_limits<double>::infinity();
  lo.set(inf, inf, inf);
  hi.set(-inf, -inf, -inf);
  path.addExtents(lo, hi);
  return lo.x <= hi.x;
}

// How far a point may lie off the curve and still be on it, and how far a
// parameter or distance may run past the ends.
double slackOf(const CurvePath &path) {
  // The size is the largest absolute coordinate of the box, not its width, because rounding error
  // in a double grows with distance from the origin.
  AcGePoint3d lo, hi;
  double size = 1.0;
  if (extentsOf(path, lo, hi))
    size = std::max({size, std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x),
                     std::fabs(hi.y), std::fabs(hi.z)});
  // A curve reaching x = 1,000,000 gets a slack of 0.001; near the origin the 1e-9 floor or the
  // global point tolerance applies, whichever is larger.
  return std::max(AcGeContext::gTol.equalPoint(), 1e-9 * size);
}

// Lets through a parameter that rounding has pushed just past an end: with an end parameter of
// 5000 the slack is 5e-6. The value itself is not clamped.
bool paramInside(const CurvePath &path, double param) {
  const double slack = 1e-9 * std::max(1.0, std::fabs(path.endParam()));
  return param >= path.startParam() - slack && param <= path.endParam() + slack;
}

// Twice the signed area swept by the piece about the origin, seen from n.
double doubleSweptArea(const CurveSpan &piece, const AcGeVector3d &n) {
  // For a line, the cross product of its end points is twice the area of the triangle they make
  // with the origin.
  if (piece.kind == CurveSpan::Kind::kLine)
    return piece.startPoint().asVector().crossProduct(piece.endPoint().asVector()).dotProduct(n);
  if (piece.kind == CurveSpan::Kind::kConic) {
    // For p = origin + u cos t + v sin t, the integral of p x dp is origin x chord plus (u x v)
    // times the sweep. A full circle of radius 2 has no chord and u x v of 4, giving 8 pi, twice
    // its area of 4 pi.
    const AcGeVector3d chord = piece.endPoint() - piece.startPoint();
    return piece.origin.asVector().crossProduct(chord).dotProduct(n) +
           piece.u.crossProduct(piece.v).dotProduct(n) * piece.sweep();
  }
  // Other kinds have no closed form here, so p x p' is integrated numerically between successive
  // sample parameters.
  const std::vector<double> ts = piece.sampleParams(64, 2);
  double sum = 0.0;
  for (size_t i = 1; i < ts.size(); ++i) {
    // Gauss-Legendre with three points per interval.
    const double a = ts[i - 1], b = ts[i], h = 0.5 * (b - a), m = 0.5 * (a + b);
    // Nodes and weights are for the interval -1 to 1; m and h map them onto a..b. The rule is
    // exact for polynomials up to degree five, which covers p x p' of a polynomial cubic.
    const double x[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
    const double w[3] = {0.5555555555555556, 0.8888888888888888, 0.5555555555555556};
    for (int k = 0; k < 3; ++k) {
      const double t = m + h * x[k];
      sum += w[k] * h *
             piece.pointAt(t).asVector().crossProduct(piece.derivAt(t)).dotProduct(n);
    }
  }
  return sum;
}

} // namespace

AcDbCurve::AcDbCurve() = default;
AcDbCurve::~AcDbCurve() = default;

// There is no status to return, so a curve without a shape counts as open.
Adesk::Boolean AcDbCurve::isClosed() const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return Adesk::kFalse;
  return g.path.closed;
}

Adesk::Boolean AcDbCurve::isPeriodic() const { return Adesk::kFalse; }

// On failure param is left as it was, so callers must look at the status first.
Acad::ErrorStatus AcDbCurve::getStartParam(double &param) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return Acad::eNotImplementedYet;
  param = g.path.startParam();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getEndParam(double &param) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return Acad::eNotImplementedYet;
  param = g.path.endParam();
  return Acad::eOk;
}

// Both steps are virtual: a class that overrides getStartParam and getPointAtParam gets its start
// point without overriding this too.
Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d &point) const {
  double param = 0.0;
  Acad::ErrorStatus es = getStartParam(param);
  return es == Acad::eOk ? getPointAtParam(param, point) : es;
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d &point) const {
  double param = 0.0;
  Acad::ErrorStatus es = getEndParam(param);
  return es == Acad::eOk ? getPointAtParam(param, point) : es;
}

Acad::ErrorStatus AcDbCurve::getPointAtParam(double param, AcGePoint3d &point) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return Acad::eNotImplementedYet;
  if (!paramInside(g.path, param))
    return Acad::eInvalidInput;
  point = g.path.pointAtParam(param);
  return Acad::eOk;
}

// The search yields a nearest point even for a point far away, so the distance decides whether the
// point is on the curve. For a unit circle about the origin, (1.1, 0) finds (1, 0), is 0.1 off and
// is refused at usual tolerances. The caller's param is written only on success.
Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d &point, double &param) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return Acad::eNotImplementedYet;
  AcGePoint3d nearest;
  const double found = g.path.closestParam(point, nearest);
  if (nearest.distanceTo(point) > slackOf(g.path))
    return Acad::eInvalidInput;
  param = found;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getDistAtParam(double param, double &dist) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return Acad::eNotImplementedYet;
  if (!paramInside(g.path, param))
    return Acad::eInvalidInput;
  dist = g.path.distAtParam(param);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getParamAtDist(double dist, double &param) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return Acad::eNotImplementedYet;
  const double length = g.path.length();
  // Rounding past an end is forgiven and then clamped: on a curve 10 long the slack is 1e-8, so
  // 10.000000005 is accepted and treated as 10.
  const double slack = 1e-9 * std::max(1.0, length);
  if (dist < -slack || dist > length + slack)
    return Acad::eInvalidInput;
  param = g.path.paramAtDist(std::min(std::max(dist, 0.0), length));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d &point, double &dist) const {
  double param = 0.0;
  Acad::ErrorStatus es = getParamAtPoint(point, param);
  return es == Acad::eOk ? getDistAtParam(param, dist) : es;
}

Acad::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d &point) const {
  double param = 0.0;
  Acad::ErrorStatus es = getParamAtDist(dist, param);
  return es == Acad::eOk ? getPointAtParam(param, point) : es;
}

Acad::ErrorStatus AcDbCurve::getFirstDeriv(double param, AcGeVector3d &firstDeriv) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return Acad::eNotImplementedYet;
  if (!paramInside(g.path, param))
    return Acad::eInvalidInput;
  firstDeriv = g.path.firstDerivAtParam(param);
  return Acad::eOk;
}

// The point must lie on the curve within the slack of getParamAtPoint; a point beside the curve
// gives eInvalidInput, not the derivative at the nearest place.
Acad::ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d &point, AcGeVector3d &firstDeriv) const {
  double param = 0.0;
  Acad::ErrorStatus es = getParamAtPoint(point, param);
  return es == Acad::eOk ? getFirstDeriv(param, firstDeriv) : es;
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d &givenPoint, AcGePoint3d &pointOnCurve,
                                               bool extend) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return Acad::eNotImplementedYet;
  // Only the point is wanted, so the returned parameter is dropped. Unlike getParamAtPoint, no
  // distance is too great here.
  g.path.closestParam(givenPoint, pointOnCurve, extend);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d &givenPoint, const AcGeVector3d &normal,
                                               AcGePoint3d &pointOnCurve, bool extend) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return Acad::eNotImplementedYet;
  // A zero vector gives no direction to look along.
  if (normal.isZeroLength())
    return Acad::eInvalidInput;
  pointOnCurve = velmora::nearestSeenAlong(g.path, givenPoint, normal, extend);
  return Acad::eOk;
}

// The default for curves without an offset of their own; the array is left alone.
Acad::ErrorStatus AcDbCurve::getOffsetCurves(double, AcDbVoidPtrArray &) const {
  return Acad::eNotImplementedYet;
}

// Sums the signed areas swept about the origin; on a closed loop the parts outside it cancel. The
// square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, hence area 1. Loops running opposite
// ways subtract from each other.
Acad::ErrorStatus AcDbCurve::getArea(double &area) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return Acad::eNotImplementedYet;
  double twice = 0.0;
  for (const CurveSpan &piece : g.path.pieces)
    twice += doubleSweptArea(piece, g.normal);
  // An open curve counts as closed by the chord between its ends.
  if (!g.path.closed && !g.path.pieces.empty())
    twice += g.path.pieces.back()
                 .endPoint()
                 .asVector()
                 .crossProduct(g.path.pieces.front().startPoint().asVector())
                 .dotProduct(g.normal);
  // The sum is negative for a curve running clockwise about the normal, so the sign is dropped.
  area = std::fabs(0.5 * twice);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                               const AcGePoint3d &pickPoint, const AcGePoint3d &lastPoint,
                                               const AcGeMatrix3d &viewXform, AcGePoint3dArray &snapPoints,
                                               AcDbIntArray &geomIds) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return AcDbEntity::subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform,
                                         snapPoints, geomIds);
  // The third row of a world-to-view matrix is the view's z axis in world coordinates; the
  // identity gives (0, 0, 1).
  const AcGeVector3d viewDir(viewXform(2, 0), viewXform(2, 1), viewXform(2, 2));
  velmora::appendCurveSnapPoints(g.path, g.profile, g.normal, osnapMode, pickPoint, lastPoint, viewDir,
                                 snapPoints);
  return Acad::eOk;
}

namespace {

// The other entity's curves: its own shape, else the curves it explodes
// into (regions, block references). False when it has none.
bool curvesOf(const AcDbEntity *entity, std::vector<CurvePath> &paths) {
  HostCurveGeometry g;
  // An entity with a shape of its own is never exploded. The path is copied into the list, so it
  // outlives the entity it came from.
  if (velmora::hostCurveGeometry(entity, g)) {
    paths.push_back(g.path);
    return true;
  }
  AcDbVoidPtrArray parts;
  if (entity->explode(parts) != Acad::eOk)
    return false;
  bool any = false;
  for (int i = 0; i < parts.length(); ++i) {
    AcDbEntity *part = static_cast<AcDbEntity *>(parts[i]);
    // The recursive call stands first on purpose: with any in front, || would skip the remaining
    // parts after the first success. Parts that have no shape are exploded in turn.
    any = curvesOf(part, paths) || any;
    // The exploded parts belong to this function and are freed here, whether or not they gave a
    // curve.
    delete part;
  }
  return any;
}

// Shared by both overloads of subIntersectWith: a null plane asks for true intersections in space,
// a plane for those seen along its normal. Hits are appended to points, which is not cleared, and
// finding none is still eOk.
Acad::ErrorStatus intersectCurvesOf(const CurvePath &path, const AcDbEntity *entity, AcDb::Intersect intType,
                                    const AcGePlane *plane, AcGePoint3dArray &points) {
  if (entity == nullptr)
    return Acad::eNullEntityPointer;
  std::vector<CurvePath> others;
  if (!curvesOf(entity, others))
    return Acad::eNotImplementedYet;
  // kExtendBoth sets both flags; a type that is none of the three named here leaves both curves at
  // their own ends.
  const bool extendThis = intType == AcDb::kExtendThis || intType == AcDb::kExtendBoth;
  const bool extendArg = intType == AcDb::kExtendArg || intType == AcDb::kExtendBoth;
  for (const CurvePath &other : others) {
    const std::vector<velmora::CurveHit> hits =
        plane ? velmora::intersectCurvesProjected(path, other, plane->pointOnPlane(), plane->normal(),
                                                  extendThis, extendArg)
              : velmora::intersectCurves(path, other, extendThis, extendArg);
    for (const velmora::CurveHit &hit : hits)
      points.append(hit.point);
  }
  return Acad::eOk;
}

} // namespace

Acad::ErrorStatus AcDbCurve::subIntersectWith(const AcDbEntity *entity, AcDb::Intersect intType,
                                              AcGePoint3dArray &points, Adesk::GsMarker thisGsMarker,
                                              Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return AcDbEntity::subIntersectWith(entity, intType, points, thisGsMarker, otherGsMarker);
  // The markers matter only to the base class fallback above; the shape is intersected as a whole.
  return intersectCurvesOf(g.path, entity, intType, nullptr, points);
}

Acad::ErrorStatus AcDbCurve::subIntersectWith(const AcDbEntity *entity, AcDb::Intersect intType,
                                              const AcGePlane &projPlane, AcGePoint3dArray &points,
                                              Adesk::GsMarker thisGsMarker,
                                              Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return AcDbEntity::subIntersectWith(entity, intType, projPlane, points, thisGsMarker, otherGsMarker);
  return intersectCurvesOf(g.path, entity, intType, &projPlane, points);
}

Acad::ErrorStatus AcDbCurve::subGetGeomExtents(AcDbExtents &extents) const {
  assertReadEnabled();
  HostCurveGeometry g;
  if (!velmora::hostCurveGeometry(this, g))
    return AcDbEntity::subGetGeomExtents(extents);
  AcGePoint3d lo, hi;
  // A path with nothing in it has no box. The caller's extents are then left unset instead of
  // receiving the infinite start values.
  if (!extentsOf(g.path, lo, hi))
    return Acad::eInvalidExtents;
  extents.set(lo, hi);
  return Acad::eOk;
}
