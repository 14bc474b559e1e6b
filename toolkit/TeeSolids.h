// Tee bodies: a run and a branch joined by two rounded crotches. One concern
// of the toolkit; callers reach it through Create3DSolidFunction. The
// builders keep the conventions of SolidPrimitives.h.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

class AcDb3dSolid;

class TeeSolids {
public:
  // The point half way along the arc from A to B whose centre lies along v
  // from A. Left as it was when v is square to B - A (the centre would lie
  // at infinity) or the input is not finite.
  static void calculateMidPointToCreateTeeCurve(const AcGePoint3d &A, const AcGePoint3d &B,
                                                const AcGeVector3d &v, AcGePoint3d &middle);
  // Fill: a slab of thickness a centred on the plane of the points, bounded
  // by the arcs P1-P2-P3 and P3-P4-P5 and the chord P1-P5. The second size
  // is not read.
  static bool creatPartOfTeeUseLoft(AcDb3dSolid *target, const double &a, const double &unused,
                                    const AcGePoint3d &P1, const AcGePoint3d &P2,
                                    const AcGePoint3d &P3, const AcGePoint3d &P4,
                                    const AcGePoint3d &P5, const AcGeVector3d &planeNormal);
  // The first bend fills, the other pieces are united: a tee whose run goes
  // from P 2 s along the run direction and whose branch ends s from the
  // run's axis at its middle, made of two lofted quarter bends of radius s,
  // the slab between them and the run cylinder. False at the first piece
  // that fails; the target then holds the pieces made so far.
  static bool creatTeeWithSameLenByLoft(AcDb3dSolid *target, const AcGePoint3d &P,
                                        const AcGeVector3d &run, const AcGeVector3d &branch,
                                        const AcGeVector3d &planeNormal, const double &dr,
                                        const double &db, const double &s);
  // The first bend fills, the other pieces are united: swept quarter bends
  // of radius R from the run's ends P1 and P3 into the branch end P2, the
  // run cylinder and the crotch between them. Only the first bend decides
  // the answer; a later piece that cannot be made is missing from the body.
  static bool createTeeStraightCurve(AcDb3dSolid *target, const AcGePoint3d &P1,
                                     const AcGePoint3d &P2, const AcGePoint3d &P3,
                                     const AcGeVector3d &run, const AcGeVector3d &branch,
                                     const AcGeVector3d &planeNormal, const double &d1,
                                     const double &d2, const double &R);
};
