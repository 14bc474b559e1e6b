/*
 * Builds the basic bodies of components: cylinders, domed hubs, cones and frustums, sweeps along a
 * path, spheres. Most builders check their arguments, work out corner points, turn curves into a
 * flat region and revolve or extrude it; some ask the kernel for a ready frustum or sphere. The
 * two non-symmetric frustums are right cones from createSymmetricFrustum3Point, cut by cylinders
 * from createCylinder in a local solid that reaches the target through commit at the end.
 * CreatRevolve alone works on the drawing: it opens a curve by id and appends the solid to the
 * current space.
 */
#include "toolkit/SolidPrimitives.h"

#include "platform/db/AcDbBlockTable.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbExtents.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/PlacedPrimitives.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"

#include <cmath>
#include <memory>

using namespace velmora::solidsteps;
using velmora::kCalcEpsilon;
using velmora::kPi;

namespace {

AcGePoint3d middleOf(const AcGePoint3d &a, const AcGePoint3d &b) { return a + (b - a) * 0.5; }

bool allPlaced(std::initializer_list<AcGePoint3d> points) {
  for (const AcGePoint3d &p : points)
    if (!isPlace(p))
      return false;
  return true;
}

// A point beside the axis at that distance: the rim of a revolved profile.
AcGePoint3d besideAxis(const AcGePoint3d &onAxis, const AcGeVector3d &axis, double distance) {
  // Whichever perpendicular comes back will do, since the profile is turned through a full circle.
  return onAxis + axis.perpVector().normal() * distance;
}

// With its rim square to the axis the triangle of the base centre, the rim
// and the apex turns into a right cone of sizes the kernel tells from
// nothing: the kernel's own right cone, made on the middle of its axis with
// its seam through the rim as the turn would have it, at a tenth of the
// cost of making the triangle's face and turning it. False, the target as
// it was, for any other triangle (which the turn serves) and when the
// kernel refuses; isRight says which.
bool rightCone(AcDb3dSolid &target, const AcGePoint3d &base, const AcGePoint3d &rim,
               const AcGePoint3d &apex, bool &isRight) {
  const AcGeVector3d out = rim - base;
  const AcGeVector3d axis = (apex - base).normal();
  const double height = base.distanceTo(apex), radius = out.length();
  // The rim is square to the axis when its offset along the axis is at most 1e-12 of the radius,
  // so 5e-11 for a radius of 50.
  isRight = isSize(height) && isSize(radius) && std::fabs(out.dotProduct(axis)) <= 1.0e-12 * radius;
  if (!isRight)
    return false;
  // The frustum is centred on the origin of its frame, hence the half height; the top radius of 0
  // makes it a cone.
  return velmora::createFrustumOn(target, {base + axis * (height / 2), out, axis}, height, radius,
                                  0.0) == Acad::eOk;
}

} // namespace

bool SolidPrimitives::createCylinder(AcDb3dSolid *target, const AcGePoint3d &start,
                                     const AcGePoint3d &end, const double &diameter) {
  if (target == nullptr || !isSize(diameter) || !allPlaced({start, end}) ||
      !isDirection(end - start))
    return false;
  // The disc faces along end - start, so the extrusion leaves it squarely and both ends are flat.
  const std::unique_ptr<AcDbRegion> disc = discOf(start, end - start, diameter * 0.5);
  return disc != nullptr && extrudeAlongLine(*target, *disc, start, end);
}

bool SolidPrimitives::createCylinderByFrustum(AcDb3dSolid *target, const AcGePoint3d &start,
                                              const AcGePoint3d &end, const double &diameter) {
  if (target == nullptr || !isSize(diameter) || !allPlaced({start, end}) ||
      !isDirection(end - start))
    return false;
  const double radius = diameter * 0.5;
  const double height = start.distanceTo(end);
  const AcGeVector3d d = (end - start).normal();
  // Made on the middle of its axis: a body left at the origin is no
  // cylinder from start to end.
  return velmora::createFrustumOn(*target, {start + d * (height / 2), d.perpVector(), d}, height,
                                  radius, radius) == Acad::eOk;
}

bool SolidPrimitives::createCirCylinder(AcDb3dSolid *target, const AcGePoint3d &P,
                                        const AcGeVector3d &A, const AcGeVector3d &B, double R,
                                        double r) {
  if (target == nullptr || !isSize(R) || !isSize(r) || !isPlace(P) || !isDirection(A) ||
      !isDirection(B))
    return false;
  // A and B must be perpendicular unit vectors, or c is no unit vector and the offsets below lose
  // their scale. R must exceed r, since q0 lies R - r from the axis.
  const AcGeVector3d c = A.crossProduct(B);
  const AcGePoint3d q0 = P - c * (R - r);
  const AcGePoint3d k = q0 + A * r;
  const AcGePoint3d q3 = k - c * r;
  const AcGePoint3d e = P + A * r;
  // The arc is a quarter circle of radius r about k, from q0 to q3, and q2 is its middle. For R 50
  // and r 10, measured outwards from the axis and along A from P: q0 is (40, 0), k (40, 10), q3
  // (50, 10) and q2 about (47.07, 2.93). The turned body is a disc of thickness r whose edge on
  // P's side is rounded.
  AcGeVector3d w = A * r;
  w.rotateBy(0.75 * kPi, B);
  const AcGePoint3d q2 = k + w;
  CurveList curves;
  if (!curves.add(new AcDbLine(q0, P)) || !curves.add(new AcDbLine(P, e)) ||
      !curves.add(new AcDbLine(e, q3)) ||
      !curves.add(Create3DSolidFunction::createArcFrom3Points(q0, q2, q3)))
    return false;
  const std::unique_ptr<AcDbRegion> profile = regionOf(curves);
  return profile != nullptr && revolveFull(*target, *profile, P, A);
}

namespace {

// The quarter ellipse about the base centre from its rim (radius along w)
// to its apex (height along up), as the exact rational quadratic through
// the corner above the rim. STEP carries no pole edge, so a reader puts the
// pole of a dished face back on a bound of its surface's parameters; turned
// from the kernel's own ellipse, flatter than a half circle, the pole lies
// inside the ellipse's period instead, and read back the face loses its
// seam and keeps its rim alone. Turned from this arc the pole closes the
// surface's range, as a sphere's does, and the face reads back whole.
AcDbSpline *quarterEllipse(const AcGePoint3d &baseCentre, const AcGeVector3d &w,
                           const AcGeVector3d &up, double radius, double height) {
  // The caller owns the returned spline. w and up must be perpendicular unit vectors for the arc
  // to be a true quarter ellipse.
  AcGePoint3dArray poles;
  poles.append(baseCentre + w * radius);
  poles.append(baseCentre + w * radius + up * height);
  poles.append(baseCentre + up * height);
  AcGeDoubleArray knots;
  // The triple knots at both ends make the curve start exactly at the rim and end exactly at the
  // apex, where the neighbouring lines of the profile join it.
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0})
    knots.append(k);
  // The middle weight of sqrt(0.5) is what makes the curve exact. Halfway along, at parameter 0.5,
  // it gives 0.7071 of the radius and 0.7071 of the height, a point on the ellipse; with equal
  // weights it would be a parabola.
  AcGeDoubleArray weights;
  for (double k : {1.0, std::sqrt(0.5), 1.0})
    weights.append(k);
  return new AcDbSpline(2, Adesk::kTrue, Adesk::kFalse, Adesk::kFalse, poles, knots, weights);
}

} // namespace

bool SolidPrimitives::createHollowHeadedHub(AcDb3dSolid *target, const AcGePoint3d &start,
                                            const AcGePoint3d &baseCentre, double D, double H,
                                            double wall, const AcGeVector3d &side,
                                            double sideFactor) {
  if (target == nullptr || !isSize(D) || !isSize(H) || !isSize(wall) ||
      !allPlaced({start, baseCentre}) || !isDirection(baseCentre - start) ||
      !isDirection(side) || !std::isfinite(sideFactor) || sideFactor == 0.0)
    return false;
  const double radius = D * 0.5;
  // The wall must leave a cavity both across and in the dome's height. For D 100, H 25 and wall 5
  // the inner radius is 45 and the inner height 20.
  if (!(radius - wall > kCalcEpsilon) || !(H - wall > kCalcEpsilon))
    return false;
  const AcGeVector3d up = (baseCentre - start).normal();
  // Only the sign of sideFactor matters, as the vector is normalised below: it chooses on which
  // side of the axis the profile lies. A side parallel to the hub's axis gives a zero product and
  // is refused.
  const AcGeVector3d across = side.crossProduct(up) * sideFactor;
  if (!isDirection(across))
    return false;
  const AcGeVector3d w = across.normal();
  const double innerRadius = radius - wall, innerHeight = H - wall;
  // The six curves bound one half section: the ring at start, the outer wall, the outer dome, the
  // step through the wall on the axis, the inner dome and the inner wall. The inner dome is drawn
  // from rim to apex, against the run of the others, but its ends still meet its neighbours. The
  // dome is exactly wall thick at rim and apex; in between the thickness can differ, as the two
  // ellipses are not offsets of each other.
  CurveList curves;
  curves.add(new AcDbLine(start + w * innerRadius, start + w * radius));
  curves.add(new AcDbLine(start + w * radius, baseCentre + w * radius));
  curves.add(quarterEllipse(baseCentre, w, up, radius, H));
  curves.add(new AcDbLine(baseCentre + up * H, baseCentre + up * innerHeight));
  curves.add(quarterEllipse(baseCentre, w, up, innerRadius, innerHeight));
  curves.add(new AcDbLine(baseCentre + w * innerRadius, start + w * innerRadius));
  const std::unique_ptr<AcDbRegion> profile = regionOf(curves);
  return profile != nullptr && revolveFull(*target, *profile, start, up);
}

bool SolidPrimitives::createEllipsoid(AcDb3dSolid *target, const AcGePoint3d &baseCentre,
                                      const double &D, const double &H, const AcGeVector3d &side,
                                      const AcGeVector3d &axis, const double &sideFactor) {
  if (target == nullptr || !isSize(D) || !isSize(H) || !isPlace(baseCentre) || !isDirection(side) ||
      !isDirection(axis) || !std::isfinite(sideFactor) || sideFactor == 0.0)
    return false;
  // As in the hub, the sign of sideFactor picks the side of the profile and its size drops out.
  const AcGeVector3d across = side.crossProduct(axis) * sideFactor;
  if (!isDirection(across))
    return false;
  const AcGeVector3d w = across.normal();
  const AcGeVector3d up = axis.normal();
  const double radius = D * 0.5;
  const AcGePoint3d rim = baseCentre + w * radius;
  const AcGePoint3d apex = baseCentre + up * H;
  // The quarter ellipse is closed by the base line and the axis, so the turn gives a solid dome
  // with a flat base. H is the full height of the dome: D 100 and H 25 give a radius of 50 and a
  // height of 25.
  CurveList curves;
  curves.add(quarterEllipse(baseCentre, w, up, radius, H));
  curves.add(new AcDbLine(rim, baseCentre));
  curves.add(new AcDbLine(baseCentre, apex));
  const std::unique_ptr<AcDbRegion> profile = regionOf(curves);
  return profile != nullptr && revolveFull(*target, *profile, baseCentre, up);
}

bool SolidPrimitives::createSymmetricFrustum3Point(AcDb3dSolid *target,
                                                   const AcGePoint3d &axisStart,
                                                   const AcGePoint3d &rim,
                                                   const AcGePoint3d &axisEnd, const bool &push) {
  if (target == nullptr || !allPlaced({axisStart, rim, axisEnd}) ||
      !isDirection(axisEnd - axisStart) || !pointsAreValidForFrustrum(axisStart, rim, axisEnd))
    return false;
  const AcGeVector3d axis = (axisEnd - axisStart).normal();
  // The push lengthens the cone by 0.001 along its own axis, so the direction worked out above
  // still holds.
  const AcGePoint3d apex = push ? axisEnd + axis * 0.001 : axisEnd;
  bool isRight = false;
  const bool made = rightCone(*target, axisStart, rim, apex, isRight);
  // For a right triangle the kernel's answer is final, even a refusal; the turn below serves the
  // triangles whose rim is not square to the axis.
  if (isRight)
    return made;
  const std::unique_ptr<AcDbRegion> profile = polygonOf({axisStart, rim, apex});
  return profile != nullptr && revolveFull(*target, *profile, axisStart, axis);
}

bool SolidPrimitives::createSymmetricFrustum4Point(AcDb3dSolid *target, const AcGePoint3d &a,
                                                   const AcGePoint3d &b, const AcGePoint3d &c,
                                                   const AcGePoint3d &d) {
  if (target == nullptr || !allPlaced({a, b, c, d}) || !isDirection(d - a) ||
      !pointsAreValidForFrustrum(a, b, c, d))
    return false;
  // a and d lie on the axis and b and c are the rims beside them, given in order round the
  // outline. c must not coincide with d: a frustum running to a point belongs to the three-point
  // form.
  const std::unique_ptr<AcDbRegion> profile = polygonOf({a, b, c, d});
  return profile != nullptr && revolveFull(*target, *profile, a, (d - a).normal());
}

bool SolidPrimitives::createNonSymmetricFrustum3Point(AcDb3dSolid *target, const AcGePoint3d &a,
                                                      const AcGePoint3d &b, const AcGePoint3d &c) {
  if (target == nullptr || !allPlaced({a, b, c}) || !isDirection(c - b) || !isDirection(b - a))
    return false;
  // q lies on the line from c through b, as far from c as a is, so a, q and c form an isosceles
  // triangle and the line from c to the middle k of a-q is the axis of a right cone through both.
  // For b (0,0), a (30,0) and c (0,40): |ca| is 50, q (0,-10), e 31.62, k (15,-5) and m (15,0).
  const AcGeVector3d u = (c - b).normal();
  const AcGeVector3d v = (b - a).normal();
  const AcGePoint3d m = a + v * (a.distanceTo(b) * 0.5);
  const AcGePoint3d q = c - u * c.distanceTo(a);
  const double e = a.distanceTo(q);
  // When a lies on the line from c through b, q falls on a and there is no cone to make.
  if (!isDirection(a - q))
    return false;
  const AcGePoint3d k = q + (a - q).normal() * (e * 0.5);
  AcDb3dSolid built;
  if (!createSymmetricFrustum3Point(&built, k, q, c, true))
    return false;
  // The cylinder starts at m and runs away from c, taking what the tilted cone has below the base.
  // In the example it is 31.62 across, enough to span the 30 from a to b, and 10 long, which just
  // reaches q.
  AcDb3dSolid below;
  return createCylinder(&below, m, m - u * b.distanceTo(q), e) && subtractFrom(built, below) &&
         commit(*target, built);
}

bool SolidPrimitives::createNonSymmetricFrustum4Point(AcDb3dSolid *target, const AcGePoint3d &p1,
                                                      const AcGePoint3d &p2, const double &d1,
                                                      const double &d2, const AcGeVector3d &axis,
                                                      const AcGeVector3d &side, const double &L) {
  // The apex lies d1 L / (d1 - d2) from the large end: finite and beyond
  // the small end only for d1 > d2 and L > 0.
  if (target == nullptr || !isSize(d1) || !std::isfinite(d2) || d2 < 0.0 ||
      !(d1 - d2 >= kCalcEpsilon) || !isSize(L) || !allPlaced({p1, p2}) || !isDirection(axis) ||
      !isDirection(side))
    return false;
  // t is the loss of diameter per unit of length, x the distance from the large end to the apex
  // and s the length of the slanted side. For d1 60, d2 30 and L 40: t is 0.75, x 80, s 100, y
  // 63.25 and z 50.
  const double t = (d1 - d2) / L;
  const double x = d1 / t;
  const double s = std::sqrt(d1 * d1 + x * x);
  const double y = std::sqrt((s - x) * (s - x) + d1 * d1);
  const double z = std::sqrt((x - L) * (x - L) + d2 * d2);
  if (!isSize(x) || !isSize(s))
    return false;
  // side and axis are used as they come, so they must be perpendicular unit vectors. The straight
  // side of the body runs from pb along the axis to the apex. q extends that line backwards until
  // it is as far from the apex as pa is, so k, pa and apex give a right cone, tilted against the
  // axis.
  const AcGePoint3d pa = p1 + side * (d1 * 0.5);
  const AcGePoint3d pb = p1 - side * (d1 * 0.5);
  const AcGePoint3d apex = pb + axis * x;
  const AcGePoint3d q = pb - axis * (s - x);
  const AcGePoint3d k = middleOf(q, pa);
  AcDb3dSolid built;
  if (!createSymmetricFrustum3Point(&built, k, pa, apex, false))
    return false;
  // Takes the part of the tilted cone behind the large end. A cylinder that cannot be made just
  // skips its cut, but a cut that fails ends the build with the target unchanged.
  AcDb3dSolid largeEnd;
  if (createCylinder(&largeEnd, p1, p1 - axis * y, y) && !subtractFrom(built, largeEnd))
    return false;
  // Made a tenth larger so that it takes all of the cone past the small end.
  const double reach = z * 1.1;
  // With d2 zero, x comes to L and reach to about zero: no cylinder is made, the cut is skipped
  // and the cone keeps its point.
  AcDb3dSolid smallEnd;
  if (createCylinder(&smallEnd, p2, p2 + axis * reach, reach) && !subtractFrom(built, smallEnd))
    return false;
  return commit(*target, built);
}

bool SolidPrimitives::createSolidByExtrudingAlongArc(AcDb3dSolid *target, const AcGePoint3d &start,
                                                     const AcGePoint3d &mid, const AcGePoint3d &end,
                                                     const AcGeVector3d &normal,
                                                     const double &diameter) {
  if (target == nullptr || !isSize(diameter) || !allPlaced({start, mid, end}))
    return false;
  // The disc faces the given normal, not a direction taken from the arc, so the caller must pass
  // the arc's tangent at start for a section square to the path.
  const std::unique_ptr<AcDbRegion> disc = discOf(start, normal, diameter * 0.5);
  const std::unique_ptr<AcDbArc> path(Create3DSolidFunction::createArcFrom3Points(start, mid, end));
  return disc != nullptr && path != nullptr && extrudeAlong(*target, *disc, *path);
}

bool SolidPrimitives::extrudeAlongPathSolid(AcDb3dSolid *target, const AcDbCurve *path,
                                            const AcGePoint3d &centre, const AcGeVector3d &normal,
                                            double diameter, double taper) {
  if (target == nullptr || path == nullptr || !isSize(diameter) || !std::isfinite(taper))
    return false;
  // The radius is judged against the diagonal of the path's bounding box, so a path without
  // extents is refused before any region is made.
  AcDbExtents span;
  if (path->getGeomExtents(span) != Acad::eOk ||
      !isSizeBeside(diameter * 0.5, span.minPoint().distanceTo(span.maxPoint())))
    return false;
  const std::unique_ptr<AcDbRegion> disc = discOf(centre, normal, diameter * 0.5);
  // The taper is halved like the diameter: a taper of 10 goes to the sweep as 5.
  return disc != nullptr && extrudeAlong(*target, *disc, *path, taper * 0.5);
}

bool SolidPrimitives::extrudeRingAlongPathSolid(AcDb3dSolid *target, const AcDbCurve *path,
                                                const AcGePoint3d &centre,
                                                const AcGeVector3d &normal, double diameter,
                                                double bore) {
  if (target == nullptr || path == nullptr || !isSize(diameter) || !isSize(bore) ||
      !(bore < diameter))
    return false;
  // The bore is the smaller of the two circles, so it is the one measured against the path's span.
  AcDbExtents span;
  if (path->getGeomExtents(span) != Acad::eOk ||
      !isSizeBeside(bore * 0.5, span.minPoint().distanceTo(span.maxPoint())))
    return false;
  // The ring is swept in one go as a region with a hole, so no bore has to be subtracted
  // afterwards.
  const std::unique_ptr<AcDbRegion> ring = ringOf(centre, normal, diameter * 0.5, bore * 0.5);
  return ring != nullptr && extrudeAlong(*target, *ring, *path);
}

bool SolidPrimitives::createSphereSolid(AcDb3dSolid *target, const AcGePoint3d &centre,
                                        const double &radius) {
  if (target == nullptr || !isSize(radius) || !isPlace(centre))
    return false;
  // The ball is made apart and then united, so a body the target already holds is kept.
  AcDb3dSolid ball;
  return velmora::createSphereAt(ball, centre, radius) == Acad::eOk && uniteInto(*target, ball);
}

int SolidPrimitives::createRegion(const AcArray<void *> &curves, AcArray<void *> &regions) {
  AcArray<void *> made;
  const Acad::ErrorStatus status = AcDbRegion::createFromCurves(curves, made);
  // The first region is the result and the rest are deleted here. On success the caller takes
  // ownership through regions; on failure nothing is appended and the first is deleted too.
  AcDbRegion *first = made.isEmpty() ? nullptr : static_cast<AcDbRegion *>(made[0]);
  for (int i = 1; i < made.length(); ++i)
    delete static_cast<AcDbRegion *>(made[i]);
  if (status != Acad::eOk || first == nullptr || first->isNull()) {
    delete first;
    return kRegionFailed;
  }
  regions.append(first);
  return kRegionMade;
}

bool SolidPrimitives::pointsAreValidForFrustrum(const AcGePoint3d &a, const AcGePoint3d &b,
                                                const AcGePoint3d &c, const AcGePoint3d &d) {
  return pointsAreValidForFrustrum(a, b, c) && c.distanceTo(d) >= kCalcEpsilon;
}

// Compares neighbouring points only. The first and last may still coincide, which is why the
// frustum builders test the axis with isDirection themselves.
bool SolidPrimitives::pointsAreValidForFrustrum(const AcGePoint3d &a, const AcGePoint3d &b,
                                                const AcGePoint3d &c) {
  // Written so that a distance that is not a number fails too.
  return a.distanceTo(b) >= kCalcEpsilon && b.distanceTo(c) >= kCalcEpsilon;
}

void SolidPrimitives::CreatRevolve(AcDbObjectId curveId, AcGeVector3d, AcGePoint3d axisPoint,
                                   AcGeVector3d axisDirection, double degrees) {
  AcDbCurve *curve = nullptr;
  if (acdbOpenObject(curve, curveId, AcDb::kForWrite) != Acad::eOk || curve == nullptr)
    return;
  AcArray<void *> input;
  input.append(curve);
  AcArray<void *> regions;
  const int made = createRegion(input, regions);
  // The curve is closed before the result is looked at, so no early return leaves it open.
  curve->close();
  if (made != kRegionMade)
    return;
  // createRegion handed over the region, so it is owned here and freed on every way out.
  const std::unique_ptr<AcDbRegion> region(static_cast<AcDbRegion *>(regions[0]));
  auto solid = std::make_unique<AcDb3dSolid>();
  AcDbRevolveOptions options;
  // An empty solid would be junk in the drawing: only a made body goes in.
  if (solid->createRevolvedSolid(region.get(), axisPoint, axisDirection, kPi * degrees / 180.0, 0.0,
                                 options) != Acad::eOk)
    return;
  AcDbDatabase *db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr)
    return;
  AcDbBlockTable *table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk || table == nullptr)
    return;
  AcDbBlockTableRecord *space = nullptr;
  // The solid goes into model space when tilemode is on and into paper space otherwise.
  const ACHAR *spaceName = db->tilemode() ? L"*Model_Space" : L"*Paper_Space";
  if (table->getAt(spaceName, space, AcDb::kForWrite) == Acad::eOk && space != nullptr) {
    solid->setDatabaseDefaults(db);
    // After a successful append the database owns the solid, so it is released and closed rather
    // than deleted. If the append fails, solid still owns it and frees it.
    if (space->appendAcDbEntity(solid.get()) == Acad::eOk)
      solid.release()->close();
    space->close();
  }
  table->close();
}

bool SolidPrimitives::createPartOfDiaphramValve(AcDb3dSolid *target, const AcGePoint3d &p1,
                                                const AcGePoint3d &p2, const AcGePoint3d &p3) {
  if (target == nullptr || !allPlaced({p1, p2, p3}) || !isDirection(p2 - p1))
    return false;
  const AcGePoint3d centre = middleOf(p1, p2);
  if (!isDirection(p3 - centre))
    return false;
  // p1 and p2 give only the centre and size of the base; its tilt comes from the direction to p3,
  // which need not be square to p1-p2. For p1 (-20,0,0), p2 (20,0,0) and p3 (0,0,30) the cone has
  // a base radius of 20 and a height of 30.
  const AcGePoint3d rim = besideAxis(centre, p3 - centre, p1.distanceTo(p2) * 0.5);
  return createSymmetricFrustum3Point(target, centre, rim, p3, false);
}
