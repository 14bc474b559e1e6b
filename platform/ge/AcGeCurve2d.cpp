/*
 * Answers the general queries on a 2D curve from nothing but its interval and evalPoint. paramOf
 * searches numerically for the nearest parameter, closestPointTo evaluates there, and distanceTo
 * and isOn rest on that, so overriding a lower step changes those above it. A curve without a
 * bounded interval gets parameter 0 and no sample points.
 */
#include "platform/ge/AcGeCurve2d.h"

#include <cmath>

bool AcGeCurve2d::isKindOf(AcGe::EntityId id) const {
  return id == AcGe::kCurve2d || AcGeEntity2d::isKindOf(id);
}

double AcGeCurve2d::paramOf(const AcGePoint2d &p, const AcGeTol &) const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBounded())
    return 0.0;
  double lo = range.lowerBound(), hi = range.upperBound();
  auto dist = [&](double t) { return evalPoint(t).distanceTo(p); };
  const int samples = 64;
  double step = (hi - lo) / samples;
  double best = lo, bestDist = dist(lo);
  for (int i = 1; i <= samples; ++i) {
    double t = i == samples ? hi : lo + step * i;
    double d = dist(t);
    if (d < bestDist) {
      bestDist = d;
      best = t;
    }
  }
  // Golden-section search around the best sample.
  double a = std::fmax(lo, best - step), b = std::fmin(hi, best + step);
  // g is about 0.618: on [0, 1] the probes are 0.382 and 0.618, and the nearer one decides which
  // end moves in.
  const double g = 0.5 * (std::sqrt(5.0) - 1.0);
  for (int k = 0; k < 100 && b - a > 1e-15 * (1.0 + std::fabs(a)); ++k) {
    double c = b - g * (b - a), d = a + g * (b - a);
    if (dist(c) < dist(d))
      b = d;
    else
      a = c;
  }
  double t = 0.5 * (a + b);
  // The bracket can hold more than one minimum, so the refined value counts only if strictly
  // nearer than the best sample.
  return dist(t) < bestDist ? t : best;
}

AcGePoint2d AcGeCurve2d::closestPointTo(const AcGePoint2d &p, const AcGeTol &tol) const {
  return evalPoint(paramOf(p, tol));
}

double AcGeCurve2d::distanceTo(const AcGePoint2d &p, const AcGeTol &tol) const {
  return closestPointTo(p, tol).distanceTo(p);
}

bool AcGeCurve2d::isOn(const AcGePoint2d &p, const AcGeTol &tol) const {
  return distanceTo(p, tol) <= tol.equalPoint();
}

bool AcGeCurve2d::hasStartPoint(AcGePoint2d &startPoint) const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBoundedBelow())
    return false;
  startPoint = evalPoint(range.lowerBound());
  return true;
}

bool AcGeCurve2d::hasEndPoint(AcGePoint2d &endPoint) const {
  AcGeInterval range;
  getInterval(range);
  if (!range.isBoundedAbove())
    return false;
  endPoint = evalPoint(range.upperBound());
  return true;
}

bool AcGeCurve2d::isClosed(const AcGeTol &tol) const {
  AcGePoint2d s, e;
  AcGeInterval range;
  getInterval(range);
  // The length test keeps a curve shrunk to one parameter, whose ends trivially coincide, from
  // counting as closed.
  return hasStartPoint(s) && hasEndPoint(e) && range.length() > 0.0 && s.isEqualTo(e, tol);
}

void AcGeCurve2d::getSamplePoints(int numSample, AcGePoint2dArray &pointArray) const {
  pointArray.removeAll();
  AcGeInterval range;
  getInterval(range);
  if (numSample <= 0 || !range.isBounded())
    return;
  double lo = range.lowerBound(), hi = range.upperBound();
  // Handled apart because the step below divides by numSample - 1.
  if (numSample == 1) {
    pointArray.append(evalPoint(lo));
    return;
  }
  for (int i = 0; i < numSample; ++i)
    pointArray.append(evalPoint(i == numSample - 1 ? hi : lo + (hi - lo) * i / (numSample - 1)));
}
