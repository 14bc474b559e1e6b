/*
 * Solves circles and samples arcs by vector algebra, so planes may be tilted any way in space. For
 * a three-point arc the circle comes first, since its normal fixes the direction in which the
 * sweep is measured and the points are then sampled. No state is kept between calls.
 */
#include "platform/gi/ArcGeometry.h"

#include "platform/ge/AcGeMatrix3d.h"

#include <algorithm>
#include <cmath>

namespace velmora::detail {
namespace {
constexpr double kTwoPi = 6.28318530717958647692;
}

bool circleThroughPoints(const AcGePoint3d &p1, const AcGePoint3d &p2, const AcGePoint3d &p3,
                         CircleFrame &circle) {
  AcGeVector3d a = p2 - p1;
  AcGeVector3d b = p3 - p1;
  AcGeVector3d n = a.crossProduct(b);
  double nn = n.lengthSqrd();
  double scale = std::max(a.lengthSqrd(), b.lengthSqrd());
  // The limit scales with the longer side, so the same thin triangles are refused at any drawing
  // size. The negated comparison also refuses NaN.
  if (!(nn > 1e-24 * scale * scale) || scale == 0.0)
    return false;
  // Circumcentre relative to p1: (|a|^2 (b x n) + |b|^2 (n x a)) / (2 |n|^2).
  AcGeVector3d offset = (b.crossProduct(n) * a.lengthSqrd() + n.crossProduct(a) * b.lengthSqrd()) /
                        (2.0 * nn);
  circle.center = p1 + offset;
  circle.radius = offset.length();
  circle.normal = n / std::sqrt(nn);
  return true;
}

double sweepBetween(const CircleFrame &circle, const AcGePoint3d &start, const AcGePoint3d &end) {
  AcGeVector3d u = start - circle.center;
  AcGeVector3d w = end - circle.center;
  // atan2 answers a signed angle, so a quarter turn clockwise comes out as -pi/2 and becomes 3pi/2
  // below.
  double angle = std::atan2(circle.normal.dotProduct(u.crossProduct(w)), u.dotProduct(w));
  if (angle < 0.0)
    angle += kTwoPi;
  return angle;
}

std::vector<AcGePoint3d> sampleArc(const AcGePoint3d &center, double radius,
                                   const AcGeVector3d &normal, const AcGeVector3d &start,
                                   double sweep) {
  AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  // The start direction taken into the arc's plane.
  AcGeVector3d u = start - n * n.dotProduct(start);
  if (u.isZeroLength())
    u = n.perpVector();
  u = u.normal();
  AcGeVector3d v = n.crossProduct(u);
  double turns = std::isfinite(sweep) ? std::fabs(sweep) / kTwoPi : 1.0;
  // A quarter turn gets 16 segments, hence 17 points. Sweeps beyond a full turn stay at 64.
  int segments = std::max(8, static_cast<int>(std::ceil(64.0 * std::min(turns, 1.0))));
  std::vector<AcGePoint3d> points;
  points.reserve(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    double t = sweep * i / segments;
    points.push_back(center + (u * std::cos(t) + v * std::sin(t)) * radius);
  }
  return points;
}

AcGeVector3d transformedPlaneNormal(const AcGeMatrix3d &transform, const AcGeVector3d &normal) {
  if (normal.isZeroLength())
    return normal;
  AcGeVector3d u = normal.perpVector();
  AcGeVector3d v = normal.normal().crossProduct(u);
  // Crossing two transformed in-plane directions makes a mirror flip the result: negating x turns
  // +Z into -Z.
  AcGeVector3d worldNormal = u.transformBy(transform).crossProduct(v.transformBy(transform));
  return worldNormal.normal();
}

} // namespace velmora::detail
