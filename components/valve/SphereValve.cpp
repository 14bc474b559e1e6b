/*
 * Draws and builds a body of two tapers running from the end rims towards the turn point, with a
 * sphere, drawn as a circle, around that point. Both line views take their corners and their
 * circle from one radius, so the taper sides stop on the circle. The solid is tried first as one
 * turned outline, then as separate cones and a sphere.
 */
#include "components/valve/SphereValve.h"

#include "components/valve/TurnedOutline.h"
#include "components/valve/ValveMarkers.h"
#include "platform/db/entities/AcDbCircle.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"

#include <cmath>

namespace {

enum SphereMarker : int { kSingleLineCircle = 5, kDoubleLineCircle = 3 };

} // namespace

// The rim corners at both ends and where the lines from t to them cross
// the circle (Q1, Q2 on the connection-0 side, their mirrors on the other).
struct SphereValve::Shape {
  AcGePoint3d rim0Plus, rim0Minus, rim1Plus, rim1Minus;
  AcGePoint3d q1, q2, q1Mirror, q2Mirror;
};

// End pairs the table does not match fall to the generic code; the non-standard flag is dropped.
int SphereValve::codeFor() const {
  const Codes c = codes();
  bool nonStandard = false;
  return codeByTable({c.alike, c.socket, c.threaded, c.generic}, nonStandard);
}

double SphereValve::getRadius() const {
  const Codes c = codes();
  const double d = getHubOd();
  if (programCode == c.generic)
    return d * 0.3;
  if (programCode != c.alike && programCode != c.socket && programCode != c.threaded)
    return 0.0;
  // h is half the length left between the end types, so the root is one taper's slant from rim to
  // turn point and the sphere reaches just under half of it. With D 60, L 80 and no end-type
  // lengths, h is 40, the slant 50 and the radius 24.999.
  const double h = (getLength() - getActualLengthOfEndType(0) - getActualLengthOfEndType(1)) * 0.5;
  return std::sqrt(d * 0.5 * d * 0.5 + h * h) * 0.5 - 0.001;
}

SphereValve::Shape SphereValve::shapeOf(const std::array<AcGePoint3d, 2> &ends,
                                        const AcGePoint3d &t, const ViewFrame &axes,
                                        double radius) const {
  const AcGeVector3d x = axes.along.normal(), s = axes.across.normal();
  const AcGeVector3d half = s * (getHubOd() * 0.5);
  Shape k;
  k.rim0Plus = ends[0] + half;
  k.rim0Minus = ends[0] - half;
  k.rim1Plus = ends[1] + half;
  k.rim1Minus = ends[1] - half;
  // The half-angle of the taper at end 0 puts q1 and q2 on its sides: D 60, end 0 at 40 from t and
  // radius 25 give rc 20 and rs 15. End 1 reuses that angle, so its points lie on its own sides
  // when t is midway. Radius 0 puts all four on t.
  const double angle = (k.rim0Plus - t).angleTo(ends[0] - t);
  const double rc = radius * std::cos(angle), rs = radius * std::sin(angle);
  const AcGePoint3d q = t - x * rc;
  k.q1 = q + s * rs;
  k.q2 = q - s * rs;
  k.q1Mirror = k.q1 + x * (2.0 * rc);
  k.q2Mirror = k.q2 + x * (2.0 * rc);
  return k;
}

void SphereValve::circle(EntityOutput &out, int id, const AcGePoint3d &t, double radius,
                         const ViewFrame &axes) const {
  // The negated test also skips a NaN radius.
  if (!(radius > 0.0))
    return;
  out.note(id);
  out.setFillType(solidCircle() ? kAcGiFillAlways : kAcGiFillNever);
  out.circle(id, t, radius, axes.normal);
  if (solidCircle())
    Create3DSolidFunction::createHatchSolidCircle(out, t, radius, axes.along, axes.across,
                                                  axes.normal);
  out.setFillType(kAcGiFillNever);
}

InlineValve::SingleLineRule SphereValve::singleLineRule() const {
  const Codes c = codes();
  return {c.generic, c.alike, kNoGenericCode, true};
}

void SphereValve::singleLineBody(EntityOutput &out, const Symbol &symbol, double width) {
  const AcGePoint3d t = getTurnPoint();
  const double r = getRadius();
  const Shape k = shapeOf(symbol.at, t, symbol.frame, r);
  int counter = velmora::valve::kFirstBand;
  // Each rim edge appears in two bands so that both its corners are mitred.
  bands(out, counter,
        {{k.q1, k.rim0Plus, k.rim0Minus},
         {k.rim0Plus, k.rim0Minus, k.q2},
         {k.q1Mirror, k.rim1Plus, k.rim1Minus},
         {k.rim1Plus, k.rim1Minus, k.q2Mirror}},
        width);
  if (!out.done())
    circle(out, kSingleLineCircle, t, r, symbol.frame);
}

void SphereValve::doubleLineBody(EntityOutput &out, const Symbol &symbol) {
  const AcGePoint3d t = getTurnPoint();
  const double r = getRadius();
  const Shape k = shapeOf(symbol.at, t, symbol.frame, r);
  // Both halves are noted before either is drawn, as drawing may stop after the first.
  out.note(velmora::valve::kHalf0);
  out.note(velmora::valve::kHalf1);
  part(out, velmora::valve::kHalf0, {k.q1, k.rim0Plus, k.rim0Minus, k.q2});
  if (!out.done())
    part(out, velmora::valve::kHalf1, {k.q1Mirror, k.rim1Plus, k.rim1Minus, k.q2Mirror});
  if (!out.done())
    circle(out, kDoubleLineCircle, t, r, symbol.frame);
}

bool SphereValve::tapersUnderSphere(AcDb3dSolid &target, const Ends &ends, const AcGePoint3d &t,
                                    double r) const {
  using velmora::valve::OutlinePoint;
  // Each return before turnOutline leaves the target untouched, so buildBody can still start on
  // the separate pieces.
  const AcGeVector3d run = ends.p[1] - ends.p[0], side = getVside();
  if (!velmora::solidsteps::isDirection(run) || !velmora::solidsteps::isDirection(side))
    return false;
  const AcGeVector3d axis = run.normal(), across = side.normal();
  const double length = run.length(), R = side.length() * getHubOd() * 0.5;
  const double at = (t - ends.p[0]).dotProduct(axis);
  const double tolerance = 1e-9 * (length + R);
  if (std::fabs(axis.dotProduct(across)) > 1e-9 ||
      (ends.p[0] + axis * at).distanceTo(t) > tolerance)
    return false;
  // The sphere between the end faces, each rim outside it and the apexes
  // (0.001 past the turn point) inside it.
  if (!(r > 0.001) || !(at - r > tolerance) || !(at + r < length - tolerance))
    return false;
  OutlinePoint enter0, enter1;
  if (!velmora::valve::entering({0.0, R}, {at + 0.001, 0.0}, at, r, enter0) ||
      !velmora::valve::entering({length, R}, {at - 0.001, 0.0}, at, r, enter1))
    return false;
  // Points are distance along the axis from end 0, then radius. For D 60, length 80, t at 40 and
  // radius 24.999 the outline climbs to (0, 30), drops to about (20, 15), follows the sphere to
  // about (60, 15) and climbs to (80, 30).
  return velmora::valve::turnOutline(target, ends.p[0], axis, across,
                                     {{{0.0, 0.0}},
                                      {{0.0, R}},
                                      {enter0},
                                      {enter1, true, at},
                                      {{length, R}},
                                      {{length, 0.0}}});
}

bool SphereValve::buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) {
  const AcGePoint3d t = getTurnPoint();
  // One turn of the outline the tapers and the sphere make together, where
  // it is that simple; the pieces one by one otherwise.
  if (tapersUnderSphere(target, ends, t, getRadius())) {
    built = true;
    return true;
  }
  if (!twoTapers(target, built, ends, t, getHubOd()))
    return false;
  // The tapers are already in the target here, so a zero radius returns false with built still set
  // by twoTapers.
  const double r = getRadius();
  return r > 0.0 && Create3DSolidFunction::createSphereSolid(&target, t, r);
}
