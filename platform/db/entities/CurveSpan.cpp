/*
 * Evaluates and measures one piece of a curve: a line origin + u t, a conic origin + u cos t + v
 * sin t, or a shared NURBS curve. The factories fill the fields, and the other methods branch on
 * kind. Lines and circles get closed formulas for length and nearest point; ellipses and splines
 * are integrated, or sampled and then refined. Projection keeps the kind and parameter range, so
 * parameters carry over between a piece and its flattened copy.
 */
#include "platform/db/entities/CurveSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// Ten-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr double kGaussNodes[5] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                                   0.8650633666889845, 0.9739065285171717};
// Each weight serves the node of the same index and its mirror image, so five entries cover ten
// points.
constexpr double kGaussWeights[5] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                     0.1494513491505806, 0.0666713443086881};

double speedAt(const CurveSpan &piece, double t) { return piece.derivAt(t).length(); }

// Arc length is the integral of speed; half rescales the rule from [-1, 1] to [a, b].
double gaussLength(const CurveSpan &piece, double a, double b) {
  const double half = 0.5 * (b - a), mid = 0.5 * (a + b);
  double sum = 0.0;
  for (int i = 0; i < 5; ++i) {
    sum += kGaussWeights[i] * (speedAt(piece, mid - half * kGaussNodes[i]) +
                               speedAt(piece, mid + half * kGaussNodes[i]));
  }
  return sum * half;
}

double coordinate(const AcGePoint3d &p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
double coordinate(const AcGeVector3d &v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

void addPoint(const AcGePoint3d &p, AcGePoint3d &minPt, AcGePoint3d &maxPt) {
  minPt.x = std::min(minPt.x, p.x);
  minPt.y = std::min(minPt.y, p.y);
  minPt.z = std::min(minPt.z, p.z);
  maxPt.x = std::max(maxPt.x, p.x);
  maxPt.y = std::max(maxPt.y, p.y);
  maxPt.z = std::max(maxPt.z, p.z);
}

AcGeVector3d unitOf(const AcGeVector3d &v) {
  const double len = v.length();
  return len > 0.0 ? v / len : v;
}

} // namespace

// Answers the equivalent angle in [from, from + 2 pi). For angle 0 and from pi/2, the remainder
// -pi/2 becomes 3 pi/2 and the answer is 2 pi.
double normalizeAngleFrom(double angle, double from) {
  double a = std::fmod(angle - from, kTwoPi);
  if (a < 0.0)
    a += kTwoPi;
  // A tiny negative remainder plus a full turn can round to exactly the full turn, which belongs
  // at from.
  if (a >= kTwoPi)
    a -= kTwoPi;
  return from + a;
}

int sampleSteps(double sweep, int perTurn, int minSteps) {
  // The small deduction keeps rounding noise from adding a step: half a turn at 32 per turn gives
  // 16, not 17.
  const double steps = std::ceil(perTurn * std::fabs(sweep) / kTwoPi - 1e-9);
  if (!(steps > minSteps))
    return minSteps; // NaN lands here too
  return steps < 65536.0 ? static_cast<int>(steps) : 65536;
}

CurveSpan CurveSpan::segment(const AcGePoint3d &start, const AcGePoint3d &end) {
  CurveSpan piece;
  piece.kind = Kind::kLine;
  piece.origin = start;
  piece.u = end - start;
  piece.t0 = 0.0;
  piece.t1 = 1.0;
  return piece;
}

// The reference direction is angle 0 and angles grow counter-clockwise about the normal. With
// normal z, reference x and radius 2, u is (2,0,0) and v is (0,2,0). The two directions must be
// perpendicular unit vectors for the result to be a circle.
CurveSpan CurveSpan::arc(const AcGePoint3d &centre, const AcGeVector3d &unitNormal,
                           const AcGeVector3d &unitRef, double radius, double startAngle,
                           double endAngle) {
  return conic(centre, unitRef * radius, unitNormal.crossProduct(unitRef) * radius, startAngle,
               endAngle);
}

CurveSpan CurveSpan::conic(const AcGePoint3d &centre, const AcGeVector3d &u,
                             const AcGeVector3d &v, double t0, double t1) {
  CurveSpan piece;
  piece.kind = Kind::kConic;
  piece.origin = centre;
  piece.u = u;
  piece.v = v;
  piece.t0 = t0;
  piece.t1 = t1;
  piece.paramBase = t0;
  return piece;
}

CurveSpan CurveSpan::spline(std::shared_ptr<const NurbsCurve> curve) {
  CurveSpan piece;
  piece.kind = Kind::kNurbs;
  // The range is read before the pointer is moved into the piece; curve must not be null.
  piece.t0 = curve->startParam();
  piece.t1 = curve->endParam();
  piece.paramBase = piece.t0;
  piece.nurbs = std::move(curve);
  return piece;
}

void CurveSpan::evaluate(double t, AcGePoint3d &point, AcGeVector3d &first,
                          AcGeVector3d &second) const {
  switch (kind) {
  case Kind::kLine:
    point = origin + u * t;
    first = u;
    second = AcGeVector3d();
    return;
  case Kind::kConic: {
    const double c = std::cos(t), s = std::sin(t);
    point = origin + u * c + v * s;
    first = v * c - u * s;
    second = -(u * c + v * s);
    return;
  }
  case Kind::kNurbs:
    nurbs->evaluate(t, point, first, second);
    return;
  }
}

AcGePoint3d CurveSpan::pointAt(double t) const {
  if (kind == Kind::kLine)
    return origin + u * t;
  if (kind == Kind::kConic)
    return origin + u * std::cos(t) + v * std::sin(t);
  return nurbs->pointAt(t);
}

AcGeVector3d CurveSpan::derivAt(double t) const {
  AcGePoint3d p;
  AcGeVector3d d1, d2;
  evaluate(t, p, d1, d2);
  return d1;
}

bool CurveSpan::isFullConic() const { return kind == Kind::kConic && sweep() >= kTwoPi - 1e-9; }

// Needs axes of equal length at right angles, with tolerances relative to their size. A circle
// projected at a slant fails this and is then handled as an ellipse.
bool CurveSpan::isCircular() const {
  if (kind != Kind::kConic)
    return false;
  const double lu = u.length(), lv = v.length();
  const double scale = std::max(lu, lv);
  return scale > 0.0 && std::fabs(lu - lv) <= 1e-12 * scale &&
         std::fabs(u.dotProduct(v)) <= 1e-12 * scale * scale;
}

AcGeVector3d CurveSpan::conicNormal() const { return unitOf(u.crossProduct(v)); }

double CurveSpan::lengthBetween(double ta, double tb) const {
  // A reversed or empty range measures 0, not a negative length.
  if (tb <= ta)
    return 0.0;
  if (kind == Kind::kLine)
    return u.length() * (tb - ta);
  if (isCircular())
    return radius() * (tb - ta);
  std::vector<double> breaks;
  // Integration stops at the knots because a spline's derivatives may jump there, which would
  // spoil the quadrature. An ellipse has no such breaks and is cut into steps of at most 1/32
  // turn.
  if (kind == Kind::kNurbs) {
    breaks.push_back(ta);
    for (double b : nurbs->spanBreaks())
      if (b > ta && b < tb)
        breaks.push_back(b);
    breaks.push_back(tb);
  } else {
    const int n = sampleSteps(tb - ta, 32, 1);
    for (int i = 0; i <= n; ++i)
      breaks.push_back(ta + (tb - ta) * i / n);
  }
  double total = 0.0;
  for (size_t i = 1; i < breaks.size(); ++i) {
    // Split each span in four for rational and high-curvature shapes.
    const double a = breaks[i - 1], b = breaks[i];
    for (int k = 0; k < 4; ++k)
      total += gaussLength(*this, a + (b - a) * k / 4.0, a + (b - a) * (k + 1) / 4.0);
  }
  return total;
}

double CurveSpan::paramAtLength(double dist) const {
  const double total = lengthBetween(t0, t1);
  if (dist <= 0.0)
    return t0;
  if (dist >= total)
    return t1;
  // Constant speed makes length proportional to parameter, so no search is needed.
  if (kind == Kind::kLine || isCircular())
    return t0 + (t1 - t0) * dist / total;
  double lo = t0, hi = t1;
  double t = t0 + (t1 - t0) * dist / total;
  // Newton on length(t) - dist, whose derivative is the speed. Each pass also narrows the bracket
  // lo to hi, and a step that leaves it, or a zero speed, is replaced by bisection.
  for (int i = 0; i < 60; ++i) {
    const double f = lengthBetween(t0, t) - dist;
    if (std::fabs(f) <= 1e-13 * std::max(1.0, total))
      break;
    if (f > 0.0)
      hi = t;
    else
      lo = t;
    const double speed = speedAt(*this, t);
    double next = speed > 0.0 ? t - f / speed : 0.5 * (lo + hi);
    if (!(next > lo && next < hi))
      next = 0.5 * (lo + hi);
    t = next;
  }
  return t;
}

std::vector<double> CurveSpan::sampleParams(int perTurn, int minCount) const {
  std::vector<double> params;
  if (kind == Kind::kLine) {
    const int n = std::max(1, minCount - 1);
    for (int i = 0; i <= n; ++i)
      params.push_back(t0 + (t1 - t0) * i / n);
    return params;
  }
  if (kind == Kind::kConic) {
    const int n = sampleSteps(sweep(), perTurn, std::max(1, minCount - 1));
    for (int i = 0; i <= n; ++i)
      params.push_back(t0 + (t1 - t0) * i / n);
    return params;
  }
  const std::vector<double> breaks = nurbs->spanBreaks();
  const int spans = static_cast<int>(breaks.size()) - 1;
  // For splines perTurn counts steps per knot span, raised if needed to reach minCount: 9 points
  // over 3 spans with perTurn 1 need (8 + 2) / 3 = 3 steps each. The inner loop starts at 1 so
  // shared breaks are not repeated.
  const int perSpan = std::max(perTurn, (std::max(1, minCount - 1) + spans - 1) / std::max(spans, 1));
  params.push_back(breaks.front());
  for (int s = 0; s < spans; ++s)
    for (int i = 1; i <= perSpan; ++i)
      params.push_back(breaks[s] + (breaks[s + 1] - breaks[s]) * i / perSpan);
  return params;
}

// The answer stays within lo and hi, which may be infinite for a line only; the other kinds need
// finite bounds.
double CurveSpan::closestParam(const AcGePoint3d &q, double lo, double hi) const {
  if (kind == Kind::kLine) {
    const double uu = u.lengthSqrd();
    if (uu == 0.0)
      return std::isfinite(lo) ? lo : 0.0;
    return std::min(std::max((q - origin).dotProduct(u) / uu, lo), hi);
  }
  auto distSq = [&](double t) { return (pointAt(t) - q).lengthSqrd(); };
  if (isCircular()) {
    const AcGeVector3d w = q - origin;
    const double a = w.dotProduct(u), b = w.dotProduct(v);
    if (a != 0.0 || b != 0.0) {
      // The dot products ignore height off the plane, so q need not lie in it. On an arc from 0 to
      // pi/2, a point at angle pi falls outside and the end at pi/2 wins.
      const double angle = normalizeAngleFrom(std::atan2(b, a), lo);
      if (angle <= hi)
        return angle;
      // Outside the arc: the nearer end.
      return distSq(lo) <= distSq(hi) ? lo : hi;
    }
    // Points on the circle's axis are equally far from the whole arc, so the start stands for
    // them.
    return lo;
  }
  CurveSpan range = *this;
  range.t0 = lo;
  range.t1 = hi;
  const std::vector<double> samples = range.sampleParams(64, 9);
  size_t best = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    if (distSq(samples[i]) < distSq(samples[best]))
      best = i;
  // Bracket from the samples, golden-section search, then Newton on
  // d/dt |P - q|^2 / 2 to polish what the flat minimum leaves.
  double a = samples[best > 0 ? best - 1 : 0];
  double b = samples[best + 1 < samples.size() ? best + 1 : best];
  // Each pass keeps about 0.618 of the bracket, so 60 passes shrink it to roughly 3e-13 of its
  // width.
  for (int k = 0; k < 60 && b - a > 0.0; ++k) {
    const double m1 = a + (b - a) * 0.381966011250105, m2 = a + (b - a) * 0.618033988749895;
    if (distSq(m1) < distSq(m2))
      b = m2;
    else
      a = m1;
  }
  double t = 0.5 * (a + b);
  for (int i = 0; i < 8; ++i) {
    AcGePoint3d p;
    AcGeVector3d d1, d2;
    evaluate(t, p, d1, d2);
    const AcGeVector3d w = p - q;
    // Second derivative of half the squared distance. Unless it is positive, Newton could head for
    // a maximum, so polishing stops.
    const double dg = d1.lengthSqrd() + w.dotProduct(d2);
    if (!(dg > 0.0))
      break;
    const double next = std::min(std::max(t - w.dotProduct(d1) / dg, lo), hi);
    if (distSq(next) > distSq(t))
      break;
    t = next;
  }
  // The minimum may sit on a bound, where the midpoint of the bracket only comes close.
  if (distSq(lo) < distSq(t))
    t = lo;
  if (distSq(hi) < distSq(t))
    t = hi;
  return t;
}

// Grows the box it is given, so the caller must initialise it.
void CurveSpan::addExtents(AcGePoint3d &minPt, AcGePoint3d &maxPt) const {
  addPoint(startPoint(), minPt, maxPt);
  addPoint(endPoint(), minPt, maxPt);
  if (kind == Kind::kLine)
    return;
  if (kind == Kind::kConic) {
    for (int axis = 0; axis < 3; ++axis) {
      const double a = coordinate(u, axis), b = coordinate(v, axis);
      if (a == 0.0 && b == 0.0)
        continue;
      // Along one axis the conic is a cos t + b sin t plus a constant, extreme at atan2(b, a) and
      // half a turn later. For a = 3 and b = 4 the swing is 5 either way, at t = 0.927 and 4.069.
      // Only extremes inside the arc count.
      const double peak = std::atan2(b, a);
      for (double t : {peak, peak + kTwoPi / 2.0}) {
        const double tn = normalizeAngleFrom(t, t0);
        if (tn <= t1)
          addPoint(pointAt(tn), minPt, maxPt);
      }
    }
    return;
  }
  const std::vector<double> samples = sampleParams(64, 2);
  for (double t : samples)
    addPoint(pointAt(t), minPt, maxPt);
  // Refine each interior extremum per axis by golden-section search.
  for (int axis = 0; axis < 3; ++axis) {
    for (size_t i = 1; i + 1 < samples.size(); ++i) {
      const double c0 = coordinate(pointAt(samples[i - 1]), axis);
      const double c1 = coordinate(pointAt(samples[i]), axis);
      const double c2 = coordinate(pointAt(samples[i + 1]), axis);
      // Multiplying by sign turns a low point into a high one, so one search serves both.
      const double sign = (c1 >= c0 && c1 >= c2) ? 1.0 : (c1 <= c0 && c1 <= c2) ? -1.0 : 0.0;
      if (sign == 0.0)
        continue;
      double a = samples[i - 1], b = samples[i + 1];
      for (int k = 0; k < 80; ++k) {
        const double m1 = a + (b - a) * 0.381966011250105, m2 = a + (b - a) * 0.618033988749895;
        if (sign * coordinate(pointAt(m1), axis) > sign * coordinate(pointAt(m2), axis))
          b = m2;
        else
          a = m1;
      }
      addPoint(pointAt(0.5 * (a + b)), minPt, maxPt);
    }
  }
}

// Parallel projection is affine, so moving the centre and flattening the axes gives the projected
// conic at the same parameters. With unitDir z, (1,2,3) flattens to (1,2,0); unitDir must have
// length 1.
CurveSpan CurveSpan::projected(const AcGePoint3d &planePoint, const AcGeVector3d &unitDir) const {
  auto flatten = [&](const AcGeVector3d &w) { return w - unitDir * w.dotProduct(unitDir); };
  auto flattenPoint = [&](const AcGePoint3d &p) { return planePoint + flatten(p - planePoint); };
  CurveSpan out = *this;
  if (kind == Kind::kNurbs) {
    // A new curve is made because the original is shared and constant.
    out.nurbs = std::make_shared<NurbsCurve>(nurbs->mapped(flattenPoint));
    return out;
  }
  out.origin = flattenPoint(origin);
  out.u = flatten(u);
  out.v = flatten(v);
  return out;
}

// Solves p - origin = alpha u + beta v by least squares, so height off the plane drops out. On the
// conic alpha is cos t and beta sin t, even when the axes are not perpendicular. With u = (2,0,0),
// v = (0,1,0) and an offset of (2,1,5), both come out as 1.
void CurveSpan::conicCoordinates(const AcGePoint3d &p, double &alpha, double &beta) const {
  const AcGeVector3d w = p - origin;
  const double uu = u.dotProduct(u), uv = u.dotProduct(v), vv = v.dotProduct(v);
  const double wu = w.dotProduct(u), wv = w.dotProduct(v);
  const double det = uu * vv - uv * uv;
  // Parallel or zero axes have no unique solution; the pair 0, 0 is also what the centre gives, so
  // callers treat both as having no angle.
  if (det == 0.0) {
    alpha = beta = 0.0;
    return;
  }
  alpha = (wu * vv - wv * uv) / det;
  beta = (wv * uu - wu * uv) / det;
}

} // namespace velmora
