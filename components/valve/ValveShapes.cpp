/*
 * Supplies valves that turn or branch with input checks, cone solids, tangent geometry and 2D
 * pieces, keeping no state between calls. Solids are put together in a body of their own and reach
 * the target only when complete. The 2D part makers return pieces that draw nothing yet; Parts
 * collects them and, on delivery, notes the markers before anything is drawn. The end-type and 3D
 * centre-line functions write to the output directly.
 */
#include "components/valve/ValveShapes.h"

#include "data/EndTypeCodes.h"
#include "data/PipingCompData.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/SolidSteps.h"

#include <algorithm>
#include <cmath>

namespace velmora::valve {

bool isSoundShape(const AcGeVector3d &direction, const AcGeVector3d &normal,
                  const std::vector<Port> &ports, std::initializer_list<double> sizes) {
  // Sizes need only be finite: zero and negative values pass here, and roundPart and arcPart drop
  // such radii themselves.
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

bool frameOfAxisAndSide(const AcGeVector3d &axis, const AcGeVector3d &towardSide,
                        AcGeVector3d &along, AcGeVector3d &up) {
  if (!solidsteps::isDirection(axis) || !solidsteps::isDirection(towardSide))
    return false;
  along = axis.normal();
  // Both factors are unit vectors, so the length of n is the sine of their angle and the tolerance
  // does not depend on the input lengths. Parallel and opposite vectors both fail; along has been
  // overwritten by then.
  const AcGeVector3d n = along.crossProduct(towardSide.normal());
  if (n.isZeroLength(Create3DSolidFunction::m_tol))
    return false;
  up = n.normal();
  return true;
}

bool cone(AcDb3dSolid &into, const AcGePoint3d &base, const AcGePoint3d &rim,
          const AcGePoint3d &apex) {
  if (base.distanceTo(apex) < Create3DSolidFunction::_CALC_EPSILON)
    return false;
  return Create3DSolidFunction::createSymmetricFrustum3Point(&into, base, rim, apex, true);
}

bool uniteCone(AcDb3dSolid &target, const AcGePoint3d &base, const AcGePoint3d &rim,
               const AcGePoint3d &apex) {
  AcDb3dSolid piece;
  // The order matters: the union is tried only on a piece that cone has built.
  return cone(piece, base, rim, apex) && solidsteps::uniteInto(target, piece);
}

bool conesToApex(AcDb3dSolid &target, bool &built, const std::vector<Cone> &cones,
                 const AcGePoint3d &apex) {
  // The kernel cannot always unite cones that meet only in their apexes: a
  // bead at the apex, a fiftieth of the widest body across, takes them all
  // in and joins them into one solid.
  double widest = 0.0;
  for (const Cone &c : cones)
    widest = std::max(widest, c.base.distanceTo(c.rim));
  AcDb3dSolid body;
  // widest is a radius, so 0.04 of it is a fiftieth of the diameter: base radius 50 gives a bead
  // of 2. Below a base radius of 0.125 the floor of 0.005 takes over.
  if (!Create3DSolidFunction::createSphereSolid(&body, apex, std::max(0.005, widest * 0.04)))
    return false;
  // Every cone is tried, needed or not; the flag only decides whether a failure ends the build.
  // The target is still untouched at this point.
  for (const Cone &c : cones)
    if (!uniteCone(body, c.base, c.rim, apex) && c.needed)
      return false;
  if (target.shareBodyOf(&body) != Acad::eOk)
    return false;
  // built is only raised here, never cleared: after a false return the caller's value stands.
  built = true;
  return true;
}

void emptyBody(AcDb3dSolid &target) { target.booleanOper(AcDb::kBoolSubtract, &target); }

double tangentAngle(double radius, double reach) {
  // Tested before the reach, so radius 0 with reach 0 gives 0 and not a right angle. Radius 3 with
  // reach 4 gives atan(0.75), about 0.6435 radians.
  if (radius == 0.0)
    return 0.0;
  if (reach == 0.0)
    return std::copysign(Create3DSolidFunction::_PI / 2.0, radius);
  return std::atan(radius / reach);
}

std::array<AcGePoint3d, 2> tangentPoints(const AcGePoint3d &centre, double radius, double angle,
                                         const AcGeVector3d &along, const AcGeVector3d &across) {
  // Radius 3 at that angle gives px 2.4 and ps 1.8. The points lie on the circle only if along and
  // across are perpendicular unit vectors.
  const double px = radius * std::cos(angle), ps = radius * std::sin(angle);
  return {centre + across * ps + along * px, centre - across * ps + along * px};
}

AcGePoint3d symbolEnd(const Port &port, bool generic, bool socketOnGeneric) {
  if (generic) {
    if (socketOnGeneric && port.type == kEndSocketWeld)
      return port.c;
    // With a = 4 the generic end lies 5 back from c, against the outward vector.
    return port.c - port.o * (port.a * 1.25);
  }
  AcGePoint3d at = port.e;
  if (port.type == kEndThreaded)
    at = port.e + port.o * port.a;
  if (port.type == kEndSocketWeld)
    at = port.c;
  return at;
}

void bands(EntityOutput &out, int &counter,
           std::initializer_list<std::array<AcGePoint3d, 3>> paths, double width) {
  for (const std::array<AcGePoint3d, 3> &path : paths) {
    Create3DSolidFunction::createFillPolygonal(out, counter, path[0], path[1], path[2], width);
    if (out.done())
      return;
  }
}

void Parts::add(Adesk::Int64 marker, Piece piece) {
  // Must be tested before the move below, which leaves piece without a dependable value. An empty
  // piece is still pushed, so the indices in collectOrder stay right.
  if (piece)
    markers.push_back(marker);
  pieces.push_back(std::move(piece));
}

void Parts::deliver(EntityOutput &out, const std::vector<int> &collectOrder) const {
  for (Adesk::Int64 marker : markers)
    out.note(marker);
  // Qualified because the member of the same name hides the free function.
  velmora::deliver(out, pieces, collectOrder);
}

namespace {
bool isRadius(double radius) {
  // Refuses NaN, infinity, negative radii and those too small to draw.
  return std::isfinite(radius) && radius >= Create3DSolidFunction::_CALC_EPSILON;
}
} // namespace

Piece roundPart(Adesk::Int64 marker, const AcGePoint3d &centre, double radius,
                const AcGeVector3d &normal) {
  if (!isRadius(radius))
    return {};
  CircleQuirks quirks;
  quirks.fillNeverBefore = true;
  return circle(marker, centre, radius, normal, quirks);
}

Piece arcPart(Adesk::Int64 marker, double radius, const AcGePoint3d &start,
              const AcGePoint3d &through, const AcGePoint3d &end) {
  // The radius serves only as this gate; the arc itself is fixed by its three points.
  if (!isRadius(radius))
    return {};
  return arc(marker, start, through, end);
}

Piece styledPath(const CentreLineLook &look, Adesk::Int64 marker,
                 std::initializer_list<AcGePoint3d> points) {
  const AcGePoint3dArray path = pointsOf(points);
  // Captured by value because the piece may run long after this call, when the caller's look and
  // point list are gone. The inner lambdas can refer to these copies.
  return [look, marker, path](EntityOutput &out) {
    out.pieceCollectAs(
        marker,
        [&](AcGiWorldDraw &wd) {
          setCentreLineTraits(wd, look);
          return wd.geometry().polyline(path.length(), path.asArrayPtr());
        },
        [&](EntityOutput &o) {
          // n points give n - 1 separate lines; one point or none gives nothing.
          for (int i = 0; i + 1 < path.length(); ++i) {
            auto *line = new AcDbLine(path[i], path[i + 1]);
            giveCentreLineLook(*line, look, true);
            o.append(line);
          }
        },
        [&]() -> AcDbEntity * {
          if (path.length() == 2)
            return new AcDbLine(path[0], path[1]);
          return new AcDb3dPolyline(AcDb::k3dSimplePoly, path, false);
        });
  };
}

void endTypeMark(const PipingCompData &data, EntityOutput &out, int connection,
                 const AcGePoint3d &at, const AcGeVector3d &outward,
                 const AcGeVector3d &planeNormal, double width, int firstMarker, bool alikeForm,
                 bool genericForm) {
  if (out.done())
    return;
  AcArray<double> block;
  data.getEndTypeDataAt(connection, block);
  data.drawEndTypeSingleMode(out, at, outward, planeNormal, block, width, firstMarker, alikeForm,
                             genericForm);
}

void endTypeOutline(const PipingCompData &data, EntityOutput &out, int connection,
                    const AcGePoint3d &at, const AcGeVector3d &outward,
                    const AcGeVector3d &planeNormal, int firstMarker) {
  if (out.done())
    return;
  AcArray<double> block;
  data.getEndTypeDataAt(connection, block);
  data.drawEndType2DMode(out, at, outward, planeNormal, block, firstMarker, -1);
}

bool angleBetween(const AcGeVector3d &a, const AcGeVector3d &b, double &angle) {
  if (a.isZeroLength(Create3DSolidFunction::m_tol) || b.isZeroLength(Create3DSolidFunction::m_tol))
    return false;
  // The angle is unsigned, from 0 to pi, so swapping a and b changes nothing. It is written before
  // the finite check, so use it only after true.
  angle = a.angleTo(b);
  return std::isfinite(angle);
}

void centreLegs3D(EntityOutput &out, const CentreLineLook &look, std::initializer_list<Leg> legs) {
  // The same numbering runs twice: first to note a marker for each leg, then through marker++ as
  // they are drawn. Three legs take this value, + 1 and + 2, in list order.
  Adesk::Int64 marker = kMarkerCentreLine3D;
  for (size_t i = 0; i < legs.size(); ++i)
    out.note(marker + static_cast<Adesk::Int64>(i));
  for (const Leg &leg : legs) {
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
