/*
 * Implements the general queries on a 3D curve through its interval and evalPoint. Nearest-point
 * queries all go through nearestParam, which scans samples and bisects where the distance stops
 * falling, using first derivatives from the evalPoint overload. Arc length integrates the same
 * derivative, so a class that supplies exact derivatives sharpens both. Sampling comes either at
 * equal parameter steps or by splitting chords until they are close enough to the curve.
 */
#include "platform/ge/AcGeCurve3d.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The component of v seen along dir (perpendicular to it).
AcGeVector3d seen(const AcGeVector3d &v, const AcGeVector3d *dir) {
  return dir ? v.orthoProject(*dir) : v;
}

} // namespace

bool AcGeCurve3d::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kCurve3d || AcGeEntity3d::isKindOf(id);
}

void AcGeCurve3d::getInterval(AcGeInterval &range, AcGePoint3d &startPoint,
                              AcGePoint3d &endPoint) const {
  // On an unbounded side the matching point argument is left as the caller passed it.
  getInterval(range);
  if (range.isBoundedBelow())
    startPoint = evalPoint(range.lowerBound());
  if (range.isBoundedAbove())
    endPoint = evalPoint(range.upperBound());
}

AcGePoint3d AcGeCurve3d::evalPoint(double param, int numDeriv,
                                   AcGeVector3dArray &derivArray) const {
  derivArray.removeAll();
  AcGePoint3d p = evalPoint(param);
  if (numDeriv <= 0)
    return p;
  AcGeInterval range;
  getInterval(range);
  // The step scales with the interval, so a span of 2 gives h = 2e-5. The floor of 1e-12 keeps h
  // above zero, and the divisions below finite, when the interval has no length.
  double span = range.isBounded() ? std::max(range.length(), 1e-12) : 1.0;
  double h = span * 1e-5;
  // At either end of the interval one of these probes lies h outside it, so evalPoint has to
  // accept parameters slightly out of range.
  AcGePoint3d before = evalPoint(param - h);
  AcGePoint3d after = evalPoint(param + h);
  derivArray.append((after - before) / (2.0 * h));
  if (numDeriv >= 2)
    derivArray.append(((after - p) - (p - before)) / (h * h));
  // Derivatives above the second are not estimated; these entries only pad the array to numDeriv.
  for (int i = 2; i < numDeriv; ++i)
    derivArray.append(AcGeVector3d::kIdentity);
  return p;
}

// Scans the interval from lo to hi, keeping the best distance seen, and refines each bracket where
// the slope turns from negative to positive. The samples include both ends, so a minimum at an end
// is found although the slope does not change sign there. Ties keep the candidate found first.
double AcGeCurve3d::nearestParam(const AcGePoint3d &p, const AcGeVector3d *dir) const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBounded())
    return 0.0;
  double lo = range.lowerBound();
  double hi = range.upperBound();
  if (hi <= lo)
    return lo;
  AcGeVector3d unitDir;
  // dir is repointed at a local unit copy, and one that has no usable direction falls back to
  // plain 3D distance.
  if (dir) {
    unitDir = dir->normal();
    if (unitDir.isZeroLength())
      dir = nullptr;
    else
      dir = &unitDir;
  }
  auto distanceSqrd = [&](double t) { return seen(evalPoint(t) - p, dir).lengthSqrd(); };
  // Derivative of half the squared distance; its sign changes at every
  // local minimum, which bisection then pins to full precision.
  auto slope = [&](double t) {
    AcGeVector3dArray d;
    AcGePoint3d q = evalPoint(t, 1, d);
    return seen(q - p, dir).dotProduct(seen(d[0], dir));
  };

  const int samples = 64 * std::max(1, sampleSpans());
  double step = (hi - lo) / samples;
  double best = lo;
  double bestDist = distanceSqrd(lo);
  double previousT = lo;
  double previousSlope = slope(lo);
  for (int i = 1; i <= samples; ++i) {
    double t = i == samples ? hi : lo + step * i;
    double s = slope(t);
    double dist = distanceSqrd(t);
    if (dist < bestDist) {
      bestDist = dist;
      best = t;
    }
    // Falling then rising distance brackets a minimum; the opposite change is a maximum and is
    // skipped. A slope of exactly zero at a sample needs no bisection, since that sample has
    // already been compared.
    if (previousSlope < 0.0 && s > 0.0) {
      double a = previousT, b = t;
      for (int k = 0; k < 200 && b - a > 0.0; ++k) {
        double m = 0.5 * (a + b);
        // Once the midpoint rounds onto an end, no double is left between a and b and further
        // halving would change nothing.
        if (m <= a || m >= b)
          break;
        (slope(m) < 0.0 ? a : b) = m;
      }
      double m = 0.5 * (a + b);
      double dm = distanceSqrd(m);
      if (dm < bestDist) {
        bestDist = dm;
        best = m;
      }
    }
    previousT = t;
    previousSlope = s;
  }
  return best;
}

double AcGeCurve3d::paramOf(const AcGePoint3d &p, const AcGeTol &) const {
  return nearestParam(p, nullptr);
}

AcGePoint3d AcGeCurve3d::closestPointTo(const AcGePoint3d &p, const AcGeTol &) const {
  return evalPoint(nearestParam(p, nullptr));
}

AcGePoint3d AcGeCurve3d::projClosestPointTo(const AcGePoint3d &p, const AcGeVector3d &dir,
                                            const AcGeTol &tol) const {
  if (dir.isZeroLength(tol))
    return closestPointTo(p, tol);
  return evalPoint(nearestParam(p, &dir));
}

double AcGeCurve3d::distanceTo(const AcGePoint3d &p, const AcGeTol &tol) const {
  return closestPointTo(p, tol).distanceTo(p);
}

bool AcGeCurve3d::isOn(const AcGePoint3d &p, const AcGeTol &tol) const {
  return distanceTo(p, tol) <= tol.equalPoint();
}

bool AcGeCurve3d::hasStartPoint(AcGePoint3d &startPoint) const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBoundedBelow())
    return false;
  startPoint = evalPoint(range.lowerBound());
  return true;
}

bool AcGeCurve3d::hasEndPoint(AcGePoint3d &endPoint) const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBoundedAbove())
    return false;
  endPoint = evalPoint(range.upperBound());
  return true;
}

bool AcGeCurve3d::isClosed(const AcGeTol &tol) const {
  AcGePoint3d start, end;
  if (!hasStartPoint(start) || !hasEndPoint(end))
    return false;
  AcGeInterval range;
  getInterval(range);
  return range.length() > 0.0 && start.isEqualTo(end, tol);
}

// The tolerance argument is ignored here: the number of evaluations depends on sampleSpans alone.
double AcGeCurve3d::length(double fromParam, double toParam, double) const {
  if (toParam < fromParam)
    std::swap(fromParam, toParam);
  // Written as a negated comparison so that a NaN parameter also ends here, as do equal parameters
  // and an infinite range.
  if (!(toParam > fromParam) || !std::isfinite(toParam - fromParam))
    return 0.0;
  // Gauss-Legendre, 5 points on each of 64 pieces.
  static const double nodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                  0.5384693101056831, 0.9061798459386640};
  static const double weights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                    0.4786286704993665, 0.2369268850561891};
  const int pieces = 64 * std::max(1, sampleSpans());
  double h = (toParam - fromParam) / pieces;
  double total = 0.0;
  for (int i = 0; i < pieces; ++i) {
    double mid = fromParam + h * (i + 0.5);
    for (int k = 0; k < 5; ++k) {
      AcGeVector3dArray d;
      evalPoint(mid + 0.5 * h * nodes[k], 1, d);
      // The weights sum to 2, and the factor h / 2 maps them to the piece: at a constant speed of
      // 3 with h = 0.5, each piece adds 3 * 2 * 0.25 = 1.5.
      total += weights[k] * d[0].length() * 0.5 * h;
    }
  }
  return total;
}

double AcGeCurve3d::length() const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBounded())
    return 0.0;
  // Goes through the virtual overload, so a class with an exact length formula is used here too.
  return length(range.lowerBound(), range.upperBound());
}

void AcGeCurve3d::getSamplePoints(int numSample, AcGePoint3dArray &pointArray) const {
  AcGeDoubleArray params;
  getSamplePoints(numSample, pointArray, params);
}

void AcGeCurve3d::getSamplePoints(int numSample, AcGePoint3dArray &pointArray,
                                  AcGeDoubleArray &paramArray) const {
  pointArray.removeAll();
  paramArray.removeAll();
  AcGeInterval range;
  getInterval(range);
  if (numSample <= 0 || !range.isBounded())
    return;
  double lo = range.lowerBound();
  double hi = range.upperBound();
  if (numSample == 1) {
    pointArray.append(evalPoint(lo));
    paramArray.append(lo);
    return;
  }
  for (int i = 0; i < numSample; ++i) {
    // The last one is the end parameter exactly, not a rounded sum.
    double t = i == numSample - 1 ? hi : lo + (hi - lo) * i / (numSample - 1);
    pointArray.append(evalPoint(t));
    paramArray.append(t);
  }
}

// Splits the range recursively at the parameter midpoint until the curve point there lies within
// approxEps of the chord's middle. That one distance is the whole test for a chord. The points run
// from fromParam to toParam, so the parameters descend when toParam is the smaller.
void AcGeCurve3d::getSamplePoints(double fromParam, double toParam, double approxEps,
                                  AcGePoint3dArray &pointArray,
                                  AcGeDoubleArray &paramArray) const {
  pointArray.removeAll();
  paramArray.removeAll();
  if (!std::isfinite(fromParam) || !std::isfinite(toParam))
    return;
  // Zero, negative and NaN all fail this comparison and take the default tolerance.
  if (!(approxEps > 0.0))
    approxEps = AcGeContext::gTol.equalPoint();
  // Bounds the work at 2^16 = 65536 chords, even where the curve never comes within approxEps.
  const int maxDepth = 16;
  std::function<void(double, const AcGePoint3d &, double, const AcGePoint3d &, int)> refine =
      [&](double t0, const AcGePoint3d &p0, double t1, const AcGePoint3d &p1, int depth) {
        double tm = 0.5 * (t0 + t1);
        AcGePoint3d pm = evalPoint(tm);
        AcGePoint3d chordMid = p0 + (p1 - p0) * 0.5;
        // Always split the first levels so that a curve whose ends and middle
        // happen to line up is still followed.
        if (depth < maxDepth && (depth < 2 || pm.distanceTo(chordMid) > approxEps)) {
          refine(t0, p0, tm, pm, depth + 1);
          refine(tm, pm, t1, p1, depth + 1);
          return;
        }
        // Only the far end is added, because the near end is already there as the first point or
        // as the end of the chord before. This relies on the left half being refined first.
        pointArray.append(p1);
        paramArray.append(t1);
      };
  AcGePoint3d start = evalPoint(fromParam);
  pointArray.append(start);
  paramArray.append(fromParam);
  if (toParam != fromParam)
    refine(fromParam, start, toParam, evalPoint(toParam), 0);
}
