// The bodies of sanitary fittings: the valve assembly's actuator, yoke and
// valve bodies (with their port end types), and the U-bend's run and branch
// (unbranched, its section carried once along its centre line; branched, its
// pieces united in one run of the kernel and their bores cut in another).
#include "components/sanitary/SanitaryComponent.h"

#include "data/EndTypeCodes.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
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

// The body's ball about its centre. Each port's circle on the ball touches
// the next one's at a point of the plane of the run and the side ports; a
// face of the ball whose loops touch there is refused by the kernel's
// checker once the body is written out and read back. With a run through
// the ball, the ball's poles stand in the run's holes and its seam on the
// normal, and the ports' circles close each face in one loop. With a run
// that stops at the middle, the ball is two half balls either side of that
// plane (one turn about the normal of a half section of two arcs, begun
// behind the run), each bounded by one loop through those points; they cost
// the unions more, so only these bodies have them.
bool ballAbout(AcDb3dSolid &target, const AcGePoint3d &centre, const AcGeVector3d &run,
               const AcGeVector3d &side, double radius, bool runThrough) {
  using namespace velmora::solidsteps;
  if (!isSize(radius) || !isPlace(centre) || !isDirection(run))
    return false;
  const AcGeVector3d d = run.normal();
  AcGeVector3d v = side - d * side.dotProduct(d);
  v = v.length() < velmora::kCalcEpsilon ? d.perpVector().normal() : v.normal();
  const AcGeVector3d n = d.crossProduct(v);
  AcDb3dSolid ball;
  if (runThrough) {
    AcGeMatrix3d place;
    place.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                             AcGeVector3d::kZAxis, centre, n, d.crossProduct(n), d);
    if (ball.createSphere(radius) != Acad::eOk || ball.transformBy(place) != Acad::eOk)
      return false;
  } else {
    const AcGePoint3d top = centre + n * radius, bottom = centre - n * radius,
                      back = centre - d * radius;
    CurveList curves;
    curves.add(new AcDbLine(bottom, top));
    curves.add(F::createArcFrom3Points(top, centre + (n - d).normal() * radius, back));
    curves.add(F::createArcFrom3Points(back, centre - (n + d).normal() * radius, bottom));
    const std::unique_ptr<AcDbRegion> half = regionOf(curves);
    if (half == nullptr || !revolveFull(ball, *half, centre, n))
      return false;
  }
  return target.isNull() ? commit(target, ball) : uniteInto(target, ball);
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
    last = ballAbout(*B, M, d, V, sphere, true);
    if (axial)
      endType(Q, d);
    return last;
  }
  // Types 2 and 4 run from the top to the middle only.
  const bool ball = ballAbout(*B, M, d, V, sphere, type != 2 && type != 4);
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
  // A bore that leaves no wall, or is nothing, is no bore: the body stays
  // whole.
  const auto boreOf = [&](double od, double wall) {
    const double bore = od - 2 * wall;
    return enhancement && bore > velmora::kCalcEpsilon && od - bore > velmora::kCalcEpsilon
               ? bore
               : 0.0;
  };
  const double bore = boreOf(D1, getMainThickNess());
  // Unbranched: the run's section (its wall ring where it is bored) carried
  // once along the whole centre line.
  if (!uBendHasBranch && F::sweepRunAlongBend(solid, P0, SS, mid, SE, P1, D1, bore, R)) {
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
  const double branchBore = boreOf(D2, getReduceThickNess());
  if (bore == 0.0 && !(uBendHasBranch && branchBore > 0.0))
    return velmora::solidsteps::commit(*solid, body);
  AcDb3dSolid runBore;
  std::vector<AcDb3dSolid *> bores;
  if (bore > 0.0) {
    if (!F::createElbowNonFlange(&runBore, SS, SS, mid, SE, SE, direction, bore, bore, R, A))
      return false;
    bores.push_back(&runBore);
  }
  std::vector<std::unique_ptr<AcDb3dSolid>> made;
  for (const velmora::solidsteps::Cylinder &c : legs(bore, branchBore)) {
    if (!(c.diameter > 0.0))
      continue;
    made.push_back(std::make_unique<AcDb3dSolid>());
    if (!F::createCylinder(made.back().get(), c.start, c.end, c.diameter))
      return false;
    bores.push_back(made.back().get());
  }
  return velmora::subtractAll(body, bores) == Acad::eOk &&
         velmora::solidsteps::commit(*solid, body);
}
