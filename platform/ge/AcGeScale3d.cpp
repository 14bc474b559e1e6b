/*
 * Combines scale factors componentwise, writes them into a matrix and compares them within a
 * tolerance. The in-place products go through the operator that returns a new value.
 */
#include "platform/ge/AcGeScale3d.h"

#include "platform/ge/AcGeMatrix3d.h"

#include <cmath>

const AcGeScale3d AcGeScale3d::kIdentity(1.0, 1.0, 1.0);

AcGeScale3d &AcGeScale3d::set(double xFactor, double yFactor, double zFactor) {
  sx = xFactor;
  sy = yFactor;
  sz = zFactor;
  return *this;
}

AcGeScale3d AcGeScale3d::operator*(const AcGeScale3d &s) const {
  return {sx * s.sx, sy * s.sy, sz * s.sz};
}

AcGeScale3d &AcGeScale3d::operator*=(const AcGeScale3d &s) { return *this = *this * s; }

AcGeScale3d AcGeScale3d::operator*(double factor) const {
  return {sx * factor, sy * factor, sz * factor};
}

AcGeScale3d &AcGeScale3d::setToProduct(const AcGeScale3d &a, const AcGeScale3d &b) {
  return *this = a * b;
}

void AcGeScale3d::getMatrix(AcGeMatrix3d &m) const {
  // Resetting first clears whatever the caller's matrix held, since only three diagonal entries
  // are written after it.
  m.setToIdentity();
  m(0, 0) = sx;
  m(1, 1) = sy;
  m(2, 2) = sz;
}

bool AcGeScale3d::isProportional(const AcGeTol &tol) const {
  // Signs count: factors 1, 1, -1 are not proportional, although their sizes agree.
  return std::fabs(sx - sy) <= tol.equalVector() && std::fabs(sx - sz) <= tol.equalVector();
}

bool AcGeScale3d::isEqualTo(const AcGeScale3d &s, const AcGeTol &tol) const {
  return std::fabs(sx - s.sx) <= tol.equalVector() && std::fabs(sy - s.sy) <= tol.equalVector() &&
         std::fabs(sz - s.sz) <= tol.equalVector();
}
