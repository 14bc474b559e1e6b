// The approximated insulation of bends whose insulated radius reaches the
// bend's axis, where a swept body would pass through itself.
#include "toolkit/ElbowSolids.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/ge/AcGeMatrix3d.h"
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

// The D-shaped section of an arc closed by the chord on the bend's axis.
std::unique_ptr<AcDbRegion> sectionOf(AcDbArc *arc, const AcGePoint3d &x0, const AcGePoint3d &x1) {
  CurveList curves;
  // An arc the list refuses ends the section here, before the chord is allocated, and the caller
  // sees a null region.
  if (!curves.add(arc))
    return nullptr;
  // The chord joins the same two points the arc ends on, so the two curves close into one loop.
  // This holds for the turned middle arc too, because a rotation about the line x0-x1 leaves both
  // points where they are.
  curves.add(new AcDbLine(x0, x1));
  return regionOf(curves);
}

using Bend = ElbowSolids::BendAxis;

bool uniteApproximateBend(const Bend &bend, double thickness, AcDb3dSolid &target, bool halved) {
  AcDb3dSolid piece;
  // The loft goes into a local body first, so a failed loft leaves the target as it was.
  if (!Create3DSolidFunction::CreateApproximateElbowByLoft(
          bend.centre, bend.start, bend.end, bend.middle, bend.startNormal, bend.endNormal,
          bend.startDiameter, thickness, bend.angle, &piece) ||
      !uniteInto(target, piece))
    return false;
  if (halved) {
    // The second half: the first turned a half turn about the line from
    // the centre through the bend's middle.
    AcDb3dSolid copy;
    // When halved, bend.end already holds the middle of the whole bend. For a bend of 60 degrees
    // the first piece spans 0 to 30, and the half turn about the 30 degree line carries it onto 30
    // to 60.
    if (Create3DSolidFunction::CreateApproximateElbowByLoft(
            bend.centre, bend.start, bend.end, bend.middle, bend.startNormal, bend.endNormal,
            bend.startDiameter, thickness, bend.angle, &copy) &&
        copy.transformBy(
            AcGeMatrix3d::rotation(kPi, (bend.end - bend.centre).normal(), bend.end)) == Acad::eOk)
      uniteInto(target, copy);
  }
  return true;
}

// Ends of two sizes: one loft of the insulated circles along the bend.
bool loftReducingBend(const Bend &bend, double thickness, AcDb3dSolid &target) {
  // Each insulated radius is half the pipe size plus the thickness: sizes 100 and 60 with a
  // thickness of 20 give discs of radius 70 and 50.
  const std::unique_ptr<AcDbRegion> atStart =
      discOf(bend.start, bend.startNormal, bend.startDiameter * 0.5 + thickness);
  const std::unique_ptr<AcDbRegion> atEnd =
      discOf(bend.end, bend.endNormal, bend.endDiameter * 0.5 + thickness);
  const std::unique_ptr<AcDbArc> path(
      Create3DSolidFunction::createArcFrom3Points(bend.start, bend.middle, bend.end));
  if (atStart == nullptr || atEnd == nullptr || path == nullptr)
    return false;
  AcArray<AcDbEntity *> sections;
  // The smaller disc is listed first: with 100 at the start and 60 at the end, the end disc leads.
  // The path runs from start to end either way.
  if (bend.startDiameter > bend.endDiameter) {
    sections.append(atEnd.get());
    sections.append(atStart.get());
  } else {
    sections.append(atStart.get());
    sections.append(atEnd.get());
  }
  AcArray<AcDbEntity *> guides;
  AcDbLoftOptions options;
  return target.createLoftedSolid(sections, guides, path.get(), options) == Acad::eOk;
}

} // namespace

// Each section is an arc from x0 over the outermost point of the insulation to x1, closed by the
// chord x0-x1. All three share that chord, which is how the body closes on the bend's axis instead
// of passing through itself. The target is written only by the final loft.
bool ElbowSolids::CreateApproximateElbowByLoft(const AcGePoint3d &centre, const AcGePoint3d &start,
                                               const AcGePoint3d &end, const AcGePoint3d &,
                                               const AcGeVector3d &startNormal,
                                               const AcGeVector3d &endNormal,
                                               const double &diameter, const double &thickness,
                                               const double &angle, AcDb3dSolid *target) {
  const double r = diameter * 0.5 + thickness;
  // The start and end directions from the centre are normalised further down, so both must have a
  // length.
  if (target == nullptr || !isSize(r) || !std::isfinite(angle) || !isPlace(centre) ||
      !isPlace(start) || !isPlace(end) || !isDirection(startNormal) || !isDirection(endNormal) ||
      !isDirection(start - centre) || !isDirection(end - centre))
    return false;
  const AcDbCircle atStart(start, startNormal.normal(), r);
  const AcDbCircle atEnd(end, endNormal.normal(), r);
  AcGePoint3dArray crossings;
  // Circles that miss or merely touch do not give two points. With a quarter bend of radius 100
  // and r = 125 they cross 75 to either side of the centre, since 125² - 100² = 75².
  if (atStart.intersectWith(&atEnd, AcDb::kOnBothOperands, crossings) != Acad::eOk ||
      crossings.length() != 2)
    return false;
  const AcGePoint3d x0 = crossings[0], x1 = crossings[1];
  if (!isDirection(x0 - x1))
    return false;
  // The reach is the distance from the centre to the far side of the insulated circle, 225 for a
  // bend radius of 100 and r = 125.
  const double startReach = centre.distanceTo(start) + r;
  const double endReach = centre.distanceTo(end) + r;
  const AcGeVector3d outward = (start - centre).normal();
  const AcGePoint3d qs = centre + outward * startReach;
  const AcGePoint3d qe = centre + (end - centre).normal() * endReach;
  // This point lies in the start's direction, not at the bend's middle: the middle arc is first
  // drawn in the start's plane, at the mean of both reaches, and then turned into place.
  const AcGePoint3d qm = centre + outward * ((startReach + endReach) / 2);

  AcDbArc *middleArc = Create3DSolidFunction::createArcFrom3Points(x0, qm, x1);
  if (middleArc != nullptr) {
    // Turned half the bend towards its end: the side the bend runs to from
    // its start.
    const AcGeVector3d axis = (x0 - x1).normal();
    // The order of the two crossings is not fixed, so the axis may point either way. The cross
    // product is the way a point at the start moves under a positive turn, and its sign against
    // startNormal corrects the rotation. startNormal must therefore point into the bend.
    const double sense = axis.crossProduct(outward).dotProduct(startNormal) >= 0.0 ? 1.0 : -1.0;
    middleArc->transformBy(AcGeMatrix3d::rotation(sense * angle * 0.5, axis, x0));
  }
  const std::unique_ptr<AcDbRegion> first =
      sectionOf(Create3DSolidFunction::createArcFrom3Points(x0, qs, x1), x0, x1);
  const std::unique_ptr<AcDbRegion> middle = sectionOf(middleArc, x0, x1);
  const std::unique_ptr<AcDbRegion> last =
      sectionOf(Create3DSolidFunction::createArcFrom3Points(x0, qe, x1), x0, x1);
  if (first == nullptr || middle == nullptr || last == nullptr)
    return false;
  AcArray<AcDbEntity *> sections;
  // The sections go in order along the bend. The array holds borrowed pointers, so the regions
  // must outlive the loft call.
  sections.append(first.get());
  sections.append(middle.get());
  sections.append(last.get());
  AcArray<AcDbEntity *> guides;
  AcDbLoftOptions options;
  return target->createLoftedSolid(sections, guides, nullptr, options) == Acad::eOk;
}

// The bend is taken by value, so halving it below leaves the caller's copy alone. Ends of two
// sizes go to a single loft at any angle and are not halved.
bool ElbowSolids::insulateBend(BendAxis bend, double thickness, AcDb3dSolid &target) {
  if (std::fabs(bend.startDiameter - bend.endDiameter) >= kCalcEpsilon)
    return loftReducingBend(bend, thickness, target);
  // A bend other than a quarter is built as its first half and a copy.
  const bool halved = std::fabs(bend.angle - kPi * 0.5) > kCalcEpsilon;
  if (halved) {
    bend.angle *= 0.5;
    bend.end = bend.middle;
    const AcGeVector3d b = bend.middle - bend.centre;
    const AcGeVector3d fromStart = bend.start - bend.centre;
    const AcGeVector3d turn =
        (bend.angle > kPi ? b.crossProduct(fromStart) : fromStart.crossProduct(b)).normal();
    // With the centre at the origin, the start at (1, 0) and the middle at (0.6, 0.8), turn is +Z
    // and its cross product with b is (-0.8, 0.6), the tangent leading away from the start.
    bend.endNormal = bend.middleNormal.isZeroLength() ? turn.crossProduct(b).normal()
                                                      : bend.middleNormal.normal();
  }
  return uniteApproximateBend(bend, thickness, target, halved);
}
