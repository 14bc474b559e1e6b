/*
 * Finds the points where two curve paths meet, either in space or as seen along a plane's normal.
 * Pairs of pieces are solved by kind: lines and conics analytically or by a root search, and
 * B-splines by chords whose hits are refined on the true curves. The solvers give raw parameter
 * pairs, which addPieceHits then fits to the pieces' ranges, prolonged where the caller asks for
 * it. intersectWithTolerance gathers the hits, orders them and drops repeats. One tolerance,
 * scaled to the size of the curves, is used throughout.
 */
#include "platform/db/entities/CurveIntersection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The part of a piece that may hold intersections.
struct Range {
  // Minus infinity on a line prolonged backwards, just as hi can be plus infinity.
  double lo;
  double hi;
  bool periodic; // conic angles wrap
};

// Raw solution on two pieces, own parameters, not yet checked against ranges.
struct PieceHit {
  // Belongs to the solver's first argument, so a caller that passes its pieces swapped has to swap
  // the pair back.
  double ta;
  double tb;
};

// A zero vector comes back unchanged, which avoids a division by zero.
AcGeVector3d unitOf(const AcGeVector3d &v) {
  const double len = v.length();
  return len > 0.0 ? v / len : v;
}

Range rangeOf(const CurvePath &path, size_t index, bool extend) {
  const CurveSpan &piece = path.pieces[index];
  Range range{piece.t0, piece.t1, piece.kind == CurveSpan::Kind::kConic && piece.isFullConic()};
  // A closed path has no ends to prolong, so the request to extend it is ignored.
  if (!extend || path.closed)
    return range;
  switch (path.extension) {
  case CurvePath::Extension::kLine:
    range.lo = -kInfinity;
    range.hi = kInfinity;
    break;
  case CurvePath::Extension::kConic:
    // The prolonged arc becomes a full turn that still begins at its own start, so parameters on
    // the original arc keep their values.
    range.hi = range.lo + kTwoPi;
    range.periodic = true;
    break;
  case CurvePath::Extension::kEndSegments:
    // Only straight end pieces grow: the first one backwards and the last one forwards. A path
    // with a single line grows both ways, while an arc at an end keeps its range.
    if (piece.kind == CurveSpan::Kind::kLine) {
      if (index == 0)
        range.lo = -kInfinity;
      if (index + 1 == path.pieces.size())
        range.hi = kInfinity;
    }
    break;
  case CurvePath::Extension::kNone:
    break;
  }
  return range;
}

// Parameter slack that corresponds to the world tolerance on a piece.
double paramSlack(const CurveSpan &piece, double tol) {
  double speed = 0.0;
  if (piece.kind == CurveSpan::Kind::kLine)
    speed = piece.u.length();
  else if (piece.kind == CurveSpan::Kind::kConic)
    speed = std::max(piece.u.length(), piece.v.length());
  else
    speed = std::max(piece.derivAt(piece.t0).length(), piece.derivAt(piece.t1).length());
  return speed > 0.0 ? tol / speed : 0.0;
}

// Brings t into the range (wrapping angles); false when it lies outside.
bool fitInRange(const CurveSpan &piece, const Range &range, double tol, double &t) {
  const double slack = paramSlack(piece, tol);
  if (piece.kind == CurveSpan::Kind::kConic) {
    double tn = normalizeAngleFrom(t, range.lo);
    // With lo at 0, a solution at -1e-12 wraps to just under a full turn. On an arc that ends
    // earlier it would then be rejected, although it touches the start within tolerance.
    if (tn > range.lo + kTwoPi - slack)
      tn = range.lo; // just before the start
    if (range.periodic) {
      t = tn;
      return true;
    }
    if (tn > range.hi + slack)
      return false;
    // A value accepted through the slack is pulled back onto the end of the arc.
    t = std::min(tn, range.hi);
    return true;
  }
  if (t < range.lo - slack || t > range.hi + slack)
    return false;
  // Infinite bounds leave t as it is, while finite ones pull back a value that the slack let
  // through.
  t = std::min(std::max(t, range.lo), range.hi);
  return true;
}

// In conic coordinates the curve is the unit circle, so atan2 gives the conic's own parameter for
// ellipses as well as circles.
double angleOn(const CurveSpan &conic, const AcGePoint3d &p) {
  double alpha = 0.0, beta = 0.0;
  conic.conicCoordinates(p, alpha, beta);
  return std::atan2(beta, alpha);
}

// World distance from a point with conic coordinates (alpha, beta) to the
// conic along the ray from the centre.
double gapToConic(const CurveSpan &conic, double alpha, double beta) {
  // A rho of 1 lies on the conic. On a circle of radius 5, coordinates (1.2, 0) give a rho of 1.2
  // and a gap of 0.2 * 5 = 1.
  const double rho = std::sqrt(alpha * alpha + beta * beta);
  // The centre has no ray to follow, so the shorter axis length serves as its distance.
  if (rho == 0.0)
    return std::min(conic.u.length(), conic.v.length());
  const AcGeVector3d along = (conic.u * alpha + conic.v * beta) / rho;
  return std::fabs(rho - 1.0) * along.length();
}

bool isDegenerateConic(const CurveSpan &conic) {
  const AcGeVector3d n = conic.u.crossProduct(conic.v);
  const double scale = conic.u.lengthSqrd() + conic.v.lengthSqrd();
  // The limit is relative to the size of the axes, so small conics are not mistaken for flat ones.
  // The negated test also catches axes of zero length.
  return !(n.length() > 1e-12 * scale);
}

void lineLine(const CurveSpan &a, const CurveSpan &b, double tol, std::vector<PieceHit> &out) {
  const AcGeVector3d w = a.origin - b.origin;
  const double aa = a.u.dotProduct(a.u), ab = a.u.dotProduct(b.u), bb = b.u.dotProduct(b.u);
  const double aw = a.u.dotProduct(w), bw = b.u.dotProduct(w);
  const double den = aa * bb - ab * ab;
  // den is aa * bb times the squared sine of the angle between the lines, so the limit does not
  // depend on their lengths. Lines that overlap count as parallel and give no hit.
  if (!(den > 1e-24 * aa * bb))
    return; // parallel or a point
  // s and r are the closest points of the two endless lines. For a from (0,0) along (2,0) and b
  // from (1,-1) along (0,1), s = 2/4 = 0.5 and r = 4/4 = 1, which both give (1,0). Lines that pass
  // each other in space are dropped by the distance test below.
  const double s = (ab * bw - bb * aw) / den;
  const double r = (aa * bw - ab * aw) / den;
  if (a.pointAt(s).distanceTo(b.pointAt(r)) <= tol)
    out.push_back({s, r});
}

// Line and conic in one plane, or a line crossing the conic's plane.
void lineConic(const CurveSpan &line, const CurveSpan &conic, double tol,
               std::vector<PieceHit> &out) {
  if (isDegenerateConic(conic) || line.u.isZeroLength())
    return;
  const AcGeVector3d n = conic.conicNormal();
  const double dn = line.u.dotProduct(n) / line.u.length();
  const double on = (line.origin - conic.origin).dotProduct(n);
  // dn is the sine of the angle between line and plane. Above the limit the line pierces the plane
  // once, and that one point is either on the conic or there is no hit.
  if (std::fabs(dn) > 1e-9) {
    const double s = -on / line.u.dotProduct(n);
    double alpha = 0.0, beta = 0.0;
    conic.conicCoordinates(line.pointAt(s), alpha, beta);
    if (gapToConic(conic, alpha, beta) <= tol)
      out.push_back({s, std::atan2(beta, alpha)});
    return;
  }
  // The line now runs parallel to the plane, so an offset beyond the tolerance rules out a
  // meeting.
  if (std::fabs(on) > tol)
    return;
  // In conic coordinates the conic is the unit circle and the line stays straight, so circles and
  // ellipses share the same quadratic.
  double a0 = 0.0, b0 = 0.0, a1 = 0.0, b1 = 0.0;
  conic.conicCoordinates(line.origin, a0, b0);
  conic.conicCoordinates(line.origin + line.u, a1, b1);
  a1 -= a0;
  b1 -= b0;
  const double qa = a1 * a1 + b1 * b1;
  const double footS = -(a0 * a1 + b0 * b1) / qa;
  const double footA = a0 + footS * a1, footB = b0 + footS * b1;
  const double footRho2 = footA * footA + footB * footB;
  // A line that touches within the tolerance gives one hit at its nearest point instead of two
  // close together or none.
  if (gapToConic(conic, footA, footB) <= tol) {
    out.push_back({footS, std::atan2(footB, footA)});
    return;
  }
  if (footRho2 > 1.0)
    return;
  const double h = std::sqrt((1.0 - footRho2) / qa);
  for (double s : {footS - h, footS + h}) {
    const double alpha = a0 + s * a1, beta = b0 + s * b1;
    out.push_back({s, std::atan2(beta, alpha)});
  }
}

void circleCircle(const CurveSpan &a, const CurveSpan &b, double tol, std::vector<PieceHit> &out) {
  const double r1 = a.radius(), r2 = b.radius();
  const AcGeVector3d between = b.origin - a.origin;
  const double d = between.length();
  if (d <= tol)
    return; // concentric: no point or the whole circle
  const AcGeVector3d u = between / d;
  const AcGeVector3d side = a.conicNormal().crossProduct(u);
  // The distance from the centre of a to the line through the common points. Radii of 5 and 5 with
  // centres 6 apart give 36 / 12 = 3, and h below becomes sqrt(25 - 9) = 4.
  const double along = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
  const AcGePoint3d m = a.origin + u * along;
  // Circles that touch from outside or inside within the tolerance give one hit, even where
  // rounding would make h2 slightly negative.
  if (std::fabs(d - (r1 + r2)) <= tol || std::fabs(d - std::fabs(r1 - r2)) <= tol) {
    out.push_back({angleOn(a, m), angleOn(b, m)});
    return;
  }
  const double h2 = r1 * r1 - along * along;
  if (h2 < 0.0)
    return;
  const double h = std::sqrt(h2);
  // The point on the side of side comes first. For two single circular paths the final sort is
  // skipped, so this order reaches the caller.
  for (const AcGePoint3d &p : {m + side * h, m - side * h})
    out.push_back({angleOn(a, p), angleOn(b, p)});
}

// Two conics in one plane: roots of f(t) = |coordinates of a(t) in b|^2 - 1,
// crossings by sign change and tangencies by minima of |f|.
void coplanarConics(const CurveSpan &a, const CurveSpan &b, double tol,
                    std::vector<PieceHit> &out) {
  // The change to b's coordinates is affine, so the images of a's centre and two axis ends
  // describe it fully. coords can then follow a without going back to b.
  double c0 = 0.0, d0 = 0.0, cu = 0.0, du = 0.0, cv = 0.0, dv = 0.0;
  b.conicCoordinates(a.origin, c0, d0);
  b.conicCoordinates(a.origin + a.u, cu, du);
  b.conicCoordinates(a.origin + a.v, cv, dv);
  cu -= c0;
  du -= d0;
  cv -= c0;
  dv -= d0;
  auto coords = [&](double t, double &alpha, double &beta) {
    const double c = std::cos(t), s = std::sin(t);
    alpha = c0 + cu * c + cv * s;
    beta = d0 + du * c + dv * s;
  };
  auto f = [&](double t) {
    double alpha = 0.0, beta = 0.0;
    coords(t, alpha, beta);
    // Negative inside b, zero on it and positive outside, so a change of sign marks a crossing.
    return alpha * alpha + beta * beta - 1.0;
  };
  // 1440 samples make steps of a quarter degree.
  const int n = 1440;
  std::vector<double> ts(n + 1), fs(n + 1);
  for (int i = 0; i <= n; ++i) {
    ts[i] = kTwoPi * i / n;
    fs[i] = f(ts[i]);
  }
  std::vector<double> roots;
  for (int i = 0; i < n; ++i) {
    if (fs[i] == 0.0) {
      roots.push_back(ts[i]);
      continue;
    }
    // An exact zero at the right end is left to the next step, so a root that falls on a sample is
    // not taken twice.
    if ((fs[i] < 0.0) != (fs[i + 1] < 0.0) && fs[i + 1] != 0.0) {
      double lo = ts[i], hi = ts[i + 1], flo = fs[i];
      // The cap of 100 ends the halving where neighbouring doubles are further apart than 1e-16.
      for (int k = 0; k < 100 && hi - lo > 1e-16; ++k) {
        const double mid = 0.5 * (lo + hi);
        const double fm = f(mid);
        if ((fm < 0.0) == (flo < 0.0)) {
          lo = mid;
          flo = fm;
        } else {
          hi = mid;
        }
      }
      roots.push_back(0.5 * (lo + hi));
    }
  }
  // A tangency leaves the sign unchanged, so this second pass looks for samples where |f| is no
  // larger than at both neighbours. The index wraps at 0 because sample n repeats sample 0.
  for (int i = 0; i < n; ++i) {
    const double prev = std::fabs(fs[(i + n - 1) % n]), here = std::fabs(fs[i]),
                 next = std::fabs(fs[i + 1]);
    if (!(here <= prev && here <= next))
      continue;
    if ((fs[(i + n - 1) % n] < 0.0) != (fs[i] < 0.0) || (fs[i] < 0.0) != (fs[i + 1] < 0.0))
      continue; // a crossing, found above
    double lo = ts[i] - kTwoPi / n, hi = ts[i] + kTwoPi / n;
    // A golden section search narrows the interval, one step either side of the sample, around the
    // smallest |f|.
    for (int k = 0; k < 100; ++k) {
      const double m1 = lo + (hi - lo) * 0.381966011250105, m2 = lo + (hi - lo) * 0.618033988749895;
      if (std::fabs(f(m1)) < std::fabs(f(m2)))
        hi = m2;
      else
        lo = m1;
    }
    const double t = 0.5 * (lo + hi);
    double alpha = 0.0, beta = 0.0;
    coords(t, alpha, beta);
    // A minimum counts only if a really comes within the tolerance of b there; otherwise the
    // curves merely pass near each other.
    if (gapToConic(b, alpha, beta) <= tol)
      roots.push_back(t);
  }
  for (double t : roots) {
    double alpha = 0.0, beta = 0.0;
    coords(t, alpha, beta);
    out.push_back({t, std::atan2(beta, alpha)});
  }
}

void conicConic(const CurveSpan &a, const CurveSpan &b, double tol, std::vector<PieceHit> &out) {
  if (isDegenerateConic(a) || isDegenerateConic(b))
    return;
  const AcGeVector3d na = a.conicNormal(), nb = b.conicNormal();
  const AcGeVector3d axis = na.crossProduct(nb);
  // The axis length is the sine of the angle between the planes. Planes taken as parallel must
  // also lie within the tolerance of each other for the conics to meet.
  if (axis.length() <= 1e-9) {
    if (std::fabs((b.origin - a.origin).dotProduct(na)) > tol)
      return;
    if (a.isCircular() && b.isCircular())
      circleCircle(a, b, tol, out);
    else
      coplanarConics(a, b, tol, out);
    return;
  }
  // Planes cross in one line; the common points lie on it.
  const double k = na.dotProduct(nb);
  const double ha = a.origin.asVector().dotProduct(na), hb = b.origin.asVector().dotProduct(nb);
  // Solves for the combination of both normals that lies in both planes. With normals along z and
  // x at heights 2 and 3, k is 0 and base is (3, 0, 2). Parallel planes have returned already,
  // which keeps the divisor from vanishing.
  const double lambda = (ha - hb * k) / (1.0 - k * k), mu = (hb - ha * k) / (1.0 - k * k);
  const AcGeVector3d base = na * lambda + nb * mu;
  const CurveSpan line =
      CurveSpan::segment(AcGePoint3d(base.x, base.y, base.z),
                          AcGePoint3d(base.x, base.y, base.z) + unitOf(axis));
  std::vector<PieceHit> onA;
  lineConic(line, a, tol, onA);
  // The points of a on the common line are candidates; each must also lie on b's curve and in b's
  // plane.
  for (const PieceHit &hit : onA) {
    const AcGePoint3d p = a.pointAt(hit.tb);
    double alpha = 0.0, beta = 0.0;
    b.conicCoordinates(p, alpha, beta);
    if (gapToConic(b, alpha, beta) <= tol && std::fabs((p - b.origin).dotProduct(nb)) <= tol)
      out.push_back({hit.tb, std::atan2(beta, alpha)});
  }
}

void solveRegular(const CurveSpan &a, const CurveSpan &b, double tol, std::vector<PieceHit> &out) {
  using Kind = CurveSpan::Kind;
  if (a.kind == Kind::kLine && b.kind == Kind::kLine) {
    lineLine(a, b, tol, out);
  } else if (a.kind == Kind::kLine && b.kind == Kind::kConic) {
    lineConic(a, b, tol, out);
  } else if (a.kind == Kind::kConic && b.kind == Kind::kLine) {
    // lineConic expects the line first, so the arguments are swapped here and the pairs swapped
    // back. A B-spline matches none of these branches and adds nothing.
    std::vector<PieceHit> swapped;
    lineConic(b, a, tol, swapped);
    for (const PieceHit &h : swapped)
      out.push_back({h.tb, h.ta});
  } else if (a.kind == Kind::kConic && b.kind == Kind::kConic) {
    conicConic(a, b, tol, out);
  }
}

// A conic seen edge-on (its axes parallel) is a segment run over twice:
// centre + (a cos t + b sin t) dir.
struct FlatConic {
  CurveSpan line; // parameter: distance along dir from the centre
  double a = 0.0;
  double b = 0.0;
};

bool flatConic(const CurveSpan &piece, FlatConic &flat) {
  if (piece.kind != CurveSpan::Kind::kConic || !isDegenerateConic(piece))
    return false;
  // One of the two axes may be zero, so the longer one supplies the direction. A conic with no
  // extent at all is not treated as flat.
  const AcGeVector3d longer = piece.u.lengthSqrd() >= piece.v.lengthSqrd() ? piece.u : piece.v;
  if (longer.isZeroLength())
    return false;
  const AcGeVector3d dir = unitOf(longer);
  flat.line = CurveSpan::segment(piece.origin, piece.origin + dir);
  flat.a = piece.u.dotProduct(dir);
  flat.b = piece.v.dotProduct(dir);
  return true;
}

// The conic parameters at distance s along a flat conic.
std::vector<double> flatParams(const FlatConic &flat, double s, double tol) {
  // Rewrites a cos t + b sin t as amplitude * cos(t - phase). With a = 3, b = 4 and s = 2.5 the
  // amplitude is 5 and the spread acos(0.5), so the parameters lie a third of pi either side of
  // the phase.
  const double amplitude = std::hypot(flat.a, flat.b), phase = std::atan2(flat.b, flat.a);
  if (!(amplitude > 0.0) || std::fabs(s) > amplitude + tol)
    return {};
  const double spread = std::acos(std::min(1.0, std::max(-1.0, s / amplitude)));
  // Near the end of the segment at the phase the two passes merge, and one parameter stands for
  // both.
  if (spread * amplitude <= tol)
    return {phase};
  return {phase - spread, phase + spread};
}

void solveAnalytic(const CurveSpan &a, const CurveSpan &b, double tol, std::vector<PieceHit> &out) {
  FlatConic fa, fb;
  const bool flatA = flatConic(a, fa), flatB = flatConic(b, fb);
  if (!flatA && !flatB) {
    solveRegular(a, b, tol, out);
    return;
  }
  std::vector<PieceHit> raw;
  // A flat conic is solved as its line, whose parameter is a world distance because dir has unit
  // length. flatParams depends on that to turn each hit back into conic parameters.
  solveRegular(flatA ? fa.line : a, flatB ? fb.line : b, tol, raw);
  for (const PieceHit &h : raw) {
    const std::vector<double> tas = flatA ? flatParams(fa, h.ta, tol) : std::vector<double>{h.ta};
    const std::vector<double> tbs = flatB ? flatParams(fb, h.tb, tol) : std::vector<double>{h.tb};
    // A flat conic passes the same point twice, so each line hit may give two parameters on a
    // side, and all pairings are reported.
    for (double ta : tas)
      for (double tb : tbs)
        out.push_back({ta, tb});
  }
}

// Gauss-Newton on a(ta) = b(tb); false when it does not close the gap.
bool refine(const CurveSpan &a, const CurveSpan &b, double tol, double &ta, double &tb) {
  for (int i = 0; i < 40; ++i) {
    AcGePoint3d pa, pb;
    AcGeVector3d da, db, dda, ddb;
    a.evaluate(ta, pa, da, dda);
    b.evaluate(tb, pb, db, ddb);
    const AcGeVector3d gap = pa - pb;
    if (gap.length() <= 1e-3 * tol)
      return true;
    // These are the normal equations for the parameter step that shrinks the squared gap between
    // the two points.
    const double m11 = da.dotProduct(da), m12 = -da.dotProduct(db), m22 = db.dotProduct(db);
    const double r1 = -da.dotProduct(gap), r2 = db.dotProduct(gap);
    const double det = m11 * m22 - m12 * m12;
    // Parallel tangents or a zero derivative leave no unique step. The loop ends, and the distance
    // test at the bottom still accepts a pair that is close enough.
    if (!(std::fabs(det) > 1e-300))
      break;
    ta += (r1 * m22 - r2 * m12) / det;
    tb += (m11 * r2 - m12 * r1) / det;
    // A B-spline is held within its own parameter range. Lines and conics may run on, since
    // addPieceHits checks their range later.
    if (a.kind == CurveSpan::Kind::kNurbs)
      ta = std::min(std::max(ta, a.t0), a.t1);
    if (b.kind == CurveSpan::Kind::kNurbs)
      tb = std::min(std::max(tb, b.t0), b.t1);
  }
  return a.pointAt(ta).distanceTo(b.pointAt(tb)) <= tol;
}

// Finite stand-in for a range, for chord sampling of prolonged lines.
CurveSpan boundedCopy(const CurveSpan &piece, const Range &range, const CurveSpan &other) {
  CurveSpan out = piece;
  out.t0 = range.lo;
  out.t1 = range.hi;
  // A line without length would otherwise be divided by below.
  if (piece.kind == CurveSpan::Kind::kLine && piece.u.isZeroLength()) {
    out.t0 = out.t1 = 0.0;
  } else if (piece.kind == CurveSpan::Kind::kLine && (!std::isfinite(range.lo) || !std::isfinite(range.hi))) {
    AcGePoint3d lo(kInfinity, kInfinity, kInfinity), hi(-kInfinity, -kInfinity, -kInfinity);
    other.addExtents(lo, hi);
    // The diagonal of the other piece's box plus the distance to one corner reaches past that box.
    // With a diagonal of 10 and a distance of 20 the reach is 31, so a direction of length 2 runs
    // to 15.5.
    const double reach = lo.distanceTo(hi) + (lo - piece.origin).length() + 1.0;
    const double len = piece.u.length();
    if (!std::isfinite(range.lo))
      out.t0 = -reach / len;
    if (!std::isfinite(range.hi))
      out.t1 = reach / len;
  }
  return out;
}

// Candidates from chords of the B-spline side, refined on the true curves.
void solveSampled(const CurveSpan &a, const Range &ra, const CurveSpan &b, const Range &rb,
                  double tol, std::vector<PieceHit> &out) {
  const CurveSpan boundedA = boundedCopy(a, ra, b), boundedB = boundedCopy(b, rb, a);
  // The B-spline is the side cut into chords; when both are B-splines, it is a.
  const bool chordA = a.kind == CurveSpan::Kind::kNurbs;
  const CurveSpan &sampled = chordA ? boundedA : boundedB;
  const CurveSpan &other = chordA ? boundedB : boundedA;
  const std::vector<double> ts = sampled.sampleParams(64, 9);
  for (size_t i = 1; i < ts.size(); ++i) {
    const AcGePoint3d p0 = sampled.pointAt(ts[i - 1]), p1 = sampled.pointAt(ts[i]);
    const double sag = sampled.pointAt(0.5 * (ts[i - 1] + ts[i])).distanceTo(p0 + (p1 - p0) * 0.5);
    // Chords stray from the curve by about the sag, so the rough search uses a wider tolerance. A
    // sag of 0.01 on a chord of length 1 gives about 0.041. Extra candidates do no harm, because
    // refine applies the real tolerance.
    const double loose = 4.0 * sag + 10.0 * tol + 1e-3 * p0.distanceTo(p1);
    const CurveSpan chord = CurveSpan::segment(p0, p1);
    std::vector<PieceHit> rough;
    if (other.kind == CurveSpan::Kind::kNurbs) {
      const std::vector<double> us = other.sampleParams(64, 9);
      for (size_t j = 1; j < us.size(); ++j) {
        const CurveSpan chord2 = CurveSpan::segment(other.pointAt(us[j - 1]), other.pointAt(us[j]));
        std::vector<PieceHit> pair;
        lineLine(chord, chord2, loose, pair);
        for (const PieceHit &h : pair)
          if (h.ta > -0.05 && h.ta < 1.05 && h.tb > -0.05 && h.tb < 1.05)
            rough.push_back({h.ta, us[j - 1] + (us[j] - us[j - 1]) * h.tb});
      }
    } else {
      solveAnalytic(chord, other, loose, rough);
      if (other.kind == CurveSpan::Kind::kLine && rough.empty()) {
        // A chord parallel to the line: test its ends by distance.
        for (double s : {0.0, 1.0}) {
          const double r = other.closestParam(chord.pointAt(s), other.t0, other.t1);
          if (other.pointAt(r).distanceTo(chord.pointAt(s)) <= loose)
            rough.push_back({s, r});
        }
      }
    }
    for (const PieceHit &h : rough) {
      // A hit may overrun the chord by 5 percent, since a crossing near a joint can fall just
      // outside both neighbouring chords. Such a start value is clamped to the chord below.
      if (h.ta < -0.05 || h.ta > 1.05)
        continue;
      double ts0 = ts[i - 1] + (ts[i] - ts[i - 1]) * std::min(std::max(h.ta, 0.0), 1.0);
      double to = h.tb;
      const CurveSpan &realSampled = chordA ? a : b;
      const CurveSpan &realOther = chordA ? b : a;
      if (!refine(realSampled, realOther, tol, ts0, to))
        continue;
      // refine was given the sampled side first, so the pair is put back into the order of a and
      // b.
      out.push_back(chordA ? PieceHit{ts0, to} : PieceHit{to, ts0});
    }
  }
}

// Points are answered on pointsOn, the first curve itself when it was
// projected.
void addPieceHits(const CurvePath &first, size_t ia, const Range &ra, const CurvePath &second,
                  size_t ib, const Range &rb, double tol, const CurvePath &pointsOn,
                  std::vector<CurveHit> &hits) {
  const CurveSpan &a = first.pieces[ia], &b = second.pieces[ib];
  std::vector<PieceHit> raw;
  if (a.kind == CurveSpan::Kind::kNurbs || b.kind == CurveSpan::Kind::kNurbs)
    solveSampled(a, ra, b, rb, tol, raw);
  else
    solveAnalytic(a, b, tol, raw);
  // h is a copy because fitInRange rewrites its parameters by wrapping and clamping them.
  for (PieceHit h : raw) {
    if (!fitInRange(a, ra, tol, h.ta) || !fitInRange(b, rb, tol, h.tb))
      continue;
    // The point is read from pointsOn with an index and parameter found on first, so both paths
    // need matching pieces in the same order.
    hits.push_back({pointsOn.pieces[ia].pointAt(h.ta), a.entityParam(h.ta), b.entityParam(h.tb)});
  }
}

bool isSingleCircular(const CurvePath &path) {
  return path.pieces.size() == 1 && path.pieces.front().isCircular();
}

std::vector<CurveHit> intersectWithTolerance(const CurvePath &first, const CurvePath &second,
                                             bool extendFirst, bool extendSecond, double tol,
                                             const CurvePath &pointsOn) {
  std::vector<CurveHit> hits;
  for (size_t ia = 0; ia < first.pieces.size(); ++ia) {
    const Range ra = rangeOf(first, ia, extendFirst);
    for (size_t ib = 0; ib < second.pieces.size(); ++ib)
      addPieceHits(first, ia, ra, second, ib, rangeOf(second, ib, extendSecond), tol, pointsOn, hits);
  }
  std::vector<size_t> order(hits.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  // Hits follow the parameter of the first curve, except for two single circular pieces, which
  // keep the order of their solver.
  if (!(isSingleCircular(first) && isSingleCircular(second)))
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return hits[x].thisParam < hits[y].thisParam; });
  // A point where two pieces of one curve meet is found twice.
  std::vector<CurveHit> unique;
  for (size_t i : order) {
    bool seen = false;
    // The distance allowed is wider than the solving tolerance, since each copy may be off by that
    // much itself. The first hit in order is the one kept.
    for (const CurveHit &kept : unique)
      seen = seen || kept.point.distanceTo(hits[i].point) <= 10.0 * tol;
    if (!seen)
      unique.push_back(hits[i]);
  }
  return unique;
}

} // namespace

double intersectionTolerance(const CurvePath &first, const CurvePath &second) {
  AcGePoint3d lo(kInfinity, kInfinity, kInfinity), hi(-kInfinity, -kInfinity, -kInfinity);
  first.addExtents(lo, hi);
  second.addExtents(lo, hi);
  double size = 1.0;
  // Without pieces lo stays at infinity, and the size keeps its floor of 1.
  if (lo.x <= hi.x)
    size = std::max({size, std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x),
                     std::fabs(hi.y), std::fabs(hi.z), lo.distanceTo(hi)});
  // Coordinates up to 5000 with a box diagonal of 8000 give 8e-6, and the floor keeps the result
  // from going below 1e-9.
  return 1e-9 * size;
}

std::vector<CurveHit> intersectCurves(const CurvePath &first, const CurvePath &second,
                                      bool extendFirst, bool extendSecond) {
  return intersectWithTolerance(first, second, extendFirst, extendSecond,
                                intersectionTolerance(first, second), first);
}

std::vector<CurveHit> intersectCurvesProjected(const CurvePath &first, const CurvePath &second,
                                               const AcGePoint3d &planePoint,
                                               const AcGeVector3d &unitNormal, bool extendFirst,
                                               bool extendSecond) {
  // The curves are solved flat, but the tolerance comes from the originals and the points lie on
  // the unprojected first curve. The second curve may therefore pass above or below a reported
  // point.
  const CurvePath flatFirst = first.projected(planePoint, unitNormal);
  const CurvePath flatSecond = second.projected(planePoint, unitNormal);
  return intersectWithTolerance(flatFirst, flatSecond, extendFirst, extendSecond,
                                intersectionTolerance(first, second), first);
}

} // namespace velmora
