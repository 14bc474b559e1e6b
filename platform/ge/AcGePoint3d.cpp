/*
 * Moves, transforms and projects 3D points, and converts between space and the coordinates of a
 * plane. The in-place operations compute a complete new point and then assign it to this one.
 * Mirroring and conversion to 2D both start from the orthogonal projection, which depends on the
 * plane's unit normal.
 */
#include "platform/ge/AcGePoint3d.h"

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"

#include <cmath>

const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);

AcGePoint3d::AcGePoint3d(const AcGePlane &plane, const AcGePoint2d &p) {
  AcGePoint3d origin;
  AcGeVector3d u, v;
  // The axes are used at their own length, so p counts in multiples of u and v rather than in
  // distance.
  plane.getCoordSystem(origin, u, v);
  *this = origin + u * p.x + v * p.y;
}

double AcGePoint3d::operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : z); }

double &AcGePoint3d::operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : z); }

AcGePoint3d &AcGePoint3d::set(double xx, double yy, double zz) {
  x = xx;
  y = yy;
  z = zz;
  return *this;
}

AcGePoint3d &AcGePoint3d::operator+=(const AcGeVector3d &v) { return *this = *this + v; }

AcGePoint3d &AcGePoint3d::operator-=(const AcGeVector3d &v) { return *this = *this - v; }

AcGePoint3d &AcGePoint3d::setToSum(const AcGePoint3d &p, const AcGeVector3d &v) {
  return *this = p + v;
}

AcGePoint3d &AcGePoint3d::setToProduct(const AcGeMatrix3d &m, const AcGePoint3d &p) {
  // p may be this very point, since the product is complete before it is assigned.
  return *this = m * p;
}

double AcGePoint3d::distanceTo(const AcGePoint3d &p) const { return (*this - p).length(); }

bool AcGePoint3d::isEqualTo(const AcGePoint3d &p, const AcGeTol &tol) const {
  return distanceTo(p) <= tol.equalPoint();
}

AcGePoint3d &AcGePoint3d::transformBy(const AcGeMatrix3d &m) { return *this = m * *this; }

AcGePoint3d &AcGePoint3d::rotateBy(double angle, const AcGeVector3d &axis,
                                   const AcGePoint3d &wrtPoint) {
  // Only the offset from the base point is rotated, so wrtPoint itself stays fixed.
  AcGeVector3d offset = *this - wrtPoint;
  offset.rotateBy(angle, axis);
  return *this = wrtPoint + offset;
}

AcGePoint3d &AcGePoint3d::scaleBy(double factor, const AcGePoint3d &wrtPoint) {
  return *this = wrtPoint + (*this - wrtPoint) * factor;
}

AcGePoint3d &AcGePoint3d::mirror(const AcGePlane &plane) {
  AcGePoint3d foot = orthoProject(plane);
  // Goes as far beyond the foot as the point lay before it: z = 5 mirrored in the plane z = 2
  // becomes 2 + (2 - 5) = -1.
  return *this = foot + (foot - *this);
}

AcGePoint3d AcGePoint3d::project(const AcGePlane &plane, const AcGeVector3d &dir) const {
  AcGeVector3d n = plane.normal();
  double denom = n.dotProduct(dir);
  // The raw product guards the division below, while the last test uses the unit direction so that
  // the length of dir does not affect what counts as parallel.
  if (std::fabs(denom) <= 1e-300 || dir.isZeroLength() ||
      std::fabs(n.dotProduct(dir.normal())) <= AcGeContext::gTol.equalVector())
    return *this;
  // From (0,0,4) along (1,0,-2) to the plane z = 0, s is -4 / -2 = 2 and the result is (2,0,0).
  double s = n.dotProduct(plane.pointOnPlane() - *this) / denom;
  return *this + dir * s;
}

AcGePoint3d AcGePoint3d::orthoProject(const AcGePlane &plane) const {
  AcGeVector3d n = plane.normal();
  return *this - n * n.dotProduct(*this - plane.pointOnPlane());
}

AcGePoint2d AcGePoint3d::convert2d(const AcGePlane &plane) const {
  AcGePoint3d origin;
  AcGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  // Solve origin + a u + b v = projection in the plane's (possibly skew) axes.
  AcGeVector3d d = orthoProject(plane) - origin;
  // Dot products with both axes give two equations in a and b. For u = (1,0,0), v = (1,1,0) and d
  // = (3,2,0), det is 1 and the answer is (1,2), as u + 2v equals d.
  double uu = u.dotProduct(u), uv = u.dotProduct(v), vv = v.dotProduct(v);
  double du = d.dotProduct(u), dv = d.dotProduct(v);
  double det = uu * vv - uv * uv;
  // Zero or parallel axes span no plane and leave the equations without a unique solution.
  if (det == 0.0)
    return AcGePoint2d::kOrigin;
  return {(du * vv - dv * uv) / det, (dv * uu - du * uv) / det};
}

AcGePoint3d operator*(const AcGeMatrix3d &m, const AcGePoint3d &p) {
  double rx = m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3);
  double ry = m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3);
  double rz = m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3);
  double w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
  // An affine matrix gives w = 1 and skips the division. A w of zero cannot be divided by, so the
  // undivided coordinates are returned.
  if (w != 1.0 && w != 0.0)
    return {rx / w, ry / w, rz / w};
  return {rx, ry, rz};
}
