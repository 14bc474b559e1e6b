/*
 * Declares the 2D vector as a plain value with public components that start at zero. Arithmetic
 * operators return new vectors, while the compound forms, negate, normalize and rotateBy change
 * this one and return it for chaining. Tolerant tests use equalVector, by default from the global
 * tolerance.
 */
#pragma once

#include "platform/ge/AcGeContext.h"

class AcGeVector2d {
public:
  constexpr AcGeVector2d() = default;
  constexpr AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

  static const AcGeVector2d kIdentity; // the zero vector
  static const AcGeVector2d kXAxis;
  static const AcGeVector2d kYAxis;

  // An index other than 0 means y, with no range check.
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double &operator[](unsigned int i) { return i == 0 ? x : y; }
  AcGeVector2d &set(double xx, double yy);

  AcGeVector2d operator+(const AcGeVector2d &v) const;
  AcGeVector2d operator-(const AcGeVector2d &v) const;
  AcGeVector2d operator-() const;
  AcGeVector2d operator*(double s) const;
  AcGeVector2d operator/(double s) const;
  AcGeVector2d &operator+=(const AcGeVector2d &v);
  AcGeVector2d &operator-=(const AcGeVector2d &v);
  AcGeVector2d &operator*=(double s);
  AcGeVector2d &operator/=(double s);
  AcGeVector2d &negate();

  double length() const;
  // The plain sum of squares, which can overflow or underflow for extreme components; length
  // rescales such vectors first.
  double lengthSqrd() const;
  double dotProduct(const AcGeVector2d &v) const;
  // Angle of the vector from the x axis, 0..2pi; zero answers 0.
  double angle() const;
  // Counter-clockwise from this to v, 0..2pi; a zero vector answers 0.
  double angleTo(const AcGeVector2d &v) const;
  // Unchanged when not longer than tol.equalVector().
  AcGeVector2d normal(const AcGeTol &tol = AcGeContext::gTol) const;
  // In-place form of normal, with the same rule: a vector that is too short, or has a non-finite
  // component, stays as it is.
  AcGeVector2d &normalize(const AcGeTol &tol = AcGeContext::gTol);
  // Angle in radians, counter-clockwise for positive values.
  AcGeVector2d &rotateBy(double angle);

  bool isZeroLength(const AcGeTol &tol = AcGeContext::gTol) const;
  bool isUnitLength(const AcGeTol &tol = AcGeContext::gTol) const;
  // Measures the length of the difference, so unlike the direction tests it also accepts two zero
  // vectors.
  bool isEqualTo(const AcGeVector2d &v, const AcGeTol &tol = AcGeContext::gTol) const;
  // A zero-length vector is never parallel, codirectional or perpendicular.
  bool isParallelTo(const AcGeVector2d &v, const AcGeTol &tol = AcGeContext::gTol) const;
  // Stricter than isParallelTo: the vectors must also point the same way.
  bool isCodirectionalTo(const AcGeVector2d &v, const AcGeTol &tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector2d &v, const AcGeTol &tol = AcGeContext::gTol) const;

  // Exact, component by component, with no tolerance.
  bool operator==(const AcGeVector2d &v) const { return x == v.x && y == v.y; }
  bool operator!=(const AcGeVector2d &v) const { return !(*this == v); }

  double x = 0.0;
  double y = 0.0;
};

// Lets the factor stand on the left as well.
AcGeVector2d operator*(double s, const AcGeVector2d &v);
