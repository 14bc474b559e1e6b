/*
 * Supplies the geometry shared by lines and segments, both written as mPoint + t * mVector.
 * Projection computes t on the unbounded carrier line, then clampParam asks the subclass's
 * getInterval for the limits, so one routine serves both kinds. mVector need not be of unit
 * length, so t is a multiple of it and not a distance.
 */
#include "platform/ge/AcGeLinearEnt3d.h"

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"

#include <algorithm>
#include <cmath>

bool AcGeLinearEnt3d::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kLinearEnt3d || AcGeCurve3d::isKindOf(id);
}

double AcGeLinearEnt3d::clampParam(double t) const {
  AcGeInterval range;
  getInterval(range);
  // Each end is limited only if bounded: on a segment 1.7 becomes 1, on a line it stays 1.7.
  if (range.isBoundedBelow())
    t = std::max(t, range.lowerBound());
  if (range.isBoundedAbove())
    t = std::min(t, range.upperBound());
  return t;
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d &line, AcGePoint3d &point,
                                    const AcGeTol &tol) const {
  if (mVector.isZeroLength(tol) || line.mVector.isZeroLength(tol) || isParallelTo(line, tol))
    return false;
  // Nearest points of the two carrier lines.
  AcGeVector3d d1 = mVector, d2 = line.mVector, r = mPoint - line.mPoint;
  double a = d1.dotProduct(d1), b = d1.dotProduct(d2), c = d2.dotProduct(d2);
  double d = d1.dotProduct(r), e = d2.dotProduct(r);
  double denom = a * c - b * b;
  // Rounding can still bring this to zero for nearly parallel vectors that passed the check above.
  if (denom == 0.0)
    return false;
  // For point (0,0,0), vector (2,0,0) against point (1,-1,0), vector (0,1,0): r is (-1,1,0), denom
  // 4, s 0.5 and t 1, and both points are (1,0,0).
  double s = (b * e - c * d) / denom;
  double t = (a * e - b * d) / denom;
  AcGePoint3d p1 = evalPoint(s);
  AcGePoint3d p2 = line.evalPoint(t);
  // Skew lines have nearest points too, but these lie apart.
  if (p1.distanceTo(p2) > tol.equalPoint())
    return false;
  // s and t were found without regard to bounds, so each entity is asked about its own point.
  if (!isOn(p1, tol) || !line.isOn(p2, tol))
    return false;
  point = p1;
  return true;
}

bool AcGeLinearEnt3d::intersectWith(const AcGePlane &plane, AcGePoint3d &point,
                                    const AcGeTol &tol) const {
  return plane.intersectWith(*this, point, tol);
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d &line, const AcGeTol &tol) const {
  return mVector.isParallelTo(line.mVector, tol);
}

bool AcGeLinearEnt3d::isPerpendicularTo(const AcGeLinearEnt3d &line, const AcGeTol &tol) const {
  return mVector.isPerpendicularTo(line.mVector, tol);
}

bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d &line, const AcGeTol &tol) const {
  if (!isParallelTo(line, tol))
    return false;
  // Measured against the unbounded carrier of this entity.
  AcGeVector3d u = direction();
  AcGeVector3d r = line.mPoint - mPoint;
  // Removing the part of r along u leaves the perpendicular offset between the two carriers.
  return (r - u * r.dotProduct(u)).length() <= tol.equalPoint();
}

void AcGeLinearEnt3d::getPerpPlane(const AcGePoint3d &point, AcGePlane &plane) const {
  plane.set(point, mVector);
}

AcGePoint3d AcGeLinearEnt3d::evalPoint(double param) const { return mPoint + mVector * param; }

AcGePoint3d AcGeLinearEnt3d::evalPoint(double param, int numDeriv,
                                       AcGeVector3dArray &derivArray) const {
  derivArray.removeAll();
  // The first derivative is the constant vector; higher ones are zero.
  for (int i = 0; i < numDeriv; ++i)
    derivArray.append(i == 0 ? mVector : AcGeVector3d::kIdentity);
  return evalPoint(param);
}

double AcGeLinearEnt3d::paramOf(const AcGePoint3d &p, const AcGeTol &) const {
  double vv = mVector.lengthSqrd();
  if (vv == 0.0)
    return 0.0;
  return mVector.dotProduct(p - mPoint) / vv;
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d &p, const AcGeTol &tol) const {
  return evalPoint(clampParam(paramOf(p, tol)));
}

AcGePoint3d AcGeLinearEnt3d::projClosestPointTo(const AcGePoint3d &p, const AcGeVector3d &dir,
                                                const AcGeTol &tol) const {
  // Seen along a parallel dir the entity shrinks to a point and no parameter is nearer than
  // another, so the ordinary closest point decides.
  if (dir.isZeroLength(tol) || mVector.isParallelTo(dir, tol))
    return closestPointTo(p, tol);
  // Seen along dir the distance is convex in t, so the clamped minimum is
  // the bounded answer.
  AcGeVector3d v = mVector.orthoProject(dir);
  AcGeVector3d r = (p - mPoint).orthoProject(dir);
  double vv = v.lengthSqrd();
  double t = vv == 0.0 ? 0.0 : v.dotProduct(r) / vv;
  return evalPoint(clampParam(t));
}

double AcGeLinearEnt3d::length(double fromParam, double toParam, double) const {
  // Parameter order does not matter: with a vector of length 5, 0.2 to 0.6 measures 2.
  return std::fabs(toParam - fromParam) * mVector.length();
}

AcGeLinearEnt3d &AcGeLinearEnt3d::transformBy(const AcGeMatrix3d &m) {
  // The tip is mapped before mPoint is overwritten. Subtracting two mapped points keeps the
  // translation out of the vector.
  AcGePoint3d tip = m * (mPoint + mVector);
  mPoint = m * mPoint;
  mVector = tip - mPoint;
  return *this;
}
