/*
 * Builds, combines, tests and inverts 4x4 transforms stored as entry[row][column], with the axes
 * in the first three columns and the translation in the fourth. The setTo methods overwrite the
 * whole matrix and return it so that calls chain, and the static makers run those same setters on
 * a fresh matrix. Singularity is judged by a determinant made independent of scale. Inversion
 * relies on that test, and the world-to-plane setters in turn are inversions of the plane-to-world
 * ones.
 */
#include "platform/ge/AcGeMatrix3d.h"

#include "platform/ge/AcGeLine3d.h"
#include "platform/ge/AcGePlane.h"

#include <cmath>
#include <utility>

const AcGeMatrix3d AcGeMatrix3d::kIdentity;

namespace {

AcGeVector3d column(const AcGeMatrix3d &m, int c) { return {m(0, c), m(1, c), m(2, c)}; }

void setColumn(AcGeMatrix3d &m, int c, const AcGeVector3d &v) {
  m(0, c) = v.x;
  m(1, c) = v.y;
  m(2, c) = v.z;
}

// The comparison is exact: a bottom row that rounding has moved slightly off 0 0 0 1 no longer
// counts as affine, and isScaledOrtho then answers false.
bool isAffine(const AcGeMatrix3d &m) {
  return m(3, 0) == 0.0 && m(3, 1) == 0.0 && m(3, 2) == 0.0 && m(3, 3) == 1.0;
}

// Determinant divided by its Hadamard bound: 1 for orthogonal axes, 0 for
// degenerate ones, whatever the scale.
double relativeDeterminant(const AcGeMatrix3d &m) {
  double d = m.det();
  double bound = 1.0;
  // An affine matrix is measured by its axes alone. Counting the fourth column would let a far
  // translation pass for degeneracy: the identity moved by 1e6 has determinant 1, but a fourth
  // column about 1e6 long would bring the ratio down to 1e-6.
  if (isAffine(m)) {
    for (int c = 0; c < 3; ++c)
      bound *= column(m, c).length();
  } else {
    for (int c = 0; c < 4; ++c) {
      double s = 0.0;
      for (int r = 0; r < 4; ++r)
        s += m(r, c) * m(r, c);
      bound *= std::sqrt(s);
    }
  }
  return bound == 0.0 ? 0.0 : std::fabs(d) / bound;
}

// Gauss-Jordan with partial pivoting; false when a pivot vanishes.
bool invertInto(const AcGeMatrix3d &m, AcGeMatrix3d &out) {
  // The left half starts as m, the right half as the identity; the row steps that reduce the left
  // to the identity turn the right into the inverse. Working on this copy lets out be the same
  // matrix as m and leaves out untouched on failure.
  double a[4][8];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      a[r][c] = m(r, c);
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  }
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
        pivot = r;
    if (a[pivot][c] == 0.0)
      return false;
    if (pivot != c)
      for (int k = 0; k < 8; ++k)
        std::swap(a[c][k], a[pivot][k]);
    double p = a[c][c];
    for (int k = 0; k < 8; ++k)
      a[c][k] /= p;
    for (int r = 0; r < 4; ++r) {
      if (r == c || a[r][c] == 0.0)
        continue;
      double f = a[r][c];
      for (int k = 0; k < 8; ++k)
        a[r][k] -= f * a[c][k];
    }
  }
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      out(r, c) = a[r][c + 4];
  return true;
}

double det3(double a, double b, double c, double d, double e, double f, double g, double h,
            double i) {
  return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

} // namespace

AcGeMatrix3d &AcGeMatrix3d::setToIdentity() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      entry[r][c] = r == c ? 1.0 : 0.0;
  return *this;
}

// The product goes into a separate matrix, so m may be this one. With column vectors, the right
// operand acts on a point first.
AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d &m) const {
  AcGeMatrix3d out;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      double s = 0.0;
      for (int k = 0; k < 4; ++k)
        s += entry[r][k] * m.entry[k][c];
      out.entry[r][c] = s;
    }
  }
  return out;
}

AcGeMatrix3d &AcGeMatrix3d::operator*=(const AcGeMatrix3d &m) { return *this = *this * m; }

AcGeMatrix3d &AcGeMatrix3d::preMultBy(const AcGeMatrix3d &left) { return *this = left * *this; }

AcGeMatrix3d &AcGeMatrix3d::postMultBy(const AcGeMatrix3d &right) {
  return *this = *this * right;
}

AcGeMatrix3d &AcGeMatrix3d::setToProduct(const AcGeMatrix3d &m1, const AcGeMatrix3d &m2) {
  return *this = m1 * m2;
}

// The singularity test is relative, so small scale alone does not lead to the identity: a uniform
// scaling by 1e-9 has determinant 1e-27 and bound 1e-27, ratio 1, and inverts normally.
AcGeMatrix3d &AcGeMatrix3d::invert() {
  AcGeMatrix3d out;
  if (isSingular() || !invertInto(*this, out))
    return setToIdentity();
  return *this = out;
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
  AcGeMatrix3d m = *this;
  return m.invert();
}

// Here tol bounds the relative determinant, not det() itself. When false is returned, result keeps
// its old contents instead of becoming the identity as in invert.
bool AcGeMatrix3d::inverse(AcGeMatrix3d &result, double tol) const {
  if (relativeDeterminant(*this) <= tol)
    return false;
  return invertInto(*this, result);
}

bool AcGeMatrix3d::isSingular(const AcGeTol &tol) const {
  return relativeDeterminant(*this) <= tol.equalVector();
}

AcGeMatrix3d &AcGeMatrix3d::transposeIt() {
  // Only pairs above the diagonal are visited; going over all of them would swap each pair back.
  for (int r = 0; r < 4; ++r)
    for (int c = r + 1; c < 4; ++c)
      std::swap(entry[r][c], entry[c][r]);
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::transpose() const {
  AcGeMatrix3d m = *this;
  return m.transposeIt();
}

double AcGeMatrix3d::det() const {
  const auto &e = entry;
  double d = 0.0;
  // Cofactor expansion along row 0. For c = 1, k is 0, 2, 3 and the term is subtracted.
  for (int c = 0; c < 4; ++c) {
    int k[3], n = 0;
    for (int j = 0; j < 4; ++j)
      if (j != c)
        k[n++] = j;
    double minor = det3(e[1][k[0]], e[1][k[1]], e[1][k[2]], e[2][k[0]], e[2][k[1]], e[2][k[2]],
                        e[3][k[0]], e[3][k[1]], e[3][k[2]]);
    d += ((c % 2) ? -1.0 : 1.0) * e[0][c] * minor;
  }
  return d;
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d &m, const AcGeTol &tol) const {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      // The first three entries of the last column are a position and get the point tolerance; the
      // axes and the bottom row get the vector tolerance.
      double limit = (c == 3 && r < 3) ? tol.equalPoint() : tol.equalVector();
      if (std::fabs(entry[r][c] - m.entry[r][c]) > limit)
        return false;
    }
  }
  return true;
}

bool AcGeMatrix3d::operator==(const AcGeMatrix3d &m) const {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (entry[r][c] != m.entry[r][c])
        return false;
  return true;
}

bool AcGeMatrix3d::isScaledOrtho(const AcGeTol &tol) const {
  if (!isAffine(*this))
    return false;
  AcGeVector3d axes[3] = {column(*this, 0), column(*this, 1), column(*this, 2)};
  for (const AcGeVector3d &a : axes)
    if (a.isZeroLength(tol))
      return false;
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      if (!axes[i].isPerpendicularTo(axes[j], tol))
        return false;
  return true;
}

bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol &tol) const {
  if (!isScaledOrtho(tol))
    return false;
  double l0 = column(*this, 0).length();
  // Lengths are compared as ratios, so the tolerance means the same at any scale: 1000 against
  // 1001 differs by 0.001, as 1 does against 1.001. isScaledOrtho has already refused zero-length
  // axes, so l0 can divide.
  for (int c = 1; c < 3; ++c)
    if (std::fabs(column(*this, c).length() / l0 - 1.0) > tol.equalVector())
      return false;
  return true;
}

double AcGeMatrix3d::scale() const {
  double s = 0.0;
  for (int c = 0; c < 3; ++c)
    s = std::max(s, column(*this, c).length());
  return s;
}

AcGeMatrix3d &AcGeMatrix3d::setToTranslation(const AcGeVector3d &v) {
  setToIdentity();
  return setTranslation(v);
}

AcGeMatrix3d &AcGeMatrix3d::setTranslation(const AcGeVector3d &v) {
  entry[0][3] = v.x;
  entry[1][3] = v.y;
  entry[2][3] = v.z;
  return *this;
}

AcGeVector3d AcGeMatrix3d::translation() const { return column(*this, 3); }

AcGeMatrix3d &AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d &axis,
                                          const AcGePoint3d &center) {
  setToIdentity();
  for (int c = 0; c < 3; ++c) {
    AcGeVector3d e(c == 0, c == 1, c == 2);
    setColumn(*this, c, e.rotateBy(angle, axis));
  }
  // The translation is still zero here, so this is the center turned about the origin; center
  // minus that keeps the center in place. Half a turn about z with center (1, 0, 0) gives (-1, 0,
  // 0), hence a translation of (2, 0, 0).
  AcGeVector3d moved = AcGeVector3d(*this * center.asVector());
  return setTranslation(center.asVector() - moved);
}

AcGeMatrix3d &AcGeMatrix3d::setToScaling(double factor, const AcGePoint3d &center) {
  setToIdentity();
  for (int i = 0; i < 3; ++i)
    entry[i][i] = factor;
  // Follows from p' = c + f (p - c): with factor 2 and center x = 1 the translation is -1, and x =
  // 3 goes to 5, twice as far from the center.
  return setTranslation(center.asVector() * (1.0 - factor));
}

AcGeMatrix3d &AcGeMatrix3d::setToMirroring(const AcGePlane &plane) {
  setToIdentity();
  AcGeVector3d n = plane.normal();
  // Takes away twice the part along n, which is a reflection only for a unit n; the translation
  // then accounts for the plane's offset. For the plane z = 5 it is 10, so z = 7 goes to 3.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      entry[r][c] -= 2.0 * n[r] * n[c];
  return setTranslation(n * (2.0 * n.dotProduct(plane.pointOnPlane().asVector())));
}

AcGeMatrix3d &AcGeMatrix3d::setToMirroring(const AcGePoint3d &point) {
  setToScaling(-1.0, point);
  return *this;
}

AcGeMatrix3d &AcGeMatrix3d::setToMirroring(const AcGeLine3d &line) {
  // Half a turn about the line.
  return setToRotation(M_PI, line.direction(), line.pointOnLine());
}

AcGeMatrix3d &AcGeMatrix3d::setToProjection(const AcGePlane &plane, const AcGeVector3d &dir) {
  setToIdentity();
  AcGeVector3d n = plane.normal();
  // The raw dir is used here and in the loop, so its length cancels out; the test below needs the
  // unit direction to compare an angle with the tolerance. A direction lying in the plane leaves
  // the identity. Along (1, 0, 1) onto z = 0, the point (3, 0, 2) lands on (1, 0, 0).
  double nd = n.dotProduct(dir);
  if (dir.isZeroLength() || std::fabs(n.dotProduct(dir.normal())) <= AcGeContext::gTol.equalVector())
    return *this;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      entry[r][c] -= dir[r] * n[c] / nd;
  return setTranslation(dir * (n.dotProduct(plane.pointOnPlane().asVector()) / nd));
}

AcGeMatrix3d &AcGeMatrix3d::setToAlignCoordSys(
    const AcGePoint3d &fromOrigin, const AcGeVector3d &fromXAxis, const AcGeVector3d &fromYAxis,
    const AcGeVector3d &fromZAxis, const AcGePoint3d &toOrigin, const AcGeVector3d &toXAxis,
    const AcGeVector3d &toYAxis, const AcGeVector3d &toZAxis) {
  AcGeMatrix3d from;
  from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
  // Tested here because inverse() would quietly return the identity, and the product would then be
  // the bare to-frame.
  if (from.isSingular())
    return setToIdentity();
  AcGeMatrix3d to;
  to.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
  return *this = to * from.inverse();
}

AcGeMatrix3d &AcGeMatrix3d::setCoordSystem(const AcGePoint3d &origin, const AcGeVector3d &xAxis,
                                           const AcGeVector3d &yAxis,
                                           const AcGeVector3d &zAxis) {
  // Resets the bottom row, which the column setters below do not touch. The axes go in unchecked,
  // so dependent ones give a singular matrix.
  setToIdentity();
  setColumn(*this, 0, xAxis);
  setColumn(*this, 1, yAxis);
  setColumn(*this, 2, zAxis);
  return setTranslation(origin.asVector());
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d &origin, AcGeVector3d &xAxis, AcGeVector3d &yAxis,
                                  AcGeVector3d &zAxis) const {
  origin = getCoordSystemOrigin();
  xAxis = column(*this, 0);
  yAxis = column(*this, 1);
  zAxis = column(*this, 2);
}

AcGePoint3d AcGeMatrix3d::getCoordSystemOrigin() const {
  return {entry[0][3], entry[1][3], entry[2][3]};
}

// Inverts the plane-to-world matrix in place; should that be singular, invert leaves the identity.
AcGeMatrix3d &AcGeMatrix3d::setToWorldToPlane(const AcGeVector3d &normal) {
  setToPlaneToWorld(normal);
  return invert();
}

AcGeMatrix3d &AcGeMatrix3d::setToWorldToPlane(const AcGePlane &plane) {
  setToPlaneToWorld(plane);
  return invert();
}

AcGeMatrix3d &AcGeMatrix3d::setToPlaneToWorld(const AcGeVector3d &normal) {
  AcGeVector3d z = normal.normal();
  AcGeVector3d x = z.perpVector();
  // z cross x, in this order, makes x, y, z right-handed; the reverse would mirror the frame.
  return setCoordSystem(AcGePoint3d::kOrigin, x, z.crossProduct(x), z);
}

AcGeMatrix3d &AcGeMatrix3d::setToPlaneToWorld(const AcGePlane &plane) {
  AcGePoint3d origin;
  AcGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  return setCoordSystem(origin, u, v, plane.normal());
}

// The setter returns a reference to the temporary, and the return by value copies it before the
// temporary goes. The other static makers work the same way.
AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d &v) {
  return AcGeMatrix3d().setToTranslation(v);
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d &axis,
                                    const AcGePoint3d &center) {
  return AcGeMatrix3d().setToRotation(angle, axis, center);
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d &center) {
  return AcGeMatrix3d().setToScaling(factor, center);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane &plane) {
  return AcGeMatrix3d().setToMirroring(plane);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d &point) {
  return AcGeMatrix3d().setToMirroring(point);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGeLine3d &line) {
  return AcGeMatrix3d().setToMirroring(line);
}

AcGeMatrix3d AcGeMatrix3d::projection(const AcGePlane &plane, const AcGeVector3d &dir) {
  return AcGeMatrix3d().setToProjection(plane, dir);
}

AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d &fromOrigin,
                                         const AcGeVector3d &fromXAxis,
                                         const AcGeVector3d &fromYAxis,
                                         const AcGeVector3d &fromZAxis,
                                         const AcGePoint3d &toOrigin, const AcGeVector3d &toXAxis,
                                         const AcGeVector3d &toYAxis,
                                         const AcGeVector3d &toZAxis) {
  return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin,
                                           toXAxis, toYAxis, toZAxis);
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d &normal) {
  return AcGeMatrix3d().setToWorldToPlane(normal);
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGePlane &plane) {
  return AcGeMatrix3d().setToWorldToPlane(plane);
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d &normal) {
  return AcGeMatrix3d().setToPlaneToWorld(normal);
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlane &plane) {
  return AcGeMatrix3d().setToPlaneToWorld(plane);
}
