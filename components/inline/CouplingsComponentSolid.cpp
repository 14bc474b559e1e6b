// The coupling's body: its hub between its end-type points (or over its
// socket-weld or threaded ends where the body shows them), bored through
// for its pipes in enhanced mode.
#include "components/inline/CouplingsComponent.h"

#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {

using velmora::kCalcEpsilon;

bool isFull(int code) { return code == 39 || code == 53; }
bool isReducing(int code) { return code == 118 || code == 119; }

// A cylinder cut out of the target; one that cannot be built is skipped.
void cutCylinder(AcDb3dSolid *target, const AcGePoint3d &from, const AcGePoint3d &to,
                 double diameter) {
  AcDb3dSolid piece;
  if (Create3DSolidFunction::createCylinder(&piece, from, to, diameter))
    target->booleanOper(AcDb::kBoolSubtract, &piece);
}

} // namespace

// Builds the hub as a full cylinder, then cuts the bores if enhancement is set. False means
// failure; true with bodyMade false means there is rightly no body to show.
bool CouplingsComponent::create3DSolid(AcDb3dSolid *solid, bool &bodyMade) {
  if (solid == nullptr)
    return false;
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  if (code == 157) {
    bodyMade = false;
    return true;
  }
  const bool half = isHalfCoupling(code);
  if (!isFull(code) && !half && !isReducing(code))
    return false;
  const AcGePoint3d p0 = getEndTypeConnectionPoint(0);
  const AcGePoint3d p1 = getEndTypeConnectionPoint(1);
  const double hub = getHubOd();
  const double length = getCouplingLength();
  const bool hardCoded = DrawComponentByHardCode();
  const double reach = getExtendedToCenterOfPipe();
  AcGePoint3d s;
  AcGePoint3d e;
  // With the start at 0, a first end type of 5 and a coupling length of 40, the hub runs from -5
  // to 35. A half coupling with a reach of 20 runs from 20 to 60. Without hard-coded ends the hub
  // stops at p1 and the coupling length plays no part.
  if (hardCoded) {
    s = half ? StartPointToDraw + direction * reach
             : StartPointToDraw - direction * getActualLengthOfEndType(0);
    e = half ? StartPointToDraw + direction * (reach + length) : s + direction * length;
  } else {
    s = half ? StartPointToDraw + direction * reach : p0;
    e = p1;
  }
  // Written as negated comparisons so that a value that is not a number is refused too.
  if (!(s.distanceTo(e) > kCalcEpsilon) || !(hub > kCalcEpsilon)) {
    if (hardCoded)
      return false;
    bodyMade = false;
    return true;
  }
  if (!Create3DSolidFunction::createCylinder(solid, s, e, hub))
    return false;
  bodyMade = true;
  if (!enhancement)
    return true;

  const double main = getMainSizeOD();
  const double reduced = getReduceSizeOD();
  const double wall = getMainThickNess();
  const double reducedWall = getReduceThickNess();
  const double engaged0 = PipingCompData::getPipeEngagementLength(0);
  const double engaged1 = PipingCompData::getPipeEngagementLength(1);
  if (isFull(code)) {
    // Sizes that leave no material around the pipe keep the hub unbored, which still counts as
    // success.
    if (!(main > kCalcEpsilon) || !(hub > main))
      return true;
    if (hardCoded) {
      if (engaged0 > kCalcEpsilon)
        cutCylinder(solid, s, s + direction * engaged0, main);
      if (engaged1 > kCalcEpsilon)
        cutCylinder(solid, e, e - direction * engaged1, main);
    }
    // Runs through the whole hub at the pipe's inside diameter: an outside diameter of 60 with a
    // wall of 4 gives 52. The wider sockets cut above at 60 therefore end in a shoulder.
    cutCylinder(solid, s, e, main - 2.0 * wall);
  } else if (half) {
    if (!(wall > kCalcEpsilon) || !(hub > main))
      return true;
    AcGePoint3d boreEnd = e;
    if (hardCoded) {
      // The bore stops where the socket begins, or at p1 when no engagement length is known.
      boreEnd = p1;
      if (engaged1 > kCalcEpsilon) {
        boreEnd = e - direction * engaged1;
        cutCylinder(solid, e, boreEnd, main);
      }
    }
    cutCylinder(solid, s, boreEnd, hub - 2.0 * wall);
  } else if (hardCoded) {
    if (!(main > kCalcEpsilon) || !(reduced > kCalcEpsilon) || !(hub > main) || !(hub > reduced))
      return true;
    // With no engagement length the end-type point marks the bottom of the socket.
    const AcGePoint3d q0 = engaged0 > kCalcEpsilon ? s + direction * engaged0 : p0;
    const AcGePoint3d q1 = engaged1 > kCalcEpsilon ? e - direction * engaged1 : p1;
    cutCylinder(solid, s, q0, main);
    cutCylinder(solid, e, q1, reduced);
    // The cone joins the two inside radii between the sockets: 60 with a wall of 4 gives 26 at q0,
    // and 40 with a wall of 3 gives 17 at q1.
    const AcGeVector3d side = getVside();
    AcDb3dSolid cone;
    if (Create3DSolidFunction::createSymmetricFrustum4Point(
            &cone, q0, q0 - side * (main / 2.0 - wall), q1 - side * (reduced / 2.0 - reducedWall),
            q1))
      solid->booleanOper(AcDb::kBoolSubtract, &cone);
  } else {
    if (!(reduced > kCalcEpsilon) || !(hub > reduced))
      return true;
    // Without hard-coded ends one straight bore of the smaller pipe's inside diameter goes
    // through, with no cone.
    cutCylinder(solid, s, e, reduced - 2.0 * reducedWall);
  }
  return true;
}
