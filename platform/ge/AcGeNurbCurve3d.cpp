/*
 * Holds a B-spline curve as degree, knots, control points and optional weights, evaluates it with
 * derivatives, and builds it through fit points. Evaluation goes from findSpan, which picks a
 * non-empty knot interval, through basisDerivatives to a weighted sum of control points. Fitting
 * goes the other way: interpolate places parameters and knots, fills a linear system using the
 * same two helpers and solves it for the control points. The constructors store a given definition
 * unchecked, and evaluation asks isValidDefinition first. The fit data sits beside the definition
 * and is not read by evaluation.
 */
#include "platform/ge/AcGeNurbCurve3d.h"

#include "platform/ge/AcGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Table = std::vector<std::vector<double>>;

// The knot span holding u, never a zero-length one.
int findSpan(int lastIndex, int degree, double u, const AcGeKnotVector &knots) {
  // At or past the end the last non-empty span is taken, walking back over repeated knots, so that
  // the end point belongs to the final piece. With degree 1, lastIndex 2 and knots 0 0 1 1 1, u =
  // 1 steps back from span 2 to span 1.
  if (u >= knots[lastIndex + 1]) {
    int i = lastIndex;
    while (i > degree && !(knots[i] < knots[i + 1]))
      --i;
    return i;
  }
  if (u <= knots[degree]) {
    int i = degree;
    while (i < lastIndex && !(knots[i] < knots[i + 1]))
      ++i;
    return i;
  }
  // Here u lies strictly inside the range, so knots[low] <= u < knots[high] holds throughout. The
  // test is half open and a zero-length span can hold no u, so the search cannot stop on one.
  int low = degree, high = lastIndex + 1;
  int mid = (low + high) / 2;
  while (u < knots[mid] || u >= knots[mid + 1]) {
    if (u < knots[mid])
      high = mid;
    else
      low = mid;
    mid = (low + high) / 2;
  }
  return mid;
}

// Non-zero basis functions at u and their derivatives up to numDeriv:
// ders[k][j] is the k-th derivative of N(span - degree + j).
Table basisDerivatives(int span, double u, int degree, int numDeriv, const AcGeKnotVector &knots) {
  // ndu holds two triangles: on and above the diagonal the basis values, column j for degree j;
  // below it the knot differences that the derivative steps divide by. With degree 1, a span from
  // 0 to 1 and u = 0.25, the last column becomes 0.75 and 0.25.
  const int p = degree;
  Table ndu(p + 1, std::vector<double>(p + 1, 0.0));
  std::vector<double> left(p + 1, 0.0), right(p + 1, 0.0);
  ndu[0][0] = 1.0;
  for (int j = 1; j <= p; ++j) {
    left[j] = u - knots[span + 1 - j];
    right[j] = knots[span + j] - u;
    double saved = 0.0;
    for (int r = 0; r < j; ++r) {
      ndu[j][r] = right[r + 1] + left[j - r];
      // The divisor is a knot difference that covers the whole span, so it is positive as long as
      // the span is not empty.
      double temp = ndu[r][j - 1] / ndu[j][r];
      ndu[r][j] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    ndu[j][j] = saved;
  }
  Table ders(numDeriv + 1, std::vector<double>(p + 1, 0.0));
  for (int j = 0; j <= p; ++j)
    ders[0][j] = ndu[j][p];
  // Derivatives above the degree are zero; their rows keep the fill from the table's construction.
  const int n = std::min(numDeriv, p);
  Table a(2, std::vector<double>(p + 1, 0.0));
  for (int r = 0; r <= p; ++r) {
    int s1 = 0, s2 = 1;
    a[0][0] = 1.0;
    for (int k = 1; k <= n; ++k) {
      double d = 0.0;
      int rk = r - k, pk = p - k;
      if (r >= k) {
        a[s2][0] = a[s1][0] / ndu[pk + 1][rk];
        d = a[s2][0] * ndu[rk][pk];
      }
      // These bounds leave out the first and last terms, which are handled on their own, and
      // indices outside ndu's triangles. For r = 0 and k = 2 they are 2 and 1, so the loop does
      // nothing.
      int j1 = rk >= -1 ? 1 : -rk;
      int j2 = (r - 1 <= pk) ? k - 1 : p - r;
      for (int j = j1; j <= j2; ++j) {
        a[s2][j] = (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j];
        d += a[s2][j] * ndu[rk + j][pk];
      }
      if (r <= pk) {
        a[s2][k] = -a[s1][k - 1] / ndu[pk + 1][r];
        d += a[s2][k] * ndu[r][pk];
      }
      ders[k][r] = d;
      std::swap(s1, s2);
    }
  }
  // The steps above leave out the factor p (p - 1) ... (p - k + 1); for degree 3 it runs 3, 6, 6.
  double factor = p;
  for (int k = 1; k <= n; ++k) {
    for (int j = 0; j <= p; ++j)
      ders[k][j] *= factor;
    factor *= (p - k);
  }
  return ders;
}

double binomial(int n, int k) {
  double b = 1.0;
  // Multiplying before dividing keeps the intermediate results whole: for n = 4, k = 2 it goes 3,
  // then 3 * 4 / 2 = 6.
  for (int i = 1; i <= k; ++i)
    b = b * (n - k + i) / i;
  return b;
}

// Gaussian elimination with partial pivoting on a square system with
// three right-hand sides; false when singular.
bool solve(Table a, std::vector<AcGeVector3d> &rhs) {
  // a is a private copy, while rhs is both input and answer; on failure rhs is left partly reduced
  // and holds no solution.
  const int n = static_cast<int>(a.size());
  for (int c = 0; c < n; ++c) {
    int pivot = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
        pivot = r;
    if (std::fabs(a[pivot][c]) < 1e-14)
      return false;
    std::swap(a[c], a[pivot]);
    std::swap(rhs[c], rhs[pivot]);
    for (int r = c + 1; r < n; ++r) {
      double f = a[r][c] / a[c][c];
      if (f == 0.0)
        continue;
      for (int k = c; k < n; ++k)
        a[r][k] -= f * a[c][k];
      rhs[r] -= rhs[c] * f;
    }
  }
  for (int r = n - 1; r >= 0; --r) {
    AcGeVector3d s = rhs[r];
    for (int k = r + 1; k < n; ++k)
      s -= rhs[k] * a[r][k];
    rhs[r] = s / a[r][r];
  }
  return true;
}

} // namespace

AcGeNurbCurve3d::AcGeNurbCurve3d() = default;

AcGeNurbCurve3d::AcGeNurbCurve3d(int degree, const AcGeKnotVector &knots,
                                 const AcGePoint3dArray &controlPoints, bool isPeriodic)
    : mDegree(degree), mKnots(knots), mControlPoints(controlPoints), mPeriodic(isPeriodic) {}

AcGeNurbCurve3d::AcGeNurbCurve3d(int degree, const AcGeKnotVector &knots,
                                 const AcGePoint3dArray &controlPoints,
                                 const AcGeDoubleArray &weights, bool isPeriodic)
    : mDegree(degree), mKnots(knots), mControlPoints(controlPoints), mWeights(weights),
      mPeriodic(isPeriodic) {}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGePoint3dArray &fitPoints,
                                 const AcGeVector3d &startTangent, const AcGeVector3d &endTangent,
                                 bool startTangentDefined, bool endTangentDefined,
                                 const AcGeTol &fitTolerance) {
  setFitData(fitPoints, startTangentDefined ? startTangent : AcGeVector3d(),
             endTangentDefined ? endTangent : AcGeVector3d(), fitTolerance);
}

AcGePoint3d AcGeNurbCurve3d::controlPointAt(int index) const {
  if (index < 0 || index >= numControlPoints())
    return AcGePoint3d::kOrigin;
  return mControlPoints[index];
}

AcGeNurbCurve3d &AcGeNurbCurve3d::setControlPointAt(int index, const AcGePoint3d &point) {
  if (index >= 0 && index < numControlPoints())
    mControlPoints[index] = point;
  return *this;
}

double AcGeNurbCurve3d::weightAt(int index) const {
  // Answering 1 when there are no weights lets evalPoint use one rational formula for both kinds
  // of curve.
  if (index < 0 || index >= mWeights.length())
    return 1.0;
  return mWeights[index];
}

AcGeNurbCurve3d &AcGeNurbCurve3d::setWeightAt(int index, double weight) {
  if (index < 0 || index >= numControlPoints())
    return *this;
  // The first weight set on a curve without weights gives the other control points 1, so that the
  // list is as long as the control points, which isValidDefinition requires.
  if (mWeights.isEmpty())
    for (int i = 0; i < numControlPoints(); ++i)
      mWeights.append(1.0);
  mWeights[index] = weight;
  return *this;
}

double AcGeNurbCurve3d::knotAt(int index) const {
  if (index < 0 || index >= mKnots.length())
    return 0.0;
  return mKnots[index];
}

void AcGeNurbCurve3d::getDefinitionData(int &degree, bool &rational, bool &periodic,
                                        AcGeKnotVector &knots, AcGePoint3dArray &controlPoints,
                                        AcGeDoubleArray &weights) const {
  degree = mDegree;
  rational = isRational();
  periodic = mPeriodic;
  knots = mKnots;
  controlPoints = mControlPoints;
  weights = mWeights;
}

bool AcGeNurbCurve3d::isValidDefinition() const {
  const int n = numControlPoints();
  if (mDegree < 1 || n < mDegree + 1 || mKnots.length() != n + mDegree + 1)
    return false;
  for (int i = 0; i < mKnots.length(); ++i) {
    if (!std::isfinite(mKnots[i]) || (i > 0 && mKnots[i] < mKnots[i - 1]))
      return false;
  }
  // The usable range runs between these two knots; if it were empty, findSpan would have no span
  // to give.
  if (!(mKnots[mDegree] < mKnots[n]))
    return false;
  if (!mWeights.isEmpty()) {
    if (mWeights.length() != n)
      return false;
    // Written as !(w > 0.0) so that NaN fails too. Positive weights keep the divisor w[0] in
    // evalPoint above zero.
    for (double w : mWeights)
      if (!(w > 0.0) || !std::isfinite(w))
        return false;
  }
  return true;
}

void AcGeNurbCurve3d::getInterval(AcGeInterval &range) const {
  if (!isValidDefinition()) {
    range.set(0.0, 0.0);
    return;
  }
  range.set(mKnots[mDegree], mKnots[numControlPoints()]);
}

int AcGeNurbCurve3d::sampleSpans() const {
  if (!isValidDefinition())
    return 1;
  int spans = 0;
  for (int i = mDegree; i < numControlPoints(); ++i)
    if (mKnots[i] < mKnots[i + 1])
      ++spans;
  return std::max(spans, 1);
}

AcGePoint3d AcGeNurbCurve3d::evalPoint(double param) const {
  AcGeVector3dArray none;
  return evalPoint(param, 0, none);
}

AcGePoint3d AcGeNurbCurve3d::evalPoint(double param, int numDeriv,
                                       AcGeVector3dArray &derivArray) const {
  derivArray.removeAll();
  numDeriv = std::max(numDeriv, 0);
  // An invalid definition still yields a point and as many vectors as were asked for, so callers
  // can index derivArray by order.
  if (!isValidDefinition()) {
    for (int k = 0; k < numDeriv; ++k)
      derivArray.append(AcGeVector3d::kIdentity);
    return numControlPoints() > 0 ? mControlPoints[0] : AcGePoint3d::kOrigin;
  }
  const int p = mDegree;
  const int last = numControlPoints() - 1;
  double u = std::clamp(param, mKnots[p], mKnots[last + 1]);
  // NaN passes through clamp and positive infinity would go to the end; both are sent to the start
  // instead.
  if (!std::isfinite(param))
    u = mKnots[p];
  int span = findSpan(last, p, u, mKnots);
  Table ders = basisDerivatives(span, u, p, numDeriv, mKnots);
  // Homogeneous derivatives, then the quotient rule for the rational case.
  std::vector<AcGeVector3d> a(numDeriv + 1);
  std::vector<double> w(numDeriv + 1, 0.0);
  for (int k = 0; k <= numDeriv; ++k) {
    for (int j = 0; j <= p; ++j) {
      int i = span - p + j;
      double wi = weightAt(i);
      a[k] += mControlPoints[i].asVector() * (ders[k][j] * wi);
      w[k] += ders[k][j] * wi;
    }
  }
  std::vector<AcGeVector3d> c(numDeriv + 1);
  // c[k] is a[k] minus the sum of binomial(k, i) w[i] c[k - i], over w[0], so orders go upward,
  // each using the earlier ones. For k = 2 that is (a[2] - 2 w[1] c[1] - w[2] c[0]) / w[0].
  // Without weights w[0] is 1 and the others 0 up to rounding, so c matches a.
  for (int k = 0; k <= numDeriv; ++k) {
    AcGeVector3d v = a[k];
    for (int i = 1; i <= k; ++i)
      v -= c[k - i] * (binomial(k, i) * w[i]);
    c[k] = v / w[0];
  }
  for (int k = 1; k <= numDeriv; ++k)
    derivArray.append(c[k]);
  return AcGePoint3d::kOrigin + c[0];
}

AcGeNurbCurve3d &AcGeNurbCurve3d::makeClosed() {
  if (!isValidDefinition() || isClosed())
    return *this;
  const int p = mDegree;
  const int n = numControlPoints();
  double end = mKnots[mKnots.length() - 1];
  // The steps below count on an end knot of multiplicity p + 1; a curve without one is left as it
  // is.
  if (mKnots.multiplicityAt(mKnots.length() - 1) < p + 1)
    return *this;
  // One knot of the clamped end goes, p + 1 come after it: the old curve
  // ends in a knot of multiplicity p there and a straight Bezier piece
  // carries on to the start point.
  double step = (end - mKnots[p]) / sampleSpans();
  // A cubic with knots 0 0 0 0 1 1 1 1 becomes 0 0 0 0 1 1 1 2 2 2 2: 11 knots for 4 + 3 control
  // points. The step is the mean span length, so the closing piece gets a comparable share of the
  // parameter range.
  mKnots.removeAt(mKnots.length() - 1);
  for (int k = 0; k <= p; ++k)
    mKnots.append(end + step);
  AcGePoint3d from = mControlPoints[n - 1];
  AcGePoint3d to = mControlPoints[0];
  for (int i = 1; i <= p; ++i) {
    mControlPoints.append(i == p ? to : from + (to - from) * (double(i) / p));
    if (!mWeights.isEmpty())
      mWeights.append(1.0);
  }
  return *this;
}

bool AcGeNurbCurve3d::interpolate(int degree, const AcGeVector3d *startDeriv,
                                  const AcGeVector3d *endDeriv) {
  const int points = mFitPoints.length();
  if (points < 2)
    return false;
  std::vector<double> params(points, 0.0);
  double total = 0.0;
  for (int k = 1; k < points; ++k)
    total += mFitPoints[k].distanceTo(mFitPoints[k - 1]);
  if (!(total > 0.0))
    return false;
  double run = 0.0;
  for (int k = 1; k < points; ++k) {
    run += mFitPoints[k].distanceTo(mFitPoints[k - 1]);
    // The last parameter is set to exactly 1 to sit on the end knot. Points at 0, 1 and 4 along a
    // line get 0, 0.25 and 1.
    params[k] = k == points - 1 ? 1.0 : run / total;
  }
  // Parameters with each end-derivative condition counted as a repeat of
  // its end; knots average them, which gives the usual placements with and
  // without end derivatives.
  std::vector<double> averaged;
  if (startDeriv)
    averaged.push_back(0.0);
  averaged.insert(averaged.end(), params.begin(), params.end());
  if (endDeriv)
    averaged.push_back(1.0);
  const int count = static_cast<int>(averaged.size()); // control points
  // The degree drops when there are too few conditions: two points alone give count 2 and a
  // straight line of degree 1, while derivatives at both ends raise count to 4 and allow a cubic.
  const int p = std::max(1, std::min(degree, count - 1));
  AcGeKnotVector knots;
  for (int k = 0; k <= p; ++k)
    knots.append(0.0);
  // Five evenly spaced points without end derivatives and degree 3 give one inner knot, (0.25 +
  // 0.5 + 0.75) / 3 = 0.5.
  for (int j = 1; j <= count - 1 - p; ++j) {
    double sum = 0.0;
    for (int i = j; i <= j + p - 1; ++i)
      sum += averaged[i];
    knots.append(sum / p);
  }
  for (int k = 0; k <= p; ++k)
    knots.append(1.0);

  Table rows;
  std::vector<AcGeVector3d> rhs;
  auto addRow = [&](double u, int derivative, const AcGeVector3d &value) {
    int span = findSpan(count - 1, p, u, knots);
    Table d = basisDerivatives(span, u, p, derivative, knots);
    std::vector<double> row(count, 0.0);
    for (int j = 0; j <= p; ++j)
      row[span - p + j] = d[derivative][j];
    rows.push_back(row);
    rhs.push_back(value);
  };
  for (int k = 0; k < points; ++k) {
    addRow(params[k], 0, mFitPoints[k].asVector());
    if (k == 0 && startDeriv)
      addRow(0.0, 1, *startDeriv);
    if (k == points - 1 && endDeriv)
      addRow(1.0, 1, *endDeriv);
  }
  // Neighbouring fit points in one place share a parameter and give two equal rows, so solve
  // fails. The definition is written only after this, so the old one survives.
  if (!solve(rows, rhs))
    return false;
  mDegree = p;
  mKnots = knots;
  mControlPoints.removeAll();
  for (const AcGeVector3d &v : rhs)
    mControlPoints.append(AcGePoint3d::kOrigin + v);
  // The ends are the fit points exactly, not a solver's rounding of them.
  mControlPoints[0] = mFitPoints[0];
  mControlPoints[count - 1] = mFitPoints[points - 1];
  mWeights.removeAll();
  mPeriodic = false;
  return true;
}

AcGeNurbCurve3d &AcGeNurbCurve3d::setFitData(const AcGePoint3dArray &fitPoints,
                                             const AcGeVector3d &startTangent,
                                             const AcGeVector3d &endTangent,
                                             const AcGeTol &fitTol) {
  mFitPoints = fitPoints;
  mFitTolerance = fitTol;
  mTangentsExist = true;
  mStartTangent = startTangent;
  mEndTangent = endTangent;
  // Only the direction of a tangent counts. The parameter runs from 0 to 1 over the whole curve,
  // so a derivative as long as the chord total suits the chord-length spacing: with total 10, a
  // tangent of (0, 2, 0) becomes (0, 10, 0).
  double chord = 0.0;
  for (int k = 1; k < fitPoints.length(); ++k)
    chord += fitPoints[k].distanceTo(fitPoints[k - 1]);
  AcGeVector3d startDeriv = startTangent.normal() * chord;
  AcGeVector3d endDeriv = endTangent.normal() * chord;
  // The fit data above is stored even if this fails, in which case the curve keeps its former
  // definition.
  interpolate(3, startTangent.isZeroLength() ? nullptr : &startDeriv,
              endTangent.isZeroLength() ? nullptr : &endDeriv);
  return *this;
}

AcGeNurbCurve3d &AcGeNurbCurve3d::setFitData(int degree, const AcGePoint3dArray &fitPoints,
                                             const AcGeTol &fitTol) {
  mFitPoints = fitPoints;
  mFitTolerance = fitTol;
  mTangentsExist = false;
  mStartTangent = mEndTangent = AcGeVector3d::kIdentity;
  interpolate(degree, nullptr, nullptr);
  return *this;
}

bool AcGeNurbCurve3d::getFitData(AcGePoint3dArray &fitPoints, AcGeTol &fitTolerance,
                                 bool &tangentsExist, AcGeVector3d &startTangent,
                                 AcGeVector3d &endTangent) const {
  if (!hasFitData())
    return false;
  fitPoints = mFitPoints;
  fitTolerance = mFitTolerance;
  tangentsExist = mTangentsExist;
  startTangent = mStartTangent;
  endTangent = mEndTangent;
  return true;
}

bool AcGeNurbCurve3d::getFitPointAt(int index, AcGePoint3d &point) const {
  if (index < 0 || index >= mFitPoints.length())
    return false;
  point = mFitPoints[index];
  return true;
}

// Drops the fit points and tangents only; degree, knots, control points and weights stay, so the
// curve keeps its shape.
AcGeNurbCurve3d &AcGeNurbCurve3d::purgeFitData() {
  mFitPoints.removeAll();
  mTangentsExist = false;
  mStartTangent = mEndTangent = AcGeVector3d::kIdentity;
  return *this;
}

bool AcGeNurbCurve3d::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kNurbCurve3d || id == AcGe::kSplineEnt3d || AcGeCurve3d::isKindOf(id);
}

AcGeEntity3d *AcGeNurbCurve3d::copy() const { return new AcGeNurbCurve3d(*this); }

AcGeNurbCurve3d &AcGeNurbCurve3d::transformBy(const AcGeMatrix3d &m) {
  // Affine maps commute with the (rational) combination of control points.
  for (AcGePoint3d &p : mControlPoints)
    p = m * p;
  // The fit data moves along, so that getFitData still describes this curve. Knots and weights
  // need no change.
  for (AcGePoint3d &p : mFitPoints)
    p = m * p;
  mStartTangent = m * mStartTangent;
  mEndTangent = m * mEndTangent;
  return *this;
}
