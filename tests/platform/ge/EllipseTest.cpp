/*
 * Checks elliptical arcs in 3D and 2D, together with the functions that convert between the
 * geometric angle of a point and the ellipse parameter. The two differ away from the axes, and the
 * 3D arc uses both: it is built and queried by angle but evaluated over a parameter interval.
 * Closest points are checked against known answers, against perpendicularity and against a dense
 * search.
 */
#include "platform/ge/AcGeEllipArc2d.h"
#include "platform/ge/AcGeEllipArc3d.h"
#include "platform/ge/EllipseAngles.h"

#include "platform/ge/GeTestSupport.h"

#include <cmath>

namespace {

// The ratio is minor radius over major radius. The angle is measured at the centre from the major
// axis; the parameter is the t in (a cos t, b sin t).
struct AngleParamCase {
  double angle;
  double ratio;
  double param;
};

TEST(EllipseAngles, AngleAndParameterConvertBothWays) {
  const double r = 0.5;
  // At 45 degrees with ratio 0.5 the parameter is atan2(1, 0.5), about 1.107, since (cos t, 0.5
  // sin t) then has equal coordinates. The other quadrants check that the result stays in the
  // quadrant of its input, that 2pi does not fold to 0 and that a negative angle stays negative.
  const AngleParamCase cases[] = {
      {0.0, r, 0.0},
      {M_PI / 2, r, M_PI / 2},
      {M_PI, r, M_PI},
      {3 * M_PI / 2, r, 3 * M_PI / 2},
      {2 * M_PI, r, 2 * M_PI},
      {M_PI / 4, r, std::atan2(1.0, r)},                 // first quadrant
      {3 * M_PI / 4, r, M_PI - std::atan2(1.0, r)},      // second
      {5 * M_PI / 4, r, M_PI + std::atan2(1.0, r)},      // third
      {7 * M_PI / 4, r, 2 * M_PI - std::atan2(1.0, r)},  // fourth
      {M_PI / 3, 1.0, M_PI / 3},                         // a circle: the same
      {-M_PI / 4, r, -std::atan2(1.0, r)},
  };
  for (const AngleParamCase &c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_NEAR(velmora::ellipseParamAtAngle(c.angle, c.ratio), c.param, 1e-12);
    EXPECT_NEAR(velmora::ellipseAngleAtParam(c.param, c.ratio), c.angle, 1e-12);
  }
}

TEST(EllipArc3d, EndsLieAtTheirAngles) {
  // Major 4 along +Y, minor 1 along -X: the normal is +Z.
  AcGeEllipArc3d e(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 2, 0), AcGeVector3d(-1, 0, 0), 4.0, 1.0,
                   M_PI / 6, 4 * M_PI / 3);
  EXPECT_TRUE(near(e.normal(), AcGeVector3d::kZAxis));
  EXPECT_NEAR(e.startAng(), M_PI / 6, 1e-12);
  EXPECT_NEAR(e.endAng(), 4 * M_PI / 3, 1e-12);
  for (double angle : {M_PI / 6, 4 * M_PI / 3}) {
    AcGePoint3d p = angle == M_PI / 6 ? e.startPoint() : e.endPoint();
    AcGeVector3d d = p - e.center();
    // Measuring about the normal lets the end come out as 240 degrees; an unsigned angle between
    // the vectors would give 120.
    EXPECT_NEAR(e.majorAxis().angleTo(d, e.normal()), angle, 1e-12);
    // And on the ellipse: (x/a)^2 + (y/b)^2 = 1 in its own axes.
    double u = d.dotProduct(e.majorAxis()) / 4.0, v = d.dotProduct(e.minorAxis()) / 1.0;
    EXPECT_NEAR(u * u + v * v, 1.0, 1e-12);
  }
  AcGeInterval range;
  // The interval holds parameters, not angles: 30 degrees at ratio 0.25 becomes atan(0.577 /
  // 0.25), about 1.16.
  e.getInterval(range);
  EXPECT_NEAR(range.lowerBound(), velmora::ellipseParamAtAngle(M_PI / 6, 0.25), 1e-12);
}

TEST(EllipArc3d, FullEllipseAndWrappedEnds) {
  AcGeEllipArc3d full(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, 2, 1);
  EXPECT_TRUE(full.isClosed());
  EXPECT_NEAR(full.endAng() - full.startAng(), 2 * M_PI, 1e-12);
  // Ramanujan's second approximation is exact to ~1e-10 for this shape.
  double h = std::pow((2.0 - 1.0) / (2.0 + 1.0), 2);
  double perimeter = M_PI * 3.0 * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
  EXPECT_NEAR(full.length(), perimeter, 1e-8);

  // Running from 270 degrees to 90 passes through 0, so the +X vertex belongs to the arc and the
  // -X vertex does not.
  AcGeEllipArc3d wrapped(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, 2, 1,
                         3 * M_PI / 2, M_PI / 2);
  EXPECT_TRUE(near(wrapped.startPoint(), AcGePoint3d(0, -1, 0)));
  EXPECT_TRUE(near(wrapped.endPoint(), AcGePoint3d(0, 1, 0)));
  EXPECT_TRUE(wrapped.isOn(AcGePoint3d(2, 0, 0)));
  EXPECT_FALSE(wrapped.isOn(AcGePoint3d(-2, 0, 0)));
}

TEST(EllipArc3d, ClosestPointPlainAndProjected) {
  AcGeEllipArc3d e(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, 3, 1);
  struct Case {
    AcGePoint3d from;
    AcGePoint3d closest;
  } cases[] = {
      {{5, 0, 2}, {3, 0, 0}},
      {{0, -4, 0}, {0, -1, 0}},
      {{0, 0.5, 7}, {0, 1, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_TRUE(near(e.closestPointTo(c.from), c.closest, 1e-9));
  }
  // Off the axes: the answer is where the error vector is normal to the curve.
  AcGePoint3d p(2, 2, 0);
  AcGePoint3d q = e.closestPointTo(p);
  AcGeVector3dArray d;
  e.evalPoint(e.paramOf(q), 1, d);
  // The first derivative is the tangent, and at a closest point the error vector has no component
  // along it.
  EXPECT_NEAR((p - q).dotProduct(d[0]), 0.0, 1e-9);
  // A perpendicular foot could also be a farthest point, so a search over 100000 samples confirms
  // that no sampled point is nearer.
  double best = 1e9;
  for (int i = 0; i < 100000; ++i)
    best = std::min(best, e.evalPoint(2 * M_PI * i / 100000).distanceTo(p));
  EXPECT_NEAR(q.distanceTo(p), best, 1e-8);
  EXPECT_LE(q.distanceTo(p), best + 1e-12);

  // Seen along Y from far away, x = 1.5 meets the ellipse at its near side.
  AcGePoint3d seen = e.projClosestPointTo(AcGePoint3d(1.5, -10, 0), AcGeVector3d::kYAxis);
  // At x = 1.5 the ellipse gives y^2 = 1 - (1.5 / 3)^2 = 0.75.
  EXPECT_NEAR(seen.x, 1.5, 1e-9);
  EXPECT_NEAR(std::fabs(seen.y), std::sqrt(1 - 0.25), 1e-9);
}

// With the major axis along +Y and the minor along +X, going from major to minor is a clockwise
// quarter turn, from (0, 4) to (2, 0).
TEST(EllipArc2d, FullEllipseEdge) {
  AcGeEllipArc2d e(AcGePoint2d(0, 0), AcGeVector2d(0, 1), AcGeVector2d(1, 0), 4.0, 2.0);
  EXPECT_TRUE(e.isClockWise());
  EXPECT_TRUE(e.isClosed());
  EXPECT_TRUE(e.startPoint().isEqualTo(AcGePoint2d(0, 4)));
  EXPECT_TRUE(e.evalPoint(M_PI / 2).isEqualTo(AcGePoint2d(2, 0)));
  EXPECT_TRUE(e.isOn(AcGePoint2d(-2, 0)));
}

} // namespace
