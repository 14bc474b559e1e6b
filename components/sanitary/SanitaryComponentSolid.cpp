// The bodies of sanitary fittings: the valve assembly's actuator, yoke and
// valve bodies (with their port end types), and the U-bend's run and branch
// (its pieces united in one run of the kernel and their bores cut in one).
#include "components/sanitary/SanitaryComponent.h"

#include "data/EndTypeCodes.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SolidBooleans.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace velmora::sanitary;
using F = Create3DSolidFunction;

namespace {

// Unites what build makes in a new solid into the target.
template <class Build> bool uniteNew(AcDb3dSolid &target, Build &&build) {
  AcDb3dSolid piece;
  if (!build(&piece) || piece.isNull())
    return false;
  return velmora::solidsteps::uniteInto(target, piece);
}

} // namespace

bool SanitaryComponent::drawAirTail(AcDb3dSolid *target, const AcGePoint3d &top) {
  const AcGePoint3d A = top + direction * getACTLG();
  F::createCylinder(target, top, A, getACTOD());
  const double half = getMainSizeOD() / 2;
  const AcGeVector3d side = getVside();
  return uniteNew(*target, [&](AcDb3dSolid *yoke) {
    return F::createPolygon4Cylinder(yoke, A, normal.normal(), direction, side, half, getYOKELG());
  });
}

bool SanitaryComponent::draw(AcDb3dSolid *solid, const int &type, const AcGePoint3d &top,
                             const bool &isLast) {
  if (!validBodyType(type))
    return false;
  return buildBody(solid, type, top, isLast);
}

bool SanitaryComponent::buildBody(AcDb3dSolid *B, int type, const AcGePoint3d &T, bool isLast) {
  const AcGeVector3d d = direction, V = getVside();
  const double cencen = getCENCEN(), D = getMainSizeOD(), P = getCENPORT_DrawEndType();
  const AcGePoint3d M = T + d * (0.5 * cencen);
  const AcGePoint3d L = M + V * P, R = M - V * P;
  const double sphere = D * 0.5 / std::cos(velmora::kPi * 0.25);
  const bool axial = isLast && type >= 5;
  const AcGePoint3d Q = axial ? M + d * P : T + d * cencen;
  AcArray<double> block;
  getEndTypeDataAt(0, block);
  bool last = true;
  auto cylinder = [&](const AcGePoint3d &a, const AcGePoint3d &b, double diameter) {
    last = uniteNew(*B, [&](AcDb3dSolid *s) { return F::createCylinder(s, a, b, diameter); });
  };
  auto endType = [&](const AcGePoint3d &at, const AcGeVector3d &out) {
    if (block.isEmpty())
      return;
    last = uniteNew(*B,
                    [&](AcDb3dSolid *s) { return drawEndType3DMode(s, at, out, block, 0, false); });
  };
  if (type == 9) {
    last = F::createCylinder(B, T, Q, D);
    last = uniteNew(*B, [&](AcDb3dSolid *s) { return F::createSphereSolid(s, M, sphere); });
    if (axial)
      endType(Q, d);
    return last;
  }
  const bool ball = F::createSphereSolid(B, M, sphere);
  if (type == 5 && !ball)
    return false;
  last = ball;
  const double stem = 2 * getDefiniteNo();
  switch (type) {
  case 1:
    cylinder(T, T + d * cencen, D);
    cylinder(M, L, D);
    cylinder(T + d * cencen, M + d * getCENSTEM(), stem);
    endType(L, V);
    break;
  case 2:
    cylinder(T, M, D);
    cylinder(M, L, D);
    endType(L, V);
    break;
  case 3:
    cylinder(T, T + d * cencen, D);
    cylinder(L, R, D);
    cylinder(M, M + d * getCENSTEM(), stem);
    endType(L, V);
    endType(R, -V);
    break;
  case 4:
    cylinder(T, M, D);
    cylinder(L, R, D);
    endType(L, V);
    endType(R, -V);
    break;
  case 5:
    cylinder(T, Q, D);
    cylinder(M, L, D);
    endType(L, V);
    if (axial)
      endType(Q, d);
    break;
  case 6:
    cylinder(T, Q, D);
    cylinder(M, L, D);
    if (axial)
      endType(Q, d);
    endType(L, V);
    break;
  default: // 7 and 8
    cylinder(T, Q, D);
    cylinder(L, R, D);
    if (axial)
      endType(Q, d);
    endType(L, V);
    endType(R, -V);
    break;
  }
  return last;
}

bool SanitaryComponent::create3DSolid(AcDb3dSolid *solid, bool &flag) {
  if (solid == nullptr || !hasFiniteData())
    return false;
  if (!isUBend()) {
    flag = true;
    drawAirTail(solid, StartPointToDraw);
    const int bodies = numOfBody();
    for (int i = 1; i <= bodies; ++i) {
      AcDb3dSolid body;
      draw(&body, bodyTypeOf(i), startBodyPt(i), i == bodies);
      if (body.isNull())
        continue;
      body.transformBy(bodyRotation(i));
      velmora::solidsteps::uniteInto(*solid, body);
    }
    return true;
  }
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0), P1 = getEndTypeConnectionPoint(1);
  const AcGePoint3d SS = getStraightStartPoint(), mid = midPoint(), SE = getStraightEndPoint();
  const double D1 = getMainSizeOD(), D2 = getReduceSizeOD();
  const double R = getUbenRad(), A = getUbenAngle();
  const double bore = D1 - 2 * getMainThickNess();
  // Unbranched and bored: one turn of the wall ring, its straights drawn out.
  if (!uBendHasBranch && enhancement &&
      F::createBoredElbow(solid, P0, SS, mid, SE, P1, direction, D1, bore, R, A)) {
    flag = true;
    return true;
  }
  const bool raw =
      !IsForceEndTypeLengthWithinComponentLength(2) && velmora::addsNoLength(getEndTypeAt(2));
  const double Lb = raw ? getUbenBranchPrj() : getUbenBranchPrj() - getActualLengthOfEndType(2);
  const AcGePoint3d root = getCenUben(), tip = root + uBendBranchVector() * Lb;
  // The straights and the branch of the diameters, those that have a length.
  auto legs = [&](double run, double branch) {
    std::vector<velmora::solidsteps::Cylinder> pieces;
    for (const auto &[from, to] : {std::pair{P0, SS}, std::pair{SE, P1}})
      if (from.distanceTo(to) > velmora::kCalcEpsilon)
        pieces.push_back({from, to, run});
    if (uBendHasBranch)
      pieces.push_back({root, tip, branch});
    return pieces;
  };
  // The bend, its straights and the branch united in one run of the kernel,
  // and their bores cut in another (the branch stands in the run's bore).
  AcDb3dSolid body;
  if (!F::createElbowNonFlange(&body, SS, SS, mid, SE, SE, direction, D1, D1, R, A))
    return false;
  flag = true;
  const std::vector<velmora::solidsteps::Cylinder> outside = legs(D1, D2);
  if (!outside.empty() && !velmora::solidsteps::uniteCylinders(body, outside))
    return false;
  if (!enhancement)
    return velmora::solidsteps::commit(*solid, body);
  AcDb3dSolid runBore;
  if (!F::createElbowNonFlange(&runBore, SS, SS, mid, SE, SE, direction, bore, bore, R, A))
    return false;
  std::vector<std::unique_ptr<AcDb3dSolid>> made;
  std::vector<AcDb3dSolid *> bores = {&runBore};
  for (const velmora::solidsteps::Cylinder &c : legs(bore, D2 - 2 * getReduceThickNess())) {
    made.push_back(std::make_unique<AcDb3dSolid>());
    if (!F::createCylinder(made.back().get(), c.start, c.end, c.diameter))
      return false;
    bores.push_back(made.back().get());
  }
  return velmora::subtractAll(body, bores) == Acad::eOk &&
         velmora::solidsteps::commit(*solid, body);
}
