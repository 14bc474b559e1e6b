/*
 * Builds bolts out of cylinders and nuts, and prisms and a round-rimmed disc out of flat profiles
 * swept into solids. Both bolt builders rest on boltPieces, which makes the shank in the target
 * first and hands back the nuts and washers unjoined; they differ only in whether the pieces are
 * united one at a time or in one run. A bolt's nuts come from drawStandardNuts, which, like the
 * six-sided prism, ends in prismAlong. The public routines check target and sizes before building,
 * and nothing is kept between calls.
 */
#include "toolkit/BoltSolids.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/SolidBooleans.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

using namespace velmora::solidsteps;
using velmora::kPi;

namespace {

// Washers are this many bolt diameters across.
constexpr double kWasherDiameterFactor = 2.2;
// A nut's apothem in bolt diameters (1.6 across flats).
constexpr double kNutApothemFactor = 0.8;
// More nuts or washers on a bolt than this is no bolt: refused, so that a
// wild count never runs on.
constexpr int kMostPieces = 64;

// Directions square to each other, to rounding.
constexpr AcGeTol kSquare(1.0e-10, 1.0e-12);

// The larger half of an odd count, as the bolt splits its pieces.
int largerHalf(int count) { return static_cast<int>(count * 0.5 + 0.5); }

bool prismAlong(AcDb3dSolid &target, const std::vector<AcGePoint3d> &corners,
                const AcGePoint3d &from, const AcGeVector3d &travel) {
  // The section is a temporary region owned here; a null one, or a travel that is no direction,
  // answers false before anything is extruded.
  const std::unique_ptr<AcDbRegion> section = polygonOf(corners);
  return section != nullptr && isDirection(travel) &&
         extrudeAlongLine(target, *section, from, from + travel);
}

// A standard bolt's shank, built into the target, and its pieces after it
// in the order they join it (start washers, head or start nuts, end
// washers, end nuts); a piece that cannot be built is left out. False when
// the sizes describe no bolt or the shank cannot be made.
bool boltPieces(AcDb3dSolid &target, std::deque<AcDb3dSolid> &pieces, const AcGePoint3d &P,
                const AcGeVector3d &u, double D, double L, int boltType, int nuts, double tn,
                double e, double tw, int washers) {
  // L, tn, e and tw need only be finite, so a zero thickness is accepted and simply yields no such
  // pieces. Negative counts pass too and become 0 below.
  if (!isPlace(P) || !isDirection(u) || !isSize(D) || !std::isfinite(L) || !std::isfinite(tn) ||
      !std::isfinite(e) || !std::isfinite(tw) || nuts > kMostPieces || washers > kMostPieces)
    return false;
  const int n = std::max(nuts, 0);
  const int w = std::max(washers, 0);
  const bool stud = boltType == 2;
  // The larger half goes to opposite ends for the two kinds. With 3 nuts and 3 washers a stud gets
  // 2 and 2 at the start, 1 and 1 at the end; another bolt gets 1 washer at the start, 2 washers
  // and all 3 nuts at the end.
  const int startNuts = stud ? largerHalf(n) : 0;
  const int endNuts = stud ? n - startNuts : n;
  const int endWashers = stud ? w - largerHalf(w) : largerHalf(w);
  const int startWashers = w - endWashers;

  // How far the shank reaches before P and beyond it; this must agree with the stacks laid below.
  // For a headed bolt with L 40, tn 10, tw 3, e 5, one nut and two washers: 3 + 10 = 13 before P
  // and 10 + 40 + 3 + 5 = 58 after it.
  const double before =
      stud ? startNuts * tn + startWashers * tw + e : startWashers * tw + tn; // tn: the head
  const double after =
      stud ? L + endNuts * tn + endWashers * tw + e : n * tn + L + endWashers * tw + e;
  if (!Create3DSolidFunction::createCylinder(&target, P - u * before, P + u * after, D))
    return false;

  // The piece is built in place at the back of the deque and taken off again on failure, so the
  // callers unite only finished solids. The same goes for nut.
  auto washer = [&](const AcGePoint3d &from, const AcGePoint3d &to) {
    pieces.emplace_back();
    if (!Create3DSolidFunction::createCylinder(&pieces.back(), from, to, kWasherDiameterFactor * D))
      pieces.pop_back();
  };
  auto nut = [&](const AcGePoint3d &face, const AcGeVector3d &axis) {
    pieces.emplace_back();
    if (!Create3DSolidFunction::drawStandardNuts(&pieces.back(), face, axis, D, tn, false))
      pieces.pop_back();
  };
  if (tw > 0.0)
    for (int k = 0; k < startWashers; ++k)
      washer(P - u * (k * tw), P - u * ((k + 1) * tw));
  if (tn > 0.0) {
    // The stack starts on the outer face of the start washers. The nuts get the axis -u so that
    // their thickness grows away from the joint: with one 3 thick washer, a 10 thick head fills 3
    // to 13 before P.
    const AcGePoint3d b1 = P - u * (startWashers * tw);
    const int headNuts = stud ? startNuts : 1;
    for (int k = 0; k < headNuts; ++k)
      nut(b1 - u * (k * tn), -u);
  }
  if (tw > 0.0)
    for (int k = 0; k < endWashers; ++k)
      washer(P + u * (L + k * tw), P + u * (L + (k + 1) * tw));
  if (tn > 0.0) {
    // Mirror of the start: the washers lie against the joint's far face at L, and the nuts follow
    // outward along u.
    const AcGePoint3d b2 = P + u * (L + endWashers * tw);
    for (int k = 0; k < endNuts; ++k)
      nut(b2 + u * (k * tn), u);
  }
  return true;
}

} // namespace

bool BoltSolids::drawStandardBolt(AcDb3dSolid *target, const AcGePoint3d &P, const AcGeVector3d &u,
                                  const double &D, const double &L, const int &boltType,
                                  const int &nuts, const double &tn, const double &e,
                                  const double &tw, const int &washers, const int &) {
  // A deque grows at its end without moving its elements, so the solids need be neither copied nor
  // moved.
  std::deque<AcDb3dSolid> pieces;
  if (target == nullptr ||
      !boltPieces(*target, pieces, P, u, D, L, boltType, nuts, tn, e, tw, washers))
    return false;
  for (AcDb3dSolid &piece : pieces)
    if (!uniteInto(*target, piece))
      return false;
  return true;
}

bool BoltSolids::drawStandardBoltInOneRun(AcDb3dSolid *target, const AcGePoint3d &P,
                                          const AcGeVector3d &u, const double &D, const double &L,
                                          const int &boltType, const int &nuts, const double &tn,
                                          const double &e, const double &tw, const int &washers) {
  std::deque<AcDb3dSolid> pieces;
  if (target == nullptr ||
      !boltPieces(*target, pieces, P, u, D, L, boltType, nuts, tn, e, tw, washers))
    return false;
  std::vector<AcDb3dSolid *> all;
  for (AcDb3dSolid &piece : pieces)
    all.push_back(&piece);
  // With no pieces the shank alone is the whole bolt, and the union is not called. The pointers
  // refer into pieces, which outlives the call.
  return all.empty() || velmora::uniteAll(*target, all) == Acad::eOk;
}

bool BoltSolids::drawStandardNuts(AcDb3dSolid *target, const AcGePoint3d &P, const AcGeVector3d &u,
                                  const double &D, const double &t, const bool &) {
  if (target == nullptr || !isPlace(P) || !isDirection(u) || !isSize(D) || !isSize(t))
    return false;
  const double a = kNutApothemFactor * D;
  // Corner radius from the apothem: 3 pi / 18 is 30 degrees, half the angle a side spans. For D =
  // 10, a is 8 (16 across flats) and rc is about 9.24.
  const double rc = a / std::cos(3 * kPi / 18);
  // Any direction across the axis will do, so the caller has no say in how the flats are turned.
  const AcGeVector3d p = u.perpVector().normal();
  const AcGeVector3d q = u.crossProduct(p).normal();
  // The corners must run round the outline in order, as they are joined into a polygon: two on the
  // +p flat, the +q tip, two on the -p flat, the -q tip.
  const std::vector<AcGePoint3d> corners = {
      P + p * a - q * (rc / 2), P + p * a + q * (rc / 2), P + q * rc,
      P - p * a + q * (rc / 2), P - p * a - q * (rc / 2), P - q * rc};
  return prismAlong(*target, corners, corners.front(), u * t);
}

bool BoltSolids::createPolygon6Cylinder(AcDb3dSolid *target, const AcGePoint3d &O,
                                        const AcGeVector3d &s, const AcGeVector3d &a,
                                        const double &R, const double &L) {
  if (target == nullptr || !isPlace(O) || !isDirection(s) || !isDirection(a) || !isSize(R) ||
      !isSize(L))
    return false;
  // s gives only a direction, as its length is normalised away; a keeps its length, so the prism
  // is |a| x L long.
  AcGeVector3d v = s.normal() * R;
  std::vector<AcGePoint3d> corners;
  for (int i = 0; i < 6; ++i) {
    v.rotateBy(-kPi / 3, a);
    corners.push_back(O + v);
  }
  return prismAlong(*target, corners, O, a * L);
}

bool BoltSolids::createPolygon4Cylinder(AcDb3dSolid *target, const AcGePoint3d &O,
                                        const AcGeVector3d &f, const AcGeVector3d &a,
                                        const AcGeVector3d &g, const double &h, const double &L) {
  if (target == nullptr || !isPlace(O) || !isDirection(f) || !isDirection(a) || !isDirection(g) ||
      !isSize(h) || !isSize(L))
    return false;
  AcGeVector3d k = f + g;
  // Sides square to each other and to the axis: the kernel's box, turned
  // to stand where the square drawn out would.
  if (f.isPerpendicularTo(a, kSquare) && g.isPerpendicularTo(a, kSquare) &&
      f.isPerpendicularTo(g, kSquare) && isDirection(k)) {
    const AcGeVector3d along = a.normal();
    // k points at a corner; adding its quarter turn about the axis gives the direction square to a
    // side. Corners |k| x h from the centre make a side of that times the root of 2: for unit f
    // and g and h = 5, about 7.07 and 10.
    const AcGeVector3d side = (k + along.crossProduct(k)).normal();
    const double width = k.length() * h * std::sqrt(2.0);
    // The box is created centred on the origin with its length along X, hence the shift by half
    // the travel to make it start at O.
    const AcGeMatrix3d place = AcGeMatrix3d::alignCoordSys(
        AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis,
        O + a * (L / 2), along, side, along.crossProduct(side));
    AcDb3dSolid box;
    return box.createBox(a.length() * L, width, width) == Acad::eOk &&
           box.transformBy(place) == Acad::eOk && commit(*target, box);
  }
  // Directions that are not square to each other take this way: the corners are drawn out and the
  // section is extruded.
  std::vector<AcGePoint3d> corners;
  for (int i = 0; i < 4; ++i) {
    k.rotateBy(-kPi / 2, a);
    corners.push_back(O + k * h);
  }
  CurveList sides;
  for (size_t i = 0; i < corners.size(); ++i)
    sides.add(new AcDbLine(corners[i], corners[(i + 1) % corners.size()]));
  const std::unique_ptr<AcDbRegion> section = regionOf(sides);
  return section != nullptr && isDirection(a * L) &&
         extrudeAlongLine(*target, *section, O, O + a * L);
}

bool BoltSolids::createNuteComponent(AcDb3dSolid *target, const AcGePoint3d &P1,
                                     const AcGePoint3d &P2, const AcGeVector3d &V1,
                                     const AcGeVector3d &V2, const double &d1, const double &d2) {
  if (target == nullptr || !isPlace(P1) || !isPlace(P2) || !isDirection(V1) || !isDirection(V2) ||
      !isSize(d1) || !isSize(d2))
    return false;
  // Half the cross-section, from the axis out to the rim. With d1 = 4 and d2 = 20, pa and pc lie 8
  // from the axis and pb, halfway through the thickness, lies 10 from it.
  const AcGePoint3d pa = P1 + V2 * ((d2 - d1) / 2);
  const AcGePoint3d pb = pa + V1 * (d1 / 2) + V2 * (d1 / 2);
  const AcGePoint3d pc = pa + V1 * d1;
  CurveList curves;
  // The loop closes along the axis from P2 to P1, so the full turn leaves no hole in the middle.
  // P2 has to be P1 + V1 x d1 for the second face to be flat.
  if (!curves.add(new AcDbLine(P1, pa)) ||
      !curves.add(Create3DSolidFunction::createArcFrom3Points(pa, pb, pc)) ||
      !curves.add(new AcDbLine(pc, P2)) || !curves.add(new AcDbLine(P2, P1)))
    return false;
  const std::unique_ptr<AcDbRegion> profile = regionOf(curves);
  return profile != nullptr && revolveFull(*target, *profile, P1, V1);
}
