// The pieces of the valves with a turn or a branch, apart from any class:
// ports, cones meeting at the turn point, the end-on circle's tangent
// points and the 3D centre-line legs.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "toolkit/CentreLineLook.h"
#include "toolkit/EntityOutput.h"

#include <array>
#include <initializer_list>
#include <vector>

class AcDb3dSolid;

namespace velmora::valve {

// c the connection point, e the end-type point, o the outward vector, a the
// actual and l the drawn end-type length, type the end type.
struct Port {
  AcGePoint3d c, e;
  AcGeVector3d o;
  double a = 0.0, l = 0.0;
  int type = 0;
};

using Leg = std::array<AcGePoint3d, 2>;

bool isSoundShape(const AcGeVector3d &direction, const AcGeVector3d &normal,
                  const std::vector<Port> &ports, std::initializer_list<double> sizes);

// The unit run axis and the normal that makes the side vector (turnLeft -1)
// point to towardSide; false when the two fix no plane.
bool frameOfAxisAndSide(const AcGeVector3d &axis, const AcGeVector3d &towardSide,
                        AcGeVector3d &along, AcGeVector3d &up);

// A cone of base radius |rim - base| at base, its apex pushed 0.001 past
// apex; false (target as it was) when it cannot be built, and for a base on
// the apex: a port of no length has no cone.
bool cone(AcDb3dSolid &into, const AcGePoint3d &base, const AcGePoint3d &rim,
          const AcGePoint3d &apex);
// The cone built apart and united into the target: true only when both
// happened; an unbuilt cone is never united.
bool uniteCone(AcDb3dSolid &target, const AcGePoint3d &base, const AcGePoint3d &rim,
               const AcGePoint3d &apex);
// A cone of the body: its base centre, a rim point and whether the body
// is nothing without it.
struct Cone {
  AcGePoint3d base, rim;
  bool needed = true;
};
// The cones meeting at the apex, built apart from the target: when a needed
// one cannot be built or united, false and the target keeps the body it
// had; otherwise the target takes the new body (without the cones that
// were not needed and failed) and built is set.
bool conesToApex(AcDb3dSolid &target, bool &built, std::initializer_list<Cone> cones,
                 const AcGePoint3d &apex);
// The body that is no body: the target subtracted from itself.
void emptyBody(AcDb3dSolid &target);

// The angle at which the lines from a leg's end (`reach` from the centre)
// touch a circle of radius r about the centre: atan(r / reach); 0 for no
// circle, a right angle for no reach.
double tangentAngle(double radius, double reach);
// The two tangent points on the side of `along` (x) and across (s): centre
// + s r sin g + x r cos g, and centre - s r sin g + x r cos g.
std::array<AcGePoint3d, 2> tangentPoints(const AcGePoint3d &centre, double radius, double angle,
                                         const AcGeVector3d &along, const AcGeVector3d &across);

void centreLegs3D(EntityOutput &out, const CentreLineLook &look, std::initializer_list<Leg> legs);

} // namespace velmora::valve
