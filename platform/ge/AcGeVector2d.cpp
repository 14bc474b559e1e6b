/*
 * Implements 2D vector arithmetic, lengths, angles and tolerant direction tests. Lengths,
 * normalizing and angleTo pass through fitted, which rescales vectors whose squares would not fit
 * a double. The direction tests first reject zero-length vectors, then compare unit vectors, so
 * their tolerance concerns direction and not size.
 */
#include "platform/ge/AcGeVector2d.h"

#include "platform/ge/ComponentScale.h"

#include <algorithm>
#include <cmath>

namespace {

// The vector itself when its squares fit, else scaled by 2^-exponent.
AcGeVector2d fitted(const AcGeVector2d &v, int &exponent) {
  exponent = 0;
  if (velmora::ge::squaresFit(v.lengthSqrd()))
    return v;
  // The larger component sets the scale, and ldexp changes only the binary exponent, so the
  // direction is kept.
  exponent = velmora::ge::scaleExponent(std::max(std::fabs(v.x), std::fabs(v.y)));
  return {std::ldexp(v.x, -exponent), std::ldexp(v.y, -exponent)};
}

// For callers that need only the direction, where the scale cancels out.
AcGeVector2d fitted(const AcGeVector2d &v) {
  int exponent = 0;
  return fitted(v, exponent);
}

} // namespace

const AcGeVector2d AcGeVector2d::kIdentity(0.0, 0.0);
const AcGeVector2d AcGeVector2d::kXAxis(1.0, 0.0);
const AcGeVector2d AcGeVector2d::kYAxis(0.0, 1.0);

AcGeVector2d &AcGeVector2d::set(double xx, double yy) {
  x = xx;
  y = yy;
  return *this;
}

AcGeVector2d AcGeVector2d::operator+(const AcGeVector2d &v) const { return {x + v.x, y + v.y}; }

AcGeVector2d AcGeVector2d::operator-(const AcGeVector2d &v) const { return {x - v.x, y - v.y}; }

AcGeVector2d AcGeVector2d::operator-() const { return {-x, -y}; }

AcGeVector2d AcGeVector2d::operator*(double s) const { return {x * s, y * s}; }

AcGeVector2d AcGeVector2d::operator/(double s) const { return {x / s, y / s}; }

AcGeVector2d &AcGeVector2d::operator+=(const AcGeVector2d &v) { return *this = *this + v; }

AcGeVector2d &AcGeVector2d::operator-=(const AcGeVector2d &v) { return *this = *this - v; }

AcGeVector2d &AcGeVector2d::operator*=(double s) { return *this = *this * s; }

AcGeVector2d &AcGeVector2d::operator/=(double s) { return *this = *this / s; }

AcGeVector2d &AcGeVector2d::negate() { return *this = -*this; }

double AcGeVector2d::length() const {
  int exponent = 0;
  const AcGeVector2d f = fitted(*this, exponent);
  // The exponent is put back after the root, since the length grows in step with the components.
  return std::ldexp(std::sqrt(f.lengthSqrd()), exponent);
}

double AcGeVector2d::lengthSqrd() const { return x * x + y * y; }

double AcGeVector2d::dotProduct(const AcGeVector2d &v) const { return x * v.x + y * v.y; }

double AcGeVector2d::angle() const {
  // Needed because atan2 with signed zeros can answer pi for a zero vector.
  if (x == 0.0 && y == 0.0)
    return 0.0;
  double a = std::atan2(y, x);
  return a < 0.0 ? a + 2.0 * M_PI : a;
}

double AcGeVector2d::angleTo(const AcGeVector2d &v) const {
  if ((x == 0.0 && y == 0.0) || (v.x == 0.0 && v.y == 0.0))
    return 0.0;
  // Each vector may get its own scale: positive factors multiply the cross and dot products alike
  // and leave the angle unchanged.
  const AcGeVector2d p = fitted(*this);
  const AcGeVector2d q = fitted(v);
  // From (1,0) to (0,-1) the cross product is -1 and the dot product 0, so atan2 gives -pi/2 and
  // the turn added below makes it 3pi/2.
  double a = std::atan2(p.x * q.y - p.y * q.x, p.dotProduct(q));
  if (a < 0.0)
    a += 2.0 * M_PI;
  // A tiny negative angle plus a full turn can round to exactly 2pi, which is the same direction
  // as 0.
  return a >= 2.0 * M_PI ? 0.0 : a;
}

AcGeVector2d AcGeVector2d::normal(const AcGeTol &tol) const {
  // Works on a copy, so this vector keeps its length.
  AcGeVector2d v = *this;
  return v.normalize(tol);
}

AcGeVector2d &AcGeVector2d::normalize(const AcGeTol &tol) {
  double len = length();
  // A vector with an infinite or undefined component has no direction.
  if (len <= tol.equalVector() || len == 0.0 || !std::isfinite(x) || !std::isfinite(y))
    return *this;
  const AcGeVector2d f = fitted(*this);
  // Divides the scaled vector by its own scaled length, so the exponent never has to be undone.
  return *this = f / std::sqrt(f.lengthSqrd());
}

AcGeVector2d &AcGeVector2d::rotateBy(double angle) {
  double c = std::cos(angle);
  double s = std::sin(angle);
  // Both arguments are computed before set stores either, so the new y still uses the old x.
  return set(x * c - y * s, x * s + y * c);
}

bool AcGeVector2d::isZeroLength(const AcGeTol &tol) const {
  return length() <= tol.equalVector();
}

bool AcGeVector2d::isUnitLength(const AcGeTol &tol) const {
  return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d &v, const AcGeTol &tol) const {
  return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d &v, const AcGeTol &tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  AcGeVector2d a = normal(tol);
  AcGeVector2d b = v.normal(tol);
  // The cross product of unit vectors is the sine of their angle, so opposite vectors count as
  // parallel too.
  return std::fabs(a.x * b.y - a.y * b.x) <= tol.equalVector();
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d &v, const AcGeTol &tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  // Opposite unit vectors lie 2 apart, which is what separates this test from isParallelTo.
  return (normal(tol) - v.normal(tol)).length() <= tol.equalVector();
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d &v, const AcGeTol &tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  // The dot product of unit vectors is the cosine of their angle, near zero at a right angle.
  return std::fabs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
}

AcGeVector2d operator*(double s, const AcGeVector2d &v) { return v * s; }
