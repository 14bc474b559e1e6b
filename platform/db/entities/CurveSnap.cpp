/*
 * Collects snap candidates by sending each snap mode to one helper, which walks the pieces and
 * applies the rules of the curve's profile. Candidates computed from a circle's geometry pass
 * through angleInside, so those off the arc are dropped. Results are added to the caller's array
 * without clearing it, and a mode may add nothing. The nearest mode works on a projected copy of
 * each piece and carries the parameter back to the real one.
 */
#include "platform/db/entities/CurveSnap.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
constexpr double kHalfPi = 1.57079632679489661923;

// A zero vector comes back unchanged, which lets callers test for a missing direction afterwards.
AcGeVector3d unitOf(const AcGeVector3d &v) {
  const double len = v.length();
  return len > 0.0 ? v / len : v;
}

// Angle of a point of a conic's plane as the piece measures it, when it lies
// on the piece's range.
bool angleInside(const CurveSpan &piece, const AcGePoint3d &p, double &t) {
  double alpha = 0.0, beta = 0.0;
  piece.conicCoordinates(p, alpha, beta);
  // Both are zero at the centre, or when the axes span no plane; no angle exists there.
  if (alpha == 0.0 && beta == 0.0)
    return false;
  t = normalizeAngleFrom(std::atan2(beta, alpha), piece.t0);
  const double slack = 1e-12 * kTwoPi;
  // Rounding just below the start wraps almost a full turn: on an arc from 0 to pi/2, an angle of
  // -1e-13 becomes nearly 2 pi and would be rejected. It is taken as the start instead.
  if (t > piece.t0 + kTwoPi - slack)
    t = piece.t0;
  return piece.isFullConic() || t <= piece.t1 + slack;
}

void appendIfInside(const CurveSpan &piece, const AcGePoint3d &p, AcGePoint3dArray &points) {
  double t = 0.0;
  if (angleInside(piece, p, t))
    points.append(p);
}

void appendEnds(const CurvePath &path, SnapProfile profile, AcGePoint3dArray &points) {
  if (path.pieces.empty())
    return;
  // A full turn has no ends, so a complete ellipse gives none either.
  if (profile == SnapProfile::kCircle || path.pieces.front().isFullConic())
    return;
  if (profile == SnapProfile::kPolyline) {
    for (const CurveSpan &piece : path.pieces)
      points.append(piece.startPoint());
    // On a closed path the last end is the first start, already added.
    if (!path.closed)
      points.append(path.pieces.back().endPoint());
    return;
  }
  points.append(path.pieces.front().startPoint());
  points.append(path.pieces.back().endPoint());
}

void appendMiddles(const CurvePath &path, SnapProfile profile, AcGePoint3dArray &points) {
  if (profile == SnapProfile::kSpline || profile == SnapProfile::kCircle)
    return;
  for (const CurveSpan &piece : path.pieces) {
    if (piece.isFullConic())
      continue;
    // Halfway in parameter, which on an elliptical arc is generally not halfway in length.
    points.append(piece.pointAt(0.5 * (piece.t0 + piece.t1)));
  }
}

void appendCentres(const CurvePath &path, SnapProfile profile, AcGePoint3dArray &points) {
  if (profile == SnapProfile::kLine || profile == SnapProfile::kSpline)
    return;
  for (const CurveSpan &piece : path.pieces)
    if (piece.kind == CurveSpan::Kind::kConic)
      points.append(piece.origin);
}

void appendQuadrants(const CurvePath &path, SnapProfile profile, const AcGeVector3d &ecsNormal,
                     AcGePoint3dArray &points) {
  if (profile == SnapProfile::kLine || profile == SnapProfile::kSpline)
    return;
  for (const CurveSpan &piece : path.pieces) {
    if (piece.kind != CurveSpan::Kind::kConic)
      continue;
    if (profile == SnapProfile::kEllipse) {
      // Axis ends: the piece's own axes are the ellipse's.
      for (int k = 0; k < 4; ++k) {
        // Starting at t0 matters for arcs crossing angle 0: with t0 = 3 pi/2, the axis end at 0 is
        // tested as 2 pi.
        double t = normalizeAngleFrom(k * kHalfPi, piece.t0);
        if (t > piece.t0 + kTwoPi - 1e-12)
          t = piece.t0;
        if (piece.isFullConic() || t <= piece.t1 + 1e-12)
          points.append(piece.pointAt(t));
      }
      continue;
    }
    // Quadrants follow the axes derived from the normal, not the piece's u, so they don't move
    // with the direction the arc's angles are measured from.
    const AcGeVector3d normal = unitOf(ecsNormal);
    const AcGeVector3d xAxis = normal.perpVector();
    const AcGeVector3d yAxis = normal.crossProduct(xAxis);
    const double r = piece.radius();
    for (const AcGeVector3d &dir : {xAxis, yAxis, -xAxis, -yAxis})
      appendIfInside(piece, piece.origin + dir * r, points);
  }
}

// Drops the height above the conic's plane, so circle constructions work for a point off that
// plane.
AcGePoint3d inPlaneOf(const CurveSpan &piece, const AcGePoint3d &p) {
  const AcGeVector3d n = piece.conicNormal();
  return p - n * (p - piece.origin).dotProduct(n);
}

void appendPerpendiculars(const CurvePath &path, SnapProfile profile, const AcGePoint3d &last,
                          AcGePoint3dArray &points) {
  if (profile == SnapProfile::kSpline)
    return;
  for (const CurveSpan &piece : path.pieces) {
    if (piece.kind == CurveSpan::Kind::kLine) {
      const double uu = piece.u.lengthSqrd();
      if (uu == 0.0)
        continue;
      // Foot of the perpendicular as a fraction of the segment: from (0,0) to (10,0) with last at
      // (3,4), s = 30 / 100 = 0.3.
      const double s = (last - piece.origin).dotProduct(piece.u) / uu;
      // The line snaps on its prolongation; polyline segments within them.
      if (profile == SnapProfile::kLine || (s >= -1e-12 && s <= 1.0 + 1e-12))
        points.append(piece.pointAt(s));
      continue;
    }
    if (piece.kind != CurveSpan::Kind::kConic)
      continue;
    if (profile == SnapProfile::kEllipse) {
      points.append(piece.pointAt(piece.closestParam(last)));
      continue;
    }
    // The line through the centre meets the circle at a near and a far point, both perpendicular
    // feet. When last projects onto the centre no direction is defined and the piece is skipped.
    const AcGeVector3d w = unitOf(inPlaneOf(piece, last) - piece.origin);
    if (w.isZeroLength())
      continue;
    const double r = piece.radius();
    appendIfInside(piece, piece.origin + w * r, points);
    appendIfInside(piece, piece.origin - w * r, points);
  }
}

void appendTangents(const CurvePath &path, SnapProfile profile, const AcGePoint3d &last,
                    AcGePoint3dArray &points) {
  if (profile != SnapProfile::kArc && profile != SnapProfile::kCircle &&
      profile != SnapProfile::kPolyline)
    return;
  for (const CurveSpan &piece : path.pieces) {
    if (!piece.isCircular())
      continue;
    const AcGeVector3d toLast = inPlaneOf(piece, last) - piece.origin;
    const double d = toLast.length(), r = piece.radius();
    if (!(d > r))
      continue; // no tangent from inside or on the circle
    const AcGeVector3d w = toLast / d;
    const AcGeVector3d side = piece.conicNormal().crossProduct(w);
    // The tangent points lie along from the centre towards last, and across to either side. For r
    // = 3 and d = 5, along is 1.8 and across 2.4, and 1.8² + 2.4² = 9 puts them on the circle.
    const double along = r * r / d, across = r * std::sqrt(1.0 - (r / d) * (r / d));
    appendIfInside(piece, piece.origin + w * along + side * across, points);
    appendIfInside(piece, piece.origin + w * along - side * across, points);
  }
}

} // namespace

// Flattening onto the plane through pick turns distance from the view line into plain distance to
// pick. An empty path answers pick itself; a zero view direction measures in space.
AcGePoint3d nearestSeenAlong(const CurvePath &path, const AcGePoint3d &pick,
                             const AcGeVector3d &viewDir, bool extend) {
  const AcGeVector3d dir = unitOf(viewDir);
  double bestDist = std::numeric_limits<double>::infinity();
  AcGePoint3d best = pick;
  for (size_t i = 0; i < path.pieces.size(); ++i) {
    const CurveSpan &piece = path.pieces[i];
    const CurveSpan seen = dir.isZeroLength() ? piece : piece.projected(pick, dir);
    double lo = 0.0, hi = 0.0;
    path.searchRange(i, extend, lo, hi);
    const double t = seen.closestParam(pick, lo, hi);
    const double d = seen.pointAt(t).distanceTo(pick);
    if (d < bestDist) {
      bestDist = d;
      // Projection keeps the parameter, so t found on the flattened piece names the matching point
      // of the real one.
      best = piece.pointAt(t);
    }
  }
  return best;
}

void appendCurveSnapPoints(const CurvePath &path, SnapProfile profile,
                           const AcGeVector3d &ecsNormal, AcDb::OsnapMode mode,
                           const AcGePoint3d &pick, const AcGePoint3d &last,
                           const AcGeVector3d &viewDir, AcGePoint3dArray &points) {
  if (path.isEmpty())
    return;
  switch (mode) {
  case AcDb::kOsModeEnd:
    appendEnds(path, profile, points);
    break;
  case AcDb::kOsModeMid:
    appendMiddles(path, profile, points);
    break;
  case AcDb::kOsModeCen:
    appendCentres(path, profile, points);
    break;
  case AcDb::kOsModeQuad:
    appendQuadrants(path, profile, ecsNormal, points);
    break;
  case AcDb::kOsModePerp:
    appendPerpendiculars(path, profile, last, points);
    break;
  case AcDb::kOsModeTan:
    appendTangents(path, profile, last, points);
    break;
  case AcDb::kOsModeNear:
    points.append(nearestSeenAlong(path, pick, viewDir));
    break;
  default:
    break; // node, intersection and insertion give nothing on curves
  }
}

} // namespace velmora
