/*
 * An arc is a circle in space with an angle interval, held as centre, unit normal, unit reference
 * vector in the plane, radius and two angles. angleOf turns a point into an angle in that frame,
 * and withinSweep and paramOf shift it into the arc's own turn, so they rely on the normal and
 * reference vector being perpendicular. Both intersectWith methods first find points on the full
 * circle and then drop those outside the sweep. A radius of 0 marks a degenerate arc, which the
 * intersections reject.
 */
#include "platform/ge/AcGeCircArc3d.h"

#include "platform/ge/AcGeLine3d.h"
#include "platform/ge/AcGeLinearEnt3d.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"
#include "platform/ge/ArcEndAngle.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const double kTwoPi = 2.0 * M_PI;

// Unit refVec perpendicular to the unit normal, falling back to the
// arbitrary axis when refVec has no component in the plane.
AcGeVector3d planarRefVec(const AcGeVector3d &normal, const AcGeVector3d &refVec) {
  AcGeVector3d r = refVec.orthoProject(normal);
  if (r.isZeroLength())
    return normal.perpVector();
  return r.normal();
}

// Where the line through foot along the unit dir crosses a circle in the
// line's plane whose centre lies at distance e from foot: false when it
// passes by, one point when it touches.
bool appendChordEnds(const AcGePoint3d &foot, const AcGeVector3d &dir, double e, double radius, double eps,
                     std::vector<AcGePoint3d> &points) {
  if (e > radius + eps)
    return false;
  // Clamping keeps the root real when the line misses by less than eps. With radius 5 and e = 3
  // the ends lie 4 either side of foot; a half chord within eps counts as one touching point.
  double half = e >= radius ? 0.0 : std::sqrt(radius * radius - e * e);
  if (half <= eps) {
    points.push_back(foot);
  } else {
    points.push_back(foot - dir * half);
    points.push_back(foot + dir * half);
  }
  return true;
}

} // namespace

AcGeCircArc3d::AcGeCircArc3d() = default;

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d &center, const AcGeVector3d &normal,
                             double radius) {
  set(center, normal, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d &center, const AcGeVector3d &normal,
                             const AcGeVector3d &refVec, double radius, double startAngle,
                             double endAngle) {
  set(center, normal, refVec, radius, startAngle, endAngle);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d &startPoint, const AcGePoint3d &pnt,
                             const AcGePoint3d &endPoint) {
  set(startPoint, pnt, endPoint);
}

AcGeCircArc3d &AcGeCircArc3d::set(const AcGePoint3d &center, const AcGeVector3d &normal,
                                  double radius) {
  AcGeVector3d n = normal.normal();
  return set(center, n, n.perpVector(), radius, 0.0, kTwoPi);
}

AcGeCircArc3d &AcGeCircArc3d::set(const AcGePoint3d &center, const AcGeVector3d &normal,
                                  const AcGeVector3d &refVec, double radius, double startAngle,
                                  double endAngle) {
  mCenter = center;
  mNormal = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  mRefVec = planarRefVec(mNormal, refVec);
  mRadius = radius;
  mStartAng = startAngle;
  mEndAng = velmora::arcEndAngle(startAngle, endAngle);
  return *this;
}

AcGeCircArc3d &AcGeCircArc3d::set(const AcGePoint3d &startPoint, const AcGePoint3d &pnt,
                                  const AcGePoint3d &endPoint) {
  AcGeVector3d a = pnt - startPoint;
  AcGeVector3d b = endPoint - startPoint;
  AcGeVector3d cross = a.crossProduct(b);
  double scale = a.length() * b.length();
  const AcGeTol &tol = AcGeContext::gTol;
  // Points that coincide or lie in a line define no circle. The axes still get valid unit values,
  // so later evaluation returns startPoint.
  if (startPoint.isEqualTo(pnt, tol) || startPoint.isEqualTo(endPoint, tol) ||
      pnt.isEqualTo(endPoint, tol) || scale == 0.0 || cross.length() / scale <= tol.equalVector()) {
    mCenter = startPoint;
    mNormal = AcGeVector3d::kZAxis;
    mRefVec = AcGeVector3d::kXAxis;
    mRadius = 0.0;
    mStartAng = mEndAng = 0.0;
    return *this;
  }
  // Circumcentre of the triangle.
  double cc = cross.lengthSqrd();
  // For (1,0,0), (0,1,0), (-1,0,0), cross is (0,0,2) and offset (-1,0,0), which puts the centre at
  // the origin.
  AcGeVector3d offset = (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(cross) / (2.0 * cc);
  mCenter = startPoint + offset;
  // Taking the normal from the order of the points makes the arc run counter-clockwise about it,
  // through pnt, so no turning flag is needed.
  mNormal = cross.normal();
  AcGeVector3d toStart = startPoint - mCenter;
  mRadius = toStart.length();
  mRefVec = toStart.normal();
  mStartAng = 0.0;
  // angleOf uses the centre, normal and reference vector set just above, so this call has to come
  // after them.
  double sweep = angleOf(endPoint);
  mEndAng = sweep == 0.0 ? kTwoPi : sweep;
  return *this;
}

void AcGeCircArc3d::getPlane(AcGePlane &plane) const { plane.set(mCenter, mNormal); }

AcGeCircArc3d &AcGeCircArc3d::setCenter(const AcGePoint3d &center) {
  mCenter = center;
  return *this;
}

AcGeCircArc3d &AcGeCircArc3d::setRadius(double radius) {
  mRadius = radius;
  return *this;
}

AcGeCircArc3d &AcGeCircArc3d::setAngles(double startAngle, double endAngle) {
  mStartAng = startAngle;
  mEndAng = velmora::arcEndAngle(startAngle, endAngle);
  return *this;
}

// The angles stay as they are, so the end points of the arc turn with the new axes.
AcGeCircArc3d &AcGeCircArc3d::setAxes(const AcGeVector3d &normal, const AcGeVector3d &refVec) {
  mNormal = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  mRefVec = planarRefVec(mNormal, refVec);
  return *this;
}

double AcGeCircArc3d::angleOf(const AcGePoint3d &p) const {
  AcGeVector3d d = p - mCenter;
  // Both products ignore any height above the plane, so p need not lie in it; a point on the axis
  // gives 0.
  double a = std::atan2(d.dotProduct(mNormal.crossProduct(mRefVec)), d.dotProduct(mRefVec));
  if (a < 0.0)
    a += kTwoPi;
  // Adding a turn to a tiny negative angle can round to 2 pi, which is folded back to keep the
  // result below it.
  return a >= kTwoPi ? 0.0 : a;
}

bool AcGeCircArc3d::withinSweep(const AcGePoint3d &p, const AcGeTol &tol) const {
  if (mEndAng - mStartAng >= kTwoPi)
    return true;
  // Moves the angle into the turn that begins at mStartAng; the two added turns keep the operand
  // of fmod positive. With a start of 350 and an end of 370 degrees, a point at 5 becomes 365 and
  // is inside.
  double t = mStartAng + std::fmod(angleOf(p) - std::fmod(mStartAng, kTwoPi) + 2.0 * kTwoPi, kTwoPi);
  double slack = mRadius > 0.0 ? tol.equalPoint() / mRadius : 0.0;
  // A point just before the start shows up almost a whole turn later, hence the second test. slack
  // is the point tolerance expressed as an angle.
  return t <= mEndAng + slack || t >= mStartAng + kTwoPi - slack;
}

double AcGeCircArc3d::paramOf(const AcGePoint3d &p, const AcGeTol &) const {
  double t = mStartAng + std::fmod(angleOf(p) - std::fmod(mStartAng, kTwoPi) + 2.0 * kTwoPi, kTwoPi);
  // Outside the sweep the parameter goes to the side of the nearer end: on an arc from 0 to 90
  // degrees, a point at 350 gives -10, because it is 260 past the end but 10 before the start.
  if (t > mEndAng && (t - mEndAng) > (mStartAng - (t - kTwoPi)))
    t -= kTwoPi;
  return t;
}

AcGePoint3d AcGeCircArc3d::evalPoint(double param) const {
  AcGeVector3d perp = mNormal.crossProduct(mRefVec);
  return mCenter + (mRefVec * std::cos(param) + perp * std::sin(param)) * mRadius;
}

AcGePoint3d AcGeCircArc3d::evalPoint(double param, int numDeriv,
                                     AcGeVector3dArray &derivArray) const {
  derivArray.removeAll();
  AcGeVector3d perp = mNormal.crossProduct(mRefVec);
  double c = std::cos(param), s = std::sin(param);
  // Derivatives of cos and sin cycle with period four.
  for (int k = 1; k <= numDeriv; ++k) {
    double dc, ds;
    switch (k % 4) {
    case 1: dc = -s; ds = c; break;
    case 2: dc = -c; ds = -s; break;
    case 3: dc = s; ds = -c; break;
    default: dc = c; ds = s; break;
    }
    derivArray.append((mRefVec * dc + perp * ds) * mRadius);
  }
  return evalPoint(param);
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d &p, const AcGeTol &tol) const {
  AcGeVector3d inPlane = (p - mCenter).orthoProject(mNormal);
  if (inPlane.length() <= tol.equalPoint() || mRadius == 0.0)
    return startPoint(); // every point of the circle is as near
  // No slack here, so a point just past an end yields that end and not a place beyond it.
  if (withinSweep(mCenter + inPlane, AcGeTol(0.0, 0.0)))
    return mCenter + inPlane.normal() * mRadius;
  AcGePoint3d s = startPoint(), e = endPoint();
  return s.distanceTo(p) <= e.distanceTo(p) ? s : e;
}

AcGePoint3d AcGeCircArc3d::projClosestPointTo(const AcGePoint3d &p, const AcGeVector3d &dir,
                                              const AcGeTol &tol) const {
  // Along the normal, projecting just removes the height above the plane, which closestPointTo
  // does itself.
  if (dir.isZeroLength(tol) || dir.isParallelTo(mNormal, tol))
    return closestPointTo(p, tol);
  return evalPoint(nearestParam(p, &dir));
}

bool AcGeCircArc3d::isClosed(const AcGeTol &tol) const {
  return mRadius > 0.0 && mEndAng - mStartAng > M_PI && startPoint().isEqualTo(endPoint(), tol);
}

double AcGeCircArc3d::length(double fromParam, double toParam, double) const {
  return std::fabs(mRadius * (toParam - fromParam));
}

void AcGeCircArc3d::getInterval(AcGeInterval &range) const { range.set(mStartAng, mEndAng); }

// numInt tells how many of p1 and p2 were written; the rest keep what the caller had in them.
bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d &arc, int &numInt, AcGePoint3d &p1,
                                  AcGePoint3d &p2, const AcGeTol &tol) const {
  numInt = 0;
  if (mRadius <= 0.0 || arc.mRadius <= 0.0)
    return false;
  std::vector<AcGePoint3d> candidates;
  bool paramOrder = false;
  const double eps = tol.equalPoint();
  if (mNormal.isParallelTo(arc.mNormal, tol)) {
    if (std::fabs(mNormal.dotProduct(arc.mCenter - mCenter)) > eps)
      return false; // parallel planes
    AcGeVector3d between = (arc.mCenter - mCenter).orthoProject(mNormal);
    double d = between.length();
    double r1 = mRadius, r2 = arc.mRadius;
    if (d <= eps)
      return false; // concentric: none, or the same circle
    if (d > r1 + r2 + eps || d < std::fabs(r1 - r2) - eps)
      return false;
    AcGeVector3d u = between / d;
    // Distance from this centre along u to the chord the circles share: radii 5 and 5 with d = 6
    // give a = 3 and a half chord of 4.
    double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
    AcGePoint3d m = mCenter + u * a;
    double h2 = r1 * r1 - a * a;
    bool tangent = std::fabs(d - (r1 + r2)) <= eps || std::fabs(d - std::fabs(r1 - r2)) <= eps ||
                   h2 <= 0.0;
    if (tangent) {
      // A negative a means the touching point lies away from the other centre, as when radius 1
      // sits inside radius 3 with d = 2: a is -1.
      candidates.push_back(mCenter + u * (a >= 0.0 ? r1 : -r1));
    } else {
      AcGeVector3d side = mNormal.crossProduct(u) * std::sqrt(h2);
      candidates.push_back(m + side);
      candidates.push_back(m - side);
    }
  } else {
    // The circles meet only on the line where their planes cross.
    AcGePlane own(mCenter, mNormal), other(arc.mCenter, arc.mNormal);
    AcGeLine3d line;
    if (!own.intersectWith(other, line, tol))
      return false;
    AcGePoint3d foot = line.closestPointTo(mCenter);
    if (!appendChordEnds(foot, line.direction(), foot.distanceTo(mCenter), mRadius, eps, candidates))
      return false;
    std::vector<AcGePoint3d> onBoth;
    // These points already lie in both planes, so the distance to the other centre decides whether
    // they are on its circle.
    for (const AcGePoint3d &q : candidates)
      if (std::fabs(q.distanceTo(arc.mCenter) - arc.mRadius) <= eps)
        onBoth.push_back(q);
    candidates.swap(onBoth);
    paramOrder = true;
  }
  std::vector<AcGePoint3d> hits;
  for (const AcGePoint3d &q : candidates)
    if (withinSweep(q, tol) && arc.withinSweep(q, tol))
      hits.push_back(q);
  // Crossing planes give the points in the direction of the line, so they are put in the order of
  // this arc; coplanar hits keep the order they were found in.
  if (paramOrder && hits.size() == 2 && paramOf(hits[1]) < paramOf(hits[0]))
    std::swap(hits[0], hits[1]);
  numInt = static_cast<int>(hits.size());
  if (numInt > 0)
    p1 = hits[0];
  if (numInt > 1)
    p2 = hits[1];
  return numInt > 0;
}

bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d &line, int &numInt, AcGePoint3d &p1,
                                  AcGePoint3d &p2, const AcGeTol &tol) const {
  numInt = 0;
  if (mRadius <= 0.0)
    return false;
  const double eps = tol.equalPoint();
  AcGeVector3d dir = line.direction();
  if (dir.isZeroLength(tol))
    return false;
  std::vector<AcGePoint3d> candidates;
  AcGePoint3d base = line.pointOnLine();
  if (dir.isPerpendicularTo(mNormal, tol)) {
    if (std::fabs(mNormal.dotProduct(base - mCenter)) > eps)
      return false; // parallel to the plane, off it
    AcGePoint3d foot = base + dir * dir.dotProduct(mCenter - base);
    if (!appendChordEnds(foot, dir, foot.distanceTo(mCenter), mRadius, eps, candidates))
      return false;
  } else {
    // The line pierces the plane once. From (5,0,10) along (0,0,-1) to a circle of radius 5 about
    // the origin with normal (0,0,1), s is 10 and q is (5,0,0), a hit.
    double s = mNormal.dotProduct(mCenter - base) / mNormal.dotProduct(dir);
    AcGePoint3d q = base + dir * s;
    if (std::fabs(q.distanceTo(mCenter) - mRadius) <= eps)
      candidates.push_back(q);
  }
  std::vector<AcGePoint3d> hits;
  for (const AcGePoint3d &q : candidates)
    if (withinSweep(q, tol) && line.isOn(q, tol))
      hits.push_back(q);
  if (hits.size() == 2 && paramOf(hits[1]) < paramOf(hits[0]))
    std::swap(hits[0], hits[1]);
  numInt = static_cast<int>(hits.size());
  if (numInt > 0)
    p1 = hits[0];
  if (numInt > 1)
    p2 = hits[1];
  return numInt > 0;
}

bool AcGeCircArc3d::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kCircArc3d || AcGeCurve3d::isKindOf(id);
}

AcGeEntity3d *AcGeCircArc3d::copy() const { return new AcGeCircArc3d(*this); }

AcGeCircArc3d &AcGeCircArc3d::transformBy(const AcGeMatrix3d &m) {
  // Both axes are mapped before any member changes, as they depend on the old normal and reference
  // vector.
  AcGeVector3d ref = m * mRefVec;
  AcGeVector3d perp = m * mNormal.crossProduct(mRefVec);
  mCenter = m * mCenter;
  double scale = ref.length();
  if (scale == 0.0 || perp.isZeroLength()) {
    mRadius = 0.0;
    return *this;
  }
  mRadius *= scale;
  mRefVec = ref / scale;
  // Rebuilt from the mapped axes so that a mirror flips it and parameters keep naming the same
  // points: x to -x turns the reference (1,0,0) into (-1,0,0) and the normal (0,0,1) into
  // (0,0,-1), with the angles untouched.
  AcGeVector3d n = mRefVec.crossProduct(perp.normal());
  if (!n.isZeroLength())
    mNormal = n.normal();
  mRefVec = planarRefVec(mNormal, mRefVec);
  return *this;
}
