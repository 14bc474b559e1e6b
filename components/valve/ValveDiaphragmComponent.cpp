#include "components/valve/ValveDiaphragmComponent.h"

#include "components/valve/ValveMarkers.h"
#include "toolkit/Create3DSolidFunction.h"

namespace {

constexpr int kDiaphragmType = 45;
enum Code : int { kAlike = 134, kSocket = 132, kThreaded = 133 };

} // namespace

int ValveDiaphragmComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  if (component_type != kDiaphragmType)
    return -1;
  return codeByTable({kAlike, kSocket, kThreaded, kSocket, true, true}, usedDefault);
}

InlineValve::SingleLineRule ValveDiaphragmComponent::singleLineRule() const {
  return {kNoGenericCode, kAlike, kNoGenericCode, true};
}

AcGePoint3d ValveDiaphragmComponent::apexIn(const ViewFrame &frame) {
  return getTurnPoint() + frame.across * (getHubOd() * 0.5);
}

void ValveDiaphragmComponent::singleLineBody(EntityOutput &out, const Symbol &symbol,
                                             double width) {
  int counter = velmora::valve::kFirstBand;
  symbolBands(out, counter, cornersOn(symbol.at, symbol.frame.across), apexIn(symbol.frame), width);
}

void ValveDiaphragmComponent::doubleLineBody(EntityOutput &out, const Symbol &symbol) {
  outlineTriangles(out, cornersOn(symbol.at, symbol.frame.across), apexIn(symbol.frame));
}

// Each slanted cone stands on the circle through the far corner B of its
// end face and the point E on the apex edge level with the apex's distance
// from B; the trim cylinder along the apex edge cuts it flush at the face.
// Every step's answer counts: a body missing a piece is no body.
bool ValveDiaphragmComponent::buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) {
  const double d = getHubOd();
  const AcGeVector3d side = getVside();
  const AcGeVector3d half = side * (d * 0.5);
  const AcGePoint3d apex = getTurnPoint() + half + direction * 0.001;
  const AcGePoint3d inner = apex - side * 0.001;
  struct Slant {
    AcGePoint3d a, e, m;
    double trim;
  };
  auto slantAt = [&](const AcGePoint3d &p, double sign) {
    const AcGePoint3d b = p - half;
    Slant s;
    s.a = p + half;
    s.e = apex + direction * (sign * apex.distanceTo(b));
    const double base = s.e.distanceTo(b);
    s.m = b + (s.e - b).normal() * (base * 0.5);
    s.trim = 2.0 * base;
    return s;
  };
  const Slant s0 = slantAt(ends.p[0], -1.0), s1 = slantAt(ends.p[1], 1.0);
  // The hairline rod along the apex edge joins the two cones, which touch
  // at the apex only. It lies a little inside the edge: on it, it would
  // graze the cones' outline and the kernel could not unite them.
  const AcGeVector3d seed = side * 0.002;
  if (!Create3DSolidFunction::createCylinder(&target, s0.a - seed, s1.a - seed, 0.001))
    return false;
  built = true;
  for (const Slant &s : {s0, s1}) {
    const bool whole =
        unite(target, [&](AcDb3dSolid &piece) { return cone(piece, s.m, s.e, inner); }) &&
        subtract(target, [&](AcDb3dSolid &piece) {
          return Create3DSolidFunction::createCylinder(&piece, s.a, s.e, s.trim);
        });
    if (!whole)
      return false;
  }
  return true;
}

void ValveDiaphragmComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                          AcGePoint3d &p3, AcGePoint3d &p4,
                                                          AcGePoint3d &p5, AcGePoint3d &p6) {
  getAxisXdataPoints(p1, p2, p3, p4, p5, p6);
  p3 = p5 + getVside() * (getHubOd() * 0.5);
}

void ValveDiaphragmComponent::setLocationFromXdataPoints(const AcGePoint3d &p1,
                                                         const AcGePoint3d &p2,
                                                         const AcGePoint3d &p3, const AcGePoint3d &,
                                                         const AcGePoint3d &p5,
                                                         const AcGePoint3d &) {
  placeKeepingSide(p1, p2, p3, p5);
}
