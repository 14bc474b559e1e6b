/*
 * Turns one recorded draw entry into world-space paths, with a flag telling whether they may be
 * filled. Circles and arcs are sampled in the entry's own coordinates and then transformed,
 * whereas polylines, meshes and shells start from the world points already recorded. Curves
 * therefore become chains of straight segments. Entries whose defining points or grid do not work
 * out fall back to an open line through their points.
 */
#include "platform/gi/DrawOutline.h"

#include "platform/gi/ArcGeometry.h"

#include <cmath>
#include <cstdlib>

namespace velmora {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;

std::vector<AcGePoint3d> toWorld(const AcGeMatrix3d &m, std::vector<AcGePoint3d> points) {
  for (AcGePoint3d &p : points)
    p.transformBy(m);
  return points;
}

OutlinePath circlePath(const DrawEntry &e, const AcGePoint3d &center, double radius,
                       const AcGeVector3d &normal) {
  OutlinePath path;
  AcGeVector3d start = normal.isZeroLength() ? AcGeVector3d::kXAxis : normal.perpVector();
  // Sampling before the transform lets an uneven scale turn the circle into the right ellipse.
  path.points = toWorld(e.modelToWorld, detail::sampleArc(center, radius, normal, start, kTwoPi));
  path.points.pop_back(); // the closing point repeats the first
  path.closed = true;
  return path;
}

// A sector runs back through the centre, and a chord closes straight from end to start. Any other
// type leaves the path open. The centre must already be in world coordinates, like the points.
void closeArc(OutlinePath &path, AcGiArcType type, const AcGePoint3d &worldCenter) {
  if (type == kAcGiArcSector) {
    path.points.push_back(worldCenter);
    path.closed = true;
  } else if (type == kAcGiArcChord) {
    path.closed = true;
  }
}

// The arc of one bulged segment, seen from normal: bulge = tan(sweep / 4),
// positive counter-clockwise.
void appendBulgeSegment(std::vector<AcGePoint3d> &points, const AcGePoint3d &from,
                        const AcGePoint3d &to, double bulge, const AcGeVector3d &normal) {
  AcGeVector3d chord = to - from;
  double length = chord.length();
  if (bulge == 0.0 || !std::isfinite(bulge) || length == 0.0) {
    points.push_back(to);
    return;
  }
  double sweep = 4.0 * std::atan(bulge);
  AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  AcGeVector3d left = n.crossProduct(chord / length);
  // Signed distance from the chord's midpoint to the centre, to the left of the chord. For a chord
  // of 2 and a bulge of tan(pi/8), the sweep is pi/2, the offset 1 and the radius the square root
  // of 2. A negative bulge, or a sweep beyond a half turn, changes the sign and so the side.
  double offset = (length / 2.0) / std::tan(sweep / 2.0);
  AcGePoint3d center = from + chord / 2.0 + left * offset;
  double radius = center.distanceTo(from);
  AcGeVector3d axis = sweep > 0 ? n : -n;
  std::vector<AcGePoint3d> arc =
      detail::sampleArc(center, radius, axis, from - center, std::fabs(sweep));
  // The caller has already added the start point, and the sampled end is replaced by the exact
  // vertex so that rounding leaves no gap before the next segment.
  points.insert(points.end(), arc.begin() + 1, arc.end() - 1);
  points.push_back(to);
}

OutlinePath plinePath(const DrawEntry &e) {
  OutlinePath path;
  const std::vector<AcGePoint3d> &v = e.worldPoints;
  size_t count = v.size();
  if (count == 0)
    return path;
  // A closed pline has one more segment, from the last vertex back to the first, which the modulo
  // below wraps to.
  size_t segments = e.closed ? count : count - 1;
  size_t first = std::min<size_t>(e.fromIndex, segments);
  // A count of 0 means all segments from the first one on. With 4 vertices, closed, fromIndex 3
  // and numSegs 5, the range is cut to segment 3 alone, from vertex 3 to vertex 0.
  size_t last = e.numSegs == 0 ? segments : std::min<size_t>(segments, first + e.numSegs);
  path.points.push_back(v[first % count]);
  for (size_t i = first; i < last; ++i) {
    // Vertices without a recorded bulge get a straight segment.
    double bulge = i < e.bulges.size() ? e.bulges[i] : 0.0;
    appendBulgeSegment(path.points, v[i % count], v[(i + 1) % count], bulge, e.worldNormal);
  }
  return path;
}

void appendMesh(PrimitiveOutline &outline, const DrawEntry &e) {
  const std::vector<AcGePoint3d> &v = e.worldPoints;
  // One row or column, or a grid short of vertices (none given), is drawn
  // as a line through the vertices there are.
  if (e.rows < 2 || e.columns < 2 || v.size() < static_cast<size_t>(e.rows) * e.columns) {
    outline.paths.push_back({v, false});
    return;
  }
  // Vertices are stored row by row. A grid of 3 rows and 4 columns gives 6 quads, with corners
  // taken round the cell so that the outline does not cross itself.
  auto at = [&](size_t r, size_t c) { return v[r * e.columns + c]; };
  for (size_t r = 0; r + 1 < e.rows; ++r)
    for (size_t c = 0; c + 1 < e.columns; ++c)
      outline.paths.push_back({{at(r, c), at(r, c + 1), at(r + 1, c + 1), at(r + 1, c)}, true});
}

void appendShell(PrimitiveOutline &outline, const DrawEntry &e) {
  const std::vector<Adesk::Int32> &f = e.faces;
  size_t i = 0;
  while (i < f.size()) {
    // A negative count marks a hole; it is drawn as a face of its own.
    size_t count = static_cast<size_t>(std::labs(static_cast<long>(f[i])));
    // A zero count, or one running past the end of the list, stops the walk, and the faces found
    // so far are kept.
    if (count == 0 || count > f.size() - i - 1)
      break;
    OutlinePath path;
    path.closed = true;
    bool valid = true;
    for (size_t k = 1; k <= count; ++k) {
      Adesk::Int32 index = f[i + k];
      // A bad index drops only this face. The step below still uses the full count, so the next
      // face is read from the right place.
      if (index < 0 || static_cast<size_t>(index) >= e.worldPoints.size()) {
        valid = false;
        break;
      }
      path.points.push_back(e.worldPoints[static_cast<size_t>(index)]);
    }
    if (valid)
      outline.paths.push_back(std::move(path));
    i += count + 1;
  }
}

} // namespace

PrimitiveOutline outlineOf(const DrawEntry &e) {
  PrimitiveOutline outline;
  switch (e.kind) {
  case DrawEntryKind::Circle:
    outline.paths.push_back(circlePath(e, e.center, e.radius, e.normal));
    outline.fillable = true;
    break;
  case DrawEntryKind::CircleThroughPoints: {
    detail::CircleFrame frame;
    if (e.points.size() == 3 &&
        detail::circleThroughPoints(e.points[0], e.points[1], e.points[2], frame)) {
      outline.paths.push_back(circlePath(e, frame.center, frame.radius, frame.normal));
      outline.fillable = true;
    } else {
      outline.paths.push_back({e.worldPoints, false});
    }
    break;
  }
  case DrawEntryKind::CircularArc: {
    OutlinePath path;
    path.points = toWorld(e.modelToWorld, detail::sampleArc(e.center, e.radius, e.normal,
                                                            e.startVector, e.sweepAngle));
    closeArc(path, e.arcType, e.worldCenter);
    outline.fillable = path.closed;
    outline.paths.push_back(std::move(path));
    break;
  }
  case DrawEntryKind::CircularArcThroughPoints: {
    detail::CircleFrame frame;
    if (e.points.size() == 3 &&
        detail::circleThroughPoints(e.points[0], e.points[1], e.points[2], frame)) {
      // The frame's normal comes from the order of the three points, so the counter-clockwise
      // sweep from the first to the third passes through the second.
      double sweep = detail::sweepBetween(frame, e.points[0], e.points[2]);
      OutlinePath path;
      path.points = toWorld(e.modelToWorld,
                            detail::sampleArc(frame.center, frame.radius, frame.normal,
                                              e.points[0] - frame.center, sweep));
      // Works on a copy because transformBy changes the point in place.
      AcGePoint3d worldCenter = frame.center;
      closeArc(path, e.arcType, worldCenter.transformBy(e.modelToWorld));
      outline.fillable = path.closed;
      outline.paths.push_back(std::move(path));
    } else {
      outline.paths.push_back({e.worldPoints, false});
    }
    break;
  }
  case DrawEntryKind::Polyline:
  case DrawEntryKind::WorldLine:
    outline.paths.push_back({e.worldPoints, false});
    break;
  case DrawEntryKind::Polygon:
    outline.paths.push_back({e.worldPoints, true});
    outline.fillable = true;
    break;
  case DrawEntryKind::Pline:
    outline.paths.push_back(plinePath(e));
    break;
  case DrawEntryKind::Mesh:
    appendMesh(outline, e);
    outline.fillable = true;
    break;
  case DrawEntryKind::Shell:
    appendShell(outline, e);
    outline.fillable = true;
    break;
  // Texts, structure entries, trait setters and entity entries answer an outline with no paths.
  default:
    break;
  }
  return outline;
}

} // namespace velmora
