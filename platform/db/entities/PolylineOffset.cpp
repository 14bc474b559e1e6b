/*
 * Each polyline edge becomes a line or arc segment shifted sideways, and the shifted segments are
 * then joined and written back as bulge vertices. The original start corner of each kept segment
 * is recorded, because join chooses among several meeting points by distance to it. Joining edits
 * the end of one segment and the start of the next in place, so a segment is copied to the output
 * after its end is settled. Bulges are computed last, from the trimmed ends.
 */
#include "platform/db/entities/PolylineOffset.h"

#include "platform/db/entities/BulgeArc.h"
#include "platform/db/entities/CurveIntersection.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

struct Segment {
  AcGePoint3d start;
  AcGePoint3d end;
  bool isArc = false;
  AcGePoint3d centre;
  double radius = 0.0;
  bool ccw = true;
};

const AcGeVector3d kNormal(0.0, 0.0, 1.0);

AcGePoint3d lift(const AcGePoint2d &p) { return AcGePoint3d(p.x, p.y, 0.0); }

AcGeVector3d unitOf(const AcGeVector3d &v) {
  const double len = v.length();
  return len > 0.0 ? v / len : v;
}

double angleOf(const AcGeVector3d &v) { return std::atan2(v.y, v.x); }

// Sweep of an arc segment in its own turning direction, in (0, 2 pi].
double sweepOf(const Segment &s) {
  const double a0 = angleOf(s.start - s.centre), a1 = angleOf(s.end - s.centre);
  double sweep = s.ccw ? a1 - a0 : a0 - a1;
  // Equal angles count as a full turn. A counter-clockwise arc from 170 to -170 degrees gives -340
  // here and 20 after one turn is added.
  while (sweep <= 0.0)
    sweep += kTwoPi;
  while (sweep > kTwoPi)
    sweep -= kTwoPi;
  return sweep;
}

// A bulge is the tangent of a quarter of the sweep, negative for clockwise arcs: a half circle
// sweeps pi and gives tan(pi/4) = 1.
double bulgeOf(const Segment &s) {
  if (!s.isArc)
    return 0.0;
  const double q = std::tan(sweepOf(s) / 4.0);
  return s.ccw ? q : -q;
}

CurvePath prolonged(const Segment &s) {
  CurvePath path;
  if (s.isArc) {
    path.pieces.push_back(CurveSpan::arc(s.centre, kNormal, AcGeVector3d(1, 0, 0), s.radius, 0.0, kTwoPi));
    path.closed = true;
  } else {
    path.pieces.push_back(CurveSpan::segment(s.start, s.end));
    path.extension = CurvePath::Extension::kLine;
  }
  return path;
}

// Joins a to b where their prolongations meet nearest to the original
// vertex; a straight link when they never meet.
void join(Segment &a, Segment &b, const AcGePoint3d &vertex, std::vector<Segment> &links) {
  const double scale = std::max(1.0, vertex.asVector().length());
  // Ends that already meet, as between collinear edges, stay as they are. The tolerance grows with
  // the distance of the vertex from the origin, as coordinate rounding does.
  if (a.end.distanceTo(b.start) <= 1e-9 * scale)
    return;
  const std::vector<CurveHit> hits = intersectCurves(prolonged(a), prolonged(b), true, true);
  const CurveHit *best = nullptr;
  for (const CurveHit &hit : hits)
    if (!best || hit.point.distanceTo(vertex) < best->point.distanceTo(vertex))
      best = &hit;
  if (!best) {
    Segment link;
    link.start = a.end;
    link.end = b.start;
    links.push_back(link);
    return;
  }
  a.end = best->point;
  b.start = best->point;
}

} // namespace

bool offsetBulgedPolyline(const std::vector<BulgeVertex> &vertices, bool closed, double distance,
                          std::vector<BulgeVertex> &result) {
  result.clear();
  const size_t n = vertices.size();
  std::vector<Segment> segments;
  std::vector<AcGePoint3d> corners; // original start vertex of each segment
  const size_t count = closed ? n : (n > 0 ? n - 1 : 0);
  for (size_t i = 0; i < count; ++i) {
    const AcGePoint3d p0 = lift(vertices[i].point), p1 = lift(vertices[(i + 1) % n].point);
    // A repeated vertex gives no direction to offset along; skipping it here keeps segments and
    // corners index for index.
    if (p0.distanceTo(p1) == 0.0)
      continue;
    Segment s;
    const AcGeVector3d right = unitOf((p1 - p0).crossProduct(kNormal));
    s.isArc = bulgeArcCentre(p0, p1, vertices[i].bulge, kNormal, s.centre, s.radius);
    if (s.isArc) {
      s.ccw = vertices[i].bulge > 0.0;
      // Right of a counter-clockwise arc is outwards.
      const double r = s.ccw ? s.radius + distance : s.radius - distance;
      // A clockwise arc of radius 5 offset by 2 gets radius 3; offset by 5 it would reach 0, and
      // the call fails with result empty.
      if (!(r > 0.0))
        return false;
      s.start = s.centre + unitOf(p0 - s.centre) * r;
      s.end = s.centre + unitOf(p1 - s.centre) * r;
      s.radius = r;
    } else {
      s.start = p0 + right * distance;
      s.end = p1 + right * distance;
    }
    segments.push_back(s);
    corners.push_back(p0);
  }
  if (segments.empty())
    return false;
  std::vector<Segment> out;
  std::vector<Segment> links;
  for (size_t i = 0; i + 1 < segments.size(); ++i) {
    links.clear();
    join(segments[i], segments[i + 1], corners[i + 1], links);
    out.push_back(segments[i]);
    out.insert(out.end(), links.begin(), links.end());
  }
  links.clear();
  if (closed && segments.size() > 1)
    join(segments.back(), segments.front(), corners.front(), links);
  out.push_back(segments.back());
  out.insert(out.end(), links.begin(), links.end());
  // The closing join moved the start of the first segment after its copy went into out, so the
  // copy has to follow.
  if (closed && out.front().start != segments.front().start)
    out.front().start = segments.front().start;
  for (const Segment &s : out)
    result.push_back({AcGePoint2d(s.start.x, s.start.y), bulgeOf(s)});
  if (!closed)
    result.push_back({AcGePoint2d(out.back().end.x, out.back().end.y), 0.0});
  return true;
}

} // namespace velmora
