/*
 * Turns a host entity into curve pieces plus the closing flag, extension rule, snap profile and
 * normal that go with them. hostCurveGeometry resets the result, finds the entity's class by
 * trying casts in turn, and hands over to one builder per kind. Builders that can fail do so
 * before writing anything, so a false return leaves the result at its defaults.
 */
#include "platform/db/entities/HostCurveGeometry.h"

#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/BulgedOutline.h"
#include "platform/db/entities/EcsFrame.h"

#include <memory>

namespace velmora {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

bool lineGeometry(const AcDbLine &line, HostCurveGeometry &g) {
  const AcGePoint3d start = line.startPoint(), end = line.endPoint();
  CurveSpan piece = CurveSpan::segment(start, end);
  const double length = start.distanceTo(end);
  if (length > 0.0)
    piece.paramScale = length;
  else
    piece.t1 = 0.0; // a point: parameter 0 only
  g.path.pieces.push_back(piece);
  g.path.extension = CurvePath::Extension::kLine;
  g.profile = SnapProfile::kLine;
  g.normal = line.normal();
  return true;
}

bool circleGeometry(const AcDbCircle &circle, HostCurveGeometry &g) {
  if (circle.isNull())
    return false;
  const EcsFrame frame(circle.normal());
  g.path.pieces.push_back(CurveSpan::arc(circle.center(), frame.normal, frame.xAxis, circle.radius(), 0.0, kTwoPi));
  g.path.closed = true;
  g.path.extension = CurvePath::Extension::kConic;
  g.profile = SnapProfile::kCircle;
  g.normal = frame.normal;
  return true;
}

// The end is the start plus the sweep, not the stored end angle, because CurveSpan::arc needs
// endAngle > startAngle. An arc from 270 degrees sweeping 180 ends at 450, not at 90.
bool arcGeometry(const AcDbArc &arc, HostCurveGeometry &g) {
  if (arc.isNull())
    return false;
  const EcsFrame frame(arc.normal());
  const double start = arc.startAngle();
  g.path.pieces.push_back(
      CurveSpan::arc(arc.center(), frame.normal, frame.xAxis, arc.radius(), start, start + arc.totalAngle()));
  g.path.extension = CurvePath::Extension::kConic;
  g.profile = SnapProfile::kArc;
  g.normal = frame.normal;
  return true;
}

bool ellipseGeometry(const AcDbEllipse &ellipse, HostCurveGeometry &g) {
  if (ellipse.isNull())
    return false;
  double t0 = 0.0, t1 = 0.0;
  ellipse.getStartParam(t0);
  ellipse.getEndParam(t1);
  // The axes go in unnormalised as u and v, so t0 and t1 are ellipse parameters, which differ from
  // geometric angles unless the axes are equally long.
  g.path.pieces.push_back(CurveSpan::conic(ellipse.center(), ellipse.majorAxis(), ellipse.minorAxis(), t0, t1));
  g.path.closed = ellipse.isClosed();
  g.path.extension = CurvePath::Extension::kConic;
  g.profile = SnapProfile::kEllipse;
  g.normal = ellipse.normal();
  return true;
}

bool outlineGeometry(const BulgedOutline &outline, HostCurveGeometry &g) {
  if (outline.vertices.empty())
    return false;
  g.path = outline.curvePath();
  g.profile = SnapProfile::kPolyline;
  // The outline's normal is brought to unit length here, with the z axis standing in for a zero
  // one.
  g.normal = unitNormalOrZ(outline.normal);
  return true;
}

bool polyline3dGeometry(const AcDb3dPolyline &polyline, HostCurveGeometry &g) {
  const std::vector<AcGePoint3d> points = polyline.positions();
  if (points.empty())
    return false;
  const size_t n = points.size();
  const bool closed = polyline.isClosed();
  // A closed polyline has one more segment, from the last vertex back to the first; the modulo
  // below performs that wrap.
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    // Coincident neighbours give no piece, yet i still advances, so later pieces keep their vertex
    // numbers as parameters. If segment 1 is skipped, the middle of segment 2 is still at 2.5.
    if (points[i] == points[(i + 1) % n])
      continue;
    CurveSpan piece = CurveSpan::segment(points[i], points[(i + 1) % n]);
    piece.paramBase = static_cast<double>(i);
    g.path.pieces.push_back(piece);
  }
  // With a single vertex, or all vertices coincident, one zero-length piece is added so that the
  // path has a position.
  if (g.path.pieces.empty())
    g.path.pieces.push_back(CurveSpan::segment(points.front(), points.front()));
  g.path.closed = closed;
  g.path.extension = CurvePath::Extension::kEndSegments;
  g.profile = SnapProfile::kPolyline;
  // Newell's normal of the vertices, for areas.
  AcGeVector3d normal;
  // The sum wraps round even for an open polyline. For the unit square (0,0), (1,0), (1,1), (0,1)
  // it is (0,0,2), twice the area along the normal; a zero sum falls back to the z axis.
  for (size_t i = 0; i < n; ++i)
    normal += points[i].asVector().crossProduct(points[(i + 1) % n].asVector());
  g.normal = unitNormalOrZ(normal);
  return true;
}

bool splineGeometry(const AcDbSpline &spline, HostCurveGeometry &g) {
  if (spline.isNull())
    return false;
  // The piece shares ownership of its own copy of the curve, so it does not depend on the entity
  // staying alive.
  g.path.pieces.push_back(CurveSpan::spline(std::make_shared<NurbsCurve>(spline.nurbs())));
  g.path.closed = spline.isClosed();
  g.profile = SnapProfile::kSpline;
  return true;
}

} // namespace

bool hostCurveGeometry(const AcDbEntity *entity, HostCurveGeometry &geometry) {
  // The builders append to path.pieces, so without this reset a reused result would keep the
  // pieces of the previous entity.
  geometry = HostCurveGeometry();
  if (entity == nullptr)
    return false;
  if (const AcDbLine *line = AcDbLine::cast(entity))
    return lineGeometry(*line, geometry);
  if (const AcDbCircle *circle = AcDbCircle::cast(entity))
    return circleGeometry(*circle, geometry);
  if (const AcDbArc *arc = AcDbArc::cast(entity))
    return arcGeometry(*arc, geometry);
  if (const AcDbEllipse *ellipse = AcDbEllipse::cast(entity))
    return ellipseGeometry(*ellipse, geometry);
  if (const AcDbPolyline *polyline = AcDbPolyline::cast(entity))
    return outlineGeometry(polyline->outline(), geometry);
  if (const AcDb2dPolyline *polyline = AcDb2dPolyline::cast(entity))
    return outlineGeometry(polyline->outline(), geometry);
  if (const AcDb3dPolyline *polyline = AcDb3dPolyline::cast(entity))
    return polyline3dGeometry(*polyline, geometry);
  if (const AcDbSpline *spline = AcDbSpline::cast(entity))
    return splineGeometry(*spline, geometry);
  return false;
}

} // namespace velmora
