// Bolts, nuts, washers and prisms. One concern of the toolkit; callers reach
// it through Create3DSolidFunction. The builders keep the conventions of
// SolidPrimitives.h.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

class AcDb3dSolid;

class BoltSolids {
public:
  // Fill with the shank, then unions: one bolt whose joint runs from P to P
  // + axis x length. Bolt type 2 is a stud with nuts and washers split
  // between both ends (odd counts: the larger half at the start) and the
  // extension at each end; other types carry a head before P and all nuts
  // after the joint, the washers split (odd counts: the larger half at the
  // end). Washers are discs of 2.2 x the bolt diameter; a nut or washer that
  // cannot be built is left out. False when the shank or a union fails; the
  // pieces united before stay. The last argument is not read.
  static bool drawStandardBolt(AcDb3dSolid *target, const AcGePoint3d &P, const AcGeVector3d &axis,
                               const double &boltDiameter, const double &length,
                               const int &boltType, const int &nuts, const double &nutThickness,
                               const double &extension, const double &washerThickness,
                               const int &washers, const int &unused);
  // The same bolt with its pieces joined to the shank in one run of the
  // kernel's union, which costs about what one of the unions one by one
  // does. False when the shank or the union fails; the target then holds
  // the shank.
  static bool drawStandardBoltInOneRun(AcDb3dSolid *target, const AcGePoint3d &P,
                                       const AcGeVector3d &axis, const double &boltDiameter,
                                       const double &length, const int &boltType, const int &nuts,
                                       const double &nutThickness, const double &extension,
                                       const double &washerThickness, const int &washers);
  // Fill: a six-sided nut 1.6 x the bolt diameter across flats, its first
  // face centred on P square to the axis, the thickness along the axis. The
  // flag is not read.
  static bool drawStandardNuts(AcDb3dSolid *target, const AcGePoint3d &P, const AcGeVector3d &axis,
                               const double &boltDiameter, const double &thickness,
                               const bool &unused);
  // Fill: the regular six-sided prism of corner radius R about the centre,
  // its last corner along the side vector, from the centre along axis x L.
  static bool createPolygon6Cylinder(AcDb3dSolid *target, const AcGePoint3d &centre,
                                     const AcGeVector3d &side, const AcGeVector3d &axis,
                                     const double &R, const double &L);
  // Fill: the prism on the four corners centre + h (first + second) turned
  // by quarter turns about the axis, from the centre along axis x L. With
  // first and second perpendicular unit vectors: a square of side 2 h.
  static bool createPolygon4Cylinder(AcDb3dSolid *target, const AcGePoint3d &centre,
                                     const AcGeVector3d &first, const AcGeVector3d &axis,
                                     const AcGeVector3d &second, const double &h, const double &L);
  // Fill: a disc of thickness d1 and outer diameter d2 from P1 to P2 on the
  // axis, its rim a half circle of radius d1 / 2 (radial the unit direction
  // across the axis).
  static bool createNuteComponent(AcDb3dSolid *target, const AcGePoint3d &P1, const AcGePoint3d &P2,
                                  const AcGeVector3d &axis, const AcGeVector3d &radial,
                                  const double &d1, const double &d2);
};
