/*
 * Lays out a valve body of two cones meeting at an apex and, for some codes, a cylindrical nipple
 * beside them. The code picks the layout through bodyFor, and nippleBodyOf turns a nipple layout
 * into points that the solid and the double-line drawing share. The single-line drawing works out
 * its own points, because its bands reach past the cones' bases. The length methods read the
 * stored programCode, while the drawings use codeNow() or the symbol's code.
 */
#include "components/valve/ValveGateComponent.h"

#include "components/valve/ValveMarkers.h"
#include "data/EndTypeCodes.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cmath>

namespace {

enum Type : int { kLikeEnds = 46, kFemaleEnd = 47 };
enum Code : int {
  kAlike = 70,
  kSocket = 71,
  kThreaded = 72,
  kGeneric = 161,
  kFemaleSocket = 141,
  kFemaleThreaded = 142,
  kFemaleButtweld = 143,
};
// kNipple belongs to the double-line drawing, where 1 and 2 are the outline halves; kNippleBand
// belongs to the single-line one.
enum GateMarker : int { kNipple = 3, kNippleBand = 7 };

// A range test, so the three female codes must stay consecutive.
bool isFemaleCode(int code) { return code >= kFemaleSocket && code <= kFemaleButtweld; }
bool isStandardCode(int code) {
  return code == kAlike || code == kSocket || code == kThreaded || code == kGeneric;
}

} // namespace

// Type 46 takes its code from the shared table. Type 47 matches pairs of ends and falls back to
// 141 with usedDefault set; a socket weld at connection 0 with a socket engagement at connection 1
// ends there.
int ValveGateComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  if (component_type == kLikeEnds)
    return codeByTable({kAlike, kSocket, kThreaded, kGeneric}, usedDefault);
  if (component_type != kFemaleEnd)
    return -1;
  using velmora::kEndButtweld, velmora::kEndThreaded, velmora::kEndSocketEngagement,
      velmora::kEndSocketWeld, velmora::kEndThreadedEngagement;
  const int e0 = getEndTypeAt(0), e1 = getEndTypeAt(1);
  auto pair = [&](int a, int b) { return (e0 == a && e1 == b) || (e0 == b && e1 == a); };
  if (pair(kEndButtweld, kEndThreaded))
    return kFemaleButtweld;
  // Unlike the pairs tested around it, this one counts in one order only, with the engagement at
  // connection 0.
  if (e0 == kEndSocketEngagement && (e1 == kEndSocketWeld || e1 == kEndThreaded))
    return kFemaleSocket;
  if (pair(kEndThreadedEngagement, kEndThreaded))
    return kFemaleThreaded;
  usedDefault = true;
  return kFemaleSocket;
}

double ValveGateComponent::getMainLen() const { return rawOrCorrectedMainLen(kGeneric, endLengths()); }

// Applies the rule of getMainLen to lengths handed in, so the two must be changed together.
bool ValveGateComponent::mainLenFrom(const EndLengths &lengths, double &length) const {
  length = rawOrCorrectedMainLen(kGeneric, lengths);
  return true;
}

// For the female codes the turn point lies CFemale back from the far end: length 100, end-type
// length 3, CFemale 20 and actual length 10 give 73. Under the raw rule it is the middle between
// the end types: length 100 with 4 and 6 gives 4 + 45 = 49.
double ValveGateComponent::getTurnLen() const {
  const double l0 = getEndTypeLength(0);
  if (isFemaleCode(programCode))
    return l0 + getLength() - getCFemale() - getActualLengthOfEndType(0);
  if (rawRule(kGeneric, true))
    return l0 + (getLength() - l0 - getEndTypeLength(1)) * 0.5;
  return correctedTurnLen();
}

// The weight follows CFemale for the type-47 codes.
int ValveGateComponent::getWeightIndex() const { return isFemaleCode(programCode) ? 5 : 4; }

// Every code but the four standard ones gets a nipple body here. singleLineGeometry asks only for
// codes 141 to 143 and uses the standard body for the rest.
ValveGateComponent::Body ValveGateComponent::bodyFor(int code) const {
  if (isStandardCode(code))
    return Body::Standard;
  const int e0 = getEndTypeAt(0);
  const bool inside = includeEndtype || (IsForceEndTypeLengthWithinComponentLength(0) &&
                                         IsForceEndTypeLengthWithinComponentLength(1));
  if ((e0 == velmora::kEndSocketWeld || e0 == velmora::kEndThreaded) && inside)
    return Body::ReversedNipple;
  return Body::Nipple;
}

// Reversed, each cone is CFemale long: with actual length 10, engagement 4 and CFemale 20, the
// bases lie 6 and 46 from ends.p[0] and the apex at 26. Otherwise the cones are shortened by
// connection 1's actual length: 20 less 8 puts the bases 12 either side of the turn point.
ValveGateComponent::NippleBody ValveGateComponent::nippleBodyOf(Body body, const Ends &ends,
                                                                const AcGeVector3d &along) {
  const double female = getCFemale();
  NippleBody b;
  if (body == Body::ReversedNipple) {
    b.base0 = ends.p[0] + along * (ends.a[0] - getPipeEngagementLength(0));
    b.apex = b.base0 + along * female;
    b.base1 = b.apex + along * female;
    b.nipple = b.base1;
    b.nippleAlong = along;
    // The absolute value keeps the length from going negative; the way the nipple runs is held by
    // nippleAlong alone.
    b.nippleLength = std::fabs(getLength() - 2.0 * female - ends.a[0] - ends.a[1]);
  } else {
    const double h = female - ends.a[1];
    b.apex = getTurnPoint();
    b.base0 = b.apex - along * h;
    b.base1 = b.apex + along * h;
    b.nipple = b.base0;
    b.nippleAlong = -along;
    // With turn length 73, h 12 and end-type length 3, the nipple is 58 long.
    b.nippleLength = std::fabs(getTurnLen() - h - ends.l[0]);
  }
  return b;
}

// Adds the two sizes that the nipple bodies depend on to the checks of the base class.
bool ValveGateComponent::isShapeSound(const Ends &ends) const {
  return isFinite(getCFemale()) && isFinite(getMainSizeOD()) && InlineValve::isShapeSound(ends);
}

// Builds straight into target, cone by cone. After the first cone built is true, so a later
// failure returns false and leaves target with the pieces joined so far.
bool ValveGateComponent::buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) {
  const Body body = bodyFor(codeNow());
  if (body == Body::Standard)
    return twoTapers(target, built, ends, getTurnPoint(), getHubOd());
  const NippleBody b = nippleBodyOf(body, ends, direction);
  // Offset from a base's centre to its edge, which gives each cone its radius.
  const AcGeVector3d rim = getVside() * (getHubOd() * 0.5);
  if (!cone(target, b.base0, b.base0 + rim, b.apex))
    return false;
  built = true;
  if (!unite(target,
             [&](AcDb3dSolid &piece) { return cone(piece, b.base1, b.base1 + rim, b.apex); }))
    return false;
  const AcGePoint3d from = body == Body::ReversedNipple ? b.base1 : b.base0;
  // The reversed nipple runs to the end point itself and does not use nippleLength.
  const AcGePoint3d to =
      body == Body::ReversedNipple ? ends.p[1] : b.base0 - direction * b.nippleLength;
  return unite(target, [&](AcDb3dSolid &piece) {
    return Create3DSolidFunction::createCylinder(&piece, from, to, getMainSizeOD());
  });
}

void ValveGateComponent::singleLineGeometry(EntityOutput &out, const ViewFrame &frame,
                                            double width) {
  const Ends ends = endsOf();
  if (!isDrawable(ends))
    return;
  const int code = codeNow();
  if (frame.inPlane()) {
    // The symbol's ends: pulled in for the generic code; otherwise a
    // threaded end's band pushed out, a socket-weld end's point on its
    // connection point (read by the type-47 bodies only).
    std::array<AcGePoint3d, 2> at = ends.p, band = ends.p;
    if (code == kGeneric) {
      at = band = singleLineEnds(ends, code, kGeneric, false);
    } else {
      for (int k = 0; k < 2; ++k) {
        if (ends.e[k] == velmora::kEndThreaded)
          band[k] = at[k] + ends.o[k] * ends.a[k];
        if (ends.e[k] == velmora::kEndSocketWeld)
          at[k] = ends.c[k];
      }
    }
    // Copied before the nipple layouts move band, so connection 0's mark stays at its end while
    // the band shifts. Connection 1's mark is brought up to date further down.
    std::array<AcGePoint3d, 2> marks = band;
    AcGePoint3d apex = getTurnPoint();
    const Body body = isFemaleCode(code) ? bodyFor(code) : Body::Standard;
    const double female = getCFemale();
    AcGePoint3d nippleFrom, nippleTo;
    if (body == Body::Nipple) {
      const double h = female - ends.a[1];
      band[0] = apex - frame.along * h;
      band[1] = at[1] + ends.o[1] * ends.a[1];
      nippleFrom = band[0];
      nippleTo = band[0] - frame.along * std::fabs(getTurnLen() - h - ends.l[0]);
    } else if (body == Body::ReversedNipple) {
      // The band at connection 0 starts an engagement length before the end point, while the cones
      // are still measured from base0. With actual length 10 and engagement 4, the band starts at
      // -4 and base0 lies at 6.
      const double engagement = getPipeEngagementLength(0);
      const AcGePoint3d base0 = at[0] + frame.along * (ends.a[0] - engagement);
      band[1] = base0 + frame.along * (2.0 * female);
      apex = base0 + frame.along * female;
      band[0] = at[0] - frame.along * engagement;
      nippleFrom = band[1];
      nippleTo = at[1];
    }
    marks[1] = band[1];
    int counter = velmora::valve::kFirstBand;
    symbolBands(out, counter, cornersOn(band, frame.across), apex, width);
    if (out.done())
      return;
    if (body != Body::Standard) {
      out.note(kNippleBand);
      Create3DSolidFunction::createfillPoly(out, kNippleBand, nippleFrom, nippleTo, frame.normal,
                                            width);
      if (out.done())
        return;
    }
    endTypeMarks(out, ends, marks, frame.normal, width, code == kAlike, code == kGeneric);
    if (out.done())
      return;
  }
  // Outside the in-plane test, so a view that shows no symbol still gets its connection line.
  connectionLine(out, ends);
}

// The apex is the turn point for a standard body but comes from the layout for a nipple body,
// since the reversed one does not sit at the turn point.
void ValveGateComponent::doubleLineBody(EntityOutput &out, const Symbol &symbol) {
  const Body body = bodyFor(symbol.code);
  const ViewFrame &frame = symbol.frame;
  if (body == Body::Standard) {
    outlineTriangles(out, cornersOn(symbol.at, frame.across), getTurnPoint());
    return;
  }
  const NippleBody b = nippleBodyOf(body, symbol.ends, frame.along);
  outlineTriangles(out, cornersOn({b.base0, b.base1}, frame.across), b.apex);
  out.note(kNipple);
  const AcGeVector3d half = frame.across * (getMainSizeOD() * 0.5);
  // nippleAlong points away from the cones in both layouts, so the outline starts and finishes at
  // the free end and stays open there.
  const AcGeVector3d reach = b.nippleAlong * b.nippleLength;
  if (!out.done())
    part(out, kNipple,
         {b.nipple + half + reach, b.nipple + half, b.nipple - half, b.nipple - half + reach});
}

// The axis points are filled in first because they also set p3, which the female codes then
// replace with the turn point.
void ValveGateComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                     AcGePoint3d &p3, AcGePoint3d &p4,
                                                     AcGePoint3d &p5, AcGePoint3d &p6) {
  getAxisXdataPoints(p1, p2, p3, p4, p5, p6);
  if (isFemaleCode(programCode))
    p3 = getTurnPoint();
}
