/*
 * Evaluates B-spline curves, rational or not, with two derivatives, and fits a curve of degree up
 * to three through given points. Evaluation clamps the parameter, finds its knot span, computes
 * the basis functions that are nonzero there and sums the control points they weigh. Fitting uses
 * the same span search and basis functions to fill a linear system whose solution is the control
 * points. The evaluation methods don't check the data themselves; isValid states what they rely
 * on.
 */
#include "platform/db/entities/NurbsCurve.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Ties in with the arrays of 16 in basisDerivatives, which hold degree + 1 entries; raising it
// means enlarging them too.
constexpr int kMaxDegree = 15;

// Solves a * x = b for three right-hand sides by elimination with partial
// pivoting; false when the system is singular.
bool solveDense(std::vector<std::vector<double>> a, std::vector<AcGeVector3d> &b) {
  const int n = static_cast<int>(a.size());
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    for (int r = col + 1; r < n; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
        pivot = r;
    if (std::fabs(a[pivot][col]) < 1e-300)
      return false;
    std::swap(a[col], a[pivot]);
    // The right side must follow the row swap, or the equations would get each other's values.
    std::swap(b[col], b[pivot]);
    for (int r = col + 1; r < n; ++r) {
      const double f = a[r][col] / a[col][col];
      if (f == 0.0)
        continue;
      for (int c = col; c < n; ++c)
        a[r][c] -= f * a[col][c];
      b[r] -= b[col] * f;
    }
  }
  // Runs from the last row up, since each row needs the unknowns after it already solved in b.
  for (int r = n - 1; r >= 0; --r) {
    AcGeVector3d v = b[r];
    for (int c = r + 1; c < n; ++c)
      v -= b[c] * a[r][c];
    b[r] = v / a[r][r];
  }
  return true;
}

} // namespace

NurbsCurve::NurbsCurve(int degree, std::vector<double> knots, std::vector<AcGePoint3d> controlPoints,
                       std::vector<double> weights)
    : mDegree(degree), mKnots(std::move(knots)), mControlPoints(std::move(controlPoints)),
      mWeights(std::move(weights)) {}

bool NurbsCurve::isValid() const {
  const int n = static_cast<int>(mControlPoints.size());
  if (mDegree < 1 || mDegree > kMaxDegree || n < mDegree + 1)
    return false;
  // A cubic with 4 control points therefore needs 8 knots. The negated comparisons below also
  // reject NaN.
  if (static_cast<int>(mKnots.size()) != n + mDegree + 1)
    return false;
  if (!mWeights.empty() && static_cast<int>(mWeights.size()) != n)
    return false;
  for (size_t i = 1; i < mKnots.size(); ++i)
    if (!(mKnots[i] >= mKnots[i - 1]))
      return false;
  // Positive weights keep the denominator in evaluate above zero.
  for (double w : mWeights)
    if (!(w > 0.0))
      return false;
  for (const AcGePoint3d &p : mControlPoints)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      return false;
  return endParam() > startParam();
}

// The domain runs from knot p to knot n, for degree p and n control points; the knots outside it
// only shape the end basis functions.
double NurbsCurve::startParam() const { return mKnots.empty() ? 0.0 : mKnots[mDegree]; }

double NurbsCurve::endParam() const {
  return mKnots.empty() ? 0.0 : mKnots[mControlPoints.size()];
}

std::vector<double> NurbsCurve::spanBreaks() const {
  std::vector<double> breaks;
  const size_t n = mControlPoints.size();
  // Repeated knots are reported once: a cubic with knots 0,0,0,0,1,1,2,2,2,2 yields 0, 1, 2.
  for (size_t i = mDegree; i <= n; ++i)
    if (breaks.empty() || mKnots[i] > breaks.back())
      breaks.push_back(mKnots[i]);
  return breaks;
}

// Returns the index s with knot[s] <= t < knot[s + 1], so a span of zero length is not chosen.
// Here n is the last control point index, one less than the count.
int NurbsCurve::findSpan(double t) const {
  const int n = static_cast<int>(mControlPoints.size()) - 1;
  // No span has the end parameter strictly inside its upper bound, so it is assigned to the last
  // span of nonzero length, stepping back over repeated knots.
  if (t >= mKnots[n + 1]) {
    int span = n;
    while (span > mDegree && mKnots[span] >= mKnots[n + 1])
      --span;
    return span;
  }
  if (t <= mKnots[mDegree]) {
    int span = mDegree;
    while (span < n && mKnots[span + 1] <= mKnots[mDegree])
      ++span;
    return span;
  }
  // Keeps knot[lo] <= t < knot[hi]. For t = 1 in the cubic knots 0,0,0,0,1,1,2,2,2,2, lo moves
  // from 3 to 4 to 5, the last copy of the repeated knot.
  int lo = mDegree, hi = n + 1;
  while (hi - lo > 1) {
    const int mid = (lo + hi) / 2;
    if (t < mKnots[mid])
      hi = mid;
    else
      lo = mid;
  }
  return lo;
}

// Fills ders[k][j] with the k-th derivative of basis function span - p + j. The upper triangle of
// ndu, with its diagonal, holds function values degree by degree, and the lower one the knot
// differences the derivatives reuse. For degree 1 on the span [0, 2] at t = 0.5, the values are
// 0.75 and 0.25 and the first derivatives -0.5 and 0.5.
void NurbsCurve::basisDerivatives(int span, double t, double ders[3][16]) const {
  const int p = mDegree;
  double ndu[16][16];
  double left[16], right[16];
  ndu[0][0] = 1.0;
  for (int j = 1; j <= p; ++j) {
    left[j] = t - mKnots[span + 1 - j];
    right[j] = mKnots[span + j] - t;
    double saved = 0.0;
    for (int r = 0; r < j; ++r) {
      ndu[j][r] = right[r + 1] + left[j - r];
      // A zero knot difference comes from repeated knots; its quotient counts as 0.
      const double temp = ndu[j][r] != 0.0 ? ndu[r][j - 1] / ndu[j][r] : 0.0;
      ndu[r][j] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    ndu[j][j] = saved;
  }
  for (int j = 0; j <= p; ++j)
    ders[0][j] = ndu[j][p];
  // Orders above the degree are not computed below, so they must be zero already: a degree 1 curve
  // has no second derivative.
  for (int k = 1; k <= 2; ++k)
    for (int j = 0; j <= p; ++j)
      ders[k][j] = 0.0;
  // Two rows of coefficients take turns: s1 holds those of the previous order, s2 receives the
  // current ones.
  double a[2][16];
  for (int r = 0; r <= p; ++r) {
    int s1 = 0, s2 = 1;
    a[0][0] = 1.0;
    for (int k = 1; k <= std::min(2, p); ++k) {
      double d = 0.0;
      const int rk = r - k, pk = p - k;
      if (r >= k) {
        a[s2][0] = ndu[pk + 1][rk] != 0.0 ? a[s1][0] / ndu[pk + 1][rk] : 0.0;
        d = a[s2][0] * ndu[rk][pk];
      }
      // These bounds keep rk + j within 0..pk, the functions that exist at the lower degree.
      const int j1 = rk >= -1 ? 1 : -rk;
      const int j2 = (r - 1 <= pk) ? k - 1 : p - r;
      for (int j = j1; j <= j2; ++j) {
        a[s2][j] = ndu[pk + 1][rk + j] != 0.0 ? (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j] : 0.0;
        d += a[s2][j] * ndu[rk + j][pk];
      }
      if (r <= pk) {
        a[s2][k] = ndu[pk + 1][r] != 0.0 ? -a[s1][k - 1] / ndu[pk + 1][r] : 0.0;
        d += a[s2][k] * ndu[r][pk];
      }
      ders[k][r] = d;
      std::swap(s1, s2);
    }
  }
  // The factors left out above are p and then p (p - 1), so 3 and 6 for a cubic.
  double factor = p;
  for (int k = 1; k <= 2; ++k) {
    for (int j = 0; j <= p; ++j)
      ders[k][j] *= factor;
    factor *= (p - k);
  }
}

void NurbsCurve::evaluate(double t, AcGePoint3d &point, AcGeVector3d &first,
                          AcGeVector3d &second) const {
  // A parameter outside the domain yields the point and derivatives at the nearer end.
  t = std::min(std::max(t, startParam()), endParam());
  const int span = findSpan(t);
  double ders[3][16];
  basisDerivatives(span, t, ders);
  // Homogeneous sums: A = sum N w P, W = sum N w, for k = 0..2.
  AcGeVector3d a[3];
  double w[3] = {0.0, 0.0, 0.0};
  for (int j = 0; j <= mDegree; ++j) {
    const int i = span - mDegree + j;
    const double wi = isRational() ? mWeights[i] : 1.0;
    const AcGeVector3d pw = mControlPoints[i].asVector() * wi;
    for (int k = 0; k < 3; ++k) {
      a[k] += pw * ders[k][j];
      w[k] += wi * ders[k][j];
    }
  }
  // Quotient rule on A = W C, solved for C and its derivatives in turn; each line needs the ones
  // before it. Without weights W is 1 and its derivatives vanish, up to rounding.
  const AcGeVector3d c0 = a[0] / w[0];
  const AcGeVector3d c1 = (a[1] - c0 * w[1]) / w[0];
  const AcGeVector3d c2 = (a[2] - c1 * (2.0 * w[1]) - c0 * w[2]) / w[0];
  point = AcGePoint3d(c0.x, c0.y, c0.z);
  first = c1;
  second = c2;
}

AcGePoint3d NurbsCurve::pointAt(double t) const {
  AcGePoint3d p;
  AcGeVector3d d1, d2;
  evaluate(t, p, d1, d2);
  return p;
}

// Knots and weights stay as they are, so the result is the exact image of the curve only for
// affine maps.
NurbsCurve NurbsCurve::mapped(const std::function<AcGePoint3d(const AcGePoint3d &)> &map) const {
  NurbsCurve out = *this;
  for (AcGePoint3d &p : out.mControlPoints)
    p = map(p);
  return out;
}

NurbsCurve NurbsCurve::interpolate(const std::vector<AcGePoint3d> &fitPoints,
                                   const AcGeVector3d &startTangent,
                                   const AcGeVector3d &endTangent) {
  const int count = static_cast<int>(fitPoints.size());
  if (count < 2)
    return NurbsCurve();
  // Chord-length parameters, unnormalised so that the parameter runs about
  // as the length does.
  std::vector<double> params(count, 0.0);
  for (int i = 1; i < count; ++i)
    params[i] = params[i - 1] + fitPoints[i].distanceTo(fitPoints[i - 1]);
  if (!(params.back() > 0.0))
    return NurbsCurve();
  // Two points at one parameter would give two equal rows and a singular system.
  for (int i = 1; i < count; ++i)
    if (!(params[i] > params[i - 1]))
      return NurbsCurve(); // repeated fit point
  const double speed = 1.0; // d(point)/d(chord parameter) at the ends
  const bool hasStart = !startTangent.isZeroLength();
  const bool hasEnd = !endTangent.isZeroLength();
  // One unknown control point for each condition, fit points and tangents alike. Two points
  // without tangents give m = 2 and so a straight degree 1 curve.
  const int m = count + (hasStart ? 1 : 0) + (hasEnd ? 1 : 0);
  const int p = std::min(3, m - 1);

  // Knots by averaging over the parameters, an end parameter counted twice
  // where its tangent is prescribed.
  std::vector<double> list;
  if (hasStart)
    list.push_back(params.front());
  list.insert(list.end(), params.begin(), params.end());
  if (hasEnd)
    list.push_back(params.back());
  std::vector<double> knots(m + p + 1, 0.0);
  // Repeating the end parameters p + 1 times makes the curve start and end on its outer control
  // points.
  for (int i = 0; i <= p; ++i) {
    knots[i] = params.front();
    knots[m + i] = params.back();
  }
  // For parameters 0, 1, 3, 6, 10 without tangents, m = 5 and p = 3, so the one inner knot is (1 +
  // 3 + 6) / 3 = 3.33.
  for (int j = 1; j <= m - p - 1; ++j) {
    double sum = 0.0;
    for (int i = j; i <= j + p - 1; ++i)
      sum += list[i];
    knots[j + p] = sum / p;
  }

  // Only lends its knots to findSpan and basisDerivatives; its control points are not read.
  NurbsCurve shape(p, knots, std::vector<AcGePoint3d>(m), {});
  std::vector<std::vector<double>> a(m, std::vector<double>(m, 0.0));
  std::vector<AcGeVector3d> rhs(m);
  int row = 0;
  auto addRow = [&](double t, int order, const AcGeVector3d &value) {
    const int span = shape.findSpan(t);
    double ders[3][16];
    shape.basisDerivatives(span, t, ders);
    for (int j = 0; j <= p; ++j)
      a[row][span - p + j] = ders[order][j];
    rhs[row] = value;
    ++row;
  };
  addRow(params.front(), 0, fitPoints.front().asVector());
  // Only the tangent's direction counts: (0, 5, 0) prescribes the derivative (0, 1, 0).
  if (hasStart)
    addRow(params.front(), 1, startTangent.normal() * speed);
  for (int i = 1; i < count - 1; ++i)
    addRow(params[i], 0, fitPoints[i].asVector());
  if (hasEnd)
    addRow(params.back(), 1, endTangent.normal() * speed);
  addRow(params.back(), 0, fitPoints.back().asVector());
  if (!solveDense(a, rhs))
    return NurbsCurve();
  std::vector<AcGePoint3d> control(m);
  for (int i = 0; i < m; ++i)
    control[i] = AcGePoint3d(rhs[i].x, rhs[i].y, rhs[i].z);
  return NurbsCurve(p, knots, control, {});
}

} // namespace velmora
