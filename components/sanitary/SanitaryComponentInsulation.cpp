// The insulation of sanitary fittings: the body grown by the thickness, the
// U-bend as its run and branch, the valve assembly tail and body by body.
#include "components/sanitary/SanitaryComponent.h"

#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"

#include <cmath>

using namespace velmora::sanitary;
using F = Create3DSolidFunction;

namespace {

// A step: build in a new solid, unite it into the target; true when both
// succeeded.
template <class Build> bool unite(AcDb3dSolid &target, Build &&build) {
  AcDb3dSolid piece;
  // The order matters: a builder can report success and still leave an empty piece, and that must
  // not reach the union. On failure this step adds nothing to the target.
  return build(&piece) && !piece.isNull() && velmora::solidsteps::uniteInto(target, piece);
}

} // namespace

bool SanitaryComponent::drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &,
                                         const int &) {
  // A thickness that is not finite would spread into the points and diameters below, so it is
  // refused before anything is built. A false from the later steps can leave the solid partly
  // built.
  if (solid == nullptr || !hasFiniteData() || !std::isfinite(thickness))
    return false;
  return isUBend() ? insulateUBend(solid, thickness) : insulateMultiports(solid, thickness);
}

// The run is built first, straight into the target, and the branch is then united into it. The
// thickness is added on both sides of a diameter: 100 with a thickness of 20 gives 140.
bool SanitaryComponent::insulateUBend(AcDb3dSolid *solid, const double &t) const {
  auto *self = const_cast<SanitaryComponent *>(this);
  const double D1 = getMainSizeOD(), D2 = getReduceSizeOD(), R = getUbenRad();
  const AcGePoint3d SS = getStraightStartPoint();
  if (!F::createElbowNonFlange(solid, self->getEndTypeConnectionPoint(0), SS, midPoint(),
                               getStraightEndPoint(), self->getEndTypeConnectionPoint(1), direction,
                               D1 + 2 * t, D1 + 2 * t, R, getUbenAngle()))
    return false;
  // The bend's outermost centre point lies R along the direction and R to the side of SS. The
  // branch starts D2 / 2 beyond it: with R = 100 and D2 = 50, that is 125 along and 100 to the
  // side. While D2 is no larger than D1 this start lies inside the run, so no gap shows.
  const AcGePoint3d B0 = SS + direction * (R + D2 * 0.5) + getVside() * R;
  const AcGePoint3d B1 = B0 + uBendBranchVector() * getUbenBranchPrj_Connection();
  return unite(*solid, [&](AcDb3dSolid *s) { return F::createCylinder(s, B0, B1, D2 + 2 * t); });
}

bool SanitaryComponent::insulateMultiports(AcDb3dSolid *solid, const double &t) const {
  AcDb3dSolid tail;
  // The tail goes in first, and a failure here ends the work before a body is tried.
  if (!insulateAirTail(&tail, t) || !velmora::solidsteps::uniteInto(*solid, tail))
    return false;
  // Each body with a type of its own is insulated, whether or not a body
  // above it counts.
  for (int b = 1; b <= 3; ++b) {
    const int type = bodyTypeOf(b);
    // An invalid type is passed over, but a valid one that insulateBody does not build makes the
    // whole call return false.
    if (!validBodyType(type))
      continue;
    AcDb3dSolid body;
    if (!insulateBody(&body, type, startBodyPt(b), t))
      return false;
    // The body is built unrotated from its start point and turned while it is still a separate
    // solid. After the union it could no longer be turned without the tail and the earlier bodies.
    body.transformBy(bodyRotation(b));
    if (!velmora::solidsteps::uniteInto(*solid, body))
      return false;
  }
  return true;
}

bool SanitaryComponent::insulateAirTail(AcDb3dSolid *T, double t) const {
  const AcGePoint3d S = StartPointToDraw;
  const double Dc = getMainSizeOD() + t;
  F::createCylinder(T, S, S + direction * getACTLG(), Dc);
  return unite(*T, [&](AcDb3dSolid *s) {
    // The block starts t before the cylinder's end and is 2t longer than the yoke, so it reaches t
    // past both yoke ends. With a yoke of 80 and t = 10 it is 100 long.
    return F::createPolygon4Cylinder(s, S + direction * (getACTLG() - t), normal, direction,
                                     getVside(), Dc * 0.5, getYOKELG() + 2 * t);
  });
}

bool SanitaryComponent::insulateBody(AcDb3dSolid *B, int type, const AcGePoint3d &top,
                                     double t) const {
  if (!velmora::isOneOf(type, {3, 4, 5, 9}))
    return false;
  const AcGeVector3d d = direction, v = getVside();
  const double D1 = getMainSizeOD(), cencen = getCENCEN(), P = getCENPORT_DrawEndType();
  const double L0 = getEndTypeLength(0), a0 = getActualLengthOfEndType(0);
  const AcGePoint3d M = top + d * (cencen * 0.5);
  // Two equal cylinders crossing at a right angle meet as far as radius / cos 45 degrees from the
  // centre, so a ball of that radius covers the corners. D1 = 100 gives 70.7, and t is added to
  // that radius.
  const double Rs = D1 * 0.5 / std::cos(velmora::kPi * 0.25) + t, Dc = D1 + t;
  AcArray<double> block;
  // The end type of connection 0 is read once and used for all the ports of the body.
  getEndTypeDataAt(0, block);
  auto cylinder = [&](const AcGePoint3d &a, const AcGePoint3d &b, double diameter) {
    return unite(*B, [&](AcDb3dSolid *s) { return F::createCylinder(s, a, b, diameter); });
  };
  // A port without an end type has none to insulate.
  auto endType = [&](const AcGePoint3d &at, const AcGeVector3d &out) {
    return block.isEmpty() || unite(*B, [&](AcDb3dSolid *s) {
             return insulateEndType3DMode(s, at, out, block, t, 0);
           });
  };
  if (type == 9) {
    // E lies CENSTEM past the middle, less the actual end type length, and L0 is added back unless
    // the end type is forced inside the component. With cencen 100, CENSTEM 80 and both lengths
    // 20, k is 110, or 130 with L0 added.
    double k = cencen * 0.5 + getCENSTEM() - a0;
    if (!IsForceEndTypeLengthWithinComponentLength(0))
      k += L0;
    const AcGePoint3d E = top + d * k;
    return F::createCylinder(B, top, E, Dc) &&
           unite(*B, [&](AcDb3dSolid *s) { return F::createSphereSolid(s, M, Rs); }) &&
           endType(E, d);
  }
  // The ball and the straight run through it are common to types 3, 4 and 5; the switch adds what
  // differs.
  if (!F::createSphereSolid(B, M, Rs) || !cylinder(top, top + d * cencen, Dc))
    return false;
  switch (type) {
  case 3:
    return cylinder(M + v * P, M - v * P, Dc) &&
           cylinder(M, M + d * (getCENSTEM() + t), 2 * (getDefiniteNo() + t)) &&
           endType(M + v * P, v) && endType(M - v * P, -v);
  case 4:
    return cylinder(M + v * P, M - v * P, Dc) && endType(M + v * P, v) && endType(M - v * P, -v);
  default: // 5
    return cylinder(M - v * L0, M + v * P, Dc) && endType(M + v * P - v * L0, v);
  }
}
