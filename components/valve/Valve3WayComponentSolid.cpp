// The three-way valve's body: the run's two cones and the bead between them
// turned as one profile about the run, the branch's cone united with it.
#include "components/valve/Valve3WayComponent.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"

#include <algorithm>
#include <cmath>

namespace {

namespace steps = velmora::solidsteps;

// How far past the centre each cone's tip is pushed, as the cones are built.
constexpr double kTipPush = 0.001;

// Where the line of a cone of base radius r, from its base `length` before
// the centre to its tip kTipPush past it, enters the bead of radius b about
// the centre: the station along the cone's axis from the centre (negative,
// towards the base). False when it does not enter it before the tips'
// overlap, or the cones there are not inside the bead.
bool entersBead(double r, double length, double b, double &station) {
  const double k = r / (length + kTipPush);
  const double e = kTipPush;
  // t^2 + k^2 (e - t)^2 = b^2, the root towards the base.
  const double a = 1.0 + k * k, half = k * k * e, c = k * k * e * e - b * b;
  const double square = half * half - a * c;
  if (!(square > 0.0))
    return false;
  station = (half - std::sqrt(square)) / a;
  return station < -e && 2.0 * e * k < std::sqrt(b * b - e * e);
}

} // namespace

bool Valve3WayComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  const std::vector<Port> p = ports();
  if (solid != nullptr && p.size() == 3 && hasSoundSizes(p) &&
      getHubOd() >= Create3DSolidFunction::_CALC_EPSILON) {
    switch (turnedRun(*solid, p)) {
    case Turned::kBuilt:
      built = true;
      return true;
    case Turned::kFailed:
      return false;
    case Turned::kNotOneAxis:
      break;
    }
  }
  return RunBranchValve<PipingCompBase_3T>::create3DSolid(solid, built);
}

Valve3WayComponent::Turned Valve3WayComponent::turnedRun(AcDb3dSolid &solid,
                                                         const std::vector<Port> &p) {
  // The cones of the run meet at the centre from either side on one axis;
  // each, its tip inside the bead, leaves it where it enters it: the run is
  // one turn of its outline, cone, bead and cone.
  // The run's cones stand across the run, the branch's along it (as the
  // shared construction stands them); the bead is a fiftieth of the widest
  // across.
  const AcGeVector3d across = getVside() * (getHubOd() * 0.5);
  const AcGeVector3d along = direction * (getHubOd() * 0.5);
  const double r = across.length();
  const double bead = std::max(0.005, std::max(r, along.length()) * 0.04);
  const AcGePoint3d centre = getTurnPoint();
  const AcGeVector3d toFirst = p[0].e - centre, toSecond = p[1].e - centre;
  const double first = toFirst.length(), second = toSecond.length();
  if (!(first > bead) || !(second > bead) || !steps::isDirection(toSecond) ||
      !toFirst.isCodirectionalTo(-toSecond) || !steps::isDirection(getVside()) ||
      p[2].e.distanceTo(centre) < Create3DSolidFunction::_CALC_EPSILON ||
      !steps::isDirection(p[2].e - centre))
    return Turned::kNotOneAxis;
  // The outline and the branch's rim stand off the plane in which the
  // branch meets the run (the turned faces' seams lie there): the union then
  // meets no seam along the curve where the cones cross, at about two thirds
  // of the cost.
  const AcGeVector3d u = toSecond.normal();
  if (!steps::isDirection(normal))
    return Turned::kNotOneAxis;
  const AcGeVector3d w = normal.normal();
  const AcGeVector3d toBranch = p[2].e - centre;
  if (!u.isPerpendicularTo(w) || !toBranch.isPerpendicularTo(w))
    return Turned::kNotOneAxis;
  double enter = 0.0, leave = 0.0;
  if (!entersBead(r, first, bead, enter) || !entersBead(r, second, bead, leave))
    return Turned::kNotOneAxis;
  leave = -leave;
  auto at = [&](double t, double radius) { return centre + u * t + w * radius; };
  const auto beadRadius = [&](double t) { return std::sqrt(bead * bead - t * t); };
  steps::CurveList curves;
  curves.add(new AcDbLine(at(-first, 0.0), at(-first, r)));
  curves.add(new AcDbLine(at(-first, r), at(enter, beadRadius(enter))));
  curves.add(Create3DSolidFunction::createArcFrom3Points(at(enter, beadRadius(enter)),
                                                         at(0.0, bead),
                                                         at(leave, beadRadius(leave))));
  curves.add(new AcDbLine(at(leave, beadRadius(leave)), at(second, r)));
  curves.add(new AcDbLine(at(second, r), at(second, 0.0)));
  curves.add(new AcDbLine(at(second, 0.0), at(-first, 0.0)));
  // From here on a piece the kernel refuses fails the body.
  const std::unique_ptr<AcDbRegion> outline = steps::regionOf(curves);
  AcDb3dSolid body, branch;
  return outline != nullptr && steps::revolveFull(body, *outline, centre, u) &&
                 velmora::valve::cone(branch, p[2].e, p[2].e + w * along.length(), centre) &&
                 steps::uniteInto(body, branch) && steps::commit(solid, body)
             ? Turned::kBuilt
             : Turned::kFailed;
}
