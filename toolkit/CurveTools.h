// Curves, projections, frame conversions and geometric tests. One concern of the toolkit; callers
// reach it through Create3DSolidFunction.
//
// Every routine that answers a new entity or geometry curve hands it to the
// caller, who deletes it; entities answered are in no database.
#pragma once

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/CString.h"
#include "platform/rx/AcadErrorStatus.h"

class AcDb2dPolyline;
class AcDbArc;
class AcDbCurve;
class AcDbEntity;
class AcDbPolyline;
class AcGeCircArc3d;
class AcGeCurve3d;
class CStringArray;

class CurveTools {
public:
  // The answers of PointOnLine.
  enum PointOnLineCode { kOffLine = 0, kOnLineOutside = 1, kOnSegment = 2, kAtEnd = 3 };

  // A new arc from start through mid to end, counter-clockwise about its
  // normal; the caller owns it. Null when the points span no circle
  // (collinear, coincident or not finite).
  static AcDbArc *createArcFrom3Points(const AcGePoint3d &start, const AcGePoint3d &mid,
                                       const AcGePoint3d &end);
  // The same; the number is not read.
  static AcDbArc *createArcFrom3Points(const AcGePoint3d &start, const AcGePoint3d &mid,
                                       const AcGePoint3d &end, const double &unused);

  // The polyline bulge of the arc: sagitta over half the chord, negative when
  // the arc turns clockwise seen from +Z. 0 for an arc with no chord or no
  // radius, whose bulge would not be a number.
  static double GetBulge(const AcGeCircArc3d &arc);
  static double GetBulge(const AcGePoint3d &start, const AcGePoint3d &mid, const AcGePoint3d &end);

  // The turn of p0, p1, p2 in the XY projection: 1 clockwise, -1
  // counter-clockwise, 0 neither way within the tolerance.
  static int ClockWise(const AcGePoint3d &p0, const AcGePoint3d &p1, const AcGePoint3d &p2,
                       double tolerance);

  // Lines, arcs, circles, ellipses and splines as a new geometry curve in
  // out (status 0); anything else, a null curve or a spline whose data does
  // not read answers 1 with out null.
  static Acad::ErrorStatus convertDbCurveToGeCurve(const AcDbCurve *curve, AcGeCurve3d *&out);
  // 3 for a null polyline and 1 for a spline-fit one (out untouched); else
  // a new light-weight polyline in out (0), or 1 with out null when the
  // conversion fails.
  static Acad::ErrorStatus poly2dToLWPoly(AcDb2dPolyline *polyline, AcDbPolyline *&out);
  // The same conversion done vertex by vertex; the polyline must be open for
  // write and is left as it was. Null for a null polyline.
  static AcDbPolyline *convertFromOld(AcDb2dPolyline *polyline);
  // A copy of a line, circle, multiline text, text, ellipse, arc, spline or
  // light-weight polyline with its own geometric properties only; null for
  // anything else.
  static AcDbEntity *cloneEntity(const AcDbEntity *entity);
  // The start point of a curve, then its point at half its parameter span
  // when the curve answers one; nothing for what is no curve.
  static void getPointAtEntity(const AcDbEntity *entity, AcGePoint3d &point);

  // Feet of p on the line a-b (p itself when it lies on that line), on the
  // plane through origin spanned by u and v, on the line through origin
  // along the unit vector dir.
  static AcGePoint3d projectPointToLine(const AcGePoint3d &p, const AcGePoint3d &a,
                                        const AcGePoint3d &b);
  static AcGePoint3d projectPointToPlane(const AcGePoint3d &p, const AcGePoint3d &origin,
                                         const AcGeVector3d &u, const AcGeVector3d &v);
  static AcGePoint3d projectPointToVector(const AcGePoint3d &p, const AcGePoint3d &origin,
                                          const AcGeVector3d &dir);
  // The point on the line through origin along dir reached from p along v
  // (where the two lines meet when they lie in one plane).
  static AcGePoint3d projectPointToVector(const AcGePoint3d &p, const AcGeVector3d &v,
                                          const AcGePoint3d &origin, const AcGeVector3d &dir);

  // Where p lies against the segment a-b (PointOnLineCode).
  static int PointOnLine(const AcGePoint3d &p, const AcGePoint3d &a, const AcGePoint3d &b);

  // The segment p1-p2 moved by distance to its right seen from the normal's
  // tip.
  static void offSetLine(const double &distance, const AcGeVector3d &normal, const AcGePoint3d &p1,
                         const AcGePoint3d &p2, AcGePoint3d &q1, AcGePoint3d &q2);

  // The matrix carrying the world frame onto the frame at origin with x
  // along dir, z along normal and y = z x x.
  static AcGeMatrix3d getTransMatrix(AcGePoint3d origin, AcGeVector3d dir, AcGeVector3d normal);
  // The working drawing's user coordinate system (of model space with
  // TILEMODE on, else of paper space) to world; identity without a drawing.
  static AcGeMatrix3d matrixU2W();

  static void swap(AcGePoint3d &a, AcGePoint3d &b);
  static double Radian2Degree(const double &radians);
  // The index of the first element equal to text (case-sensitive); index is
  // untouched when there is none.
  static bool StringFoundInArray(const CStringArray &array, const CString &text, int &index);
};
