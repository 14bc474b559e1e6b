// The pipe's stored centre line: its vertices and mitre segments, and its
// set-up from points or from a drawing entity.
#include "components/inline/PipeComponent.h"

#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb2dVertex.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/ge/AcGeLineSeg2d.h"
#include "platform/ge/AcGeLineSeg3d.h"
#include "toolkit/OpenedObject.h"
#include "toolkit/ToolkitConstants.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using velmora::kCalcEpsilon;

// A mitre shorter than this angle off straight takes no allowance.
constexpr double kStraightMitre = 0.03490658503988659; // two degrees
// Spans start out with length 0.0 in getMiterPipeLength, so a length at or below this value marks
// a span that has not been measured yet.
constexpr double kUnfilledLength = 0.00001;

// A failed parameter or distance query gives 0.0, which isUsableLength then rejects, so the init
// methods need no separate error path.
double curveLength(const AcDbCurve *curve) {
  double endParam = 0.0;
  double length = 0.0;
  if (curve->getEndParam(endParam) != Acad::eOk ||
      curve->getDistAtParam(endParam, length) != Acad::eOk)
    return 0.0;
  return length;
}

// The isfinite test comes first because an infinite length would pass the comparison.
bool isUsableLength(double length) { return std::isfinite(length) && length > kCalcEpsilon; }

// A line segment of the polyline in world coordinates, or from its plane
// coordinates when that fails: either gives its length and direction.
bool lineSegment(const AcDbPolyline &polyline, unsigned int index, AcGeLineSeg3d &segment) {
  if (polyline.getLineSegAt(index, segment) == Acad::eOk)
    return true;
  AcGeLineSeg2d flat;
  if (polyline.getLineSegAt(index, flat) != Acad::eOk)
    return false;
  // The plane coordinates are placed at z = 0, so this fallback keeps length and direction within
  // the plane but not the elevation.
  segment = AcGeLineSeg3d(AcGePoint3d(flat.startPoint().x, flat.startPoint().y, 0.0),
                          AcGePoint3d(flat.endPoint().x, flat.endPoint().y, 0.0));
  return true;
}

} // namespace

// ---- vertices and mitres -------------------------------------------------------

bool PipeComponent::getAllVertexsOfMiterPipe(AcArray<AcGePoint3d> &points) {
  // The array is emptied before the null test, so a caller that ignores the false result still
  // sees no stale points.
  points.setLogicalLength(0);
  if (centerLine == nullptr)
    return false;
  if (const AcDb2dPolyline *polyline = AcDb2dPolyline::cast(centerLine)) {
    // The curve is outside any drawing, so its vertices are reached
    // directly rather than opened by id.
    for (const AcDb2dVertex *vertex : polyline->shapeVertices())
      points.append(polyline->vertexPosition(*vertex));
  } else if (const AcDb3dPolyline *polyline = AcDb3dPolyline::cast(centerLine)) {
    for (const AcGePoint3d &position : polyline->positions())
      points.append(position);
  } else if (const AcDbLine *line = AcDbLine::cast(centerLine)) {
    points.append(line->startPoint());
    points.append(line->endPoint());
  } else if (const AcDbPolyline *polyline = AcDbPolyline::cast(centerLine)) {
    // This query has a side effect: reading a lightweight polyline sets the member flag, and no
    // branch here clears it again.
    miterPolyline = true;
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
      AcGePoint3d point;
      polyline->getPointAt(i, point);
      points.append(point);
    }
  } else if (const AcDbSpline *spline = AcDbSpline::cast(centerLine)) {
    // A spline without fit data adds no points, yet the method still returns true, so callers must
    // be ready for an empty array.
    if (spline->hasFitData())
      for (int i = 0; i < spline->numFitPoints(); ++i) {
        AcGePoint3d point;
        spline->getFitPointAt(i, point);
        points.append(point);
      }
  } else {
    // Any other curve, such as an arc, is reduced to three points. The middle one is halfway along
    // the chord, not on the curve: for ends (0,0,0) and (10,0,0) it is (5,0,0) whatever the bulge
    // between them.
    AcGePoint3d start;
    AcGePoint3d end;
    centerLine->getStartPoint(start);
    centerLine->getEndPoint(end);
    points.append(start);
    points.append(start + (end - start) * 0.5);
    points.append(end);
  }
  return true;
}

// Bulges are filled only for the two polyline kinds that carry them. For a 3D polyline or a spline
// the vector stays empty, so compare its size with that of points before indexing it in step.
void PipeComponent::centreLineVertices(std::vector<AcGePoint3d> &points,
                                       std::vector<double> &bulges) const {
  points.clear();
  bulges.clear();
  if (const AcDbPolyline *polyline = AcDbPolyline::cast(centerLine)) {
    points.reserve(polyline->numVerts());
    bulges.reserve(polyline->numVerts());
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
      AcGePoint3d point;
      double bulge = 0.0;
      polyline->getPointAt(i, point);
      polyline->getBulgeAt(i, bulge);
      points.push_back(point);
      bulges.push_back(bulge);
    }
  } else if (const AcDb2dPolyline *polyline = AcDb2dPolyline::cast(centerLine)) {
    for (const AcDb2dVertex *vertex : polyline->shapeVertices()) {
      points.push_back(polyline->vertexPosition(*vertex));
      bulges.push_back(vertex->bulge());
    }
  } else if (const AcDb3dPolyline *polyline = AcDb3dPolyline::cast(centerLine)) {
    points = polyline->positions();
  } else if (const AcDbSpline *spline = AcDbSpline::cast(centerLine)) {
    // The control polygon: where it runs straight the curve does too.
    points.resize(static_cast<size_t>(std::max(0, spline->numControlPoints())));
    for (size_t i = 0; i < points.size(); ++i)
      spline->getControlPointAt(static_cast<int>(i), points[i]);
  }
}

// Each entry holds a span's length and then its allowances at the start and the end. For spans of
// 100 and 80 meeting at a right angle on a pipe of diameter 20, the result is {100, {0, 10}} and
// {80, {10, 0}}.
bool PipeComponent::getMiterPipeLength(std::vector<MiterSegment> &segments) const {
  segments.clear();
  if (centerLine == nullptr)
    return false;
  const AcDbPolyline *polyline = AcDbPolyline::cast(centerLine);
  // Fewer than three vertices means no inner corner, so the whole curve becomes one entry without
  // allowances, as does a curve of another type.
  if (polyline == nullptr || polyline->numVerts() < 3) {
    segments.push_back({curveLength(centerLine), {0.0, 0.0}});
    return true;
  }
  const unsigned int count = polyline->numVerts();
  segments.assign(count - 1, MiterSegment{0.0, {0.0, 0.0}});
  const double radius = getMainSizeOD() / 2.0;
  // Index i is both an inner vertex and the span that leaves it, so each pass handles the corner
  // between spans i - 1 and i. The first and last vertices have no corner here.
  for (unsigned int i = 1; i + 1 < count; ++i) {
    if (polyline->segType(i) != AcDbPolyline::kLine)
      continue;
    AcGeLineSeg3d current;
    // On this failure the vector is left partly filled, so its contents count only when the method
    // returns true.
    if (!lineSegment(*polyline, i, current))
      return false;
    segments[i] = {current.length(), {0.0, 0.0}};
    if (polyline->segType(i - 1) != AcDbPolyline::kLine)
      continue;
    AcGeLineSeg3d before;
    lineSegment(*polyline, i - 1, before);
    // Span 0 is first measured here, as the loop starts at 1. The test matters for later spans:
    // assigning a whole entry again would wipe the start allowance added at the previous corner.
    if (segments[i - 1].first <= kUnfilledLength)
      segments[i - 1] = {before.length(), {0.0, 0.0}};
    if (segments[i].first <= kUnfilledLength)
      segments[i] = {current.length(), {0.0, 0.0}};
    // Both vectors point away from the shared corner, so a straight run gives an angle of pi and a
    // full fold back gives 0.
    const AcGeVector3d back = before.startPoint() - before.endPoint();
    const AcGeVector3d ahead = current.endPoint() - current.startPoint();
    const double theta = back.angleTo(ahead);
    // A span that folds back on the one before has no mitre to cut.
    if (std::fabs(theta - velmora::kPi) >= kStraightMitre && theta >= kStraightMitre) {
      // Half the corner angle sets how far the cut reaches along the pipe wall. With a radius of
      // 50, a 90 degree corner gives 50 / tan 45 = 50, and a flatter 135 degree corner gives 50 /
      // tan 67.5, about 20.7. Near 0 degrees the value would grow without limit, which the test
      // above prevents.
      const double allowance = radius / std::tan(theta / 2.0);
      // The corner is the end of the earlier span and the start of the later one, hence the
      // different slots.
      segments[i - 1].second.second += allowance;
      segments[i].second.first += allowance;
    }
  }
  return true;
}

// ---- placement from the curve ---------------------------------------------------------

void PipeComponent::placeOnCurve(CurveDirection how, bool takeLength) {
  // The curve is used without a null test, so a centre line must be installed before this call.
  AcGePoint3d start;
  centerLine->getStartPoint(start);
  StartPointToDraw = start;
  if (takeLength)
    setPipeLength(curveLength(centerLine));
  AcGeVector3d along(0, 0, 0);
  if (how == CurveDirection::Derivative) {
    double startParam = 0.0;
    centerLine->getStartParam(startParam);
    centerLine->getFirstDeriv(startParam, along);
  } else {
    // The chord to the point one unit along the curve stands in for the tangent, so on a curved
    // start the direction leans slightly into the bend.
    AcGePoint3d ahead;
    if (centerLine->getPointAtDist(1.0, ahead) != Acad::eOk)
      centerLine->getEndPoint(ahead); // a curve shorter than the unit step
    along = ahead - start;
  }
  // The direction must be set first, because the normal is derived from it alone. It is some
  // perpendicular of the direction and need not be the normal of the curve's own plane.
  direction = along.normalize();
  normal = direction.perpVector().normalize();
}

void PipeComponent::giveCurveCentreLineLook(bool layerFirst) {
  const Adesk::UInt16 colour = static_cast<Adesk::UInt16>(centerColor);
  if (layerFirst)
    centerLine->setLayer(centerLayer, true);
  centerLine->setColorIndex(colour, true);
  if (!layerFirst)
    centerLine->setLayer(centerLayer, true);
}

// All checks run on a local polyline, so a false return leaves the present centre line as it was.
// The z values are dropped and the curve lies at elevation 0.
bool PipeComponent::initCenterByArrayPoint(const AcArray<AcGePoint3d> &points) {
  if (points.length() < 2)
    return false;
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setElevation(0.0);
  polyline->setClosed(false);
  unsigned int index = 0;
  AcGePoint2d last;
  for (int i = 0; i < points.length(); ++i) {
    const AcGePoint2d point(points[i].x, points[i].y);
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
      return false;
    // A repeated point would give a span of no length and no direction.
    if (index > 0 && point.distanceTo(last) <= kCalcEpsilon)
      continue;
    polyline->addVertexAt(index++, point, 0.0, -1.0, -1.0);
    last = point;
  }
  // Points that all coincide pass the count test at the top but leave a single vertex: (0,0),
  // (0,0), (0,0) ends with index 1 and is refused here.
  if (index < 2 || !isUsableLength(curveLength(polyline.get())))
    return false;
  // Ownership goes to the pipe only now; on the earlier returns the unique_ptr frees the polyline.
  installCurve(polyline.release());
  placeOnCurve(CurveDirection::Derivative);
  giveCurveCentreLineLook(false);
  return true;
}

// Fit points take precedence: the degree, flags, tolerances, control points, knots and weights are
// used only when there are no fit points.
bool PipeComponent::initCenterByArrayPointForRollPipe(
    const AcArray<AcGePoint3d> &fitPoints, int &degree, bool &rational, bool &closed,
    bool &periodic, double &controlPointTolerance, double &knotTolerance,
    AcArray<AcGePoint3d> &controlPoints, AcArray<double> &knots, AcArray<double> &weights) {
  std::unique_ptr<AcDbSpline> spline;
  if (!fitPoints.isEmpty())
    spline = std::make_unique<AcDbSpline>(fitPoints, 4, 0.0);
  else
    spline = std::make_unique<AcDbSpline>(degree, rational, closed, periodic, controlPoints, knots,
                                          weights, controlPointTolerance, knotTolerance);
  if (spline->isNull() || !isUsableLength(curveLength(spline.get())))
    return false;
  installCurve(spline.release());
  placeOnCurve(CurveDirection::UnitChord);
  giveCurveCentreLineLook(true);
  return true;
}

// The old centre line is dropped before the entity is opened, so unlike the two init methods a
// failure here leaves the pipe without one.
bool PipeComponent::setMiterPipeCenterLine(const AcDbObjectId &id) {
  clearCenterLine();
  velmora::OpenedObject<AcDbEntity> entity(id);
  if (!entity)
    return false;
  const AcDb3dPolyline *fitted = AcDb3dPolyline::cast(entity.get());
  // A 3D polyline is accepted only when it is a simple one. A fitted one skips the copy and ends
  // at the null test below.
  if (fitted == nullptr || fitted->polyType() == AcDb::k3dSimplePoly) {
    // The pipe keeps its own clone, so later edits to the drawing entity do not reach it.
    AcRxObject *copy = entity->clone();
    AcDbCurve *curve = AcDbCurve::cast(copy);
    if (curve == nullptr)
      delete copy;
    installCurve(curve);
  }
  if (centerLine == nullptr)
    return false;
  placeOnCurve(CurveDirection::Derivative);
  turnLeft = -1;
  giveCurveCentreLineLook(false);
  return true;
}

// Differs from the mitre version in taking any curve type, in using the unit chord for direction
// and in leaving turnLeft alone. It too clears the old curve first.
bool PipeComponent::setRolledPipeCenterLine(const AcDbObjectId &id) {
  clearCenterLine();
  velmora::OpenedObject<AcDbEntity> entity(id);
  if (!entity)
    return false;
  AcRxObject *copy = entity->clone();
  AcDbCurve *curve = AcDbCurve::cast(copy);
  if (curve == nullptr) {
    delete copy;
    return false;
  }
  installCurve(curve);
  placeOnCurve(CurveDirection::UnitChord);
  giveCurveCentreLineLook(true);
  return true;
}
