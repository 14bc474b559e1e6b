// The joint items' bodies: bolts with nuts and washers around the bolt
// circle, a gasket ring with its bore and holes, a weld bead swept once
// around the pipe; and the 3D centre line of a gasket or weld.
#include "components/flange/GasketBoltComponent.h"

#include "data/ComponentKinds.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/PlacedPrimitives.h"
#include "platform/solid/SolidBooleans.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/DrawList.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/SolidSteps.h"
#include "toolkit/UnitFactors.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using namespace velmora::joint;
using velmora::kCalcEpsilon;
using velmora::kPi;
namespace steps = velmora::solidsteps;

// Counts past this are no catalogue's: nothing is built for them.
constexpr int kMostPieces = 1024;
// The side of the stand-in cube of a bolt set shown flat.
constexpr double kStandInSide = 0.1;
// A gasket of no thickness is built this thick.
constexpr double kThinGasket = 0.1;

// NaN makes every comparison false and so slips through the epsilon tests of the builders; this
// check is what stops it.
bool allFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v))
      return false;
  return true;
}

// The default weld size of the measure system: an eighth of an inch, or
// 1.25 mm.
double defaultWeldSize(int systemMeasure) { return systemMeasure == 1 ? 0.125 : 1.25; }

} // namespace

// The flag is only ever raised, never cleared, so on failure the caller's value stands. The body
// is chosen by component type, not by the stored code.
bool GasketBoltComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  bool fallback = false;
  bool made = false;
  switch (getProgramCodeByCompTypeAndEndType(fallback)) {
  case kWeld:
    made = drawWeldEnhanceMode(solid);
    break;
  case kGasket:
    made = drawGasKetEnhanceMode(solid);
    break;
  case kBoltSet:
    made = drawBoltEnhanceMode(solid);
    break;
  default:
    return false;
  }
  if (made)
    built = true;
  return made;
}

bool GasketBoltComponent::buildMassBody(AcDb3dSolid *solid) {
  if (programCode != kBoltSet || drawMode != velmora::kDrawModeSolid)
    return false;
  // The bolts are built as the enhanced mode builds them.
  drawMode = velmora::kDrawModeEnhanced;
  const bool made = drawBoltEnhanceMode(solid);
  // The mode is put back whether or not the bolts were built. An early return placed before this
  // line would leave the item in the enhanced mode.
  drawMode = velmora::kDrawModeSolid;
  return made;
}

bool GasketBoltComponent::drawBoltEnhanceMode(AcDb3dSolid *solid) {
  if (solid == nullptr || !steps::isPlace(StartPointToDraw) || !steps::isDirection(direction))
    return false;
  if (drawMode != velmora::kDrawModeEnhanced && !enhancement) {
    // A stand-in that keeps the body where the set is.
    AcDb3dSolid cube;
    if (cube.createBox(kStandInSide, kStandInSide, kStandInSide) != Acad::eOk)
      return false;
    // The box is created centred on the origin, so this move puts its centre on the start point.
    cube.transformBy(AcGeMatrix3d::translation(StartPointToDraw - AcGePoint3d::kOrigin));
    return steps::commit(*solid, cube);
  }
  const int count = getNoSet();
  const int type = getBoltType();
  int nuts = getNumberNuts();
  int washers = getNumberWashers();
  double circle = getBoltCircleDiameter();
  const double flange = getParentFlangedThk();
  const double startAngle = getStartBoltAngle();
  double diameter =
      getBoltDia() *
      (systemMeasure == velmora::units::kMeasureMetric ? velmora::units::kInchToMillimetre : 1.0);
  double extension = getBoltExtension();
  double assembly = getBoltAssemblyLength();
  const double nut = getNutThickness();
  const double washer = getBoltWasherThk();
  const double length = getBoltLength();
  // A set without bolts, or with a value that is not finite, gives no body at all, as does an
  // excessive count.
  if (count <= 0 || count > kMostPieces || nuts > kMostPieces || washers > kMostPieces ||
      !allFinite({circle, flange, startAngle, diameter, extension, assembly, nut, washer, length}))
    return false;
  const double ends = type == 2 ? 2.0 * extension : extension;
  // Without a stored assembly length, it is what the bolt length leaves over. Length 100, type 2,
  // two nuts of 10, extension 5 and two washers of 2 give 100 - 20 - 10 - 4 = 66.
  if (assembly < kCalcEpsilon)
    assembly = length - nuts * nut - ends - washers * washer;
  if (circle < kCalcEpsilon)
    circle = getActualSizeAtPost(0);

  // From here the parts are fitted to the bolt length, which is the value that holds. For type 0
  // the extension gives way: at length 100 and stack 90 an extension of 5 grows to 15, and at
  // stack 103 it shrinks to 2.
  if (type == 0) {
    if (assembly < kCalcEpsilon)
      assembly = 0.0;
    const double stack = nuts * nut + assembly + extension + washers * washer;
    if (length > stack + kCalcEpsilon) {
      extension += length - stack;
    } else if (extension > stack - length + kCalcEpsilon) {
      extension -= stack - length;
    } else {
      // The extension cannot absorb the shortage, so nuts, washers and assembly are dropped and
      // the extension alone makes up the whole length.
      assembly = 0.0;
      nuts = 0;
      washers = 0;
      extension = length;
    }
  } else {
    const double stack = ends + nuts * nut + assembly + washers * washer;
    if (length > stack + kCalcEpsilon) {
      // Type 2 has an extension at both ends, so each takes half of the surplus.
      extension += type == 2 ? (length - stack) * 0.5 : length - stack;
    } else {
      // Here the assembly gives way, not the extension. With length 60, nuts of 20 in total, ends
      // of 10 and no washers, it becomes 30 whatever was stored; it never drops below zero.
      assembly = length - nuts * nut - washers * washer - ends;
      if (assembly < kCalcEpsilon)
        assembly = 0.0;
    }
  }

  // The bolts start one flange thickness behind the start point, against the direction of the run.
  const AcGePoint3d base = StartPointToDraw - direction * flange;
  // Normalizing first makes half the circle diameter the true distance of a bolt from the axis.
  AcGeVector3d radial = normal.normal() * (circle * 0.5);
  radial.rotateBy(startAngle, -direction);
  const double step = count > 1 ? kPi * 2.0 / count : 0.0;
  AcDb3dSolid set;
  if (!Create3DSolidFunction::drawStandardBolt(&set, base + radial, direction, diameter, assembly,
                                               type, nuts, nut, extension, washer, washers,
                                               systemMeasure))
    return false;
  // The other bolts join the first in one run of the kernel: one after
  // another, each union would meet every bolt before it, and a ring of many
  // bolts would take minutes.
  std::vector<std::unique_ptr<AcDb3dSolid>> bolts;
  // These are plain pointers into the solids that bolts owns, so bolts has to stay alive until
  // uniteAll has returned.
  std::vector<AcDb3dSolid *> others;
  // Taken before the loop turns the radial vector, since each copy is moved by its distance from
  // this first place.
  const AcGePoint3d firstAt = base + radial;
  for (int i = 1; i < count; ++i) {
    radial.rotateBy(step, -direction);
    auto bolt = std::make_unique<AcDb3dSolid>();
    // The set still holds just the first bolt here, because nothing is united with it until the
    // loop is over.
    if (bolt->copyFrom(&set) != Acad::eOk)
      return false;
    // Copies are moved but not turned, so each bolt keeps the first one's orientation. Eight bolts
    // stand 45 degrees apart.
    bolt->transformBy(AcGeMatrix3d::translation((base + radial) - firstAt));
    others.push_back(bolt.get());
    bolts.push_back(std::move(bolt));
  }
  if (!others.empty() && velmora::uniteAll(set, others) != Acad::eOk)
    return false;
  return steps::commit(*solid, set);
}

bool GasketBoltComponent::drawGasKetEnhanceMode(AcDb3dSolid *solid) {
  if (solid == nullptr || !steps::isPlace(StartPointToDraw) || !steps::isDirection(direction))
    return false;
  const double thickness = getGeoDataValueAt(3) > kCalcEpsilon ? getGeoDataValueAt(3) : kThinGasket;
  const AcGePoint3d s = StartPointToDraw;
  const AcGePoint3d e = s + direction * thickness;
  // Next to a coupling the rim follows the main size, as the 2D figure does.
  const double od = NeighborWithCoupling ? getMainSizeOD() : getGeoDataValueAt(2);
  double id = getGeoDataValueAt(6);
  if (id < kCalcEpsilon)
    id = getActualSizeAtPost(0) - 2.0 * getMainThickNess();
  // A bore that is missing, or as wide as the rim or wider, becomes zero, which means a full disc.
  if (id - od > kCalcEpsilon || id < kCalcEpsilon || std::fabs(id - od) <= kCalcEpsilon)
    id = 0.0;
  const int holes = getGasNumberHole();
  const double first = getGasLocation();
  double circle = getGasBoltCircleDia();
  double hole = getGasBoltHoleDia();
  if (!steps::isSize(od) || !allFinite({thickness, id, first, circle, hole}))
    return false;
  // The hole centres must lie strictly between bore and rim. With rim 200 and bore 100, a circle
  // of 150 is kept, while 90 or 210 becomes zero and leaves the gasket without holes.
  if (circle - od > kCalcEpsilon || circle - id < kCalcEpsilon ||
      std::fabs(circle - od) <= kCalcEpsilon || std::fabs(circle - id) <= kCalcEpsilon)
    circle = 0.0;

  if (holes > 0 && holes <= kMostPieces &&
      (hole - od > kCalcEpsilon || std::fabs(hole - od) < kCalcEpsilon))
    hole = 0.0;
  // The hole centres, the first at its angle from the normal.
  std::vector<AcGePoint3d> centres;
  // Too many holes do not fail the gasket as too many bolts fail a set: the ring is built without
  // them.
  if (holes > 0 && holes <= kMostPieces && hole > kCalcEpsilon && circle > kCalcEpsilon) {
    AcGeVector3d v = normal;
    v.rotateBy(first, direction);
    const double step = 2.0 * kPi / holes;
    for (int k = 0; k < holes; ++k) {
      centres.push_back(s + v * (circle * 0.5));
      v.rotateBy(step, direction);
    }
  }

  // Holes clear of the rim, the bore and one another leave one face: the
  // gasket is that face drawn out over its thickness.
  const std::unique_ptr<AcDbRegion> face =
      steps::holedDiscOf(s, direction, od * 0.5, id > kCalcEpsilon ? id * 0.5 : 0.0, centres,
                         hole * 0.5);
  AcDb3dSolid ring;
  if (face != nullptr && velmora::createPrismOf(ring, *face, e - s) == Acad::eOk)
    return steps::commit(*solid, ring);

  // Reached when no single face could be made or drawn out. The same gasket is then cut from a
  // full cylinder, first the bore and then the holes. The calls here take whole diameters, whereas
  // the face took radii.
  if (!Create3DSolidFunction::createCylinder(&ring, s, e, od))
    return false;
  if (id > kCalcEpsilon) {
    AcDb3dSolid bore;
    if (Create3DSolidFunction::createCylinder(&bore, s, e, id) && !steps::subtractFrom(ring, bore))
      return false;
  }
  if (!centres.empty()) {
    // The holes, all apart, cut in one run.
    std::vector<steps::Cylinder> drills;
    for (const AcGePoint3d &q : centres)
      drills.push_back({q, q + direction * thickness, hole});
    if (!steps::subtractCylinders(ring, drills))
      return false;
  }
  return steps::commit(*solid, ring);
}

bool GasketBoltComponent::drawWeldEnhanceMode(AcDb3dSolid *solid) {
  if (solid == nullptr || !steps::isPlace(StartPointToDraw) || !steps::isDirection(direction))
    return false;
  const double od = getMainSizeOD();
  const double r = od / 2.0;
  double wall = getMainThickNess();
  double weld = getGeoDataValueAt(2);
  double reinforcement = getGeoDataValueAt(6);
  double penetration = getGeoDataValueAt(5);
  if (!steps::isSize(od) || !allFinite({wall, weld, reinforcement, penetration}))
    return false;
  const AcGeVector3d d = direction;
  // Any perpendicular will do, as the profile is swept once around the run.
  const AcGeVector3d u = d.perpVector().normalize();
  const AcGePoint3d s = StartPointToDraw;
  steps::CurveList curves;
  AcGePoint3d centre = s;

  // This weld is a fillet: one leg outward from the pipe's surface, one along it, and a rounded
  // face between their ends.
  if (getSocketWeldType() == 1) {
    const double along = getSocketWeldEndTypeLen();
    if (!std::isfinite(along))
      return false;
    if (weld < kCalcEpsilon)
      weld = defaultWeldSize(systemMeasure);
    centre = s + d * along;
    const AcGePoint3d q0 = centre + u * r;
    const AcGePoint3d q1 = q0 + u * weld;
    // The leg along the pipe points away from the start point, so a negative offset turns it
    // round.
    const AcGePoint3d q2 = along >= 0.0 ? q0 + d * weld : q0 - d * weld;
    const AcGeVector3d axis = (q1 - q0).crossProduct(q2 - q0).normalize();
    AcGeVector3d half = q1 - q0;
    // The turned leg keeps its length, so the middle point is as far from the corner as both leg
    // ends. The three points give a quarter circle of radius weld around the corner.
    half.rotateBy(kPi * 0.25, axis);
    curves.add(new AcDbLine(q0, q1));
    curves.add(new AcDbLine(q0, q2));
    curves.add(Create3DSolidFunction::createArcFrom3Points(q1, q0 + half, q2));
  } else {
    // The two values count only as a pair: if either is missing or above a fifth of the main size,
    // both are dropped. For a size of 100 the limit is 20.
    if (reinforcement < kCalcEpsilon || reinforcement > 0.2 * od || penetration < kCalcEpsilon ||
        penetration > 0.2 * od)
      reinforcement = penetration = 0.0;
    if (wall < kCalcEpsilon || wall > r)
      wall = weld;
    if (weld > kCalcEpsilon) {
      const AcGePoint3d p0 = s + u * r;
      // The corners run from the outer surface in through the wall, along the run by the weld
      // thickness and out again. The side left open is closed by the cap below.
      const AcGePoint3d p1 = s + u * (r - wall);
      const AcGePoint3d p2 = p1 + d * weld;
      const AcGePoint3d p3 = p0 + d * weld;
      curves.add(new AcDbLine(p0, p1));
      curves.add(new AcDbLine(p1, p2));
      curves.add(new AcDbLine(p2, p3));
      const AcGePoint3d mid = p0 + (p3 - p0) * 0.5;
      if (reinforcement < kCalcEpsilon) {
        // The chord is the weld thickness and the rise half of it, so this cap is a half circle.
        curves.add(Create3DSolidFunction::createArcFrom3Points(p0, mid + u * (weld / 2.0), p3));
      } else {
        // The cap reaches past the bead by the penetration on both sides. A weld of 3 with
        // penetration 1 gets a cap 5 wide, and the two short lines on the surface close the
        // outline.
        const AcGePoint3d a0 = p0 - d * penetration;
        const AcGePoint3d a3 = p3 + d * penetration;
        curves.add(new AcDbLine(p0, a0));
        curves.add(new AcDbLine(p3, a3));
        curves.add(Create3DSolidFunction::createArcFrom3Points(a0, mid + u * reinforcement, a3));
      }
    } else {
      // With no thickness there is only a cap on the pipe's surface, centred on the start point.
      // As the pair was checked together, either both values are given or both take their
      // defaults.
      if (reinforcement < kCalcEpsilon)
        reinforcement = defaultWeldSize(systemMeasure);
      if (penetration < kCalcEpsilon)
        penetration = 0.125;
      const AcGePoint3d k0 = s + u * r - d * penetration;
      const AcGePoint3d k1 = s + u * r + d * penetration;
      curves.add(new AcDbLine(k0, k1));
      curves.add(Create3DSolidFunction::createArcFrom3Points(k0, s + u * (r + reinforcement), k1));
    }
  }
  const std::unique_ptr<AcDbRegion> profile = steps::regionOf(curves);
  if (profile == nullptr)
    return false;
  // The path runs along the pipe's outer surface, where the profile was drawn. It uses the shifted
  // centre, because a socket weld may lie away from the start point.
  const AcDbCircle path(centre, d, r);
  AcDb3dSolid bead;
  return steps::extrudeAlong(bead, *profile, path, 0.0) && steps::commit(*solid, bead);
}

bool GasketBoltComponent::centreLine3DGeometry(velmora::EntityOutput &out) const {
  if (drawMode != velmora::kDrawModeSolid && drawMode != velmora::kDrawModeEnhanced) {
    // Outside the 3D modes the item is its 2D figure.
    drawFigure(out);
    return false;
  }
  // A bolt set keeps zero here and so gets no centre line, like a gasket or weld without
  // thickness.
  double length = 0.0;
  if (programCode == kWeld)
    length = getGeoDataValueAt(2);
  else if (programCode == kGasket)
    length = getGeoDataValueAt(3);
  if (length <= kCalcEpsilon)
    return false;
  const AcGePoint3d from = StartPointToDraw;
  AcGePoint3dArray shown;
  shown.append(from);
  shown.append(from + direction * length);
  velmora::centreLine3D(out, shown, getCentreLineLook(), velmora::CentreLine3DLinetype::Without);
  // True is returned only when the 3D line was made; the 2D figure drawn above still answers
  // false.
  return true;
}
