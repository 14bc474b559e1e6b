// The pipe's body and its insulation: a cylinder for straight pipe and
// straight tube, a circle swept along the stored centre line, a bend with
// straight ends for bent tubing; hollowed by the enhanced wall.
#include "components/inline/PipeComponent.h"

#include "data/EndTypeSleeves.h"

#include "platform/db/entities/AcDbCurve.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/ElbowSolids.h"
#include "toolkit/SolidSteps.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using velmora::kCalcEpsilon;

bool isStraightPipeCode(int code) { return velmora::isOneOf(code, {1, 26, 125}); }
bool isCurvePipeCode(int code) { return code == 201 || code == 202; }

// A cylinder from a to b, never shorter than twice the calculation epsilon
// (along the pipe's direction when the ends coincide).
bool placedCylinder(AcDb3dSolid *target, const AcGePoint3d &a, AcGePoint3d b,
                    const AcGeVector3d &direction, double diameter) {
  if (b.distanceTo(a) < kCalcEpsilon)
    b = a + direction * (2.0 * kCalcEpsilon);
  return Create3DSolidFunction::createCylinderByFrustum(target, a, b, diameter);
}

// Cuts the bore out of the body; false when the cut was asked for and failed.
bool subtractBore(AcDb3dSolid *target, AcDb3dSolid &bore) {
  return target->booleanOper(AcDb::kBoolSubtract, &bore) == Acad::eOk;
}

// A section swept round this many turns of a centre line costs the kernel
// about ten milliseconds a turn (and as much again for the bore):
// past it no body is built, so that a record cannot make every opening of
// its drawing stall. Collinear vertices make no turn.
constexpr long kMostBodyTurns = 200;

// Where a polyline's path turns: at a vertex whose spans meet at an angle,
// and along each arc.
long turnsOf(const std::vector<AcGePoint3d> &points, const std::vector<double> &bulges) {
  long turns = 0;
  AcGeVector3d before;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    if (i < bulges.size() && bulges[i] != 0.0) {
      ++turns;
      before = AcGeVector3d();
      continue;
    }
    const AcGeVector3d span = points[i + 1] - points[i];
    if (span.length() <= kCalcEpsilon)
      continue;
    const AcGeVector3d along = span.normal();
    if (before.length() > 0.0 && before.crossProduct(along).length() > 1.0e-9)
      ++turns;
    before = along;
  }
  return turns;
}

// The first arc of the polyline too flat for any drawing: its radius
// (chord (1 + b^2) / 4b) past the largest length. -1 when none is.
int flatArcAt(const std::vector<AcGePoint3d> &points, const std::vector<double> &bulges) {
  for (size_t i = 0; i + 1 < points.size() && i < bulges.size(); ++i) {
    const double bulge = std::fabs(bulges[i]);
    if (bulge == 0.0)
      continue;
    const double chord = points[i].distanceTo(points[i + 1]);
    if (!(chord * (1.0 + bulge * bulge) / (4.0 * bulge) < velmora::solidsteps::kLargestLength))
      return static_cast<int>(i);
  }
  return -1;
}

std::string numberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

} // namespace

bool PipeComponent::sweepCentreLine(AcDb3dSolid *target, double diameter) {
  if (!hasUsableCenterLine()) {
    bodyRefusal = "its centre line is no curve of finite points with its ends apart";
    return false;
  }
  std::vector<AcGePoint3d> points;
  std::vector<double> bulges;
  centreLineVertices(points, bulges);
  const long turns = turnsOf(points, bulges);
  if (turns > kMostBodyTurns) {
    bodyRefusal = "its centre line turns at " + std::to_string(turns) +
                  " vertices, more than the " + std::to_string(kMostBodyTurns) +
                  " a body is built along";
    return false;
  }
  const int flat = flatArcAt(points, bulges);
  if (flat >= 0) {
    bodyRefusal = "its centre line has an arc too flat to build (bulge " +
                  numberText(bulges[static_cast<size_t>(flat)]) + " at vertex " +
                  std::to_string(flat) + ")";
    return false;
  }
  // The section stands at the curve's start across its tangent there,
  // whatever placement the record holds, so that it is carried along the
  // curve and not beside it.
  AcGePoint3d start;
  double startParam = 0.0;
  AcGeVector3d tangent;
  if (centerLine->getStartPoint(start) != Acad::eOk ||
      centerLine->getStartParam(startParam) != Acad::eOk ||
      centerLine->getFirstDeriv(startParam, tangent) != Acad::eOk ||
      !velmora::solidsteps::isDirection(tangent)) {
    bodyRefusal = "its centre line has no direction at its start";
    return false;
  }
  AcDbExtents span;
  if (centerLine->getGeomExtents(span) != Acad::eOk ||
      !velmora::solidsteps::isSizeBeside(diameter * 0.5,
                                         span.minPoint().distanceTo(span.maxPoint()))) {
    bodyRefusal = "its diameter " + numberText(diameter) +
                  " is no size the kernel resolves beside its centre line";
    return false;
  }
  if (!Create3DSolidFunction::extrudeAlongPathSolid(target, centerLine, start, tangent.normal(),
                                                    diameter, 0.0)) {
    bodyRefusal = "its section swept along its centre line makes no closed solid of positive "
                  "volume";
    return false;
  }
  return true;
}

std::string PipeComponent::whyNoBody() const { return bodyRefusal; }

bool PipeComponent::create3DSolid(AcDb3dSolid *solid, bool &bodyMade) {
  if (solid == nullptr)
    return false;
  bodyRefusal.clear();
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const double radius = getActualSizeAtPost(0) * 0.5;
  const double wall = getMainThickNess();
  if (isStraightPipeCode(code) || (code == 208 && tubingType == kStraightTube)) {
    const bool tube = code == 208;
    const AcGePoint3d from = tube ? StartPointToDraw : getEndTypeConnectionPoint(0);
    const AcGePoint3d to = tube ? getEndPoint() : getEndTypeConnectionPoint(1);
    if (!placedCylinder(solid, from, to, direction, radius * 2.0))
      return false;
    bodyMade = true;
    const double boreRadius = tube ? (getMainSizeOD() - 2.0 * wall) * 0.5 : radius - wall;
    if (!enhancement || wall <= kCalcEpsilon || boreRadius <= kCalcEpsilon)
      return true;
    AcDb3dSolid bore;
    if (!placedCylinder(&bore, from, to, direction, boreRadius * 2.0))
      return true;
    return subtractBore(solid, bore);
  }
  if (isCurvePipeCode(code)) {
    if (!sweepCentreLine(solid, radius * 2.0))
      return false;
    bodyMade = true;
    if (!enhancement || wall <= kCalcEpsilon)
      return true;
    AcDb3dSolid bore;
    if (!sweepCentreLine(&bore, getMainSizeOD() - 2.0 * wall)) {
      bodyRefusal.clear(); // the body stands without its bore
      return true;
    }
    return subtractBore(solid, bore);
  }
  if (code == 208 && tubingType == kBentTube)
    return createBentTube(solid, bodyMade);
  return false;
}

bool PipeComponent::drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &,
                                     const int &) {
  if (solid == nullptr)
    return false;
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const double diameter = getMainSizeOD() + 2.0 * thickness;
  if (isStraightPipeCode(code)) {
    if (!placedCylinder(solid, getEndTypeConnectionPoint(0), getEndTypeConnectionPoint(1),
                        direction, diameter))
      return false;
    if (code != 26)
      insulateEndTypes(solid, thickness);
    return true;
  }
  if (isCurvePipeCode(code)) {
    if (!hasUsableCenterLine())
      return false;
    // The pipe's placement follows the curve.
    placeOnCurve(CurveDirection::UnitChord);
    return sweepCentreLine(solid, diameter);
  }
  if (code == 208 && tubingType == kStraightTube)
    return placedCylinder(solid, StartPointToDraw, getEndPoint(), direction, diameter);
  if (code == 208 && tubingType == kBentTube)
    return insulateBentTube(solid, diameter);
  return false;
}

bool PipeComponent::createBentTube(AcDb3dSolid *solid, bool &bodyMade) {
  const AcGePoint3d start = getEndTypeConnectionPoint(0);
  const AcGePoint3d middle = midPointTubingElbow();
  const AcGePoint3d end = getEndPoint();
  const double radius = getTubingElbowRadius();
  const double angle = getTubingElbowAngle();
  const double outer = getMainSizeOD();
  const double wall = getMainThickNess();
  const double inner = outer - 2.0 * wall;
  // The bored tube is one turn of its wall ring about the bend's axis.
  if (enhancement && wall > kCalcEpsilon && inner > kCalcEpsilon &&
      Create3DSolidFunction::createBoredElbow(solid, start, start, middle, end, end, direction,
                                              outer, inner, radius, angle)) {
    bodyMade = true;
    return true;
  }
  if (!Create3DSolidFunction::createElbowNonFlange(solid, start, start, middle, end, end, direction,
                                                   outer, outer, radius, angle))
    return false;
  bodyMade = true;
  if (!enhancement || wall <= kCalcEpsilon)
    return true;
  AcDb3dSolid bore;
  if (!Create3DSolidFunction::createElbowNonFlange(&bore, start, start, middle, end, end, direction,
                                                   inner, inner, radius, angle))
    return true;
  return subtractBore(solid, bore);
}

bool PipeComponent::insulateBentTube(AcDb3dSolid *solid, double diameter) {
  const AcGePoint3d start = getEndTypeConnectionPoint(0);
  const AcGePoint3d end = getEndPoint();
  return Create3DSolidFunction::createElbowNonFlange(solid, start, start, midPointTubingElbow(),
                                                     end, end, direction, diameter, diameter,
                                                     getTubingElbowRadius(), getTubingElbowAngle());
}

bool PipeComponent::insulateBendByLoft(AcDb3dSolid *target, double thickness, int, int) {
  if (target == nullptr || !isBentTube())
    return false;
  ElbowSolids::BendAxis bend;
  bend.centre = centerPointTubingElbow();
  bend.start = getEndTypeConnectionPoint(0);
  bend.end = getEndPoint();
  bend.middle = midPointTubingElbow();
  bend.startDiameter = bend.endDiameter = getMainSizeOD();
  bend.angle = getTubingElbowAngle();
  bend.startNormal = direction;
  bend.endNormal = getEndVector();
  // A halved bend ends across the tube's plane at its middle, on the side
  // it turns to.
  AcGeVector3d across = (bend.middle - bend.centre).crossProduct(normal);
  if (!across.isZeroLength())
    bend.middleNormal = across.normal() * static_cast<double>(turnLeft);
  return ElbowSolids::insulateBend(bend, thickness, *target);
}

void PipeComponent::insulateEndTypes(AcDb3dSolid *solid, double thickness) {
  velmora::uniteEndTypeSleeves(*this, solid, thickness);
}
