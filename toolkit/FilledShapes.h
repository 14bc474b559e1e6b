// The filled 2D shapes of single- and double-line drawings. One concern of the toolkit; callers
// reach it through Create3DSolidFunction.
//
// Each shape is written once against an EntityOutput (the forms taking one
// first), which components call from their own drawing routines; the forms
// taking the host's world draw, marker counter, markers list, entity list,
// pick flag and pick id build the output and call it. The markers list is
// passed on untouched. Shapes of no extent (points that coincide or line up,
// directions of no length, sizes not above zero, values that are not
// numbers) draw and build nothing and answer null.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"
#include "platform/rx/AdeskTypes.h"
#include "toolkit/EntityOutput.h"

class AcDbEntity;
class AcGiWorldDraw;

class FilledShapes {
public:
  using EntityOutput = velmora::EntityOutput;

  // A band of the width centred on p1-p2, across it along
  // normalise((p2 - p1) x normal). Drawn filled; exploded and picked as the
  // line p1-p2. With a world draw the fill type is set to always in every
  // mode; drawing sets it back to never.
  static void createfillPoly(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &p1,
                             const AcGePoint3d &p2, const AcGeVector3d &normal, double width);
  static AcDbEntity *createfillPoly(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                    const AcGeVector3d &normal, double width,
                                    AcGiWorldDraw *worldDraw, int &counter,
                                    AcArray<Adesk::Int64> &markers, AcArray<void *> *entities,
                                    bool pick, int pickId);
  // Drawn at once, under no marker of its own; nothing without a world draw.
  static void createfillPoly(AcGiWorldDraw *worldDraw, const AcGePoint3d &p1, const AcGePoint3d &p2,
                             const AcGeVector3d &normal, const double &width);

  // A band of the width along first-corner-last, mitred at the corner: two
  // filled quadrangles under counter and counter + 1, exploded as the lines
  // first-corner and corner-last, picked as open 3D polylines through their
  // corners. While drawing the counter ends one higher; elsewhere it stays.
  static void createFillPolygonal(EntityOutput &out, int &counter, const AcGePoint3d &first,
                                  const AcGePoint3d &corner, const AcGePoint3d &last, double width);
  // The same for element i of each list in turn (as far as all three reach).
  static void createFillPolygonal(EntityOutput &out, int &counter,
                                  const AcArray<AcGePoint3d> &firsts,
                                  const AcArray<AcGePoint3d> &corners,
                                  const AcArray<AcGePoint3d> &lasts, double width);
  static AcDbEntity *createFillPolygonal(AcGiWorldDraw *worldDraw, int &counter,
                                         AcArray<Adesk::Int64> &markers, const AcGePoint3d &first,
                                         const AcGePoint3d &corner, const AcGePoint3d &last,
                                         double width, AcArray<void *> *entities, bool pick,
                                         int pickId);
  static AcDbEntity *createFillPolygonal(AcGiWorldDraw *worldDraw, int &counter,
                                         AcArray<Adesk::Int64> &markers,
                                         const AcArray<AcGePoint3d> &firsts,
                                         const AcArray<AcGePoint3d> &corners,
                                         const AcArray<AcGePoint3d> &lasts, double width,
                                         AcArray<void *> *entities, bool pick, int pickId);
  static void createFillPolygonal(AcGiWorldDraw *worldDraw, const AcGePoint3d &first,
                                  const AcGePoint3d &corner, const AcGePoint3d &last,
                                  const double &width);

  // The reducer symbol: the quadrangle across axis with widths w1 at p1 and
  // w2 at p2 on the side (+1, -1) of normal x axis, its four sides drawn as
  // bands of thickness 2t with mitred corners under marker .. marker + 3
  // (side at p1-start, end at p2, far side, end at p1), exploded as the
  // quadrangle's outline, picked as open 3D polylines of the bands. With w2
  // of 0 it is the triangle of a socket or thread reducer, its apex at p2
  // capped by the band of the end of no length.
  static void fillSidesOfQuadrangle(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &p1,
                                    const AcGePoint3d &p2, const AcGeVector3d &axis,
                                    const AcGeVector3d &normal, int side, double w1, double w2,
                                    double t);
  static AcDbEntity *fillSidesOfQuadrangle(AcGiWorldDraw *worldDraw, int &counter,
                                           AcArray<Adesk::Int64> &markers,
                                           AcArray<void *> *entities, AcGePoint3d &p1,
                                           AcGePoint3d &p2, AcGeVector3d &axis,
                                           AcGeVector3d &normal, int side, double w1, double w2,
                                           double t, bool pick, int pickId);

  // One quarter of the ellipse of semi-axes b/a along u and b along
  // normalise(u x w), in the quadrant of signs (s1, s1 * s2), as a wide
  // polyline of four arcs. Exploded as the same polyline of width 0; picked
  // as the half ellipse that the two quarters s2 = 1 and s2 = -1 draw when
  // a = 2. A pick that comes with a world draw draws as well.
  static void createFillSemiEllipse(EntityOutput &out, Adesk::Int64 marker,
                                    const AcGePoint3d &centre, const AcGeVector3d &u,
                                    const AcGeVector3d &w, double a, double b, double width, int s1,
                                    int s2);
  static AcDbEntity *createFillSemiEllipse(const AcGePoint3d &centre, AcGeVector3d u,
                                           AcGeVector3d w, double a, double b,
                                           AcGiWorldDraw *worldDraw, int &counter,
                                           AcArray<Adesk::Int64> &markers, double width, int s1,
                                           int s2, AcArray<void *> *entities, bool pick,
                                           int pickId);

  // An elliptical arc drawn and exploded in the linetype; picked without it.
  static void createSemiEllipse(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &centre,
                                const AcGeVector3d &normal, const AcGeVector3d &majorAxis,
                                double ratio, double startAngle, double endAngle,
                                const AcDbObjectId &linetype);
  static AcDbEntity *createSemiEllipse(const AcGePoint3d &centre, const AcGeVector3d &normal,
                                       const AcGeVector3d &majorAxis, double ratio,
                                       double startAngle, double endAngle, AcGiWorldDraw *worldDraw,
                                       int &counter, AcArray<Adesk::Int64> &markers,
                                       AcArray<void *> *entities, AcDbObjectId linetype, bool pick,
                                       int pickId);

  // Half an ellipse of semi-axes a * b along dir and b across it, on the
  // side s of the centre, in the horizontal plane through the centre: two
  // polylines of 101 points, exploded as their 200 segments (upper and lower
  // in turn); nothing to pick.
  static void createSemiEllipse(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &centre,
                                const AcGeVector3d &dir, double a, double b, int s);
  static void createSemiEllipse(const AcGePoint3d &centre, const AcGeVector3d &dir, double a,
                                double b, AcGiWorldDraw *worldDraw, int &counter,
                                AcArray<Adesk::Int64> &markers, int s, AcArray<void *> *entities,
                                bool pick, int pickId);

  // Two arcs of the circle in the plane of u and w, centred on +w (marker)
  // and -w (marker + 1), 142 degrees each, leaving gaps of 38 degrees about
  // +u and -u.
  static void createTwoCircleArc(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &centre,
                                 double r, const AcGeVector3d &u, const AcGeVector3d &w);
  static AcDbEntity *createTwoCircleArc(const AcGePoint3d &centre, double r,
                                        AcGiWorldDraw *worldDraw, int &counter,
                                        AcArray<Adesk::Int64> &markers, const AcGeVector3d &u,
                                        const AcGeVector3d &w, AcArray<void *> *entities, bool pick,
                                        int pickId);

  // A filled arrow head with its tip at tip, pointing along u, barbs
  // halfWidth to either side along w. Drawing leaves the fill type at
  // always. Exploded as its three sides, picked as an open 3D polyline.
  static void createArrow(EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &tip,
                          double length, double halfWidth, const AcGeVector3d &u,
                          const AcGeVector3d &w);
  static AcDbEntity *createArrow(const AcGePoint3d &tip, const double &length,
                                 const double &halfWidth, const AcGeVector3d &u,
                                 const AcGeVector3d &w, AcGiWorldDraw *worldDraw, int &counter,
                                 AcArray<Adesk::Int64> &markers, AcArray<void *> *entities,
                                 bool pick, int pickId);
};
