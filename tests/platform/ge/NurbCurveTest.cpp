/*
 * Checks AcGeNurbCurve3d against answers that do not come from its own evaluator: exact circle
 * values, central differences and a basis-function sum written out here. makeCurve copies plain
 * vectors into the Ge arrays the constructors take, and reference sums the values of basis over
 * the same vectors. Further tests cover malformed definitions, closest points, fitting through
 * points, closing a curve, and transforming and copying it.
 */
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGeNurbCurve3d.h"

#include "platform/ge/GeTestSupport.h"

#include <cmath>
#include <vector>

namespace {

// Textbook Cox-de Boor recursion, independent of the curve's own code.
double basis(int i, int p, double u, const std::vector<double> &U) {
  if (p == 0) {
    // Spans are half-open, so the last knot value would belong to none of them. This closes the
    // last non-empty span: for knots 0 0 0 1 1 1 and u = 1, the span at i = 2 counts. Without it
    // all basis values at the end would be zero and reference would divide by zero.
    bool last = u == U.back() && U[i] < U[i + 1] && U[i + 1] == U.back();
    return ((U[i] <= u && u < U[i + 1]) || last) ? 1.0 : 0.0;
  }
  // Repeated knots make the denominator zero. The recursion takes such a term as zero, so the test
  // must come before the division.
  double a = U[i + p] == U[i] ? 0.0 : (u - U[i]) / (U[i + p] - U[i]) * basis(i, p - 1, u, U);
  double b = U[i + p + 1] == U[i + 1]
                 ? 0.0
                 : (U[i + p + 1] - u) / (U[i + p + 1] - U[i + 1]) * basis(i + 1, p - 1, u, U);
  return a + b;
}

// Evaluates the rational curve as the weighted sum of the points over the sum of the weights. U
// must hold P.size() + p + 1 knots, since basis reads as far as U[i + p + 1], and W one weight for
// each point.
AcGePoint3d reference(int p, const std::vector<double> &U, const std::vector<AcGePoint3d> &P,
                      const std::vector<double> &W, double u) {
  AcGeVector3d sum;
  double wsum = 0.0;
  for (size_t i = 0; i < P.size(); ++i) {
    double n = basis(static_cast<int>(i), p, u, U) * W[i];
    sum += P[i].asVector() * n;
    wsum += n;
  }
  return AcGePoint3d::kOrigin + sum / wsum;
}

// A null W selects the constructor without weights. A non-null W goes through the weighted
// constructor, even if its entries are all 1.
AcGeNurbCurve3d makeCurve(int p, const std::vector<double> &U, const std::vector<AcGePoint3d> &P,
                          const std::vector<double> *W = nullptr) {
  AcGeDoubleArray knots;
  for (double u : U)
    knots.append(u);
  AcGePoint3dArray pts;
  for (const AcGePoint3d &q : P)
    pts.append(q);
  if (!W)
    return AcGeNurbCurve3d(p, AcGeKnotVector(knots), pts);
  AcGeDoubleArray weights;
  for (double w : *W)
    weights.append(w);
  return AcGeNurbCurve3d(p, AcGeKnotVector(knots), pts, weights);
}

// The middle weight is the cosine of half the 90 degree sweep, sqrt(0.5), which is what makes the
// quadratic an exact arc of radius 1 about the origin.
AcGeNurbCurve3d quarterCircle() {
  static const std::vector<double> w = {1.0, std::sqrt(0.5), 1.0};
  return makeCurve(2, {0, 0, 0, 1, 1, 1}, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, &w);
}

TEST(NurbCurve, RationalQuadraticIsAQuarterCircle) {
  AcGeNurbCurve3d arc = quarterCircle();
  EXPECT_TRUE(arc.isRational());
  for (int i = 0; i <= 20; ++i) {
    double u = i / 20.0;
    AcGePoint3d p = arc.evalPoint(u);
    EXPECT_NEAR(p.distanceTo(AcGePoint3d::kOrigin), 1.0, 1e-14) << u;
    EXPECT_NEAR(p.z, 0.0, 1e-15);
  }
  // At u = 0.5 the basis values are 1/4, 1/2 and 1/4. With r = sqrt(0.5), x is (0.25 + 0.5 r) /
  // (0.5 + 0.5 r) = 0.6036 / 0.8536 = 0.7071, and y is the same by symmetry.
  EXPECT_TRUE(near(arc.evalPoint(0.5), AcGePoint3d(std::sqrt(0.5), std::sqrt(0.5), 0), 1e-14));
  // The zero tolerance asks for the end control points themselves, with no rounding.
  EXPECT_TRUE(near(arc.evalPoint(0.0), AcGePoint3d(1, 0, 0), 0.0));
  EXPECT_TRUE(near(arc.evalPoint(1.0), AcGePoint3d(0, 1, 0), 0.0));
  // Tangents of a circle are perpendicular to the radius; at the start the
  // derivative is 2 w1 / w0 (P1 - P0) for a quadratic Bezier.
  AcGeVector3dArray d;
  arc.evalPoint(0.0, 2, d);
  // The array holds derivatives without the point, so the derivative of order n sits at index n -
  // 1.
  ASSERT_EQ(d.length(), 2);
  EXPECT_TRUE(near(d[0], AcGeVector3d(0, 2 * std::sqrt(0.5), 0), 1e-13));
  arc.evalPoint(0.3, 1, d);
  EXPECT_NEAR(d[0].dotProduct(arc.evalPoint(0.3).asVector()), 0.0, 1e-13);
  EXPECT_NEAR(arc.length(), M_PI / 2, 1e-10);
  EXPECT_FALSE(arc.isClosed());
}

TEST(NurbCurve, DerivativesMatchDifferences) {
  AcGeNurbCurve3d arc = quarterCircle();
  // The samples stay well inside 0 to 1, so u - h and u + h never leave the parameter range.
  for (double u : {0.1, 0.5, 0.9}) {
    AcGeVector3dArray d;
    arc.evalPoint(u, 2, d);
    // The step balances two errors. The second difference divides by h * h = 1e-10, which lifts
    // rounding noise near 1e-16 to about 1e-6, hence its much looser tolerance of 1e-4.
    double h = 1e-5;
    AcGeVector3d first = (arc.evalPoint(u + h) - arc.evalPoint(u - h)) / (2 * h);
    AcGeVector3d second =
        ((arc.evalPoint(u + h) - arc.evalPoint(u)) - (arc.evalPoint(u) - arc.evalPoint(u - h))) /
        (h * h);
    EXPECT_TRUE(near(d[0], first, 1e-8));
    EXPECT_TRUE(near(d[1], second, 1e-4));
  }
}

// One curve definition. It must have knots.size() == points.size() + degree + 1 and one weight for
// each point, because reference indexes the vectors without checks.
struct SplineCase {
  const char *name;
  int degree;
  std::vector<double> knots;
  std::vector<AcGePoint3d> points;
  std::vector<double> weights;
};

TEST(NurbCurve, MatchesTheTextbookRecursion) {
  const SplineCase cases[] = {
      {"cubic bezier", 3, {0, 0, 0, 0, 1, 1, 1, 1}, {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}}, {1, 1, 1, 1}},
      {"quadratic two spans", 2, {0, 0, 0, 1, 2, 2, 2}, {{0, 0, 0}, {1, 1, 0}, {2, -1, 0}, {3, 0, 2}}, {1, 1, 1, 1}},
      {"cubic double knot", 3, {0, 0, 0, 0, 1, 1, 3, 3, 3, 3},
       {{0, 0, 0}, {1, 1, 1}, {2, 0, 1}, {3, 3, 0}, {4, 1, 1}, {5, 0, 0}}, {1, 2, 0.5, 1, 3, 1}},
      {"unclamped", 2, {0, 1, 2, 3, 4, 5}, {{0, 0, 0}, {1, 3, 0}, {4, 3, 0}}, {1, 1, 1}},
      {"rational linear", 1, {0, 0, 0.5, 1, 1}, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, {1, 3, 1}},
  };
  for (const SplineCase &c : cases) {
    SCOPED_TRACE(c.name);
    AcGeNurbCurve3d curve = makeCurve(c.degree, c.knots, c.points, &c.weights);
    AcGeInterval range;
    curve.getInterval(range);
    // The curve is defined from knot[degree] to knot[number of points]. In the unclamped case,
    // with degree 2, three points and knots 0 to 5, that is 2 to 3 and not 0 to 5.
    EXPECT_EQ(range.lowerBound(), c.knots[c.degree]);
    EXPECT_EQ(range.upperBound(), c.knots[c.points.size()]);
    // Seventeen samples take in both ends of the range, and in two of the cases the middle one
    // falls on an interior knot.
    for (int i = 0; i <= 16; ++i) {
      double u = range.lowerBound() + range.length() * i / 16.0;
      EXPECT_TRUE(near(curve.evalPoint(u), reference(c.degree, c.knots, c.points, c.weights, u), 1e-12))
          << "u = " << u;
    }
  }
  // The middle of a cubic Bezier is (P0 + 3 P1 + 3 P2 + P3) / 8.
  AcGeNurbCurve3d bezier = makeCurve(3, {0, 0, 0, 0, 1, 1, 1, 1}, {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}});
  // For x this is (0 + 3 + 9 + 4) / 8 = 2, for y (6 + 6) / 8 = 1.5, and for z 3 / 8 = 0.375.
  EXPECT_TRUE(near(bezier.evalPoint(0.5), AcGePoint3d(2, 1.5, 0.375), 1e-15));
}

TEST(NurbCurve, BadDefinitionsDoNotReadOutOfRange) {
  // Four points of degree 3 need eight knots and get four. The expected fallback is the first
  // control point, with a parameter range of zero length.
  AcGeNurbCurve3d tooFewKnots = makeCurve(3, {0, 0, 1, 1}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 0, 0}});
  EXPECT_EQ(tooFewKnots.evalPoint(0.5), AcGePoint3d(1, 2, 3));
  AcGeInterval range;
  tooFewKnots.getInterval(range);
  EXPECT_EQ(range.length(), 0.0);
  const std::vector<double> badWeights = {1, 0, 1};
  AcGeNurbCurve3d zeroWeight = makeCurve(2, {0, 0, 0, 1, 1, 1}, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, &badWeights);
  // The test asks for a finite result and leaves open how a zero weight is treated.
  EXPECT_TRUE(std::isfinite(zeroWeight.evalPoint(0.5).x));
  AcGeNurbCurve3d empty;
  EXPECT_EQ(empty.evalPoint(0.3), AcGePoint3d::kOrigin);
  // An empty curve has no closest point, so no particular value is expected, just one that is not
  // NaN or infinite.
  AcGePoint3d q = empty.closestPointTo(AcGePoint3d(1, 1, 1));
  EXPECT_TRUE(std::isfinite(q.x));
}

TEST(NurbCurve, ClosestPointPlainAndProjected) {
  AcGeNurbCurve3d arc = quarterCircle();
  const double r = std::sqrt(0.5);
  EXPECT_TRUE(near(arc.closestPointTo(AcGePoint3d(2, 2, 5)), AcGePoint3d(r, r, 0), 1e-10));
  // The nearest point of the full circle would lie below the X axis, outside the quarter, so the
  // answer is the end of the arc.
  EXPECT_TRUE(near(arc.closestPointTo(AcGePoint3d(3, -1, 0)), AcGePoint3d(1, 0, 0), 1e-12));
  // From the centre, all points of the arc are equally near. The closest point is therefore not
  // unique, and the distance is tested instead.
  EXPECT_NEAR(arc.distanceTo(AcGePoint3d(0, 0, 0)), 1.0, 1e-12);
  EXPECT_TRUE(near(arc.projClosestPointTo(AcGePoint3d(2, 2, 5), AcGeVector3d::kZAxis),
                   AcGePoint3d(r, r, 0), 1e-10));
  // Seen along X, the point at height y = 0.6 covers the curve there.
  AcGePoint3d seen = arc.projClosestPointTo(AcGePoint3d(9, 0.6, 0), AcGeVector3d::kXAxis);
  EXPECT_NEAR(seen.y, 0.6, 1e-9);
  // The result lies on the curve: x = sqrt(1 - 0.36) = 0.8, whatever x the query point had.
  EXPECT_NEAR(seen.x, 0.8, 1e-9);
}

TEST(NurbCurveFit, InterpolatesTheFitPoints) {
  AcGePoint3dArray fit;
  for (const AcGePoint3d &p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0), AcGePoint3d(3, 3, 1),
                               AcGePoint3d(6, 1, 1), AcGePoint3d(8, 0, 0)})
    fit.append(p);
  AcGeNurbCurve3d curve;
  curve.setFitData(fit, AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0), AcGeTol(0.01, 0.001));
  EXPECT_EQ(curve.degree(), 3);
  // Five points and two end tangents give seven conditions, and so seven control points.
  EXPECT_EQ(curve.numControlPoints(), fit.length() + 2);
  EXPECT_FALSE(curve.isRational());
  // The parameters of the fit points are not known here, so interpolation is checked by distance
  // to the curve.
  for (const AcGePoint3d &p : fit)
    EXPECT_LT(curve.distanceTo(p), 1e-9) << p;
  AcGeVector3dArray d;
  AcGeInterval range;
  curve.getInterval(range);
  curve.evalPoint(range.lowerBound(), 1, d);
  // Just the direction is compared, since the fit chooses the length of the end derivative.
  EXPECT_TRUE(d[0].isCodirectionalTo(AcGeVector3d::kYAxis));
  curve.evalPoint(range.upperBound(), 1, d);
  EXPECT_TRUE(d[0].isCodirectionalTo(AcGeVector3d::kXAxis));

  AcGePoint3dArray stored;
  AcGeTol tol;
  bool tangents = false;
  AcGeVector3d s, e;
  // The fit data must survive beside the computed curve and come back as it was given.
  ASSERT_TRUE(curve.getFitData(stored, tol, tangents, s, e));
  EXPECT_EQ(stored, fit);
  EXPECT_EQ(tol.equalPoint(), 0.01);
  EXPECT_TRUE(tangents);
  EXPECT_EQ(s, AcGeVector3d(0, 1, 0));

  AcGeNurbCurve3d quadratic;
  quadratic.setFitData(2, fit, AcGeTol(0.01, 0.01));
  EXPECT_EQ(quadratic.degree(), 2);
  // Without end tangents there is one condition for each fit point, so no control points are
  // added.
  EXPECT_EQ(quadratic.numControlPoints(), fit.length());
  for (const AcGePoint3d &p : fit)
    EXPECT_LT(quadratic.distanceTo(p), 1e-9) << p;

  // Two points with tangents: a single cubic piece.
  AcGePoint3dArray two;
  two.append(AcGePoint3d(0, 0, 0));
  two.append(AcGePoint3d(4, 0, 0));
  AcGeNurbCurve3d hermite(two, AcGeVector3d(0, 1, 0), AcGeVector3d(0, -1, 0));
  EXPECT_EQ(hermite.numControlPoints(), 4);
  // The curve leaves upwards and arrives downwards, so between the ends it must arch above the
  // chord.
  EXPECT_GT(hermite.evalPoint(0.5).y, 0.0);
}

TEST(NurbCurve, MakeClosedKeepsTheOpenPart) {
  AcGeNurbCurve3d curve = makeCurve(3, {0, 0, 0, 0, 1, 2, 2, 2, 2},
                                    {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}, {2, -2, 0}});
  // Taken before makeClosed changes the curve. The samples run from 0 to 2, the whole original
  // range, so both the shape and the parameters of the open part have to be kept.
  std::vector<AcGePoint3d> before;
  for (int i = 0; i <= 8; ++i)
    before.push_back(curve.evalPoint(i / 4.0));
  curve.makeClosed();
  EXPECT_TRUE(curve.isClosed());
  for (int i = 0; i <= 8; ++i)
    EXPECT_TRUE(near(curve.evalPoint(i / 4.0), before[i], 1e-12)) << i;
  // An equal knot count shows that the second call appended no further closing piece.
  int knots = curve.numKnots();
  curve.makeClosed(); // already closed: unchanged
  EXPECT_EQ(curve.numKnots(), knots);
}

TEST(NurbCurve, TransformMovesControlPoints) {
  AcGeNurbCurve3d arc = quarterCircle();
  arc.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5)));
  EXPECT_TRUE(near(arc.evalPoint(0.5), AcGePoint3d(std::sqrt(0.5), std::sqrt(0.5), 5), 1e-14));
  EXPECT_TRUE(arc.isKindOf(AcGe::kCurve3d));
  EXPECT_EQ(arc.type(), AcGe::kNurbCurve3d);
  // The caller owns the copy and deletes it through the base class pointer. It must carry the
  // moved geometry, so its end point is at z = 5.
  AcGeEntity3d *copy = arc.copy();
  EXPECT_TRUE(near(static_cast<AcGeNurbCurve3d *>(copy)->evalPoint(1.0), AcGePoint3d(0, 1, 5)));
  delete copy;
}

} // namespace
