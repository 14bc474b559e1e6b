/*
 * Offers free functions for checking valve shapes, building cones that share an apex, finding
 * tangent points and drawing centre lines. They keep no state between calls: results go to the
 * reference arguments, and the solid builders report failure through their return value.
 */
#include "components/valve/ValvePieces.h"

#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/PieceMarkers.h"
#include "toolkit/SolidSteps.h"

#include <cmath>

namespace velmora::valve {

// Sizes are tested for being finite, not for their sign, so zero and negative values pass. An
// empty list of ports passes as well.
bool isSoundShape(const AcGeVector3d &direction, const AcGeVector3d &normal,
                  const std::vector<Port> &ports, std::initializer_list<double> sizes) {
  for (double size : sizes)
    if (!std::isfinite(size))
      return false;
  if (!solidsteps::isDirection(direction) || !solidsteps::isDirection(normal))
    return false;
  for (const Port &port : ports)
    if (!solidsteps::isPlace(port.c) || !solidsteps::isPlace(port.e) || !std::isfinite(port.a) ||
        !std::isfinite(port.l))
      return false;
  return true;
}

// The outputs are valid only when the result is true: along is already written when a side
// parallel to the axis is refused. An axis along X with a side along Y gives up along Z.
bool frameOfAxisAndSide(const AcGeVector3d &axis, const AcGeVector3d &towardSide,
                        AcGeVector3d &along, AcGeVector3d &up) {
  if (!solidsteps::isDirection(axis) || !solidsteps::isDirection(towardSide))
    return false;
  along = axis.normal();
  const AcGeVector3d n = along.crossProduct(towardSide.normal());
  if (n.isZeroLength(Create3DSolidFunction::m_tol))
    return false;
  up = n.normal();
  return true;
}

bool cone(AcDb3dSolid &into, const AcGePoint3d &base, const AcGePoint3d &rim,
          const AcGePoint3d &apex) {
  // Base and apex at the same place would give a cone of no height.
  if (base.distanceTo(apex) < Create3DSolidFunction::_CALC_EPSILON)
    return false;
  return Create3DSolidFunction::createSymmetricFrustum3Point(&into, base, rim, apex, true);
}

bool uniteCone(AcDb3dSolid &target, const AcGePoint3d &base, const AcGePoint3d &rim,
               const AcGePoint3d &apex) {
  AcDb3dSolid piece;
  return cone(piece, base, rim, apex) && solidsteps::uniteInto(target, piece);
}

// Gathers the cones in a solid of its own and hands it to target at the end, so a needed cone that
// fails leaves target as it was. A failed cone that is not needed is skipped.
bool conesToApex(AcDb3dSolid &target, bool &built, std::initializer_list<Cone> cones,
                 const AcGePoint3d &apex) {
  AcDb3dSolid body;
  bool first = true;
  for (const Cone &c : cones) {
    const bool made =
        first ? cone(body, c.base, c.rim, apex) : uniteCone(body, c.base, c.rim, apex);
    if (!made && c.needed)
      return false;
    // Stays true until a cone succeeds, so that the next one starts the body instead of being
    // united with an empty one. If it is still true after the loop, there is nothing to hand over.
    first = first && !made;
  }
  if (first || target.shareBodyOf(&body) != Acad::eOk)
    return false;
  built = true;
  return true;
}

// Subtracting a solid from itself leaves nothing of it.
void emptyBody(AcDb3dSolid &target) { target.booleanOper(AcDb::kBoolSubtract, &target); }

// Radius 3 at reach 3 gives a quarter of pi. A zero radius is tested first, so zero over zero
// yields 0, and a zero reach gives a right angle with the sign of the radius.
double tangentAngle(double radius, double reach) {
  if (radius == 0.0)
    return 0.0;
  if (reach == 0.0)
    return std::copysign(Create3DSolidFunction::_PI / 2.0, radius);
  return std::atan(radius / reach);
}

// The two points mirror each other about the line through centre along the axis. Radius 5 at an
// angle with cosine 0.8 and sine 0.6 puts them 4 along and 3 to either side.
std::array<AcGePoint3d, 2> tangentPoints(const AcGePoint3d &centre, double radius, double angle,
                                         const AcGeVector3d &along, const AcGeVector3d &across) {
  const double px = radius * std::cos(angle), ps = radius * std::sin(angle);
  return {centre + across * ps + along * px, centre - across * ps + along * px};
}

void centreLegs3D(EntityOutput &out, const CentreLineLook &look, std::initializer_list<Leg> legs) {
  Adesk::Int64 marker = kMarkerCentreLine3D;
  // The legs take consecutive markers, announced before the first is drawn, so stopping early does
  // not drop the later ones.
  for (size_t i = 0; i < legs.size(); ++i)
    out.note(marker + static_cast<Adesk::Int64>(i));
  for (const Leg &leg : legs) {
    // The functions below capture these locals by reference, so they must be run before the call
    // returns.
    const AcGePoint3d a = leg[0], b = leg[1];
    out.pieceCollectAs(
        marker++,
        [&](AcGiWorldDraw &wd) {
          const AcGePoint3d points[2] = {a, b};
          return wd.geometry().polyline(2, points);
        },
        [&](EntityOutput &o) {
          auto *line = new AcDbLine(a, b);
          giveCentreLineLook(*line, look, false);
          o.append(line);
        },
        [&]() -> AcDbEntity * { return new AcDbLine(a, b); });
    if (out.done())
      return;
  }
}

} // namespace velmora::valve
