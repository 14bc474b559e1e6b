#include "toolkit/ElbowSolids.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDb3dPolylineVertex.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"

#include <cmath>
#include <memory>

using namespace velmora::solidsteps;
using velmora::kCalcEpsilon;
using velmora::kPi;

namespace {

// More mitres than this is no elbow: refused, so that a wild count never
// runs on.
constexpr int kMostMitres = 1000;

bool allPlaced(std::initializer_list<AcGePoint3d> points) {
  for (const AcGePoint3d &p : points)
    if (!isPlace(p))
      return false;
  return true;
}

// A straight tangent of the bend, united where it has a length and a size;
// one that cannot be built is left out. False only when the union fails.
bool uniteTangent(AcDb3dSolid &body, const AcGePoint3d &from, const AcGePoint3d &to,
                  double diameter) {
  if (!(from.distanceTo(to) > kCalcEpsilon) || !(diameter > 0.0))
    return true;
  AcDb3dSolid tangent;
  if (!Create3DSolidFunction::createCylinder(&tangent, from, to, diameter))
    return true;
  return uniteInto(body, tangent);
}

// A straight tangent of the bored bend: its wall ring drawn out along it.
bool uniteBoredTangent(AcDb3dSolid &body, const AcGePoint3d &from, const AcGePoint3d &to,
                       double diameter, double bore) {
  if (!(from.distanceTo(to) > kCalcEpsilon))
    return true;
  const std::unique_ptr<AcDbRegion> ring = ringOf(from, to - from, diameter * 0.5, bore * 0.5);
  AcDb3dSolid tangent;
  if (ring == nullptr || !extrudeAlongLine(tangent, *ring, from, to))
    return false;
  return uniteInto(body, tangent);
}

// The run's centre line from p0 along its start straight, round the bend
// through mid and along its end straight to p1, as one polyline in the plane
// of the bend; straights of no length are left out. False where the points
// make no such path (no bend, or straights that do not meet it).
bool runPath(AcDbPolyline &path, const AcGePoint3d &p0, const AcGePoint3d &ss,
             const AcGePoint3d &mid, const AcGePoint3d &se, const AcGePoint3d &p1) {
  const AcGeVector3d chord = se - ss, rise = mid - ss;
  AcGeVector3d up = rise.crossProduct(se - mid);
  if (up.length() < velmora::kCalcEpsilon * std::max(1.0, rise.length() * chord.length()))
    return false;
  up.normalize();
  const AcGeVector3d x = rise.normal(), y = up.crossProduct(x);
  auto flat = [&](const AcGePoint3d &p) {
    const AcGeVector3d v = p - ss;
    return AcGePoint3d(v.dotProduct(x), v.dotProduct(y), 0.0);
  };
  const double bulge = Create3DSolidFunction::GetBulge(flat(ss), flat(mid), flat(se));
  if (bulge == 0.0)
    return false;
  unsigned int n = 0;
  auto add = [&](const AcGePoint3d &p, double b) {
    const AcGePoint3d q = flat(p);
    path.addVertexAt(n++, AcGePoint2d(q.x, q.y), b, -1.0, -1.0);
  };
  if (p0.distanceTo(ss) > velmora::kCalcEpsilon)
    add(p0, 0.0);
  add(ss, bulge);
  add(se, 0.0);
  if (p1.distanceTo(se) > velmora::kCalcEpsilon)
    add(p1, 0.0);
  AcGeMatrix3d place;
  place.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                           AcGeVector3d::kZAxis, ss, x, y, up);
  return path.transformBy(place) == Acad::eOk;
}

} // namespace

bool ElbowSolids::createBoredElbow(AcDb3dSolid *target, const AcGePoint3d &start,
                                   const AcGePoint3d &arcStart, const AcGePoint3d &arcMiddle,
                                   const AcGePoint3d &arcEnd, const AcGePoint3d &end,
                                   const AcGeVector3d &normal, double d, double bore,
                                   double radius, double angle) {
  if (target == nullptr || !isSize(d) || !isSize(bore) || !(bore < d) || !isSize(radius) ||
      !std::isfinite(angle) || !allPlaced({start, arcStart, arcMiddle, arcEnd, end}))
    return false;
  if (std::fabs(angle) < kCalcEpsilon || std::fabs(angle) >= 2.0 * kPi - kCalcEpsilon)
    return false;
  double profileRadius = d * 0.5;
  if (profileRadius > radius)
    return false;
  if (std::fabs(radius - profileRadius) < kCalcEpsilon)
    profileRadius -= kCalcEpsilon;
  if (!(bore * 0.5 < profileRadius))
    return false;
  const std::unique_ptr<AcDbArc> path(
      Create3DSolidFunction::createArcFrom3Points(arcStart, arcMiddle, arcEnd));
  if (path == nullptr)
    return false;
  const std::unique_ptr<AcDbRegion> ring = ringOf(arcStart, normal, profileRadius, bore * 0.5);
  if (ring == nullptr)
    return false;
  // The arc runs counter-clockwise about its normal from arcStart to arcEnd.
  AcDb3dSolid body;
  if (!revolveBy(body, *ring, path->center(), path->normal(), path->totalAngle()))
    return false;
  return uniteBoredTangent(body, arcStart, start, d, bore) &&
         uniteBoredTangent(body, arcEnd, end, d, bore) && commit(*target, body);
}

bool ElbowSolids::sweepRunAlongBend(AcDb3dSolid *target, const AcGePoint3d &p0,
                                    const AcGePoint3d &ss, const AcGePoint3d &mid,
                                    const AcGePoint3d &se, const AcGePoint3d &p1, double od,
                                    double bore, double radius) {
  if (target == nullptr)
    return false;
  if (!isSize(od) || !isSize(radius) || !(od * 0.5 < radius - velmora::kCalcEpsilon))
    return false;
  for (const AcGePoint3d &p : {p0, ss, mid, se, p1})
    if (!isPlace(p))
      return false;
  const AcGeCircArc3d arc(ss, mid, se);
  if (!(arc.radius() > 0.0))
    return false;
  const AcGePoint3d centre = arc.center();
  // Each straight leaves the bend along its tangent.
  for (const auto &[end, out] : {std::pair{ss, p0}, std::pair{se, p1}}) {
    const AcGeVector3d leg = out - end;
    if (leg.length() > velmora::kCalcEpsilon &&
        std::fabs(leg.normal().dotProduct((end - centre).normal())) > 1.0e-9)
      return false;
  }
  AcDbPolyline path;
  if (!runPath(path, p0, ss, mid, se, p1))
    return false;
  AcGePoint3d start;
  AcGeVector3d facing;
  double first = 0.0;
  if (path.getStartPoint(start) != Acad::eOk || path.getStartParam(first) != Acad::eOk ||
      path.getFirstDeriv(first, facing) != Acad::eOk || !isDirection(facing))
    return false;
  const std::unique_ptr<AcDbRegion> section =
      bore > 0.0 ? ringOf(start, facing, od * 0.5, bore * 0.5) : discOf(start, facing, od * 0.5);
  AcDb3dSolid swept;
  return section != nullptr && swept.extrudeAlongPath(section.get(), &path, 0.0) == Acad::eOk &&
         commit(*target, swept);
}

bool ElbowSolids::createElbowNonFlange(AcDb3dSolid *target, const AcGePoint3d &start,
                                       const AcGePoint3d &arcStart, const AcGePoint3d &arcMiddle,
                                       const AcGePoint3d &arcEnd, const AcGePoint3d &end,
                                       const AcGeVector3d &normal, const double &d1,
                                       const double &d2, const double &radius,
                                       const double &angle) {
  if (target == nullptr || !isSize(d1) || !isSize(d2) || !isSize(radius) || !std::isfinite(angle) ||
      !allPlaced({start, arcStart, arcMiddle, arcEnd, end}))
    return false;
  // A bend of a full turn or more would close on itself; the arc through the
  // three points could only show part of it.
  if (std::fabs(angle) >= 2.0 * kPi - kCalcEpsilon)
    return false;
  double profileRadius = d1 * 0.5;
  if (profileRadius > radius)
    return false; // the profile would not fit inside the bend
  if (std::fabs(angle) < kCalcEpsilon) {
    if (start.distanceTo(end) < kCalcEpsilon)
      return false;
    return Create3DSolidFunction::createCylinder(target, start, end, d1);
  }
  // A profile reaching the bend's axis exactly would pinch the body there.
  if (std::fabs(radius - profileRadius) < kCalcEpsilon)
    profileRadius -= kCalcEpsilon;
  // The radius lost per unit of arc length.
  const bool oneSize = std::fabs(d1 - d2) < kCalcEpsilon;
  const double taper =
      oneSize ? 0.0 : std::atan(((d1 - d2) * 0.5) / (radius * std::fabs(angle)));
  const std::unique_ptr<AcDbRegion> profile = discOf(arcStart, normal, profileRadius);
  const std::unique_ptr<AcDbArc> path(
      Create3DSolidFunction::createArcFrom3Points(arcStart, arcMiddle, arcEnd));
  if (profile == nullptr || path == nullptr)
    return false;
  // A disc square to the arc where it stands holds the bend's axis in its
  // plane.
  const AcGeVector3d facing = normal.normal();
  const bool square = std::fabs(facing.dotProduct(path->normal())) < 1.0e-9 &&
                      std::fabs(facing.dotProduct((arcStart - path->center()).normal())) < 1.0e-9;
  AcDb3dSolid body;
  if (oneSize && square) {
    // The disc turned about the bend's axis (the arc runs counter-clockwise
    // about its normal from arcStart to arcEnd).
    if (!revolveBy(body, *profile, path->center(), path->normal(), path->totalAngle()))
      return false;
  } else if (oneSize) {
    if (!extrudeAlong(body, *profile, *path, taper))
      return false;
  } else if (square && d2 * 0.5 <= radius) {
    // A disc inside the bend's radius at both ends folds nowhere as it
    // shrinks or grows along the arc: the sweep is sound as made.
    if (body.extrudeAlongPath(profile.get(), path.get(), taper) != Acad::eOk)
      return false;
  } else if (!extrudeAlong(body, *profile, *path, taper)) {
    return false;
  }
  // A bend whose tangents did not join is never answered as complete.
  return uniteTangent(body, arcStart, start, d1) && uniteTangent(body, arcEnd, end, d2) &&
         commit(*target, body);
}

bool ElbowSolids::CreatEllbow90ByLoft(AcDb3dSolid *target, AcDbArc *path, AcGePoint3d P1,
                                      AcGePoint3d P2, AcGeVector3d N1, AcGeVector3d N2,
                                      const double &d1, const double &d2) {
  if (target == nullptr || path == nullptr)
    return false;
  const std::unique_ptr<AcDbRegion> first = discOf(P1, N1, d1 * 0.5);
  const std::unique_ptr<AcDbRegion> second = discOf(P2, N2, d2 * 0.5);
  if (first == nullptr || second == nullptr)
    return false;
  AcArray<AcDbEntity *> sections;
  sections.append(first.get());
  sections.append(second.get());
  AcArray<AcDbEntity *> guides;
  AcDbLoftOptions options;
  return target->createLoftedSolid(sections, guides, path, options) == Acad::eOk;
}

bool ElbowSolids::CreatEllbow90BySwept(AcDb3dSolid *target, AcDbArc *path, AcGePoint3d P,
                                       AcGeVector3d normal, const double &d) {
  if (target == nullptr || path == nullptr)
    return false;
  const std::unique_ptr<AcDbRegion> profile = discOf(P, normal, d * 0.5);
  AcGePoint3d pathStart;
  if (profile == nullptr || path->getStartPoint(pathStart) != Acad::eOk)
    return false;
  AcDbSweepOptions options;
  options.setAlign(AcDbSweepOptions::kAlignSweepEntityToPath);
  options.setBank(false);
  options.setBasePoint(pathStart);
  return target->createSweptSolid(profile.get(), path, options) == Acad::eOk;
}

bool ElbowSolids::createCenterLineMiteredElbow(const AcGePoint3d &start,
                                               const AcGePoint3d &arcStart, const AcGePoint3d &end,
                                               const AcGePoint3d &arcEnd, const AcGePoint3d &centre,
                                               const AcGeVector3d &direction, const double &radius,
                                               const double &angle, const int &segments,
                                               AcArray<AcGePoint3d> &points) {
  if (!allPlaced({start, arcStart, end, arcEnd, centre}) || !std::isfinite(radius) ||
      !std::isfinite(angle) || segments > kMostMitres || !isDirection(direction))
    return false;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  const bool halfTurnOrMore = std::fabs(angle - kPi) < kCalcEpsilon || angle > kPi;
  const int n = std::max(segments, halfTurnOrMore ? 3 : 2);
  AcArray<AcGePoint3d> made;
  made.append(start.isEqualTo(arcStart, tol) ? arcStart : start);
  const double step = angle / (n - 1);
  AcGePoint3d corner = arcStart + direction * (radius * std::tan(step / 2));
  made.append(corner);
  const AcGeVector3d turnAxis = (arcStart - centre).crossProduct(corner - centre).normal();
  for (int i = 0; i < n - 2; ++i) {
    corner.rotateBy(step, turnAxis, centre);
    if (!corner.isEqualTo(arcEnd, tol))
      made.append(corner);
  }
  made.append(end.isEqualTo(arcEnd, tol) ? arcEnd : end);
  if (made.length() <= 2)
    return false;
  points.append(made);
  return true;
}

bool ElbowSolids::createCenterLineMiteredElbow(const AcGePoint3d &start,
                                               const AcGePoint3d &arcStart, const AcGePoint3d &end,
                                               const AcGePoint3d &arcEnd, const AcGePoint3d &centre,
                                               const AcGeVector3d &direction, const double &radius,
                                               const double &angle, const int &segments,
                                               AcDb3dPolyline *polyline) {
  AcArray<AcGePoint3d> points;
  if (polyline == nullptr ||
      !createCenterLineMiteredElbow(start, arcStart, end, arcEnd, centre, direction, radius, angle,
                                    segments, points))
    return false;
  for (int i = 0; i < points.length(); ++i)
    polyline->appendVertex(new AcDb3dPolylineVertex(points[i]));
  return true;
}
