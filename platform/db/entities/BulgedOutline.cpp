/*
 * Turns a chain of bulged 2D vertices into curve pieces, sample points, or new line and arc
 * entities. curvePath and explodeInto walk the segments alike: they lift two neighbouring vertices
 * into world space, skip the segment when they coincide, and shape it by the bulge of its first
 * vertex. sampledPoints works from the pieces of curvePath.
 */
#include "platform/db/entities/BulgedOutline.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/BulgeArc.h"
#include "platform/db/entities/EcsFrame.h"

#include <algorithm>
#include <cmath>

namespace velmora {

CurvePath BulgedOutline::curvePath() const {
  CurvePath path;
  path.closed = closed;
  path.extension = CurvePath::Extension::kEndSegments;
  const EcsFrame frame(normal);
  const size_t n = vertices.size();
  // A closed outline has one more segment, from the last vertex back to the first: four vertices
  // give 4 segments closed and 3 open. The test on n keeps the unsigned n - 1 from wrapping when
  // there are no vertices.
  const size_t segments = closed ? n : (n > 0 ? n - 1 : 0);
  for (size_t i = 0; i < segments; ++i) {
    const AcGePoint3d a = frame.toWorld(vertices[i].point, elevation);
    const AcGePoint3d b = frame.toWorld(vertices[(i + 1) % n].point, elevation);
    if (a == b)
      continue;
    CurveSpan piece = bulgeSegment(a, b, vertices[i].bulge, frame.normal);
    // Segment i covers the parameters i to i + 1 whatever its own range is, so halfway along the
    // segment with i = 2 is 2.5.
    piece.paramBase = static_cast<double>(i);
    piece.paramScale = 1.0 / (piece.t1 - piece.t0);
    path.pieces.push_back(piece);
  }
  if (path.pieces.empty() && n > 0) {
    // A single point (or coincident vertices) is a piece of no length.
    const AcGePoint3d a = frame.toWorld(vertices.front().point, elevation);
    CurveSpan piece = CurveSpan::segment(a, a);
    path.pieces.push_back(piece);
  }
  return path;
}

std::vector<AcGePoint3d> BulgedOutline::sampledPoints(int perTurn) const {
  std::vector<AcGePoint3d> points;
  const CurvePath path = curvePath();
  for (const CurveSpan &piece : path.pieces) {
    const std::vector<double> ts = piece.sampleParams(perTurn, 2);
    // A later piece starts where the one before ended, so its first sample is left out to avoid a
    // repeated point.
    for (size_t k = points.empty() ? 0 : 1; k < ts.size(); ++k)
      points.push_back(piece.pointAt(ts[k]));
  }
  return points;
}

void BulgedOutline::explodeInto(const AcDbEntity *from, AcDbVoidPtrArray &entitySet) const {
  const EcsFrame frame(normal);
  const size_t n = vertices.size();
  const size_t segments = closed ? n : (n > 0 ? n - 1 : 0);
  for (size_t i = 0; i < segments; ++i) {
    const AcGePoint3d start = frame.toWorld(vertices[i].point, elevation);
    const AcGePoint3d end = frame.toWorld(vertices[(i + 1) % n].point, elevation);
    if (start == end)
      continue;
    AcDbCurve *curve = nullptr;
    AcGePoint3d centre;
    double radius = 0.0;
    if (bulgeArcCentre(start, end, vertices[i].bulge, frame.normal, centre, radius)) {
      double a0 = frame.angleOf(start - centre), a1 = frame.angleOf(end - centre);
      if (vertices[i].bulge < 0.0)
        std::swap(a0, a1); // a clockwise segment is the arc from its end
      curve = new AcDbArc(centre, frame.normal, radius, a0, a1);
    } else {
      curve = new AcDbLine(start, end);
    }
    if (from)
      curve->setPropertiesFrom(from);
    entitySet.append(curve);
  }
}

} // namespace velmora
