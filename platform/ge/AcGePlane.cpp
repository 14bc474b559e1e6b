/*
 * Builds planes and answers geometric queries on them. The constructors hand over to the set
 * overloads, which reduce their input to one origin, two axes and a normal. Intersection, distance
 * and projection work from the origin and normal alone and rely on that normal having unit length;
 * the axes matter for plane coordinates and for transforming. A change to the origin or axes must
 * therefore go through set, which derives the normal again.
 */
#include "platform/ge/AcGePlane.h"

#include "platform/ge/AcGeLine3d.h"
#include "platform/ge/AcGeLinearEnt3d.h"
#include "platform/ge/AcGeMatrix3d.h"

#include <cmath>

const AcGePlane AcGePlane::kXYPlane;
// The axis order fixes the normal: y cross z gives +x here, and z cross x gives +y for the next
// plane.
const AcGePlane AcGePlane::kYZPlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0),
                                    AcGeVector3d(0, 0, 1));
const AcGePlane AcGePlane::kZXPlane(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1),
                                    AcGeVector3d(1, 0, 0));

AcGePlane::AcGePlane() = default;

AcGePlane::AcGePlane(const AcGePoint3d &origin, const AcGeVector3d &normal) {
  set(origin, normal);
}

AcGePlane::AcGePlane(const AcGePoint3d &origin, const AcGeVector3d &uAxis,
                     const AcGeVector3d &vAxis) {
  set(origin, uAxis, vAxis);
}

AcGePlane::AcGePlane(const AcGePoint3d &pntU, const AcGePoint3d &origin,
                     const AcGePoint3d &pntV) {
  set(pntU, origin, pntV);
}

AcGePlane::AcGePlane(double a, double b, double c, double d) { set(a, b, c, d); }

AcGePlane &AcGePlane::set(const AcGePoint3d &origin, const AcGeVector3d &normal) {
  mOrigin = origin;
  mNormal = normal.normal();
  mUAxis = mNormal.perpVector();
  // Crossing normal with u, in this order, makes the frame right-handed, so u x v points along the
  // normal again.
  mVAxis = mNormal.crossProduct(mUAxis);
  return *this;
}

AcGePlane &AcGePlane::set(const AcGePoint3d &origin, const AcGeVector3d &uAxis,
                          const AcGeVector3d &vAxis) {
  mOrigin = origin;
  mUAxis = uAxis;
  mVAxis = vAxis;
  // Only the normal is scaled to unit length. Axes (2,0,0) and (0,3,0) keep their lengths and give
  // the normal (0,0,1).
  mNormal = uAxis.crossProduct(vAxis).normal();
  return *this;
}

AcGePlane &AcGePlane::set(const AcGePoint3d &pntU, const AcGePoint3d &origin,
                          const AcGePoint3d &pntV) {
  // Swapping pntU and pntV turns the normal over, because it swaps the factors of the cross
  // product.
  return set(origin, pntU - origin, pntV - origin);
}

AcGePlane &AcGePlane::set(double a, double b, double c, double d) {
  AcGeVector3d n(a, b, c);
  double nn = n.lengthSqrd();
  // Takes the point of the plane nearest the world origin. For 0, 0, 2, -6, nn is 4 and the factor
  // 1.5, which gives (0,0,3). With a, b and c all zero, the test avoids a division by zero.
  AcGePoint3d origin = nn == 0.0 ? AcGePoint3d::kOrigin : AcGePoint3d::kOrigin + n * (-d / nn);
  return set(origin, n);
}

void AcGePlane::getCoordSystem(AcGePoint3d &origin, AcGeVector3d &uAxis,
                               AcGeVector3d &vAxis) const {
  origin = mOrigin;
  uAxis = mUAxis;
  vAxis = mVAxis;
}

void AcGePlane::getCoefficients(double &a, double &b, double &c, double &d) const {
  a = mNormal.x;
  b = mNormal.y;
  c = mNormal.z;
  // The coefficients come back scaled to the unit normal: a plane set from 0, 0, 2, -6 answers 0,
  // 0, 1, -3.
  d = -mNormal.dotProduct(mOrigin.asVector());
}

bool AcGePlane::intersectWith(const AcGePlane &plane, AcGeLine3d &line,
                              const AcGeTol &tol) const {
  // Parallel normals would bring det below to zero, so they must leave first; line is then
  // untouched.
  if (isParallelTo(plane, tol) || mNormal.isZeroLength(tol) || plane.mNormal.isZeroLength(tol))
    return false;
  const AcGeVector3d &n1 = mNormal;
  const AcGeVector3d &n2 = plane.mNormal;
  AcGeVector3d dir = n1.crossProduct(n2);
  double h1 = n1.dotProduct(mOrigin.asVector());
  double h2 = n2.dotProduct(plane.mOrigin.asVector());
  double n12 = n1.dotProduct(n2);
  double det = 1.0 - n12 * n12; // both normals are unit
  // Finds the point common to both planes as a combination of the two normals, which makes it the
  // point of the line nearest the world origin. For z = 3 and x = 2, h1 is 3, h2 is 2 and n12 is
  // 0, giving (2,0,3).
  AcGeVector3d p = (n1 * (h1 - h2 * n12) + n2 * (h2 - h1 * n12)) / det;
  line.set(AcGePoint3d::kOrigin + p, dir.normal());
  return true;
}

bool AcGePlane::intersectWith(const AcGeLinearEnt3d &linEnt, AcGePoint3d &point,
                              const AcGeTol &tol) const {
  if (isParallelTo(linEnt, tol))
    return false;
  AcGePoint3d base = linEnt.pointOnLine();
  AcGeVector3d dir = linEnt.direction();
  // The parameter is in multiples of dir, whatever its length. For the plane z = 5, base (0,0,1)
  // and direction (0,0,2), s is 4 / 2 = 2.
  double s = mNormal.dotProduct(mOrigin - base) / mNormal.dotProduct(dir);
  AcGePoint3d hit = base + dir * s;
  // The hit was computed on the unbounded line, so the entity itself decides whether it reaches
  // that far. The output point is written only on success.
  if (!linEnt.isOn(hit, tol))
    return false;
  point = hit;
  return true;
}

double AcGePlane::distanceTo(const AcGePoint3d &p) const { return std::fabs(signedDistanceTo(p)); }

double AcGePlane::signedDistanceTo(const AcGePoint3d &p) const {
  return mNormal.dotProduct(p - mOrigin);
}

AcGePoint3d AcGePlane::closestPointTo(const AcGePoint3d &p, const AcGeTol &) const {
  // Stepping back by the signed distance works from either side of the plane, but only with a unit
  // normal. The tolerance plays no part.
  return p - mNormal * signedDistanceTo(p);
}

bool AcGePlane::isOn(const AcGePoint3d &p, const AcGeTol &tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

bool AcGePlane::isParallelTo(const AcGeLinearEnt3d &linEnt, const AcGeTol &tol) const {
  return linEnt.direction().isPerpendicularTo(mNormal, tol);
}

bool AcGePlane::isParallelTo(const AcGePlane &plane, const AcGeTol &tol) const {
  return mNormal.isParallelTo(plane.mNormal, tol);
}

bool AcGePlane::isCoplanarTo(const AcGePlane &plane, const AcGeTol &tol) const {
  // Once the planes are parallel, testing a single point of the other one is enough.
  return isParallelTo(plane, tol) && isOn(plane.mOrigin, tol);
}

bool AcGePlane::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kPlane || id == AcGe::kPlanarEnt || AcGeSurface::isKindOf(id);
}

AcGeEntity3d *AcGePlane::copy() const { return new AcGePlane(*this); }

AcGePlane &AcGePlane::transformBy(const AcGeMatrix3d &m) {
  // Transforming the axes and deriving the normal from them keeps it perpendicular to the plane
  // under uneven scaling, which transforming the normal as a vector would not.
  return set(m * mOrigin, m * mUAxis, m * mVAxis);
}
