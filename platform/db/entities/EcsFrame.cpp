/*
 * Builds the axes of a planar entity and maps angles, points and vectors through them or through a
 * matrix. EcsFrame cleans its normal first and derives both other axes from it, so its conversions
 * can rely on three perpendicular axes about the world origin. The free functions below it
 * classify a matrix by looking at the images of the world axes.
 */
#include "platform/db/entities/EcsFrame.h"

#include <cmath>

namespace velmora {

namespace {
constexpr double kTwoPi = 6.28318530717958647692;
} // namespace

// The negated test also catches a NaN length, which compares false with everything.
AcGeVector3d unitNormalOrZ(const AcGeVector3d &normal) {
  const double len = normal.length();
  if (!(len > 0.0) || !std::isfinite(len))
    return AcGeVector3d::kZAxis;
  return normal / len;
}

AcGeVector3d storedNormal(const AcGeVector3d &normal) {
  const double len = normal.length();
  return len > 0.0 && std::isfinite(len) ? normal : AcGeVector3d::kZAxis;
}

double normalizeAngle(double angle) {
  double a = std::fmod(angle, kTwoPi);
  // fmod keeps the sign of its input, so -pi/2 comes out negative and is lifted to 3 pi/2.
  if (a < 0.0)
    a += kTwoPi;
  // A tiny negative such as -1e-20 rounds to exactly 2 pi when lifted; this brings it back to 0
  // and keeps the range half open.
  if (a >= kTwoPi)
    a -= kTwoPi;
  return a;
}

// The cross product order makes the frame right-handed: normal (0,0,1) with x axis (1,0,0) gives y
// axis (0,1,0).
EcsFrame::EcsFrame(const AcGeVector3d &n) : normal(unitNormalOrZ(n)) {
  xAxis = normal.perpVector();
  yAxis = normal.crossProduct(xAxis);
}

double EcsFrame::angleOf(const AcGeVector3d &direction) const {
  return normalizeAngle(std::atan2(direction.dotProduct(yAxis), direction.dotProduct(xAxis)));
}

AcGeVector3d EcsFrame::direction(double angle) const {
  return xAxis * std::cos(angle) + yAxis * std::sin(angle);
}

AcGePoint3d EcsFrame::toWorld(const AcGePoint2d &p, double elevation) const {
  return AcGePoint3d::kOrigin + xAxis * p.x + yAxis * p.y + normal * elevation;
}

AcGePoint3d EcsFrame::toWorld(const AcGePoint3d &e) const {
  return AcGePoint3d::kOrigin + xAxis * e.x + yAxis * e.y + normal * e.z;
}

// Dot products undo toWorld because the axes are perpendicular and of unit length.
AcGePoint3d EcsFrame::toEcs(const AcGePoint3d &w) const {
  const AcGeVector3d v = w.asVector();
  return AcGePoint3d(v.dotProduct(xAxis), v.dotProduct(yAxis), v.dotProduct(normal));
}

AcGeVector3d transformedVector(const AcGeMatrix3d &m, const AcGeVector3d &v) { return m * v; }

AcGePoint3d transformedPoint(const AcGeMatrix3d &m, const AcGePoint3d &p) {
  const AcGeVector3d v = transformedVector(m, p.asVector());
  return AcGePoint3d(v.x + m(0, 3), v.y + m(1, 3), v.z + m(2, 3));
}

bool isUniformTransform(const AcGeMatrix3d &m) {
  const AcGeVector3d x = transformedVector(m, AcGeVector3d::kXAxis);
  const AcGeVector3d y = transformedVector(m, AcGeVector3d::kYAxis);
  const AcGeVector3d z = transformedVector(m, AcGeVector3d::kZAxis);
  const double lx = x.length(), ly = y.length(), lz = z.length();
  const double scale = std::max(lx, std::max(ly, lz));
  if (!(scale > 0.0) || m(3, 0) != 0.0 || m(3, 1) != 0.0 || m(3, 2) != 0.0 || m(3, 3) != 1.0)
    return false;
  // Dot products grow with the square of the scale, hence tol * scale below. Mirrors pass too, as
  // no sign is tested.
  const double tol = 1e-9 * scale;
  return std::fabs(lx - ly) <= tol && std::fabs(lx - lz) <= tol &&
         std::fabs(x.dotProduct(y)) <= tol * scale && std::fabs(x.dotProduct(z)) <= tol * scale &&
         std::fabs(y.dotProduct(z)) <= tol * scale;
}

// Measures the x axis alone, so the result speaks for all directions only when isUniformTransform
// holds.
double uniformScaleOf(const AcGeMatrix3d &m) {
  return transformedVector(m, AcGeVector3d::kXAxis).length();
}

bool isMirroring(const AcGeMatrix3d &m) {
  const AcGeVector3d x = transformedVector(m, AcGeVector3d::kXAxis);
  const AcGeVector3d y = transformedVector(m, AcGeVector3d::kYAxis);
  const AcGeVector3d z = transformedVector(m, AcGeVector3d::kZAxis);
  return x.crossProduct(y).dotProduct(z) < 0.0;
}

} // namespace velmora
