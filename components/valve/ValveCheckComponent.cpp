/*
 * Chooses the check valve's code, draws its body as a Z with a flow arrow, and builds it as a
 * cone. Both 2D views go through zAndFlow(), which differs between them only in bands or outline
 * and in the markers used. The code decides between the plain and the slanted form in the drawing,
 * the solid and the location points alike, so a new code must be entered in isPlainBody() or
 * isSlantedBody() to get more than the bare Z.
 */
#include "components/valve/ValveCheckComponent.h"

#include "components/valve/ValveMarkers.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {

enum Type : int { kPlainCheck = 42, kSlantedCheck = 43 };
enum Code : int {
  kAlike = 67,
  kSocket = 68,
  kThreaded = 69,
  kGeneric = 160,
  kSlantedSocket = 138,
  kSlantedThreaded = 139,
  kSlantedAlike = 140,
};
// The values belong to two separate views: the arrow is 3 in both, but the flow line is 2 in the
// outline and 4 in the single-line symbol.
enum CheckMarker : int {
  kZ = 1,
  kOutlineFlowLine = 2,
  kOutlineArrow = 3,
  kSymbolArrow = 3,
  kSymbolFlowLine = 4,
};

bool isPlainBody(int code) {
  return code == kAlike || code == kSocket || code == kThreaded || code == kGeneric;
}
bool isSlantedBody(int code) {
  return code == kSlantedSocket || code == kSlantedThreaded || code == kSlantedAlike;
}

} // namespace

int ValveCheckComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  if (component_type == kPlainCheck)
    return codeByTable({kAlike, kSocket, kThreaded, kGeneric}, usedDefault);
  if (component_type == kSlantedCheck)
    return codeByTable(
        {kSlantedAlike, kSlantedSocket, kSlantedThreaded, kSlantedSocket, true, true}, usedDefault);
  return -1;
}

double ValveCheckComponent::getMainLen() const { return rawOrCorrectedMainLen(kGeneric, endLengths()); }

bool ValveCheckComponent::mainLenFrom(const EndLengths &lengths, double &length) const {
  length = rawOrCorrectedMainLen(kGeneric, lengths);
  return true;
}

double ValveCheckComponent::getTurnLen() const {
  if (!rawRule(kGeneric, true))
    return correctedTurnLen();
  const double l0 = getEndTypeLength(0);
  return l0 + (getLength() - l0 - getEndTypeLength(1)) * 0.5;
}

void ValveCheckComponent::zAndFlow(EntityOutput &out, const std::array<AcGePoint3d, 2> &ends,
                                   const ViewFrame &axes, int code, bool bandsOfWidth, double width,
                                   int arrowMarker, int lineMarker) {
  const double d = getHubOd(), length = getLength();
  // The sign mirrors the Z: with a hub of 100, k0 lies at +50 across for the generic code and at
  // -50 for the others. The diagonal always runs from k1 to k2.
  const AcGeVector3d half = axes.across * (d * (code == kGeneric ? 0.5 : -0.5));
  const AcGePoint3d k0 = ends[0] + half, k1 = ends[0] - half;
  const AcGePoint3d k2 = ends[1] + half, k3 = ends[1] - half;
  if (bandsOfWidth) {
    int counter = velmora::valve::kFirstBand;
    bands(out, counter, {{k0, k1, k2}, {k3, k2, k1}}, width);
  } else {
    out.note(kZ);
    part(out, kZ, {k0, k1, k2, k3});
  }
  if (out.done())
    return;
  AcGePoint3d tip;
  AcGeVector3d u, v;
  double arrowLength = 0.0;
  // The arrow ends at k2 and points along the diagonal; a diagonal of 200 gives an arrow 30 long
  // with a half width of 6.
  if (isPlainBody(code)) {
    u = (k2 - k1).normal();
    v = u.crossProduct(axes.normal).normal();
    tip = k2;
    arrowLength = getRatioLength() * k1.distanceTo(k2);
  } else if (isSlantedBody(code)) {
    // The body's edge lies at 0.5 of the hub, so 0.6 keeps the line clear of it. With a hub of 100
    // and a length of 200 it runs 60 off the axis, from 20 to 120 along it.
    const AcGePoint3d s = ends[0] - axes.across * (0.6 * d) + axes.along * (0.1 * length);
    const AcGePoint3d e = s + axes.along * (0.5 * length);
    out.note(lineMarker);
    out.line(lineMarker, s, e);
    if (out.done())
      return;
    u = axes.along;
    v = axes.across;
    tip = e;
    arrowLength = getRatioLength() * s.distanceTo(e);
  } else {
    return;
  }
  out.note(arrowMarker);
  Create3DSolidFunction::createArrow(out, arrowMarker, tip, arrowLength,
                                     getRatioWidth() * arrowLength, u, v);
  out.setFillType(kAcGiFillNever);
}

InlineValve::SingleLineRule ValveCheckComponent::singleLineRule() const {
  return {kGeneric, kAlike, kSlantedAlike, true};
}

void ValveCheckComponent::singleLineBody(EntityOutput &out, const Symbol &symbol, double width) {
  zAndFlow(out, symbol.at, symbol.frame, symbol.code, true, width, kSymbolArrow, kSymbolFlowLine);
}

void ValveCheckComponent::doubleLineBody(EntityOutput &out, const Symbol &symbol) {
  zAndFlow(out, symbol.at, symbol.frame, symbol.code, false, 0.0, kOutlineArrow, kOutlineFlowLine);
}

bool ValveCheckComponent::buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) {
  const double d = getHubOd();
  const int code = codeNow();
  const AcGeVector3d half = getVside() * (d * 0.5);
  if (isPlainBody(code)) {
    // The base circle stands on connection 0 with its rim on the body's edge, and the tip is at
    // connection 1.
    if (!cone(target, ends.p[0], ends.p[0] - half, ends.p[1]))
      return false;
    built = true;
    return true;
  }
  if (!isSlantedBody(code))
    return false;
  // The cone's outline runs from the tip along the body's side (tip to G)
  // and across it (tip to F); its base circle through F and G is tilted to
  // the axis, so the part beyond connection 0 is cut away.
  const AcGePoint3d tip = ends.p[1] + half + direction * 0.05;
  const AcGePoint3d foot = ends.p[0] - half;
  // Rim and foot are equally far from the tip, so the line from the tip to the middle of the base
  // is square to it, as a right cone needs. For a body 3 long and 4 wide, leaving out the 0.05,
  // both are 5 away and the rim overhangs connection 0 by 2.
  const AcGePoint3d rim = tip - direction * tip.distanceTo(foot);
  const double base = rim.distanceTo(foot);
  const AcGePoint3d centre = rim + (foot - rim).normal() * (base * 0.5);
  if (!cone(target, centre, rim, tip))
    return false;
  built = true;
  // The overhang is one leg of a right triangle whose hypotenuse is base, so a cylinder of that
  // length reaches past it.
  return subtract(target, [&](AcDb3dSolid &piece) {
    return Create3DSolidFunction::createCylinder(&piece, ends.p[0], ends.p[0] - direction * base,
                                                 base);
  });
}

void ValveCheckComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                      AcGePoint3d &p3, AcGePoint3d &p4,
                                                      AcGePoint3d &p5, AcGePoint3d &p6) {
  getAxisXdataPoints(p1, p2, p3, p4, p5, p6);
  // p3 moves to the body's edge beside p5, which lets setLocationFromXdataPoints() recover the
  // side from the two. Both methods test the stored programCode, so it must be the same when
  // writing and reading.
  if (isSlantedBody(programCode))
    p3 = p5 + getVside() * (getHubOd() * 0.5);
}

void ValveCheckComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                     const AcGePoint3d &p3, const AcGePoint3d &,
                                                     const AcGePoint3d &p5, const AcGePoint3d &) {
  if (isSlantedBody(programCode))
    placeKeepingSide(p1, p2, p3, p5);
  else
    setAxisFromXdataPoints(p1, p2);
}
