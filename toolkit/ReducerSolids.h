// Reducer bodies, concentric and eccentric. One concern of the toolkit;
// callers reach it through Create3DSolidFunction. The builders keep the
// conventions of SolidPrimitives.h.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

class AcDb3dSolid;

class ReducerSolids {
public:
  // Fill: a ruled loft from the circle of diameter d1 about p1 to that of
  // d2 about p2, both facing the normal, along the line p1-p2. With p2 off
  // the line through p1 along the normal it is an eccentric reducer.
  static bool createEccentricReducer(AcDb3dSolid *target, const AcGePoint3d &p1, const double &d1,
                                     const AcGePoint3d &p2, const double &d2,
                                     const AcGeVector3d &normal);
  // Fill: the butt-weld concentric reducer, a collar of d1 over the first
  // tenth of the length, an S of two arcs (bulges -0.2 and +0.2) to d2 and a
  // collar of d2 over the last tenth, turned about p1 along the unit axis.
  // The profile is laid in the world XY plane: points and vectors must lie
  // in it.
  static bool createEnhanConcReducerButtweld(AcDb3dSolid *target, const AcGePoint3d &p1,
                                             const double &d1, const AcGePoint3d &p2,
                                             const double &d2, const AcGeVector3d &axis,
                                             const AcGeVector3d &radial);
  // Fill, then unions: the butt-weld eccentric reducer, a loft between the
  // ends of the two collars (flat side on -radial; the S guide is drawn in
  // the world XY plane) and the two collars. True when any of the three
  // pieces was made; the target then holds those that were.
  static bool createEnhanEccReducerButtweld(AcDb3dSolid *target, const AcGePoint3d &p1,
                                            const double &d1, const AcGePoint3d &p2,
                                            const double &d2, const double &L,
                                            const AcGeVector3d &axis, const AcGeVector3d &radial);
};
