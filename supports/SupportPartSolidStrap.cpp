// The strap: a band under the pipe rising in two legs that bend outward
// into flat flanges, its outline extruded along the pipe.
#include "supports/SupportItemData.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "supports/SupportPartProfile.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/ToolkitConstants.h"

#include <cmath>
#include <memory>
#include <vector>

// Lays out the strap's cross-section as one closed outline of lines and arcs in the plane of S and
// direction, turns it into a region and extrudes that along normal. The solid is touched only by
// the final extrusion, so the earlier refusals leave it as it was.
bool SupportItemData::drawStrap(AcDb3dSolid *solid, const int &, const int &,
                                const AcGePoint3d &origin, const AcGeVector3d &direction,
                                const AcGeVector3d &normal) const {
  using velmora::kCalcEpsilon;
  const double size = getValueInArray(0);
  const double first = getValueInArray(1);
  const double second = getValueInArray(2);
  const double extension = getValueInArray(3);
  const double t = getValueInArray(4);
  const double width = getValueInArray(5);
  for (double v : {size, first, second, extension, t, width, offset})
    if (!std::isfinite(v))
      return false;
  if (solid == nullptr || !(size >= kCalcEpsilon) || !(first >= kCalcEpsilon) ||
      !(second >= kCalcEpsilon) || !(width >= kCalcEpsilon) || !(t >= kCalcEpsilon))
    return false;
  // The flanges spread along S; it vanishes when normal and direction are parallel, and then no
  // outline plane exists.
  const AcGeVector3d S = normal.crossProduct(direction).normal(AcGeContext::gTol);
  if (S.isZeroLength())
    return false;
  const AcGePoint3d M = std::fabs(offset) > kCalcEpsilon ? origin + offset * normal : origin;
  const auto at = [&](double s, double z) { return M + s * S + z * direction; };
  const double r = size / 2.0;
  // The legs fill r to u on both sides and the flanges e - t to e. With size 100, t 10 and
  // extension 20, r is 50, u is 60 and e is 70.
  const double u = r + t;
  const double e = r + extension;
  const double half = t / 2.0;
  // Flanges shorter than their bend, or legs lower than it, would make an
  // outline that crosses itself.
  if (!(first > 1.5 * t + kCalcEpsilon) || !(second > 1.5 * t + kCalcEpsilon) ||
      !(e - 1.5 * t >= kCalcEpsilon))
    return false;
  // The point of a bend of radius t/2 about (cs, cz) on its way to (ts, tz).
  const auto bend = [&](double cs, double cz, double ts, double tz) {
    // Scales the step from centre to corner down to t/2, giving the arc's middle point. With t 10,
    // centre (65, 55) and corner (60, 60), the step is 7.07 long and the point is about (61.5,
    // 58.5).
    const double k = half / std::hypot(ts - cs, tz - cz);
    return at(cs + (ts - cs) * k, cz + (tz - cz) * k);
  };

  std::vector<std::unique_ptr<AcDbCurve>> curves;
  const auto line = [&](AcGePoint3d a, AcGePoint3d b) {
    curves.push_back(std::make_unique<AcDbLine>(a, b));
  };
  const auto arc = [&](AcGePoint3d a, AcGePoint3d m, AcGePoint3d b) {
    curves.push_back(std::unique_ptr<AcDbCurve>(Create3DSolidFunction::createArcFrom3Points(a, m, b)));
  };
  // The outline starts at the top of the first flange's tip, takes the outer face across to the
  // second flange and comes back along the inner face.
  line(at(-(r + first), e), at(-(r + first), e - t));
  line(at(-(r + first), e - t), at(-(u + half), e - t));
  arc(at(-(u + half), e - t), bend(-(u + half), e - 1.5 * t, -u, e - t), at(-u, e - 1.5 * t));
  line(at(-u, e - 1.5 * t), at(-u, 0.0));
  arc(at(-u, 0.0), at(0.0, -u), at(u, 0.0));
  line(at(u, 0.0), at(u, e - 1.5 * t));
  arc(at(u, e - 1.5 * t), bend(u + half, e - 1.5 * t, u, e - t), at(u + half, e - t));
  line(at(u + half, e - t), at(r + second, e - t));
  line(at(r + second, e - t), at(r + second, e));
  line(at(r + second, e), at(r + half, e));
  arc(at(r + half, e), bend(r + half, e - half, r, e), at(r, e - half));
  line(at(r, e - half), at(r, 0.0));
  arc(at(-r, 0.0), at(0.0, -r), at(r, 0.0));
  line(at(-r, 0.0), at(-r, e - half));
  arc(at(-r, e - half), bend(-r - half, e - half, -r, e), at(-r - half, e));
  line(at(-r - half, e), at(-(r + first), e));

  AcDbVoidPtrArray edges;
  for (const auto &curve : curves) {
    // A null here is an arc that could not be made; without it the outline would stay open.
    if (!curve)
      return false;
    // The array only borrows the pointers; the curves vector deletes the entities on every return.
    edges.append(curve.get());
  }
  SupportPartProfile profile(edges);
  if (!profile)
    return false;
  AcGeMatrix3d shift;
  // Half the width back along normal, so the extrusion ends up centred on M. Region and path start
  // must take the same shift.
  shift.setToTranslation(-(width / 2.0) * normal);
  const AcGePoint3d from = at(-(r + first), e).transformBy(shift);
  const AcDbLine path(from, from + width * normal);
  return profile.region()->transformBy(shift) == Acad::eOk &&
         solid->extrudeAlongPath(profile.region(), &path, 0.0) == Acad::eOk;
}
