/*
 * Draws a rotary valve as a circle and builds it as a sphere on a rod. The ball radius is what Len
 * leaves between the actual end-type lengths, halved; the main length, the turn point and both
 * views follow from it. The solid is first tried as one turned outline, and only if that fails is
 * it made from a cylinder and a sphere.
 */
#include "components/valve/ValveRotaryComponent.h"

#include "components/valve/TurnedOutline.h"
#include "components/valve/ValveMarkers.h"
#include "data/EndTypeCodes.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/PlacedPrimitives.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/SolidSteps.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kRotaryType = 53;
enum Code : int { kAlike = 137, kSocket = 135, kThreaded = 136 };
enum RotaryMarker : int { kBall = 2, kOutlineBall = 1 };

} // namespace

int ValveRotaryComponent::getProgramCodeByCompTypeAndEndType(bool &usedDefault) const {
  usedDefault = false;
  if (component_type != kRotaryType)
    return -1;
  return codeByTable({kAlike, kSocket, kThreaded, kSocket, true, true}, usedDefault);
}

double ValveRotaryComponent::getRadius() const {
  return radiusOf(getActualLengthOfEndType(0), getActualLengthOfEndType(1));
}

double ValveRotaryComponent::getMainLen() const {
  return getEndTypeLength(0) + getRadius() * 2.0 + getEndTypeLength(1);
}

bool ValveRotaryComponent::mainLenFrom(const EndLengths &lengths, double &length) const {
  // The ball takes the actual lengths, the ends the drawn ones. Len 10 with actual 1 and 1 gives
  // radius 4; drawn 1 and 0 then make the length 1 + 8 + 0 = 9.
  length = lengths.l[0] + radiusOf(lengths.a[0], lengths.a[1]) * 2.0 + lengths.l[1];
  return true;
}

AcGePoint3d ValveRotaryComponent::getTurnPoint() {
  return getEndTypeConnectionPoint(0) + direction * getTurnLen();
}

void ValveRotaryComponent::singleLineGeometry(EntityOutput &out, const ViewFrame &frame,
                                              double width) {
  const Ends ends = endsOf();
  const double radius = getRadius();
  if (!isDrawable(ends) || !frame.inPlane())
    return;
  const int code = codeNow();
  double r = radius;
  std::array<AcGePoint3d, 2> at = ends.p;
  // The threaded form grows the circle by a[0] and moves the marks along o by the same kind of
  // length, so that the marks keep meeting the circle. Len 10 with both lengths 1 draws radius 5
  // instead of 4.
  if (code == kThreaded) {
    r += ends.a[0];
    for (int k = 0; k < 2; ++k)
      at[k] = ends.p[k] + ends.o[k] * ends.a[k];
  }
  // Runs after the threaded shift, so a socket-weld end lands on its connection point whatever was
  // set before.
  for (int k = 0; k < 2; ++k)
    if (ends.e[k] == velmora::kEndSocketWeld)
      at[k] = ends.c[k];
  out.note(velmora::kMarkerCentreLine);
  out.note(kBall);
  out.line(velmora::kMarkerCentreLine, ends.c[0], ends.c[1]);
  if (out.done())
    return;
  out.setFillType(kAcGiFillNever);
  out.circle(kBall, getTurnPoint(), r, frame.normal);
  if (!out.done())
    endTypeMarks(out, ends, at, frame.normal, width, code == kAlike, false);
}

void ValveRotaryComponent::doubleLineBody(EntityOutput &out, const Symbol &symbol) {
  out.note(kOutlineBall);
  out.setFillType(kAcGiFillNever);
  out.circle(kOutlineBall, getTurnPoint(), getRadius(), symbol.frame.normal);
}

bool ValveRotaryComponent::sphereOnRod(AcDb3dSolid &target, const AcGePoint3d &rodEnd,
                                       const AcGePoint3d &centre, double rod,
                                       double sphere) const {
  using velmora::valve::OutlineCorner;
  const AcGeVector3d run = centre - rodEnd;
  // The rod must be thinner than the sphere, or the root for the joint below would have no
  // positive value; the negated test also refuses NaN.
  if (!velmora::solidsteps::isDirection(run) || !velmora::solidsteps::isSize(rod) ||
      !velmora::solidsteps::isSize(sphere) || !(rod < sphere))
    return false;
  const double L = run.length();
  // The rod's end rim is its farthest point from the centre, at the root of L * L + rod * rod.
  // With buildBody's sizes the rod disappears in the sphere up to a radius of about 160.
  if (L * L + rod * rod <= sphere * sphere) {
    // The rod ends inside the sphere: the sphere is all there is.
    return velmora::createSphereAt(target, centre, sphere) == Acad::eOk;
  }
  const AcGeVector3d axis = run.normal(), across = axis.perpVector().normal();
  // Where the sphere's surface reaches the rod's radius, measured from rodEnd. L 200, rod 5 and
  // sphere 200.05 give about 0.0125; the pole then lies at -0.05 and the sphere cuts the end face
  // at radius 4.47, inside the rim of 5.
  const double joint = L - std::sqrt(sphere * sphere - rod * rod);
  std::vector<OutlineCorner> corners;
  if (sphere > L) {
    // The sphere's pole stands past the rod's end face, inside its rim.
    corners.push_back({{L - sphere, 0.0}});
    corners.push_back({{0.0, std::sqrt(sphere * sphere - L * L)}, true, L});
  } else {
    corners.push_back({{0.0, 0.0}});
  }
  corners.push_back({{0.0, rod}});
  corners.push_back({{joint, rod}});
  corners.push_back({{L + sphere, 0.0}, true, L});
  return velmora::valve::turnOutline(target, rodEnd, axis, across, corners);
}

bool ValveRotaryComponent::buildBody(AcDb3dSolid &target, bool &built, const Ends &ends) {
  // The radius and the turn point (R on from end-type point 0) of the ends
  // as read.
  const double radius = radiusOf(ends.a[0], ends.a[1]);
  const AcGePoint3d centre = ends.p[0] + direction * radius;
  // One turn of the outline the sphere and its rod make together; the
  // pieces one by one where that makes no body.
  if (sphereOnRod(target, ends.p[0], centre, radius * 0.025, radius + 0.05)) {
    built = true;
    return true;
  }
  if (!Create3DSolidFunction::createCylinder(&target, centre, ends.p[0], radius * 0.05))
    return false;
  // Set once the rod is in the target, so a sphere that fails returns false with built already
  // true.
  built = true;
  // A fixed 0.05 on the radius, whatever the size.
  return Create3DSolidFunction::createSphereSolid(&target, centre, radius + 0.05);
}
