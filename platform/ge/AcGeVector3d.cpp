/*
 * Does the arithmetic, lengths, angles and tolerance tests of a vector of three doubles. Where a
 * length or direction is needed, the plain sum of squares is used if it is in range; otherwise the
 * components are first scaled by a power of two, so very large and very small vectors still give
 * usable results. Lengths undo that scaling, while directions let it cancel. The tolerance tests
 * build on length and normal.
 */
#include "platform/ge/AcGeVector3d.h"

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/ComponentScale.h"

#include <algorithm>
#include <cmath>

namespace {

// The vector itself when its squares fit, else scaled by 2^-exponent.
AcGeVector3d fitted(const AcGeVector3d &v, int &exponent) {
  // For (3e200, 0, 0) the squares overflow, so x becomes about 0.98 with exponent 666. A zero
  // vector fails the range test too, but its exponent is 0 and it comes back unchanged.
  exponent = 0;
  if (velmora::ge::squaresFit(v.lengthSqrd()))
    return v;
  exponent = velmora::ge::scaleExponent(std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}));
  return {std::ldexp(v.x, -exponent), std::ldexp(v.y, -exponent), std::ldexp(v.z, -exponent)};
}

AcGeVector3d fitted(const AcGeVector3d &v) {
  int exponent = 0;
  return fitted(v, exponent);
}

// v / |v| for a vector of non-zero length.
AcGeVector3d directionOf(const AcGeVector3d &v) {
  // The exponent can be dropped because dividing by the scaled length cancels it. A zero vector
  // would give 0 / 0, so callers test the length first.
  const AcGeVector3d f = fitted(v);
  return f / std::sqrt(f.lengthSqrd());
}

bool isFinite(const AcGeVector3d &v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

// Constant arguments to a constexpr constructor make these constant-initialised, so other static
// objects can read them during start-up.
const AcGeVector3d AcGeVector3d::kIdentity(0.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);

// Indices from 2 up all give z.
double AcGeVector3d::operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : z); }

double &AcGeVector3d::operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : z); }

AcGeVector3d &AcGeVector3d::set(double xx, double yy, double zz) {
  x = xx;
  y = yy;
  z = zz;
  return *this;
}

AcGeVector3d AcGeVector3d::operator+(const AcGeVector3d &v) const {
  return {x + v.x, y + v.y, z + v.z};
}

AcGeVector3d AcGeVector3d::operator-(const AcGeVector3d &v) const {
  return {x - v.x, y - v.y, z - v.z};
}

AcGeVector3d AcGeVector3d::operator-() const { return {-x, -y, -z}; }

AcGeVector3d AcGeVector3d::operator*(double s) const { return {x * s, y * s, z * s}; }

AcGeVector3d AcGeVector3d::operator/(double s) const { return {x / s, y / s, z / s}; }

// The sum is a complete temporary before the assignment, so v may be this same vector.
AcGeVector3d &AcGeVector3d::operator+=(const AcGeVector3d &v) { return *this = *this + v; }

AcGeVector3d &AcGeVector3d::operator-=(const AcGeVector3d &v) { return *this = *this - v; }

AcGeVector3d &AcGeVector3d::operator*=(double s) { return *this = *this * s; }

AcGeVector3d &AcGeVector3d::operator/=(double s) { return *this = *this / s; }

AcGeVector3d &AcGeVector3d::setToSum(const AcGeVector3d &a, const AcGeVector3d &b) {
  return *this = a + b;
}

AcGeVector3d &AcGeVector3d::setToProduct(const AcGeVector3d &v, double s) {
  return *this = v * s;
}

AcGeVector3d &AcGeVector3d::setToProduct(const AcGeMatrix3d &m, const AcGeVector3d &v) {
  return *this = m * v;
}

AcGeVector3d &AcGeVector3d::negate() { return *this = -*this; }

double AcGeVector3d::length() const {
  // Squares in range (all but extreme vectors) need no scaling.
  const double squares = lengthSqrd();
  if (velmora::ge::squaresFit(squares))
    return std::sqrt(squares);
  // For (3e200, 4e200, 0) the plain squares overflow, yet the scaled ones give 5e200 once ldexp
  // puts the power of two back.
  int exponent = 0;
  const AcGeVector3d f = fitted(*this, exponent);
  return std::ldexp(std::sqrt(f.lengthSqrd()), exponent);
}

double AcGeVector3d::lengthSqrd() const { return x * x + y * y + z * z; }

double AcGeVector3d::dotProduct(const AcGeVector3d &v) const {
  return x * v.x + y * v.y + z * v.z;
}

// Right-handed: X x Y gives Z. Swapping the operands flips the sign, on which perpVector, rotateBy
// and the angle about ref depend.
AcGeVector3d AcGeVector3d::crossProduct(const AcGeVector3d &v) const {
  return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

AcGeVector3d AcGeVector3d::normal(const AcGeTol &tol) const {
  AcGeVector3d v = *this;
  return v.normalize(tol);
}

AcGeVector3d &AcGeVector3d::normalize(const AcGeTol &tol) {
  // Squares in range: finite components, a length above zero, no scaling.
  const double squares = lengthSqrd();
  if (velmora::ge::squaresFit(squares)) {
    const double len = std::sqrt(squares);
    return len <= tol.equalVector() ? *this : *this = *this / len;
  }
  // The squares of a tiny vector can underflow to 0 although its length does not, so the length is
  // taken again with scaling. The separate test for 0 keeps a zero vector from the division even
  // under a negative tolerance.
  double len = length();
  // A vector with an infinite or undefined component has no direction.
  if (len <= tol.equalVector() || len == 0.0 || !isFinite(*this))
    return *this;
  return *this = directionOf(*this);
}

double AcGeVector3d::angleTo(const AcGeVector3d &v) const {
  double a = length();
  double b = v.length();
  if (a == 0.0 || b == 0.0)
    return 0.0;
  // Unit vectors keep the products below in range; two vectors of length 1e200 would overflow
  // them.
  AcGeVector3d u = directionOf(*this);
  AcGeVector3d w = directionOf(v);
  // Same value as acos of the clamped dot product, without its loss of
  // precision near 0 and pi.
  return std::atan2(u.crossProduct(w).length(), std::clamp(u.dotProduct(w), -1.0, 1.0));
}

double AcGeVector3d::angleTo(const AcGeVector3d &v, const AcGeVector3d &ref) const {
  double a = angleTo(v);
  // A negative triple product means ref points against this x v, so the counter-clockwise way is
  // the longer one. From X to -Y about Z the plain angle is pi/2 and the product -1, giving 3pi/2.
  // Only the sign matters, so scaled vectors will do.
  if (fitted(*this).crossProduct(fitted(v)).dotProduct(fitted(ref)) < 0.0)
    a = 2.0 * M_PI - a;
  // Taking a tiny angle from 2pi can round to 2pi itself, which is folded to 0.
  return a >= 2.0 * M_PI ? 0.0 : a;
}

AcGeVector3d AcGeVector3d::perpVector() const {
  double len = length();
  if (len == 0.0)
    return *this;
  AcGeVector3d n = directionOf(*this);
  const double limit = 1.0 / 64.0;
  // Close to Z, the product Z x n would be very short and its direction imprecise, hence the
  // change to Y. For n = Z the result is Y x Z = X.
  AcGeVector3d axis = (std::fabs(n.x) < limit && std::fabs(n.y) < limit) ? kYAxis : kZAxis;
  AcGeVector3d p = axis.crossProduct(n);
  // This is the sine of the angle between axis and n, so p still has to be divided to reach unit
  // length.
  double plen = p.length();
  return plen == 0.0 ? p : p / plen;
}

AcGeVector3d &AcGeVector3d::rotateBy(double angle, const AcGeVector3d &axis) {
  double len = axis.length();
  if (len == 0.0)
    return *this;
  // The formula below needs a unit axis. Turning X by pi/2 about Z, c is 0, k x X is Y and k . X
  // is 0, which leaves Y.
  AcGeVector3d k = directionOf(axis);
  double c = std::cos(angle);
  double s = std::sin(angle);
  // Rodrigues' formula.
  *this = *this * c + k.crossProduct(*this) * s + k * (k.dotProduct(*this) * (1.0 - c));
  return *this;
}

AcGeVector3d &AcGeVector3d::transformBy(const AcGeMatrix3d &m) { return *this = m * *this; }

AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d &planeNormal) const {
  const AcGeVector3d n = fitted(planeNormal);
  double nn = n.lengthSqrd();
  if (nn == 0.0)
    return *this;
  // Dividing by nn lets the normal have any non-zero length. For (1, 2, 3) and normal (0, 0, 2)
  // the factor is 6 / 4 = 1.5, which removes (0, 0, 3) and leaves (1, 2, 0).
  return *this - n * (dotProduct(n) / nn);
}

bool AcGeVector3d::isZeroLength(const AcGeTol &tol) const {
  return length() <= tol.equalVector();
}

bool AcGeVector3d::isUnitLength(const AcGeTol &tol) const {
  return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d &v, const AcGeTol &tol) const {
  return (*this - v).length() <= tol.equalVector();
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d &v, const AcGeTol &tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  // The cross product of unit vectors has the sine of their angle as its length, so opposite
  // directions count as parallel too.
  return normal(tol).crossProduct(v.normal(tol)).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d &v, const AcGeTol &tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  // The difference of unit vectors is 0 for equal directions and 2 for opposite ones, which tells
  // the two apart.
  return (normal(tol) - v.normal(tol)).length() <= tol.equalVector();
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d &v, const AcGeTol &tol) const {
  if (isZeroLength(tol) || v.isZeroLength(tol))
    return false;
  return std::fabs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
}

bool AcGeVector3d::operator==(const AcGeVector3d &v) const {
  return x == v.x && y == v.y && z == v.z;
}

bool AcGeVector3d::operator!=(const AcGeVector3d &v) const { return !(*this == v); }

AcGeVector3d operator*(double s, const AcGeVector3d &v) { return v * s; }

// Only columns 0 to 2 are read, so a translation in the matrix does not move a vector.
AcGeVector3d operator*(const AcGeMatrix3d &m, const AcGeVector3d &v) {
  return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z,
          m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
          m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}
