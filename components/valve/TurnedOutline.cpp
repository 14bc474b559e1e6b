/*
 * Makes a body of revolution from a flat outline on one side of its axis. One function cuts a
 * taper's line at a circle centred on the axis, which gives a point fit to be a corner; the other
 * places the corners in space, joins them by lines and arcs, closes them into a region and
 * revolves that once.
 */
#include "components/valve/TurnedOutline.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"

#include <cmath>
#include <memory>

namespace velmora::valve {

bool entering(OutlinePoint from, OutlinePoint to, double centre, double radius, OutlinePoint &at) {
  const double ux = to.along - from.along, uy = to.across - from.across;
  const double wx = from.along - centre, wy = from.across;
  const double a = ux * ux + uy * uy, b = 2.0 * (ux * wx + uy * wy);
  const double c = wx * wx + wy * wy - radius * radius;
  const double discriminant = b * b - 4.0 * a * c;
  // The negated tests also turn away NaN. A segment of no length fails on a, a start on or inside
  // the circle on c, and a line that only touches the circle on the discriminant.
  if (!(a > 0.0) || !(c > 0.0) || !(discriminant > 0.0))
    return false;
  // The smaller root is the first crossing. From (-10, 0) to (0, 0) with radius 2 about 0: a =
  // 100, b = -200, c = 96, the root is 40, s = 0.8 and the point is (-2, 0).
  const double s = (-b - std::sqrt(discriminant)) / (2.0 * a);
  if (!(s > 0.0 && s < 1.0))
    return false;
  at = {from.along + s * ux, from.across + s * uy};
  return true;
}

bool turnOutline(AcDb3dSolid &target, const AcGePoint3d &origin, const AcGeVector3d &axis,
                 const AcGeVector3d &across, const std::vector<OutlineCorner> &corners) {
  if (corners.size() < 3)
    return false;
  auto place = [&](OutlinePoint p) { return origin + axis * p.along + across * p.across; };
  solidsteps::CurveList curves;
  for (size_t i = 0; i < corners.size(); ++i) {
    // The modulo closes the outline: the last piece runs back to corner 0, so corner 0's onCircle
    // describes that closing piece.
    const OutlineCorner &from = corners[i], &to = corners[(i + 1) % corners.size()];
    const AcGePoint3d a = place(from.at), b = place(to.at);
    if (!to.onCircle) {
      if (!curves.add(new AcDbLine(a, b)))
        return false;
      continue;
    }
    // Through the point halfway round, on the side the outline lies.
    const double start = std::atan2(from.at.across, from.at.along - to.centre);
    const double end = std::atan2(to.at.across, to.at.along - to.centre);
    // The radius comes from the starting corner alone, so both corners of an arc must lie equally
    // far from its centre. With corners at 150 and 30 degrees the middle is 90, the top of the
    // circle.
    const double radius = std::hypot(from.at.across, from.at.along - to.centre);
    const double middle = 0.5 * (start + end);
    const AcGePoint3d through =
        place({to.centre + radius * std::cos(middle), radius * std::sin(middle)});
    if (!curves.add(Create3DSolidFunction::createArcFrom3Points(a, through, b)))
      return false;
  }
  const std::unique_ptr<AcDbRegion> profile = solidsteps::regionOf(curves);
  // The target is first handed on here, so a curve or region that fails earlier leaves it as it
  // was.
  return profile != nullptr && solidsteps::revolveFull(target, *profile, origin, axis);
}

} // namespace velmora::valve
