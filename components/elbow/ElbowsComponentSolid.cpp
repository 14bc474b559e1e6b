// The elbow's bodies: the smooth bend of the elbows, the bend with straight
// tangents, the mitred elbow, their bores, and the insulation around them.
#include "components/elbow/ElbowsComponent.h"

#include "data/EndTypeCodes.h"
#include "data/ProgramCodeSets.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/rx/AcutPrintf.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/SolidBooleans.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"
#include "toolkit/UnitFactors.h"

#include <cmath>
#include <memory>

using velmora::solidsteps::subtractFrom;
using velmora::solidsteps::uniteInto;

namespace {

// Builds the elbow's body, wraps it in insulation and scales its weight to a catalogue reference.
// create3DSolid() gathers the axis points once and hands them to the mitred, smooth or bend
// builder, each of which tries to make a bored body in one step before it falls back to a full
// body with the bore cut out. The flag built turns true as soon as the solid holds a body, while
// the return value can still be false if the cut fails, so the two must be read apart. Insulation
// starts from the same points, or from a loft followed by tubes over the straights.
constexpr double kEps = velmora::kCalcEpsilon;
// The end type whose straight is never insulated.
// The reducing socket-weld and threaded elbows that take a disc of
// full-size pipe at their start when tighter than the pipe.
bool takesStartDisc(int code) { return code == 31 || code == 45; }

} // namespace

// Takes a fresh copy of the points, so the builders can shift theirs without touching the elbow.
// With almost no turn, B is set just ahead of A along the direction, which keeps the two from
// coinciding.
ElbowsComponent::BodyPoints ElbowsComponent::bodyPoints() {
  BodyPoints p;
  p.A = getEndTypeConnectionPoint(0);
  p.B = getEndTypeConnectionPoint(1);
  p.S = getStraightStartPoint();
  p.E = getStraightEndPoint();
  p.M = midPoint();
  p.O = centerPoint();
  p.d = direction;
  if (std::fabs(getAngle()) < kEps)
    p.B = p.A + p.d * kEps;
  return p;
}

// Drops a straight that does not run the way its leg does. With the direction along +X and S at 0,
// an A at -10 stays, but an A at +10 gives way to S. The equality test comes first because a
// zero-length difference has no direction to compare.
void ElbowsComponent::startBodyAtTangents(BodyPoints &p) {
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  if (!p.S.isEqualTo(p.A, tol) && !(p.S - p.A).normal().isCodirectionalTo(p.d))
    p.A = p.S;
  if (!p.E.isEqualTo(p.B, tol) && !(p.B - p.E).normal().isCodirectionalTo(getEndVector()))
    p.B = p.E;
}

// On a null solid or an invalid bend it returns before built is written, so the caller must set
// that flag beforehand.
bool ElbowsComponent::create3DSolid(AcDb3dSolid *solid, bool &built) {
  if (solid == nullptr || !hasValidBend())
    return false;
  BodyPoints p = bodyPoints();
  // Also catches the point that bodyPoints() set one kEps ahead, and doubles that gap.
  if (p.A.distanceTo(p.B) <= kEps)
    p.B = p.A + p.d * (2 * kEps);
  // Tested ahead of the program code, because a mitred elbow may carry the bend code as well and
  // would otherwise be built smooth.
  if (subProgramCode == velmora::codes::kMitredSubCode)
    return buildMitredBody(*solid, built, p);
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  if (velmora::codes::isElbow(code))
    return buildSmoothBody(*solid, built, p, code);
  if (code == velmora::codes::kBendCode)
    return buildBendBody(*solid, built, p);
  return false;
}

bool ElbowsComponent::buildSmoothBody(AcDb3dSolid &solid, bool &built, BodyPoints p, int code) {
  if (velmora::codes::isOtherEndTypeElbow(code))
    startBodyAtTangents(p);
  const double R = getRadius(), a = getAngle();
  const double d1 = getStartDiameter(), d2 = getEndDiameter(), D = getMainSizeOD();
  const double t0 = getMainThickNess(), t1 = getReduceThickNess();
  // A disc of full-size pipe: 0.25 long in millimetres, 0.01 in inches.
  const bool startDisc = takesStartDisc(code) && enhancement && R < D / 2;
  // Both walls must be thicker than kEps; if one is missing the body stays full.
  const bool hollow = enhancement && t0 > kEps && t1 > kEps;
  // One size and one wall: the bored bend is one turn of its wall ring.
  if (hollow && !startDisc && d1 == d2 && t0 == t1 &&
      Create3DSolidFunction::createBoredElbow(&solid, p.A, p.S, p.M, p.E, p.B, p.d, d1,
                                              d1 - 2 * t0, R, a)) {
    built = true;
    return true;
  }
  if (!Create3DSolidFunction::createElbowNonFlange(&solid, p.A, p.S, p.M, p.E, p.B, p.d, d1, d2, R,
                                                   a))
    return false;
  built = true;
  // bored starts as true, so a bore that cannot be built still counts as success and only a failed
  // cut makes the answer false. boreCut is true only after a cut that worked, and it decides the
  // shape of the disc below.
  bool bored = true, boreCut = false;
  if (hollow) {
    AcDb3dSolid bore;
    // Uses the body's own points and radius with each end reduced by its own wall: 100 with a wall
    // of 5 gives 90, and 80 with a wall of 4 gives 72.
    if (Create3DSolidFunction::createElbowNonFlange(&bore, p.A, p.S, p.M, p.E, p.B, p.d,
                                                    d1 - 2 * t0, d2 - 2 * t1, R, a))
      boreCut = bored = subtractFrom(solid, bore);
  }
  if (startDisc) {
    // The disc behind the start (its ring about the bore where the bend is
    // bored) meets the bend on the start face alone: joined to it there
    // without looking for crossing faces.
    const double discLength = (systemMeasure == 0 || systemMeasure == 2) ? 0.25 : 0.01;
    const AcGePoint3d discEnd = p.A - p.d * discLength;
    AcDb3dSolid disc;
    bool made = false;
    // After a cut the disc needs the same hole, or it would close the bore at the start; without
    // one a plain cylinder will do.
    if (boreCut) {
      const std::unique_ptr<AcDbRegion> ring =
          velmora::solidsteps::ringOf(p.A, p.d, D / 2, (d1 - 2 * t0) / 2);
      made = ring != nullptr && velmora::solidsteps::extrudeAlongLine(disc, *ring, p.A, discEnd);
    } else {
      made = Create3DSolidFunction::createCylinder(&disc, p.A, discEnd, D);
    }
    // The general union is tried only if the touching one fails. Neither result changes the
    // answer, which speaks for the bore alone.
    if (made && velmora::uniteTouching(solid, {&disc}) != Acad::eOk)
      uniteInto(solid, disc);
  }
  return bored;
}

// Unlike the smooth body it keeps its points as given, knows a single wall thickness and uses one
// bore diameter for both ends.
bool ElbowsComponent::buildBendBody(AcDb3dSolid &solid, bool &built, const BodyPoints &p) {
  const double R = getRadius(), a = getAngle();
  const double d1 = getStartDiameter(), d2 = getEndDiameter();
  const double t0 = getMainThickNess();
  const double boreDiameter = d1 - 2 * t0;
  if (enhancement && t0 > kEps && d1 == d2 &&
      Create3DSolidFunction::createBoredElbow(&solid, p.A, p.S, p.M, p.E, p.B, p.d, d1,
                                              boreDiameter, R, a)) {
    built = true;
    return true;
  }
  if (!Create3DSolidFunction::createElbowNonFlange(&solid, p.A, p.S, p.M, p.E, p.B, p.d, d1, d2, R,
                                                   a))
    return false;
  built = true;
  if (!(enhancement && t0 > kEps))
    return true;
  // A bore that cannot be made leaves the full bend standing and still answers true; only a failed
  // cut answers false.
  AcDb3dSolid bore;
  if (!Create3DSolidFunction::createElbowNonFlange(&bore, p.A, p.S, p.M, p.E, p.B, p.d,
                                                   boreDiameter, boreDiameter, R, a))
    return true;
  return subtractFrom(solid, bore);
}

bool ElbowsComponent::buildMitredBody(AcDb3dSolid &solid, bool &built, BodyPoints p) {
  // A straight shorter than kEps is dropped by moving the connection point onto the tangent point,
  // so that the path gets no sliver of a leg.
  if (getStraightStartLenValue() < kEps)
    p.A = p.S;
  if (getStraightEndLenValue() < kEps)
    p.B = p.E;
  // D0, the size at the first end, is used along the whole elbow. With D0 = 100 a radius of 60
  // passes by 10, while a radius of 50 leaves nothing and is refused.
  const double R = getRadius(), D0 = getActualSizeAtPost(0);
  // A mitred elbow needs a radius clear of the pipe's.
  if (R - D0 / 2 < kEps)
    return false;
  // One path serves the ring, the full body and the bore, which keeps their mitres in the same
  // planes.
  AcDb3dPolyline path;
  if (!Create3DSolidFunction::createCenterLineMiteredElbow(p.A, p.S, p.B, p.E, p.O, p.d, R,
                                                           getAngle(), getSegment(), &path))
    return false;
  const double t0 = getMainThickNess();
  const bool bored = enhancement && t0 > kEps;
  // The bored elbow is its wall ring swept along the mitres in one go.
  if (bored && Create3DSolidFunction::extrudeRingAlongPathSolid(&solid, &path, p.A, p.d, D0,
                                                                D0 - 2 * t0)) {
    built = true;
    return true;
  }
  if (!Create3DSolidFunction::extrudeAlongPathSolid(&solid, &path, p.A, p.d, D0, 0))
    return false;
  built = true;
  if (!bored)
    return true;
  AcDb3dSolid bore;
  if (!Create3DSolidFunction::extrudeAlongPathSolid(&bore, &path, p.A, p.d, D0 - 2 * t0, 0))
    return true;
  return subtractFrom(solid, bore);
}

// Covers the bend first and then adds a piece for each end type that can be drawn. The subcode is
// not consulted for the bend itself, so a mitred elbow gets the same smooth cover.
bool ElbowsComponent::drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &,
                                       const int &) {
  if (solid == nullptr || !hasValidBend() || !std::isfinite(thickness))
    return false;
  BodyPoints p = bodyPoints();
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  // Becomes true once the bend's cover exists, and is what an elbow without end types returns.
  bool answer = false;
  if (velmora::codes::isElbow(code) || code == velmora::codes::kBendCode) {
    startBodyAtTangents(p);
    // The thickness lies on both sides of the pipe: 100 with 30 of insulation becomes 160.
    const double d1 = getStartDiameter() + 2 * thickness, d2 = getEndDiameter() + 2 * thickness;
    // Of one size with straights: its round carried once along them and the
    // bend, where they leave it along its tangents.
    const bool straights = p.A.distanceTo(p.S) > kEps || p.E.distanceTo(p.B) > kEps;
    const bool swept = straights && d1 == d2 &&
                       Create3DSolidFunction::sweepRunAlongBend(solid, p.A, p.S, p.M, p.E, p.B,
                                                                d1, 0.0, getRadius());
    if (!swept && !Create3DSolidFunction::createElbowNonFlange(solid, p.A, p.S, p.M, p.E, p.B, p.d,
                                                               d1, d2, getRadius(), getAngle()))
      return false;
    answer = true;
  }
  if (!GetHasEndTypes())
    return answer;
  // A bend's end types are not insulated.
  const bool bend =
      code == velmora::codes::kBendCode && subProgramCode != velmora::codes::kMitredSubCode;
  if (!bend && code != -1) {
    for (int k = 0; k < 2; ++k) {
      AcArray<double> block;
      getEndTypeDataAt(k, block);
      if (getEndTypeAt(k) == velmora::kEndNone || !CheckEndTypeDataToDraw(block, k))
        continue;
      // A fresh solid for each end, so that a failure at one cannot carry over to the other. A
      // failed union is only reported; the loop goes on and the final answer stays true.
      AcDb3dSolid piece;
      if (drawInsulation3DMode(&piece, thickness, getEndTypeConnectionPoint(k),
                               getEndTypeConnectionVector(k), block) &&
          !uniteInto(*solid, piece))
        acutPrintf(L"\nUnite failed.");
    }
  }
  return true;
}

// Adds plain tubes over the straights, since the loft covers only the bend between its tangent
// points. Returns how many unions succeeded, with 0 for unusable input too.
int ElbowsComponent::draw_Endtype_when_create3DSolid_false(AcDb3dSolid *solid,
                                                           const double &thickness, const int &,
                                                           const int &) {
  if (solid == nullptr || !hasValidBend() || !std::isfinite(thickness))
    return 0;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  int united = 0;
  // The tube over the straight between a tangent point and its connection
  // point.
  auto tube = [&](int connection) {
    const bool atStart = connection == 0;
    const AcGePoint3d tangentPoint = atStart ? getStraightStartPoint() : getStraightEndPoint();
    const AcGePoint3d connectionPoint = getConnectionPoint(connection);
    // With the two points together there is no straight to cover, and the cylinder would have no
    // length.
    if (tangentPoint.isEqualTo(connectionPoint, tol))
      return;
    const double diameter = (atStart ? getStartDiameter() : getEndDiameter()) + 2.0 * thickness;
    AcDb3dSolid piece;
    if (Create3DSolidFunction::createCylinder(&piece, tangentPoint, connectionPoint, diameter) &&
        uniteInto(*solid, piece))
      ++united;
  };
  bool fallback = false;
  const int code = getProgramCodeByCompTypeAndEndType(fallback);
  if (code == velmora::codes::kBendCode) {
    tube(0);
    tube(1);
  }
  // Here a straight is covered only where its end has a type and a data block of more than one
  // entry.
  if (velmora::codes::isElbow(code) ||
      (code == velmora::codes::kBendCode && subProgramCode == velmora::codes::kMitredSubCode)) {
    for (int k = 0; k < 2; ++k) {
      AcArray<double> block;
      getEndTypeDataAt(k, block);
      if (getEndTypeAt(k) != velmora::kEndNone && block.length() > 1)
        tube(k);
    }
  }
  return united;
}

// Describes the bend between its tangent points, lofts the cover and then adds the tubes. The
// tubes are attempted even when the loft fails, and their count is dropped, so the answer tells
// only whether the bend was covered.
bool ElbowsComponent::insulateBendByLoft(AcDb3dSolid *target, double thickness, int group,
                                         int type) {
  if (target == nullptr)
    return false;
  ElbowSolids::BendAxis bend;
  bend.centre = centerPoint();
  bend.start = getStraightStartPoint();
  bend.end = getStraightEndPoint();
  bend.middle = midPoint();
  bend.startDiameter = getStartDiameter();
  bend.endDiameter = getEndDiameter();
  bend.angle = getAngle();
  bend.startNormal = getDirection();
  bend.endNormal = getEndVector();
  const bool built = ElbowSolids::insulateBend(bend, thickness, *target);
  draw_Endtype_when_create3DSolid_false(target, thickness, group, type);
  return built;
}

// Turns the weight of this body into the weight of the reference piece its data is filed under.
// For angles it scales in proportion: a 45 degree elbow weighing 5 counts as 10 against a 90
// degree reference. For lengths, 5 over a main length of 500 becomes 10 per 1000. The angle or
// main length it divides by must not be zero.
double ElbowsComponent::weightFiledFor(double bodyWeight) const {
  const double pi = Create3DSolidFunction::_PI;
  auto perAngle = [&](double reference) { return bodyWeight * reference / getAngle(); };
  switch (getBentDataFromFile()) {
  case 1:
    return bodyWeight * (getSystemMeasure() == velmora::units::kMeasureImperial ? 12.0 : 1000.0) /
           getMainLen();
  case 2:
  case 3:
    return perAngle(pi * 0.5);
  case 5:
    return perAngle(pi * 0.25);
  case 6:
  case 7:
    return perAngle(pi);
  case 108:
    return perAngle(pi * 0.125);
  case 109:
    return perAngle(pi * 0.0625);
  // Other data kinds take the body's weight as it is.
  default:
    return bodyWeight;
  }
}
