// The shared solid primitives: cylinders, discs, heads, cones and frustums,
// spheres, sweeps, regions. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
//
// Every builder takes the caller's target first and answers false at once
// for a null target. A builder either fills the target (its body replaced)
// or unites a piece into it, as each line says. Sizes are diameters unless
// named radii. A builder that answers false leaves the target's body as it
// was; degenerate or non-finite input is refused before anything is built.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"

class AcDb3dSolid;
class AcDbCurve;

class SolidPrimitives {
public:
  // createRegion's answers: the host's normal result and its error.
  static constexpr int kRegionMade = 5100;
  static constexpr int kRegionFailed = -5001;

  // Fill: a circle at start facing end, carried along the line to end.
  static bool createCylinder(AcDb3dSolid *target, const AcGePoint3d &start, const AcGePoint3d &end,
                             const double &diameter);
  // Fill: the same cylinder made as the host's frustum.
  static bool createCylinderByFrustum(AcDb3dSolid *target, const AcGePoint3d &start,
                                      const AcGePoint3d &end, const double &diameter);
  // Fill: a disc on the axis through P along A, r thick from P, of radius R
  // on its far face and R - r on the face through P, the rim between them a
  // quarter round of radius r. A and B are perpendicular unit vectors.
  static bool createCirCylinder(AcDb3dSolid *target, const AcGePoint3d &P, const AcGeVector3d &A,
                                const AcGeVector3d &B, double R, double r);
  // Fill: the half ellipsoid standing on the disc of diameter D at the base
  // centre, H high along the axis. The side factor (+1 or -1) only picks
  // the side the profile is drawn on.
  static bool createEllipsoid(AcDb3dSolid *target, const AcGePoint3d &baseCentre, const double &D,
                              const double &H, const AcGeVector3d &side, const AcGeVector3d &axis,
                              const double &sideFactor);
  // Fill: a hub of diameter D from start to the base centre closed there by
  // the half ellipsoid H high, its wall of that thickness all round (the
  // bore open at start), as one turn of the wall's profile. The axis runs
  // from start to the base centre; side and side factor as createEllipsoid.
  // False when the wall leaves no bore or no inner head.
  static bool createHollowHeadedHub(AcDb3dSolid *target, const AcGePoint3d &start,
                                    const AcGePoint3d &baseCentre, double D, double H, double wall,
                                    const AcGeVector3d &side, double sideFactor);
  // Fill: the triangle axisStart-rim-axisEnd turned about axisStart-axisEnd;
  // with push the apex first moves 0.001 further along the axis.
  static bool createSymmetricFrustum3Point(AcDb3dSolid *target, const AcGePoint3d &axisStart,
                                           const AcGePoint3d &rim, const AcGePoint3d &axisEnd,
                                           const bool &push);
  // Fill: the polygon a-b-c-d (a and d on the axis) turned about a-d.
  static bool createSymmetricFrustum4Point(AcDb3dSolid *target, const AcGePoint3d &a,
                                           const AcGePoint3d &b, const AcGePoint3d &c,
                                           const AcGePoint3d &d);
  // Fill: the oblique cone with apex c standing on the plane through the
  // base centre b square to b-c, its base an ellipse through the rim point a.
  static bool createNonSymmetricFrustum3Point(AcDb3dSolid *target, const AcGePoint3d &a,
                                              const AcGePoint3d &b, const AcGePoint3d &c);
  // Fill: the oblique frustum of an eccentric reducer from the large end
  // (p1, d1) to the small end (p2, d2), L apart along the unit axis, its flat
  // side on the -side direction. Needs d1 > d2 and L > 0.
  static bool createNonSymmetricFrustum4Point(AcDb3dSolid *target, const AcGePoint3d &p1,
                                              const AcGePoint3d &p2, const double &d1,
                                              const double &d2, const AcGeVector3d &axis,
                                              const AcGeVector3d &side, const double &L);
  // Fill: a circle at start facing the normal, swept along the arc through
  // the three points.
  static bool createSolidByExtrudingAlongArc(AcDb3dSolid *target, const AcGePoint3d &start,
                                             const AcGePoint3d &mid, const AcGePoint3d &end,
                                             const AcGeVector3d &normal, const double &diameter);
  // Fill: a circle at the centre facing the normal, swept along the path
  // with half the taper passed.
  static bool extrudeAlongPathSolid(AcDb3dSolid *target, const AcDbCurve *path,
                                    const AcGePoint3d &centre, const AcGeVector3d &normal,
                                    double diameter, double taper);
  // Fill: the ring between circles of the two diameters (the bore the
  // smaller) at the centre facing the normal, swept along the path.
  static bool extrudeRingAlongPathSolid(AcDb3dSolid *target, const AcDbCurve *path,
                                        const AcGePoint3d &centre, const AcGeVector3d &normal,
                                        double diameter, double bore);
  // Union: a sphere about the centre joins the target.
  static bool createSphereSolid(AcDb3dSolid *target, const AcGePoint3d &centre,
                                const double &radius);

  // Regions of the curves: kRegionMade with the first region appended to
  // regions (the caller's; further ones are deleted), kRegionFailed when
  // none results.
  static int createRegion(const AcArray<void *> &curves, AcArray<void *> &regions);

  // False when two successive points are closer than the calculation
  // epsilon.
  static bool pointsAreValidForFrustrum(const AcGePoint3d &a, const AcGePoint3d &b,
                                        const AcGePoint3d &c, const AcGePoint3d &d);
  static bool pointsAreValidForFrustrum(const AcGePoint3d &a, const AcGePoint3d &b,
                                        const AcGePoint3d &c);

  // Revolves the drawing curve (its region) by the angle in degrees about
  // the axis into a new solid of the working drawing's current space. The
  // vector is not read. A curve that makes no solid leaves the drawing as
  // it was.
  static void CreatRevolve(AcDbObjectId curve, AcGeVector3d unused, AcGePoint3d axisPoint,
                           AcGeVector3d axisDirection, double degrees);

  // Fill: the cone whose base is the circle on p1-p2 (diameter distance(p1,
  // p2), centred at its middle) and whose apex is p3. The drawing is not
  // touched.
  static bool createPartOfDiaphramValve(AcDb3dSolid *target, const AcGePoint3d &p1,
                                        const AcGePoint3d &p2, const AcGePoint3d &p3);
};
