/*
 * Sizes, draws and builds a plug valve from the ends, turn point and hub diameter that the base
 * class supplies. The length and turn rules work either raw or corrected, as rawRule decides for
 * the turn. Both 2D views take their corners from diamondOf, so bands and outlines share one
 * geometry. The solid uses the same half diagonal from getRadius, which depends on the stored
 * programCode.
 */
#include "components/valve/ValvePlugComponent.h"

#include "components/valve/ValveMarkers.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

namespace {

constexpr int kPlugType = 51;
enum Code : int { kAlike = 76, kSocket = 77, kThreaded = 78, kGeneric = 163 };
constexpr int kDiamondMarker = 3;

// Where the line a-b meets the line c-d, both in the plane of the normal;
// a when they do not cross.
AcGePoint3d crossingOf(const AcGePoint3d &a, const AcGePoint3d &b, const AcGePoint3d &c,
                       const AcGePoint3d &d, const AcGeVector3d &planeNormal) {
  // Both are taken as unbounded lines, so the factor on ab may fall outside 0 to 1. For a (-4, 1),
  // b (0, 0), c (0, 1), d (-1, 0) and normal +z the denominator is -5 and the numerator -4: factor
  // 0.8, crossing (-0.8, 0.2).
  const AcGeVector3d ab = b - a, cd = d - c;
  const double denominator = ab.crossProduct(cd).dotProduct(planeNormal);
  if (std::fabs(denominator) < 1e-12)
    return a;
  return a + ab * ((c - a).crossProduct(cd).dotProduct(planeNormal) / denominator);
}

} // namespace

// The end corners E, the plug's corners J (J0 towards connection 0) and
// where the taper lines E-t meet the plug's sides (K).
struct ValvePlugComponent::Diamond {
  AcGePoint3d e0Plus, e0Minus, e1Plus, e1Minus;
  AcGePoint3d jPlus, jMinus, j0, j1;
  AcGePoint3d k0Plus, k0Minus, k1Plus, k1Minus;
};

int ValvePlugComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  if (component_type != kPlugType)
    return -1;
  return codeByTable({kAlike, kSocket, kThreaded, kGeneric}, usedDefault);
}

double ValvePlugComponent::getMainLen() const { return rawOrCorrectedMainLen(kGeneric, endLengths()); }

bool ValvePlugComponent::mainLenFrom(const EndLengths &lengths, double &length) const {
  length = rawOrCorrectedMainLen(kGeneric, lengths);
  return true;
}

double ValvePlugComponent::getTurnLen() const {
  if (!rawRule(kGeneric, true))
    return correctedTurnLen();
  // Half way between the two end types: length 10 with end types 2 and 1 leaves 7, so the turn
  // lies at 2 + 3.5 = 5.5.
  const double l0 = getEndTypeLength(0);
  return l0 + (getLength() - l0 - getEndTypeLength(1)) * 0.5;
}

double ValvePlugComponent::getRadius() const {
  // Hub diameter 100 gives 65 for the generic code and 50 otherwise. The end corners stay at 50,
  // so only the generic plug stands out past them.
  return getHubOd() * (programCode == kGeneric ? 0.65 : 0.5);
}

ValvePlugComponent::Diamond ValvePlugComponent::diamondOf(const std::array<AcGePoint3d, 2> &ends,
                                                          const ViewFrame &axes) {
  const AcGePoint3d t = getTurnPoint();
  const double r = getRadius();
  const AcGeVector3d half = axes.across * (getHubOd() * 0.5);
  Diamond k;
  k.e0Plus = ends[0] + half;
  k.e0Minus = ends[0] - half;
  k.e1Plus = ends[1] + half;
  k.e1Minus = ends[1] - half;
  k.jPlus = t + axes.across * r;
  k.jMinus = t - axes.across * r;
  k.j0 = t - axes.along * r;
  k.j1 = t + axes.along * r;
  const AcGeVector3d &w = axes.normal;
  // Each taper line aims from its end corner at t and is cut by the plug side facing that end: K0
  // by the sides through j0, K1 by those through j1.
  k.k0Plus = crossingOf(k.e0Plus, t, k.jPlus, k.j0, w);
  k.k0Minus = crossingOf(k.e0Minus, t, k.jMinus, k.j0, w);
  k.k1Minus = crossingOf(k.e1Minus, t, k.jMinus, k.j1, w);
  k.k1Plus = crossingOf(k.e1Plus, t, k.jPlus, k.j1, w);
  return k;
}

InlineValve::SingleLineRule ValvePlugComponent::singleLineRule() const {
  return {kGeneric, kAlike, kNoGenericCode, true};
}

void ValvePlugComponent::singleLineBody(EntityOutput &out, const Symbol &symbol, double width) {
  const Diamond k = diamondOf(symbol.at, symbol.frame);
  int counter = velmora::valve::kFirstBand;
  // Each corner of the ends and the plug is the middle point of one path, which is where a band is
  // mitred; neighbouring paths therefore overlap along a whole side.
  bands(out, counter,
        {{k.k0Plus, k.e0Plus, k.e0Minus},
         {k.e0Plus, k.e0Minus, k.k0Minus},
         {k.k1Plus, k.e1Plus, k.e1Minus},
         {k.e1Plus, k.e1Minus, k.k1Minus},
         {k.jPlus, k.j0, k.jMinus},
         {k.j0, k.jMinus, k.j1},
         {k.jMinus, k.j1, k.jPlus},
         {k.j1, k.jPlus, k.j0}},
        width);
}

void ValvePlugComponent::doubleLineBody(EntityOutput &out, const Symbol &symbol) {
  const Diamond k = diamondOf(symbol.at, symbol.frame);
  // All three markers are noted first, so a part skipped once done() holds is still listed.
  for (int id : {int(velmora::valve::kHalf0), int(velmora::valve::kHalf1), kDiamondMarker})
    out.note(id);
  part(out, velmora::valve::kHalf0, {k.k0Plus, k.e0Plus, k.e0Minus, k.k0Minus});
  if (!out.done())
    part(out, velmora::valve::kHalf1, {k.k1Plus, k.e1Plus, k.e1Minus, k.k1Minus});
  if (!out.done())
    part(out, kDiamondMarker, {k.jPlus, k.j0, k.jMinus, k.j1, k.jPlus});
}

bool ValvePlugComponent::buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) {
  const AcGePoint3d t = getTurnPoint();
  if (!twoTapers(target, built, ends, t, getHubOd()))
    return false;
  const double r = getRadius();
  return unite(target, [&](AcDb3dSolid &piece) {
    return cone(piece, t - direction * r, t + getVside() * r, t + direction * r);
  });
}
