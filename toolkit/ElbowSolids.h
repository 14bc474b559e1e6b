// Elbow bodies: smooth, mitred and segmented bends. One concern of the
// toolkit; callers reach it through Create3DSolidFunction. The builders keep
// the conventions of SolidPrimitives.h.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"

class AcDb3dPolyline;
class AcDb3dSolid;
class AcDbArc;

class ElbowSolids {
public:
  // Fill: the bend from arcStart through arcMiddle to arcEnd, a circle of
  // d1 at arcStart facing the normal swept along the arc and tapered to d2
  // when the ends differ, with the straight tangents start-arcStart (d1)
  // and arcEnd-end (d2) united where they are longer than the calculation
  // epsilon. A bend angle below the epsilon makes the one cylinder
  // start-end. False when d1 / 2 exceeds the bend radius or the angle is a
  // full turn or more; a profile as large as the radius is made the epsilon
  // smaller.
  static bool createElbowNonFlange(AcDb3dSolid *target, const AcGePoint3d &start,
                                   const AcGePoint3d &arcStart, const AcGePoint3d &arcMiddle,
                                   const AcGePoint3d &arcEnd, const AcGePoint3d &end,
                                   const AcGeVector3d &normal, const double &d1, const double &d2,
                                   const double &radius, const double &angle);
  // Fill: the same bend of one size d, bored to the diameter bore, built
  // as one turn of its wall ring about the bend's axis (and its straight
  // tangents as rings drawn out along them). False, the target untouched,
  // where that cannot be made: a bore not inside the wall, no bend angle,
  // or what createElbowNonFlange refuses.
  static bool createBoredElbow(AcDb3dSolid *target, const AcGePoint3d &start,
                               const AcGePoint3d &arcStart, const AcGePoint3d &arcMiddle,
                               const AcGePoint3d &arcEnd, const AcGePoint3d &end,
                               const AcGeVector3d &normal, double d, double bore, double radius,
                               double angle);
  // Fill: the run of diameter od from p0 along its start straight to ss,
  // round the bend through mid to se and along its end straight to p1, its
  // disc (its wall ring where bore is above nothing) carried once along the
  // whole centre line; straights of no length are left out. False, the
  // target untouched, where the straights do not leave the bend along its
  // tangents or the section does not fit inside the bend's radius.
  static bool sweepRunAlongBend(AcDb3dSolid *target, const AcGePoint3d &p0, const AcGePoint3d &ss,
                                const AcGePoint3d &mid, const AcGePoint3d &se,
                                const AcGePoint3d &p1, double od, double bore, double radius);
  // Fill: a loft along the caller's arc from the circle of d1 at P1 (facing
  // N1) to that of d2 at P2 (facing N2).
  static bool CreatEllbow90ByLoft(AcDb3dSolid *target, AcDbArc *path, AcGePoint3d P1,
                                  AcGePoint3d P2, AcGeVector3d N1, AcGeVector3d N2,
                                  const double &d1, const double &d2);
  // Fill: the circle of d at P facing the normal, aligned to the start of
  // the caller's arc and swept along it.
  static bool CreatEllbow90BySwept(AcDb3dSolid *target, AcDbArc *path, AcGePoint3d P,
                                   AcGeVector3d normal, const double &d);
  // Fill: the insulation of a bend too thick to be swept, lofted through
  // three D-shaped sections (start, middle, end) that close on the bend's
  // axis. False unless the insulated circles at start and end meet in two
  // points (the insulated radius passing the bend radius). The fourth point
  // is not read.
  static bool CreateApproximateElbowByLoft(const AcGePoint3d &centre, const AcGePoint3d &start,
                                           const AcGePoint3d &end, const AcGePoint3d &unused,
                                           const AcGeVector3d &startNormal,
                                           const AcGeVector3d &endNormal, const double &diameter,
                                           const double &thickness, const double &angle,
                                           AcDb3dSolid *target);
  // The points of a bend its insulation follows.
  struct BendAxis {
    AcGePoint3d centre, start, end, middle;
    AcGeVector3d startNormal, endNormal;
    double startDiameter = 0.0, endDiameter = 0.0, angle = 0.0;
    // The direction at the middle that a halved bend ends with; of no
    // length, it is found from the centre, the start and the middle.
    AcGeVector3d middleNormal = AcGeVector3d(0, 0, 0);
  };
  // The insulation of a bend, of the thickness: united into the target
  // (ends of one size; a bend other than a quarter built as its first half
  // and a turned copy), or lofted into it (ends of two sizes). False when
  // the loft fails.
  static bool insulateBend(BendAxis bend, double thickness, AcDb3dSolid &target);
  // The corner points of a mitred bend's centre line: start (or arcStart
  // when they meet), n - 1 mitre corners, end (or arcEnd); n at least 2, or
  // 3 for a half turn or more. True when more than two points were added.
  static bool createCenterLineMiteredElbow(const AcGePoint3d &start, const AcGePoint3d &arcStart,
                                           const AcGePoint3d &end, const AcGePoint3d &arcEnd,
                                           const AcGePoint3d &centre, const AcGeVector3d &direction,
                                           const double &radius, const double &angle,
                                           const int &segments, AcArray<AcGePoint3d> &points);
  // The same points appended to the polyline as vertices; the polyline is
  // untouched when they are not made.
  static bool createCenterLineMiteredElbow(const AcGePoint3d &start, const AcGePoint3d &arcStart,
                                           const AcGePoint3d &end, const AcGePoint3d &arcEnd,
                                           const AcGePoint3d &centre, const AcGeVector3d &direction,
                                           const double &radius, const double &angle,
                                           const int &segments, AcDb3dPolyline *polyline);
};
