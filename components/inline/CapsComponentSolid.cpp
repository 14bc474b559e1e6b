// The cap's body and insulation: a hub closed by an elliptical head for the
// plain-ended caps, a hub over its socket or thread for the others,
// hollowed by the enhanced wall.
#include "components/inline/CapsComponent.h"

#include "data/EndTypeSleeves.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <algorithm>

namespace {

using velmora::kCalcEpsilon;

// The callers ignore the result: a cut that fails leaves the cap solid there instead of failing
// the whole body.
bool subtract(AcDb3dSolid *target, AcDb3dSolid &piece) {
  return target->booleanOper(AcDb::kBoolSubtract, &piece) == Acad::eOk;
}

} // namespace

// hubMade is raised once a hub cylinder or hollow hub exists and is not cleared here. It can thus
// be true on a false return, when the head fails after the hub, and it stays as the caller set it
// for a cap that is a head alone.
bool CapsComponent::create3DSolid(AcDb3dSolid *solid, bool &hubMade) {
  if (solid == nullptr)
    return false;
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const AcGePoint3d p0 = getEndTypeConnectionPoint(0);
  const double length = getMainLen();
  const double hub = getCapHubOD();
  const double wall = getMainThickNess();
  const bool hollow = enhancement && wall > kCalcEpsilon;
  const double side = static_cast<double>(turnLeft);

  if (code == 12 || code == 156) {
    AcGePoint3d q;
    if (!isEndTypeInside()) {
      // q is where hub meets head: length 100, end type length 5 and hub 80 put it 75 from p0,
      // leaving 20 for the head.
      q = p0 + direction * (length - getEndTypeLength(0) - hub * 0.25);
    } else {
      double reach = length - hub * 0.25;
      if (reach < kCalcEpsilon)
        reach = 0.0;
      q = StartPointToDraw + direction * reach;
    }
    // The hollow cap is one turn of its wall's profile where the wall
    // leaves it a bore and an inner head.
    if (q.distanceTo(p0) > kCalcEpsilon && hollow &&
        (q - p0).isCodirectionalTo(direction, Create3DSolidFunction::m_tol) &&
        Create3DSolidFunction::createHollowHeadedHub(solid, p0, q, hub, hub * 0.25, wall, normal,
                                                     side)) {
      hubMade = true;
      return true;
    }
    if (q.distanceTo(p0) > kCalcEpsilon) {
      if (!Create3DSolidFunction::createCylinder(solid, p0, q, hub))
        return false;
      hubMade = true;
      AcDb3dSolid head;
      if (!Create3DSolidFunction::createEllipsoid(&head, q, hub, hub * 0.25, normal, direction,
                                                  side) ||
          solid->booleanOper(AcDb::kBoolUnite, &head) != Acad::eOk)
        return false;
      // The cuts follow the union so that they pass through hub and head together. Hub 80 and wall
      // 5 give a bore of 70 and an inner head 15 deep inside one of 20, which leaves 5 at the
      // crown.
      if (hollow) {
        AcDb3dSolid bore;
        if (Create3DSolidFunction::createCylinder(&bore, p0, q, hub - 2.0 * wall))
          subtract(solid, bore);
        AcDb3dSolid inside;
        if (Create3DSolidFunction::createEllipsoid(&inside, q, hub - 2.0 * wall, hub * 0.25 - wall,
                                                   normal, direction, side))
          subtract(solid, inside);
      }
      return true;
    }
    // A cap too short for its hub is its head alone.
    const double depth = std::min(hub * 0.25, length);
    if (!Create3DSolidFunction::createEllipsoid(solid, q, hub, depth, normal, direction, side))
      return false;
    if (hollow) {
      AcDb3dSolid inside;
      if (Create3DSolidFunction::createEllipsoid(&inside, q, hub - 2.0 * wall, depth - wall, normal,
                                                 direction, side))
        subtract(solid, inside);
    }
    return true;
  }
  if (code == 38 || code == 52 || code == 56) {
    const bool engaged = code != 56;
    const AcGePoint3d from = engaged ? p0 - direction * getActualLengthOfEndType(0) : p0;
    const AcGePoint3d q =
        engaged ? p0 + direction * length : p0 + direction * (length - getEndTypeLength(0));
    if (!Create3DSolidFunction::createCylinder(solid, from, q, hub))
      return false;
    hubMade = true;
    if (hollow) {
      AcDb3dSolid bore;
      // The bore starts at the open end and stops one wall short of q, which leaves the closing
      // plate.
      if (Create3DSolidFunction::createCylinder(&bore, from, q - direction * wall,
                                                hub - 2.0 * wall))
        subtract(solid, bore);
    }
    return true;
  }
  return false;
}

bool CapsComponent::drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &,
                                     const int &) {
  if (solid == nullptr)
    return false;
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  const double diameter = getCapHubOD() + 2.0 * thickness;
  // The domed codes get a straight cylinder too, ending flush with the main length. Code 56
  // instead starts beyond its end type and runs one thickness past the cap length: length 100 and
  // thickness 10 end at 110 from p0.
  if (velmora::isOneOf(code, {12, 38, 52, 156})) {
    Create3DSolidFunction::createCylinder(solid, getConnectionPoint(0),
                                          StartPointToDraw + direction * getMainLen(), diameter);
  } else if (code == 56) {
    const AcGePoint3d p0 = getEndTypeConnectionPoint(0);
    Create3DSolidFunction::createCylinder(solid, p0 + direction * getActualLengthOfEndType(0),
                                          p0 + direction * (getCapLength() + thickness), diameter);
  }
  // Comes last because the sleeves are united with the body made above.
  velmora::uniteEndTypeSleeves(*this, solid, thickness);
  return true;
}
