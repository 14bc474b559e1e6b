// The pipe's body and its insulation: a cylinder for straight pipe and
// straight tube, a circle swept along the stored centre line, a bend with
// straight ends for bent tubing; hollowed by the enhanced wall.
#include "components/inline/PipeComponent.h"

#include "data/EndTypeSleeves.h"

#include "platform/db/entities/AcDbCurve.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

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

} // namespace

bool PipeComponent::create3DSolid(AcDb3dSolid *solid, bool &bodyMade) {
  if (solid == nullptr)
    return false;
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
    if (!hasUsableCenterLine())
      return false;
    if (!Create3DSolidFunction::extrudeAlongPathSolid(solid, centerLine, StartPointToDraw,
                                                      direction, radius * 2.0, 0.0))
      return false;
    bodyMade = true;
    if (!enhancement || wall <= kCalcEpsilon)
      return true;
    AcDb3dSolid bore;
    if (!Create3DSolidFunction::extrudeAlongPathSolid(&bore, centerLine, StartPointToDraw,
                                                      direction, getMainSizeOD() - 2.0 * wall, 0.0))
      return true;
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
    // The insulation runs from where the curve starts, and the pipe's
    // placement follows the curve.
    placeOnCurve(CurveDirection::UnitChord);
    return Create3DSolidFunction::extrudeAlongPathSolid(solid, centerLine, StartPointToDraw,
                                                        direction, diameter, 0.0);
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

void PipeComponent::insulateEndTypes(AcDb3dSolid *solid, double thickness) {
  velmora::uniteEndTypeSleeves(*this, solid, thickness);
}
