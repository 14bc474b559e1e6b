/*
 * Declares the 3D point as a plain value with public coordinates. Differences of points are
 * vectors, and displacement takes vectors, as in the 2D point. Operations on planes need only the
 * plane's coordinate system, normal and base point. The transforming methods change this point and
 * return it for chaining, while the projections leave it alone and return a new one.
 */
#pragma once

#include "platform/ge/AcGeContext.h"
#include "platform/ge/AcGePoint2d.h"
#include "platform/ge/AcGeVector3d.h"

// Forward declarations suffice because both types are used by reference here; including the
// plane's header would be circular, since it includes this one.
class AcGeMatrix3d;
class AcGePlane;

class AcGePoint3d {
public:
  constexpr AcGePoint3d() = default;
  constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  // The point at plane coordinates p: origin + p.x * u + p.y * v.
  AcGePoint3d(const AcGePlane &plane, const AcGePoint2d &p);

  static const AcGePoint3d kOrigin;

  // An index of 2 or more means z; there is no range check.
  double operator[](unsigned int i) const;
  double &operator[](unsigned int i);
  AcGePoint3d &set(double xx, double yy, double zz);

  AcGePoint3d operator+(const AcGeVector3d &v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGePoint3d operator-(const AcGeVector3d &v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-(const AcGePoint3d &p) const { return {x - p.x, y - p.y, z - p.z}; }
  AcGePoint3d &operator+=(const AcGeVector3d &v);
  AcGePoint3d &operator-=(const AcGeVector3d &v);
  // Scales the coordinates about the world origin; scaleBy accepts another base point.
  AcGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
  AcGePoint3d operator/(double s) const { return {x / s, y / s, z / s}; }
  AcGePoint3d &setToSum(const AcGePoint3d &p, const AcGeVector3d &v);
  AcGePoint3d &setToProduct(const AcGeMatrix3d &m, const AcGePoint3d &p);

  double distanceTo(const AcGePoint3d &p) const;
  AcGeVector3d asVector() const { return {x, y, z}; }
  // Compares the distance between the points with equalPoint, not each coordinate separately.
  bool isEqualTo(const AcGePoint3d &p, const AcGeTol &tol = AcGeContext::gTol) const;

  AcGePoint3d &transformBy(const AcGeMatrix3d &m);
  AcGePoint3d &rotateBy(double angle, const AcGeVector3d &axis,
                        const AcGePoint3d &wrtPoint = AcGePoint3d::kOrigin);
  // Unlike the operators above, this changes the point itself. A negative factor carries it to the
  // other side of wrtPoint.
  AcGePoint3d &scaleBy(double factor, const AcGePoint3d &wrtPoint = AcGePoint3d::kOrigin);
  AcGePoint3d &mirror(const AcGePlane &plane);

  // Where the line through this point along dir meets the plane; a dir
  // parallel to the plane (or zero) answers this point.
  AcGePoint3d project(const AcGePlane &plane, const AcGeVector3d &dir) const;
  AcGePoint3d orthoProject(const AcGePlane &plane) const;
  // Plane coordinates of the orthogonal projection onto plane.
  AcGePoint2d convert2d(const AcGePlane &plane) const;

  // Exact comparison.
  bool operator==(const AcGePoint3d &p) const { return x == p.x && y == p.y && z == p.z; }
  bool operator!=(const AcGePoint3d &p) const { return !(*this == p); }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

// Applies the full 4x4 matrix, including translation and any division by w.
AcGePoint3d operator*(const AcGeMatrix3d &m, const AcGePoint3d &p);
