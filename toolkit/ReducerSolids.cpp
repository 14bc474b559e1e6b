/*
 * Builds reducer bodies in two ways: by lofting between two section circles, or by revolving a
 * closed flat outline about the axis. The builders first refuse arguments they cannot use, then
 * work out the corner points, make temporary curves and hand them to the solid kernel. Outlines
 * pass through flatPolyline, which drops z, and flatRegion before revolveFull turns them. The
 * circles and guides of a loft are passed as plain pointers to locals, so they have to stay alive
 * until the loft returns.
 */
#include "toolkit/ReducerSolids.h"

#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "toolkit/SolidSteps.h"

#include <memory>
#include <utility>
#include <vector>

using namespace velmora::solidsteps;

namespace {

// The bulge of each arc of the S: about 45.2 degrees.
constexpr double kSBulge = 0.2;
// Each collar takes this share of the reducer's length.
constexpr double kCollarShare = 0.1;

bool placed(const AcGePoint3d &a, const AcGePoint3d &b) { return isPlace(a) && isPlace(b); }

// A light-weight polyline through the x and y of the points, at elevation
// 0, each vertex with the bulge of the segment that starts there.
AcDbPolyline *flatPolyline(const std::vector<std::pair<AcGePoint3d, double>> &vertices,
                           bool closed) {
  auto *polyline = new AcDbPolyline();
  unsigned index = 0;
  for (const auto &[point, bulge] : vertices)
    polyline->addVertexAt(index++, AcGePoint2d(point.x, point.y), bulge);
  polyline->setClosed(closed ? Adesk::kTrue : Adesk::kFalse);
  return polyline;
}

std::unique_ptr<AcDbRegion>
flatRegion(const std::vector<std::pair<AcGePoint3d, double>> &vertices) {
  CurveList curves;
  curves.add(flatPolyline(vertices, true));
  return regionOf(curves);
}

// A collar revolved into a temporary and united; its union's status is not
// what the eccentric reducer answers.
bool uniteCollar(AcDb3dSolid &target, const std::vector<std::pair<AcGePoint3d, double>> &outline,
                 const AcGePoint3d &axisPoint, const AcGeVector3d &axis) {
  // The collar is turned in a solid of its own, so an outline that gives no region or cannot be
  // turned leaves the target untouched.
  const std::unique_ptr<AcDbRegion> profile = flatRegion(outline);
  AcDb3dSolid collar;
  if (profile == nullptr || !revolveFull(collar, *profile, axisPoint, axis))
    return false;
  uniteInto(target, collar);
  return true;
}

} // namespace

bool ReducerSolids::createEccentricReducer(AcDb3dSolid *target, const AcGePoint3d &p1,
                                           const double &d1, const AcGePoint3d &p2,
                                           const double &d2, const AcGeVector3d &normal) {
  if (target == nullptr || !isSize(d1) || !isSize(d2) || !placed(p1, p2) || !isDirection(normal) ||
      !isDirection(p2 - p1))
    return false;
  const AcGeVector3d n = normal.normal();
  AcDbCircle large(p1, n, d1 * 0.5);
  AcDbCircle small(p2, n, d2 * 0.5);
  AcDbLine path(p1, p2);
  AcArray<AcDbEntity *> sections;
  sections.append(&large);
  sections.append(&small);
  AcArray<AcDbEntity *> guides;
  AcDbLoftOptions options;
  // Ruled keeps the sides straight from circle to circle; with no guides given, the line between
  // the centres is the loft's path.
  options.setRuled(true);
  return target->createLoftedSolid(sections, guides, &path, options) == Acad::eOk;
}

bool ReducerSolids::createEnhanConcReducerButtweld(AcDb3dSolid *target, const AcGePoint3d &p1,
                                                   const double &d1, const AcGePoint3d &p2,
                                                   const double &d2, const AcGeVector3d &axis,
                                                   const AcGeVector3d &radial) {
  if (target == nullptr || !isSize(d1) || !isSize(d2) || !placed(p1, p2) || !isDirection(axis) ||
      !isDirection(radial) || !isDirection(p2 - p1))
    return false;
  const double length = p1.distanceTo(p2);
  // Neither radial nor axis is normalised here, so both must come in as unit vectors, with axis
  // pointing from p1 to p2. For p1 (0,0), p2 (100,0), d1 60, d2 40, axis x and radial y: a is
  // (0,30), f (10,30), m (50,25), h (90,20) and g (100,20).
  const AcGePoint3d a = p1 + radial * (d1 * 0.5);
  const AcGePoint3d f = a + axis * (kCollarShare * length);
  const AcGePoint3d g = p2 + radial * (d2 * 0.5);
  const AcGePoint3d h = g - axis * (kCollarShare * length);
  const AcGePoint3d m = f + (h - f) * 0.5;
  // The closing segment from p2 back to p1 lies on the axis. The two bulges are equal and opposite
  // over chords of one direction, so the arcs meet at m without a kink.
  const std::unique_ptr<AcDbRegion> profile =
      flatRegion({{p1, 0}, {a, 0}, {f, -kSBulge}, {m, kSBulge}, {h, 0}, {g, 0}, {p2, 0}});
  return profile != nullptr && revolveFull(*target, *profile, p1, axis);
}

bool ReducerSolids::createEnhanEccReducerButtweld(AcDb3dSolid *target, const AcGePoint3d &p1,
                                                  const double &d1, const AcGePoint3d &p2,
                                                  const double &d2, const double &L,
                                                  const AcGeVector3d &axis,
                                                  const AcGeVector3d &radial) {
  if (target == nullptr || !isSize(d1) || !isSize(d2) || !isSize(L) || !placed(p1, p2) ||
      !isDirection(axis) || !isDirection(radial))
    return false;
  // L is measured along the axis and not between the centres, which are offset sideways. With axis
  // x, radial y, p1 (0,0), p2 (100,-20), d1 100, d2 60 and L 100: s1 is (10,0), s2 (90,-20), f
  // (10,50) and h (90,10).
  const AcGePoint3d s1 = p1 + axis * (kCollarShare * L);
  const AcGePoint3d s2 = p2 - axis * (kCollarShare * L);
  const AcGePoint3d f = s1 + radial * (d1 * 0.5);
  const AcGePoint3d h = s2 + radial * (d2 * 0.5);
  const AcGePoint3d m = f + (h - f) * 0.5;

  std::unique_ptr<AcDbPolyline> sGuide(flatPolyline({{f, -kSBulge}, {m, kSBulge}, {h, 0}}, false));
  // Runs parallel to the axis when p2 is offset by (d1 - d2) / 2 against radial: in the example
  // above both of its ends lie at y = -50.
  AcDbLine flatGuide(s1 - radial * (d1 * 0.5), s2 - radial * (d2 * 0.5));
  AcArray<AcDbEntity *> guides;
  guides.append(sGuide.get());
  guides.append(&flatGuide);
  const AcGeVector3d n = axis.normal();
  AcDbCircle large(s1, n, d1 * 0.5);
  AcDbCircle small(s2, n, d2 * 0.5);
  AcArray<AcDbEntity *> sections;
  sections.append(&large);
  sections.append(&small);
  AcDbLoftOptions options;
  bool made = target->createLoftedSolid(sections, guides, nullptr, options) == Acad::eOk;

  // The collar call stands before "|| made" so that it runs even when the loft succeeded; the
  // other way round, a true made would skip the collar.
  made =
      uniteCollar(*target, {{p1, 0}, {p1 + radial * (d1 * 0.5), 0}, {f, 0}, {s1, 0}}, p1, axis) ||
      made;
  made =
      uniteCollar(*target, {{p2, 0}, {p2 + radial * (d2 * 0.5), 0}, {h, 0}, {s2, 0}}, p2, -axis) ||
      made;
  return made;
}
