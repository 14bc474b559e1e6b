/*
 * Keeps three independent scale factors as a plain value that defaults to no scaling. Scales
 * multiply factor by factor, so their order does not matter, and getMatrix turns the result into a
 * transform.
 */
#pragma once

#include "platform/ge/AcGeContext.h"

class AcGeMatrix3d;

// Scale factors along x, y and z (a block reference's scale).
class AcGeScale3d {
public:
  constexpr AcGeScale3d() = default;
  // Explicit, so a bare number never silently becomes a scale; multiplying by a number picks its
  // own overload.
  constexpr explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
  constexpr AcGeScale3d(double xFactor, double yFactor, double zFactor)
      : sx(xFactor), sy(yFactor), sz(zFactor) {}

  static const AcGeScale3d kIdentity;

  // Index 0 is sx, 1 is sy and anything else is sz.
  double operator[](unsigned int i) const { return i == 0 ? sx : (i == 1 ? sy : sz); }
  double &operator[](unsigned int i) { return i == 0 ? sx : (i == 1 ? sy : sz); }
  AcGeScale3d &set(double xFactor, double yFactor, double zFactor);

  AcGeScale3d operator*(const AcGeScale3d &s) const;
  AcGeScale3d &operator*=(const AcGeScale3d &s);
  AcGeScale3d operator*(double factor) const;
  AcGeScale3d &setToProduct(const AcGeScale3d &a, const AcGeScale3d &b);

  // The diagonal matrix of the factors.
  void getMatrix(AcGeMatrix3d &m) const;
  bool isProportional(const AcGeTol &tol = AcGeContext::gTol) const;
  // Each factor is compared on its own against equalVector.
  bool isEqualTo(const AcGeScale3d &s, const AcGeTol &tol = AcGeContext::gTol) const;
  bool operator==(const AcGeScale3d &s) const { return sx == s.sx && sy == s.sy && sz == s.sz; }
  bool operator!=(const AcGeScale3d &s) const { return !(*this == s); }

  // Ones rather than zeros, so a default scale changes nothing.
  double sx = 1.0;
  double sy = 1.0;
  double sz = 1.0;
};
