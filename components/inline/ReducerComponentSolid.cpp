// The reducer's body and its insulation.
#include "components/inline/ReducerComponent.h"

#include "data/EndTypeCodes.h"
#include "data/ProgramCodeSets.h"
#include "platform/rx/AcutPrintf.h"
#include "platform/solid/AcDb3dSolid.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

namespace {
using F = Create3DSolidFunction;
using velmora::kCalcEpsilon;
using velmora::codes::isConcentricReducer;
using velmora::codes::isEccentricReducer;
using velmora::codes::isStraightBodyReducer;

constexpr int kEndTypeWithoutInsulation = 5;

bool isFlangedEccentric(int code) { return code == 130 || code == 153; }
bool isThickness(double t) { return t > kCalcEpsilon; }

// Subtracts the bore; a bore that fails to build or cut leaves the body
// whole.
void cutBore(AcDb3dSolid &body, AcDb3dSolid &bore) { body.booleanOper(AcDb::kBoolSubtract, &bore); }

// Unites the piece; false only for the kernel's modelling failure.
bool unite(AcDb3dSolid &body, AcDb3dSolid &piece) {
  return body.booleanOper(AcDb::kBoolUnite, &piece) != Acad::eGeneralModelingFailure;
}

// The two ends of the straight part of a cylinder, at least a hair apart.
bool hasLength(const AcGePoint3d &from, const AcGePoint3d &to, const AcGeVector3d &axis) {
  // The projection is signed, so points in reverse order along the axis fail just as points that
  // meet do; a plain distance would let them through.
  return (to - from).dotProduct(axis) > kCalcEpsilon;
}
} // namespace

// A taper needs a larger and a smaller end some distance apart, a straight
// body a diameter and a length; anything else makes no body at all.
bool ReducerComponent::hasBodyDimensions(int code, const AcGePoint3d &from,
                                         const AcGePoint3d &to) const {
  const double D = getMainSizeOD();
  const double d = getReduceSizeOD();
  // Finiteness is tested first because a comparison with NaN is false, so D <= kCalcEpsilon alone
  // would let a NaN pass.
  if (!std::isfinite(D) || !std::isfinite(d) || D <= kCalcEpsilon)
    return false;
  if (!isStraightBodyReducer(code) && !(d > kCalcEpsilon && D - d > kCalcEpsilon))
    return false;
  return hasLength(from, to, direction);
}

// Builds the body for the code, then unites the tangents with it. The flag built is set to true as
// soon as the body stands and is not cleared here, so the caller has to initialise it. A tangent
// that cannot be united returns false with built already true, which is why the two results have
// to be read separately.
bool ReducerComponent::create3DSolid(AcDb3dSolid *target, bool &built) {
  if (target == nullptr)
    return false;
  bool approximated = false;
  const int code = getProgramCodeByCompTypeAndEndType(approximated);
  const bool straight = isStraightBodyReducer(code);
  const AcGeVector3d side = getVside();
  const AcGePoint3d P0 = getEndTypeConnectionPoint(0);
  const AcGePoint3d P1 = getEndTypeConnectionPoint(1);
  const double s = straight ? 0.0 : getTemStrLen();
  const double e = straight ? 0.0 : getTemEndLen();
  // The start and end vectors point out of the body, so subtracting them steps inward to where the
  // taper begins and ends.
  const AcGePoint3d A = P0 - getStartVector() * s;
  const AcGePoint3d B = P1 - getEndVector() * e;
  // Refuses tangents that overlap: with P0 and P1 100 apart, s = 70 and e = 40, A lies 70 from P0
  // but B only 60.
  if (P0.distanceTo(A) - P0.distanceTo(B) > kCalcEpsilon)
    return false;
  // Tangents alone make no reducer.
  if (code < 0)
    return false;

  const double D = getMainSizeOD();
  const double d = getReduceSizeOD();
  const double tM = getMainThickNess();
  const double tR = getReduceThickNess();
  const bool bored = enhancement && isThickness(tM) && isThickness(tR);
  bool result = false;
  if (isConcentricReducer(code)) {
    if (!hasBodyDimensions(code, A, B))
      return false;
    // The four points are the half profile: axis and rim at the large end, rim and axis at the
    // small one. The bore repeats it over the same length with radii less the wall, so D = 200 and
    // tM = 10 give a bore radius of 90.
    if (F::createSymmetricFrustum4Point(target, A, A + side * (D * 0.5), B + side * (d * 0.5), B)) {
      built = true;
      result = true;
      AcDb3dSolid bore;
      if (bored && F::createSymmetricFrustum4Point(&bore, A, A + side * (D * 0.5 - tM),
                                                   B + side * (d * 0.5 - tR), B))
        cutBore(*target, bore);
    }
  } else if (isEccentricReducer(code)) {
    double L = getMainLen();
    if (isFlangedEccentric(code))
      L -= getEndTypeLength(0) + getEndTypeLength(1);
    // L is by now free of the end types for the flanged codes. With L = 200, s = 120 and e = 100
    // the taper would be -20 long, so nothing is built.
    if (L - s - e < 0.0 || !hasBodyDimensions(code, A, B))
      return false;
    if (F::createEccentricReducer(target, A, D, B, d, direction)) {
      built = true;
      result = true;
      AcDb3dSolid bore;
      if (bored && F::createEccentricReducer(&bore, A, D - 2.0 * tM, B, d - 2.0 * tR, direction))
        cutBore(*target, bore);
    }
  } else if (straight) {
    // The body covers the sockets and threads, which lie inside it.
    AcGePoint3d X = P0;
    AcGePoint3d Y = P1;
    if (velmora::isSocketWeldOrThreaded(getEndTypeAt(0)))
      X -= direction * getActualLengthOfEndType(0);
    if (velmora::isSocketWeldOrThreaded(getEndTypeAt(1)))
      Y += direction * getActualLengthOfEndType(1);
    // The points before the extension are tested as well, since the sockets can hide a reversal:
    // ends 10 past each other with two sockets of 20 would still leave X and Y 30 apart.
    if (!hasBodyDimensions(code, X, Y) || (P1 - P0).dotProduct(direction) < 0.0)
      return false;
    if (F::createCylinder(target, X, Y, D)) {
      built = true;
      result = true;
      AcDb3dSolid bore;
      // Only the main wall counts here, as the body has a single diameter; bored would also ask
      // for a reduced wall.
      if (enhancement && isThickness(tM) && F::createCylinder(&bore, P0, P1, D - 2.0 * tM))
        cutBore(*target, bore);
    }
  }

  // Straight bodies have s and e at 0 and skip both tangents. A tangent that cannot be built is
  // left out without changing the result; only a failed union ends the method.
  if (s > 0.0) {
    AcDb3dSolid tangent;
    if (F::createCylinder(&tangent, P0, A, D)) {
      AcDb3dSolid bore;
      if (bored && F::createCylinder(&bore, P0, A, D - 2.0 * tM))
        cutBore(tangent, bore);
      if (!unite(*target, tangent))
        return false;
    }
  }
  if (e > 0.0) {
    AcDb3dSolid tangent;
    if (F::createCylinder(&tangent, P1, B, d)) {
      AcDb3dSolid bore;
      if (bored && F::createCylinder(&bore, P1, B, d - 2.0 * tR))
        cutBore(tangent, bore);
      if (!unite(*target, tangent))
        return false;
    }
  }
  return result;
}

// Makes a filled envelope of the body grown by the thickness; no space is cut out for the pipe.
// The shape of the taper depends on the code, and the tangents follow as cylinders of the grown
// diameters, measured from start and end.
bool ReducerComponent::draw3DElevationInsulation(AcDb3dSolid *solid, AcGePoint3d &start,
                                                 AcGePoint3d &end, const double &thickness) {
  if (solid == nullptr)
    return false;
  bool approximated = false;
  const int code = getProgramCodeByCompTypeAndEndType(approximated);
  const bool straight = isStraightBodyReducer(code);
  const AcGeVector3d side = direction.crossProduct(normal) * turnLeft;
  const double s = straight ? 0.0 : getTemStrLen();
  const double e = straight ? 0.0 : getTemEndLen();
  double L = getMainLen();
  if (isFlangedEccentric(code))
    L -= getActualLengthOfEndType(0) + getActualLengthOfEndType(1);
  // The thickness lies on both sides of a diameter: 200 with a thickness of 25 becomes 250.
  const double Di = getMainSizeOD() + 2.0 * thickness;
  const double di = getReduceSizeOD() + 2.0 * thickness;
  const AcGePoint3d A = getEndTypeConnectionPoint(0) + direction * s;
  const AcGePoint3d B = getEndTypeConnectionPoint(1) - direction * e;

  if (isConcentricReducer(code) || straight) {
    // The bare diameters are enough for this test, as both ends grow by the same amount and their
    // difference stays as it was.
    if (!hasBodyDimensions(code, A, B))
      return false;
    F::createSymmetricFrustum4Point(solid, A, A + side * (Di * 0.5), B + side * (di * 0.5), B);
  } else if (isEccentricReducer(code)) {
    if (!hasBodyDimensions(code, A, B))
      return false;
    // The oblique cone through the flat generatrix has elliptic sections that
    // are narrower than the body across the flat side, and it tapers over the
    // tangents too; the body's own loft grown by the thickness encloses it.
    F::createEccentricReducer(solid, start + direction * s, Di, end - direction * e, di, direction);
  } else {
    // A cone of revolution whose generatrices through the rim points of the
    // large end bound the body, cut flat at both ends.
    const double taper = L - s - e;
    if (taper < 0.0)
      return false;
    // k is the loss of diameter per unit of length and h the distance from the large end at which
    // the diameter would reach zero. Di = 300, di = 150 and a taper of 200 give k = 0.75 and h =
    // 400.
    const double k = (Di - di) / taper;
    const double h = Di / k;
    // The slant from R to the apex is 500 in that example, and m = 100 lengthens the flat side
    // from 400 to the same 500. With both slants equal the cone is one of revolution, and n, about
    // 316, is the diameter of its tilted base between R and farRim.
    const double m = std::sqrt(Di * Di + h * h) - h;
    const double n = std::sqrt(m * m + Di * Di);
    const AcGeVector3d w = side * (Di * 0.5);
    const AcGePoint3d R = A + w;
    const AcGePoint3d flat = A - w;
    const AcGePoint3d farRim = flat - direction * m;
    const AcGePoint3d baseCentre = R + (farRim - R) * 0.5;
    const AcGePoint3d apex = flat + direction * h;
    if (!F::createSymmetricFrustum3Point(solid, baseCentre, R, apex, true))
      return false;
    // The tilted base reaches back behind A by up to m; this cylinder takes that part away so that
    // the large end is flat.
    AcDb3dSolid largeEnd;
    if (F::createCylinder(&largeEnd, A, A - direction * m, n) &&
        solid->booleanOper(AcDb::kBoolSubtract, &largeEnd) == Acad::eGeneralModelingFailure)
      return false;
    AcDb3dSolid beyondSmallEnd;
    // The apex lies h - taper beyond B, 200 in the example; the extra 0.001 carries the cut just
    // past the tip.
    if (!F::createCylinder(&beyondSmallEnd, B, B + direction * (h - taper + 0.001), n))
      return false;
    if (solid->booleanOper(AcDb::kBoolSubtract, &beyondSmallEnd) == Acad::eGeneralModelingFailure)
      return false;
  }

  if (s > 0.0) {
    AcDb3dSolid tangent;
    if (F::createCylinder(&tangent, start, start + direction * s, Di) && !unite(*solid, tangent))
      return false;
  }
  if (e > 0.0) {
    AcDb3dSolid tangent;
    if (F::createCylinder(&tangent, end, end - direction * e, di) && !unite(*solid, tangent))
      return false;
  }
  return true;
}

// Covers the body first, then adds a sleeve for each connected end that takes insulation. Only a
// failure of the body's cover returns false: a sleeve that cannot be made is passed over, and one
// that cannot be united is reported on the command line.
bool ReducerComponent::drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &,
                                        const int &) {
  AcGePoint3d start = getEndTypeConnectionPoint(0);
  AcGePoint3d end = getEndTypeConnectionPoint(1);
  if (!draw3DElevationInsulation(solid, start, end, thickness))
    return false;
  AcArray<int> connections;
  getListConnections(connections);
  for (int k : connections) {
    const int endType = getEndTypeAt(k);
    if (endType == velmora::kEndNone || endType == kEndTypeWithoutInsulation)
      continue;
    AcArray<double> block;
    getEndTypeDataAt(k, block);
    const AcGePoint3d point = getEndTypeConnectionPoint(k);
    const AcGeVector3d outward = getEndTypeConnectionVector(k);
    // An end type with fewer than two values in its block gets no sleeve.
    if (block.length() < 2)
      continue;
    AcDb3dSolid sleeve;
    if (drawInsulation3DMode(&sleeve, thickness, point, outward, block) &&
        solid->booleanOper(AcDb::kBoolUnite, &sleeve) != Acad::eOk)
      acutPrintf(L"\nUnite failed.");
  }
  return true;
}
