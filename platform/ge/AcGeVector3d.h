#pragma once

#include "platform/ge/AcGeContext.h"

class AcGeMatrix3d;

class AcGeVector3d {
public:
  constexpr AcGeVector3d() = default;
  constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

  static const AcGeVector3d kIdentity; // the zero vector
  static const AcGeVector3d kXAxis;
  static const AcGeVector3d kYAxis;
  static const AcGeVector3d kZAxis;

  double operator[](unsigned int i) const;
  double &operator[](unsigned int i);
  AcGeVector3d &set(double xx, double yy, double zz);

  AcGeVector3d operator+(const AcGeVector3d &v) const;
  AcGeVector3d operator-(const AcGeVector3d &v) const;
  AcGeVector3d operator-() const;
  AcGeVector3d operator*(double s) const;
  AcGeVector3d operator/(double s) const;
  AcGeVector3d &operator+=(const AcGeVector3d &v);
  AcGeVector3d &operator-=(const AcGeVector3d &v);
  AcGeVector3d &operator*=(double s);
  AcGeVector3d &operator/=(double s);
  AcGeVector3d &setToSum(const AcGeVector3d &a, const AcGeVector3d &b);
  AcGeVector3d &setToProduct(const AcGeVector3d &v, double s);
  AcGeVector3d &setToProduct(const AcGeMatrix3d &m, const AcGeVector3d &v);
  AcGeVector3d &negate();

  double length() const;
  double lengthSqrd() const;
  double dotProduct(const AcGeVector3d &v) const;
  AcGeVector3d crossProduct(const AcGeVector3d &v) const;

  // Both leave a vector not longer than tol.equalVector() unchanged, so a
  // zero offset stays zero instead of becoming NaN.
  AcGeVector3d normal(const AcGeTol &tol = AcGeContext::gTol) const;
  AcGeVector3d &normalize(const AcGeTol &tol = AcGeContext::gTol);

  // 0..pi; a zero vector on either side answers 0.
  double angleTo(const AcGeVector3d &v) const;
  // 0..2pi, counter-clockwise from this to v seen from the tip of ref.
  double angleTo(const AcGeVector3d &v, const AcGeVector3d &ref) const;

  // The arbitrary-axis rule: for n = unit(this), unit(Y x n) when n is within
  // 1/64 of the Z axis in x and y, else unit(Z x n). Zero answers zero.
  AcGeVector3d perpVector() const;

  // Right-handed about unit(axis) through the origin; a zero axis leaves
  // the vector unchanged.
  AcGeVector3d &rotateBy(double angle, const AcGeVector3d &axis);
  // Linear part of m only; the result is not renormalised.
  AcGeVector3d &transformBy(const AcGeMatrix3d &m);
  // The component of this vector perpendicular to planeNormal.
  AcGeVector3d orthoProject(const AcGeVector3d &planeNormal) const;

  bool isZeroLength(const AcGeTol &tol = AcGeContext::gTol) const;
  bool isUnitLength(const AcGeTol &tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeVector3d &v, const AcGeTol &tol = AcGeContext::gTol) const;
  // A zero-length vector is never parallel, codirectional or perpendicular.
  bool isParallelTo(const AcGeVector3d &v, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isCodirectionalTo(const AcGeVector3d &v, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector3d &v, const AcGeTol &tol = AcGeContext::gTol) const;

  // Exact comparison.
  bool operator==(const AcGeVector3d &v) const;
  bool operator!=(const AcGeVector3d &v) const;

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

AcGeVector3d operator*(double s, const AcGeVector3d &v);
AcGeVector3d operator*(const AcGeMatrix3d &m, const AcGeVector3d &v);
