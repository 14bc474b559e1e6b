/*
 * Holds a 2D position and keeps it distinct from a displacement: subtracting two points gives a
 * vector, and only vectors can be added to a point. Coordinates are public and start at zero.
 */
#pragma once

#include "platform/ge/AcGeContext.h"
#include "platform/ge/AcGeVector2d.h"

class AcGePoint2d {
public:
  constexpr AcGePoint2d() = default;
  constexpr AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

  static const AcGePoint2d kOrigin;

  /* No range check: every index other than 0 means y. */
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double &operator[](unsigned int i) { return i == 0 ? x : y; }
  AcGePoint2d &set(double xx, double yy);

  AcGePoint2d operator+(const AcGeVector2d &v) const { return {x + v.x, y + v.y}; }
  AcGePoint2d operator-(const AcGeVector2d &v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator-(const AcGePoint2d &p) const { return {x - p.x, y - p.y}; }
  AcGePoint2d &operator+=(const AcGeVector2d &v);
  AcGePoint2d &operator-=(const AcGeVector2d &v);

  double distanceTo(const AcGePoint2d &p) const;
  AcGeVector2d asVector() const { return {x, y}; }
  bool isEqualTo(const AcGePoint2d &p, const AcGeTol &tol = AcGeContext::gTol) const;

  /* Exact comparison, so rounding differences count; isEqualTo compares within a tolerance. */
  bool operator==(const AcGePoint2d &p) const { return x == p.x && y == p.y; }
  bool operator!=(const AcGePoint2d &p) const { return !(*this == p); }

  double x = 0.0;
  double y = 0.0;
};
