// Wide arcs, dots and solid hatches. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
//
// These draw or collect only: with a world draw they draw (under the marker
// in force, setting none), otherwise they append new host entities to the
// entity list; nothing is ever picked. A caller that needs a marker sets it
// before the call and answers picks itself. The forms taking an
// EntityOutput do the same inside a component's own output. The bool answer
// of the host forms: while drawing, what the last geometry call answered;
// collecting, whether the list holds other than exactly one entry; else
// false. Arcs through points that line up or meet, sizes not above zero and
// values that are not numbers give nothing.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/gi/AcGiArcType.h"
#include "platform/mfc/AcArray.h"
#include "platform/rx/AdeskTypes.h"
#include "toolkit/EntityOutput.h"

class AcDbHatch;
class AcGiWorldDraw;

class WideArcs {
public:
  using EntityOutput = velmora::EntityOutput;

  // The arc pA-pB-pC as a two-vertex polyline of the width, laid out in the
  // frame of origin, x, y and x cross y; exploded at width 0.
  static void createFillArc1(EntityOutput &out, const AcGePoint3d &origin, const AcGeVector3d &x,
                             const AcGeVector3d &y, const AcGePoint3d &pA, const AcGePoint3d &pB,
                             const AcGePoint3d &pC, double width);
  static bool createFillArc1(AcGiWorldDraw *worldDraw, const AcGePoint3d &origin,
                             const AcGeVector3d &x, const AcGeVector3d &y, const AcGePoint3d &pA,
                             const AcGePoint3d &pB, const AcGePoint3d &pC, double width,
                             AcArray<void *> *entities);

  // The arc of the points' bulge, from pA's and pC's x and y laid from pA
  // along x and -normalise(x cross y).
  static void createFillArc(EntityOutput &out, const AcGeVector3d &x, const AcGeVector3d &y,
                            const AcGePoint3d &pA, const AcGePoint3d &pB, const AcGePoint3d &pC,
                            double width);
  static bool createFillArc(AcGiWorldDraw *worldDraw, const AcGeVector3d &x, const AcGeVector3d &y,
                            const AcGePoint3d &pA, const AcGePoint3d &pB, const AcGePoint3d &pC,
                            double width, AcArray<void *> *entities);

  // The arc of bulge k (1 or -1: a half circle) over the chord from start
  // along x; either k gives the half circle on the -normalise(x cross y)
  // side.
  static void createFillArc(EntityOutput &out, const AcGeVector3d &x, const AcGeVector3d &y,
                            const AcGePoint3d &start, double chord, int k, double width);
  static bool createFillArc(AcGiWorldDraw *worldDraw, const AcGeVector3d &x, const AcGeVector3d &y,
                            const AcGePoint3d &start, const double &chord, int k, double width,
                            AcArray<void *> *entities);

  // A disc of radius 2r in colour 1: a polyline of width 2r along the circle
  // of radius r about the centre, in the plane through x whose normal is y.
  static void createFillCircle(EntityOutput &out, const AcGeVector3d &x, const AcGeVector3d &y,
                               const AcGePoint3d &centre, double r);
  static bool createFillCircle(AcGiWorldDraw *worldDraw, const AcGeVector3d &x,
                               const AcGeVector3d &y, const AcGePoint3d &centre, const double &r,
                               int unused, AcArray<void *> *entities);

  // The weld dot: 20 circles of radius d/40 .. d/2 about the centre, drawn
  // after the fill type is set to never.
  static void createBlockCircle(EntityOutput &out, const AcGePoint3d &centre, double d,
                                const AcGeVector3d &normal);
  static bool createBlockCircle(const AcGePoint3d &centre, const double &d,
                                AcGiWorldDraw *worldDraw, const AcGeVector3d &normal, short unused,
                                AcArray<void *> *entities);

  // The half dot: the half circles of radius 0.625, 1.25, .. 11.875 (flag 0)
  // or those in inches (any other flag), from the start direction about the
  // normal; the first step, of no radius, is no half circle. Drawn and
  // exploded alike, as arcs from the same start.
  static void createBlockArc(EntityOutput &out, const AcGePoint3d &centre,
                             const AcGeVector3d &normal, const AcGeVector3d &startDirection,
                             AcGiArcType arcType, short flag);
  static void createBlockArc(AcGiWorldDraw *worldDraw, const AcGePoint3d &centre,
                             const AcGeVector3d &normal, const AcGeVector3d &startDirection,
                             double unused, const AcGiArcType &arcType, short flag,
                             AcArray<void *> *entities);

  // A new associative hatch of the predefined pattern, with no loops yet;
  // the caller owns it.
  static AcDbHatch *createHatch(const ACHAR *patternName, const AcGeVector3d &normal, double scale,
                                AcDbObjectId layer);
  // A solid hatch of the full circle of radius r about the centre in the
  // plane of x and y, collected only.
  static void createHatchSolidCircle(EntityOutput &out, const AcGePoint3d &centre, double r,
                                     const AcGeVector3d &x, const AcGeVector3d &y,
                                     const AcGeVector3d &normal);
  static void createHatchSolidCircle(AcArray<void *> *entities, const AcGePoint3d &centre,
                                     const double &r, const AcGeVector3d &x, const AcGeVector3d &y,
                                     const AcGeVector3d &normal);
};
