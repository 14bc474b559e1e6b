/*
 * Builds tee fittings by filling the target with one bend, then uniting a second bend, a run pipe
 * and a flat slab that closes the gap between the bends. Both tee builders take their arc middles
 * from calculateMidPointToCreateTeeCurve, since the arcs are made through three points. One shapes
 * its bends by loft along those arcs, the other as elbows of a given radius. Points, directions
 * and sizes are checked before anything is built.
 */
#include "toolkit/TeeSolids.h"

#include "platform/db/entities/AcDbArc.h"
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

bool allPlaced(std::initializer_list<AcGePoint3d> points) {
  for (const AcGePoint3d &p : points)
    if (!isPlace(p))
      return false;
  return true;
}

// The slab bounded by the arcs first-mid1-apex and apex-mid2-last and the
// chord first-last, moved half its thickness along the normal and carried
// back across the plane.
bool fillCrotch(AcDb3dSolid &target, double thickness, const AcGePoint3d &first,
                const AcGePoint3d &mid1, const AcGePoint3d &apex, const AcGePoint3d &mid2,
                const AcGePoint3d &last, const AcGeVector3d &normal) {
  if (!isSize(thickness) || !isDirection(normal))
    return false;
  CurveList curves;
  if (!curves.add(Create3DSolidFunction::createArcFrom3Points(first, mid1, apex)) ||
      !curves.add(Create3DSolidFunction::createArcFrom3Points(apex, mid2, last)) ||
      !curves.add(new AcDbLine(first, last)))
    return false;
  const std::unique_ptr<AcDbRegion> region = regionOf(curves);
  // A thickness of 100 with a unit normal lifts the region by 50, and the extrusion carries it 100
  // back, so the slab lies evenly on both sides of the plane. The normal is not normalised here:
  // its length scales the thickness.
  const AcGeVector3d half = normal * (thickness * 0.5);
  if (region == nullptr || region->transformBy(AcGeMatrix3d::translation(half)) != Acad::eOk)
    return false;
  return extrudeAlongLine(target, *region, first + half, first - half);
}

} // namespace

// Finds the middle of the arc from A to B whose centre lies on the line through A along v. For A
// (0,0), B (100,100) and v (0,1), d is 141.42, the cosine 0.7071, k 100, the centre (0,100) and
// the middle (70.71,29.29). On a refusal middle keeps its old value, so callers set it beforehand.
void TeeSolids::calculateMidPointToCreateTeeCurve(const AcGePoint3d &A, const AcGePoint3d &B,
                                                  const AcGeVector3d &v, AcGePoint3d &middle) {
  if (!allPlaced({A, B}) || !isDirection(v) || !isDirection(B - A))
    return;
  const AcGeVector3d u = (B - A).normal();
  const AcGeVector3d toCentre = v.normal();
  const double d = A.distanceTo(B);
  const double cosTheta = std::cos(u.angleTo(toCentre));
  if (std::fabs(cosTheta) < kCalcEpsilon)
    return;
  // Half the chord is the radius projected onto it, so dividing by the cosine gives the distance
  // at which the centre is equally far from A and B.
  const double k = (d * 0.5) / cosTheta;
  const AcGePoint3d centre = A + toCentre * k;
  const AcGePoint3d chordMiddle = A + u * (d * 0.5);
  middle = centre + (chordMiddle - centre).normal() * k;
}

// The slab's thickness is a; the second diameter is not read. P1, P3 and P5 are the corners, P2
// and P4 points on the arcs between them.
bool TeeSolids::creatPartOfTeeUseLoft(AcDb3dSolid *target, const double &a, const double &,
                                      const AcGePoint3d &P1, const AcGePoint3d &P2,
                                      const AcGePoint3d &P3, const AcGePoint3d &P4,
                                      const AcGePoint3d &P5, const AcGeVector3d &planeNormal) {
  if (target == nullptr || !allPlaced({P1, P2, P3, P4, P5}))
    return false;
  return fillCrotch(*target, a, P1, P2, P3, P4, P5, planeNormal);
}

bool TeeSolids::creatTeeWithSameLenByLoft(AcDb3dSolid *target, const AcGePoint3d &P,
                                          const AcGeVector3d &run, const AcGeVector3d &branch,
                                          const AcGeVector3d &planeNormal, const double &dr,
                                          const double &db, const double &s) {
  if (target == nullptr || !isPlace(P) || !isDirection(run) || !isDirection(branch) ||
      !isDirection(planeNormal) || !isSize(dr) || !isSize(db) || !isSize(s))
    return false;
  // With s 100, run (1,0) and branch (0,1) from P (0,0), branchEnd is (100,100) and runEnd
  // (200,0). The vectors are not normalised, so s is a true distance only when they are unit
  // vectors.
  const AcGePoint3d branchEnd = P + (run + branch) * s;
  const AcGePoint3d runEnd = P + run * (2 * s);
  AcGePoint3d m1 = P, m2 = runEnd;
  calculateMidPointToCreateTeeCurve(P, branchEnd, branch, m1);
  calculateMidPointToCreateTeeCurve(runEnd, branchEnd, branch, m2);
  const std::unique_ptr<AcDbArc> arc1(
      Create3DSolidFunction::createArcFrom3Points(P, m1, branchEnd));
  const std::unique_ptr<AcDbArc> arc2(
      Create3DSolidFunction::createArcFrom3Points(runEnd, m2, branchEnd));
  if (arc1 == nullptr || arc2 == nullptr)
    return false;
  if (!Create3DSolidFunction::CreatEllbow90ByLoft(target, arc1.get(), P, branchEnd, run, branch, dr,
                                                  db))
    return false;
  AcDb3dSolid secondBend;
  // The second bend is described from the branch end outward, so directions and diameters swap
  // places and db stays at the branch.
  if (!Create3DSolidFunction::CreatEllbow90ByLoft(&secondBend, arc2.get(), branchEnd, runEnd,
                                                  branch, run, db, dr) ||
      !uniteInto(*target, secondBend))
    return false;
  AcDb3dSolid crotch;
  if (!creatPartOfTeeUseLoft(&crotch, dr, db, P, m1, branchEnd, m2, runEnd, planeNormal) ||
      !uniteInto(*target, crotch))
    return false;
  AcDb3dSolid runPipe;
  return Create3DSolidFunction::createCylinder(&runPipe, P, runEnd, dr) &&
         uniteInto(*target, runPipe);
}

bool TeeSolids::createTeeStraightCurve(AcDb3dSolid *target, const AcGePoint3d &P1,
                                       const AcGePoint3d &P2, const AcGePoint3d &P3,
                                       const AcGeVector3d &run, const AcGeVector3d &branch,
                                       const AcGeVector3d &planeNormal, const double &d1,
                                       const double &d2, const double &R) {
  if (target == nullptr || !allPlaced({P1, P2, P3}) || !isDirection(run) || !isDirection(branch) ||
      !isDirection(planeNormal) || !isSize(d1) || !isSize(d2) || !isSize(R))
    return false;
  const AcGePoint3d k1 = P1 + branch * R;
  const AcGePoint3d k2 = P2 - branch * R;
  const AcGePoint3d k3 = P3 + branch * R;
  // t1 lies R from k1 towards k2, and P1 is also R from k1 when branch is a unit vector. For P1
  // (0,0), P2 (50,100), P3 (100,0), branch (0,1) and R 50, k1 is (0,50), k2 (50,50) and k3
  // (100,50), so t1 and t2 both fall on (50,50).
  const AcGePoint3d t1 = k1 + (k2 - k1).normal() * R;
  const AcGePoint3d t2 = k3 + (k2 - k3).normal() * R;
  const double quarter = kPi * 0.5;
  if (!Create3DSolidFunction::createElbowNonFlange(target, P1, P1, t1, P2, P2, run, d1, d2, R,
                                                   quarter))
    return false;
  // From here the first bend is in the body: the answer is true whatever
  // the other pieces do.
  AcDb3dSolid secondBend;
  if (Create3DSolidFunction::createElbowNonFlange(&secondBend, P3, P3, t2, P2, P2, run, d1, d2, R,
                                                  quarter))
    uniteInto(*target, secondBend);
  AcDb3dSolid runPipe;
  if (Create3DSolidFunction::createCylinder(&runPipe, P1, P3, d1))
    uniteInto(*target, runPipe);
  // The corners are lifted before the arc middles are found, so that the arcs run through the
  // lifted points; the extrusion then carries the outline the full d1 back through the plane.
  const AcGePoint3d first = P1 + planeNormal * (d1 * 0.5);
  const AcGePoint3d last = P3 + planeNormal * (d1 * 0.5);
  const AcGePoint3d apex = P2 + planeNormal * (d2 * 0.5);
  AcGePoint3d m1 = first, m2 = last;
  calculateMidPointToCreateTeeCurve(first, apex, branch, m1);
  calculateMidPointToCreateTeeCurve(last, apex, branch, m2);
  CurveList curves;
  if (curves.add(Create3DSolidFunction::createArcFrom3Points(first, m1, apex)) &&
      curves.add(Create3DSolidFunction::createArcFrom3Points(last, m2, apex)) &&
      curves.add(new AcDbLine(first, last))) {
    const std::unique_ptr<AcDbRegion> region = regionOf(curves);
    AcDb3dSolid crotch;
    if (region != nullptr && extrudeAlongLine(crotch, *region, P1 + planeNormal * (d1 * 0.5),
                                              P1 - planeNormal * (d1 * 0.5)))
      uniteInto(*target, crotch);
  }
  return true;
}
