// The pieces of the valves with a turn or a branch, apart from any class:
// ports, cones meeting at the turn point, the end-on circle's tangent
// points and the 3D centre-line legs.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "toolkit/CentreLineLook.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/DrawList.h"

#include <array>
#include <initializer_list>
#include <vector>

class AcDb3dSolid;
class PipingCompData;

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
// The cones meeting at the apex, joined there by a small bead, built apart
// from the target: when a needed one cannot be built or united, false and
// the target keeps the body it had; otherwise the target takes the new body
// (without the cones that were not needed and failed) and built is set.
bool conesToApex(AcDb3dSolid &target, bool &built, const std::vector<Cone> &cones,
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

// The symbol's end of a port: for the generic code pulled in from the
// connection point by 1.25 a; otherwise a threaded end pushed out by a from
// its end-type point, then a socket-weld end put on its connection point
// (also for the generic code when socketOnGeneric).
AcGePoint3d symbolEnd(const Port &port, bool generic, bool socketOnGeneric = false);

// Mitred bands of the single-line width, each {first, corner, last}, their
// markers from the counter on.
void bands(EntityOutput &out, int &counter,
           std::initializer_list<std::array<AcGePoint3d, 3>> paths, double width);

// The pieces of one view with their markers, listed before any is drawn;
// a piece that is nothing (a circle of no radius) is neither listed nor
// drawn, and keeps its place for the collect order.
struct Parts {
  std::vector<Adesk::Int64> markers;
  std::vector<Piece> pieces;
  void add(Adesk::Int64 marker, Piece piece);
  void deliver(EntityOutput &out, const std::vector<int> &collectOrder = {}) const;
};
// A circle about the centre with the fill type never before it; nothing
// for no radius.
Piece roundPart(Adesk::Int64 marker, const AcGePoint3d &centre, double radius,
                const AcGeVector3d &normal);
// The arc from start through `through` to end on a circle of the radius;
// nothing for no radius.
Piece arcPart(Adesk::Int64 marker, double radius, const AcGePoint3d &start,
              const AcGePoint3d &through, const AcGePoint3d &end);
// A centre line through the points in the look: drawn with the traits as
// one polyline, exploded as styled lines, picked plain (a line for two
// points, else an open 3D polyline).
Piece styledPath(const CentreLineLook &look, Adesk::Int64 marker,
                 std::initializer_list<AcGePoint3d> points);

// The end-type mark (single line) and outline (double line) of a port.
void endTypeMark(const PipingCompData &data, EntityOutput &out, int connection,
                 const AcGePoint3d &at, const AcGeVector3d &outward,
                 const AcGeVector3d &planeNormal, double width, int firstMarker, bool alikeForm,
                 bool genericForm);
void endTypeOutline(const PipingCompData &data, EntityOutput &out, int connection,
                    const AcGePoint3d &at, const AcGeVector3d &outward,
                    const AcGeVector3d &planeNormal, int firstMarker);

// The angle between two vectors; false when either has no length.
bool angleBetween(const AcGeVector3d &a, const AcGeVector3d &b, double &angle);

void centreLegs3D(EntityOutput &out, const CentreLineLook &look, std::initializer_list<Leg> legs);

} // namespace velmora::valve
