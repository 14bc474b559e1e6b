// The part solids: the dispatch by part type and the pipe, plate and rod.
// Each builds in the part frame: X the normal, Y = direction x normal, Z the
// direction, from the origin.
#include "supports/SupportItemData.h"

#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/PlacedPrimitives.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"
#include "toolkit/ToolkitConstants.h"

#include <algorithm>
#include <memory>

// Hands the call to the builder of the part type, arguments unchanged. False means that the
// builder failed or that the type has none. True does not prove that a body exists: a custom part
// answers true with solid untouched, so a caller that needs geometry has to tell that type apart.
bool SupportItemData::DrawSupportSolid(AcDb3dSolid *solid, const int &drawMode,
                                       const int &systemMeasure, const AcGePoint3d &origin,
                                       const AcGeVector3d &direction,
                                       const AcGeVector3d &normal) const {
  switch (partType) {
  case kSupportPipe:
    return drawPipe(solid, drawMode, systemMeasure, origin, direction, normal);
  case kPlate:
    return drawPlate(solid, drawMode, systemMeasure, origin, direction, normal);
  case kRod:
    return drawRod(solid, drawMode, systemMeasure, origin, direction, normal);
  case kSpringHanger:
    return drawSpringHanger(solid, drawMode, systemMeasure, origin, direction, normal);
  case kPipeShoe:
    return drawPipeShoe(solid, drawMode, systemMeasure, origin, direction, normal);
  case kUbolt:
    return drawUbolt(solid, drawMode, systemMeasure, origin, direction, normal);
  case kBeamClamp:
    return drawBeamClamp(solid, drawMode, systemMeasure, origin, direction, normal);
  case kClevisHanger:
    return drawClevisHanger(solid, drawMode, systemMeasure, origin, direction, normal);
  case kClevisHangerFlatTop:
    return drawClevisHangerFlatTop(solid, drawMode, systemMeasure, origin, direction, normal);
  case kClevisHangerVBottom:
    return drawClevisHangerVBottom(solid, drawMode, systemMeasure, origin, direction, normal);
  case kPipeClamp:
    return drawPipeClamp(solid, drawMode, systemMeasure, origin, direction, normal);
  case kSaddle:
    return drawSaddle(solid, drawMode, systemMeasure, origin, direction, normal);
  case kSplitRingHanger:
    return drawSplitRingHanger(solid, drawMode, systemMeasure, origin, direction, normal);
  case kStrap:
    return drawStrap(solid, drawMode, systemMeasure, origin, direction, normal);
  case kSwivelRingHanger:
    return drawSwivelRingHanger(solid, drawMode, systemMeasure, origin, direction, normal);
  case kCustomPart:
    // Shown from its drawing's block; no solid of its own.
    return true;
  default:
    // The other part types build nothing here yet.
    return false;
  }
}

// Makes the full cylinder between the two end points, then cuts the bore out of it. Values 1, 2
// and 3 are the outside diameter, wall and length. A length under kCalcEpsilon is raised to it,
// while a diameter or wall that small is refused.
bool SupportItemData::drawPipe(AcDb3dSolid *solid, const int &, const int &,
                               const AcGePoint3d &origin, const AcGeVector3d &direction,
                               const AcGeVector3d &) const {
  const double outside = getValueInArray(1);
  const double wall = getValueInArray(2);
  const double length = std::max(getValueInArray(3), velmora::kCalcEpsilon);
  // Written as !(a >= b) so that a NaN, for which the comparison is false, is refused too.
  if (solid == nullptr || !(outside >= velmora::kCalcEpsilon) || !(wall >= velmora::kCalcEpsilon))
    return false;
  const AcGePoint3d top = origin + length * direction;
  if (!Create3DSolidFunction::createCylinder(solid, origin, top, outside))
    return false;
  // Outside 4.5 with wall 0.25 leaves a bore of 4.0; with wall 2.25 the bore is 0 and the solid
  // stays full.
  const double bore = outside - 2.0 * wall;
  // A wall of half the diameter or more leaves a full cylinder.
  if (!(bore >= velmora::kCalcEpsilon))
    return true;
  AcDb3dSolid boreBody;
  if (!Create3DSolidFunction::createCylinder(&boreBody, origin, top, bore))
    return true;
  return solid->booleanOper(AcDb::kBoolSubtract, &boreBody) == Acad::eOk;
}

// Origin is the middle of one face: thickness (value 1) grows along direction, length (value 2)
// lies along side and width (value 3) along normal. CalculatePlateTagLocation relies on the same
// placing.
bool SupportItemData::drawPlate(AcDb3dSolid *solid, const int &, const int &,
                                const AcGePoint3d &origin, const AcGeVector3d &direction,
                                const AcGeVector3d &normal) const {
  const double thickness = getValueInArray(1);
  const double length = getValueInArray(2);
  const double width = getValueInArray(3);
  if (solid == nullptr || !(thickness >= velmora::kCalcEpsilon) ||
      !(length >= velmora::kCalcEpsilon) || !(width >= velmora::kCalcEpsilon))
    return false;
  // The box needs unit, square axes; a leaning plate, or a box that could not be made, goes on to
  // the region below.
  const AcGeVector3d side = direction.crossProduct(normal).normal();
  // Square to its direction the plate is a box: the kernel's own, made
  // where it stands, instead of a region drawn out.
  if (direction.isUnitLength() && normal.isUnitLength() && direction.isPerpendicularTo(normal) &&
      velmora::createBoxOn(*solid, {origin + 0.5 * thickness * direction, normal, direction}, width,
                           length, thickness) == Acad::eOk)
    return true;
  // Half extents: length 4 and width 2 give corners (-2, -1), (2, -1), (2, 1) and (-2, 1) in side
  // and normal, in order round the outline.
  const AcGeVector3d a = 0.5 * length * side;
  const AcGeVector3d b = 0.5 * width * normal;
  const AcGePoint3d corners[4] = {origin - a - b, origin + a - b, origin + a + b, origin - a + b};
  // edges owns the lines and curves only points at them, so edges has to outlive the region call.
  std::vector<std::unique_ptr<AcDbLine>> edges;
  AcDbVoidPtrArray curves;
  for (int i = 0; i < 4; ++i) {
    // The modulo closes the outline: the edge at i = 3 runs back to corner 0.
    edges.push_back(std::make_unique<AcDbLine>(corners[i], corners[(i + 1) % 4]));
    curves.append(edges.back().get());
  }
  AcDbVoidPtrArray regions;
  const bool made = AcDbRegion::createFromCurves(curves, regions) == Acad::eOk && regions.length() > 0;
  bool built = false;
  if (made) {
    const AcDbLine path(corners[0], corners[0] + thickness * direction);
    built = solid->extrudeAlongPath(static_cast<AcDbRegion *>(regions[0]), &path, 0.0) == Acad::eOk;
  }
  // The regions belong to the caller of createFromCurves, so they are deleted whether or not the
  // sweep worked, and only after it has read the first.
  for (int i = 0; i < regions.length(); ++i)
    delete static_cast<AcDbRegion *>(regions[i]);
  return built;
}

// Value 1 is the diameter and value 2 the length. A length of 0 is raised to kCalcEpsilon and
// gives a thin disc, but a diameter under that is refused.
bool SupportItemData::drawRod(AcDb3dSolid *solid, const int &, const int &,
                              const AcGePoint3d &origin, const AcGeVector3d &direction,
                              const AcGeVector3d &) const {
  const double diameter = getValueInArray(1);
  const double length = std::max(getValueInArray(2), velmora::kCalcEpsilon);
  if (solid == nullptr || !(diameter >= velmora::kCalcEpsilon))
    return false;
  // The kernel's cylinder placed: no disc to make and carry.
  return Create3DSolidFunction::createCylinderByFrustum(solid, origin, origin + length * direction,
                                                        diameter);
}

// Drawn as a plain rod, so values 1 and 2 are read as diameter and length.
bool SupportItemData::drawSpringHanger(AcDb3dSolid *solid, const int &drawMode,
                                       const int &systemMeasure, const AcGePoint3d &origin,
                                       const AcGeVector3d &direction,
                                       const AcGeVector3d &normal) const {
  return drawRod(solid, drawMode, systemMeasure, origin, direction, normal);
}
