// Data of every elbow: elbows of the standard angle classes, reducing and
// street elbows, bends with straight tangents and mitred elbows. The class
// is split over files by concern: ElbowsComponent.cpp (codes, weights, units,
// listing), Geometry (points, diameters, lengths), Placement, Grips, Snaps,
// Solid, CentreLine and one file per drawn view.
#pragma once

#include "data/PipingCompBase_2C.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class AcDbPolyline;

namespace velmora {
class EntityOutput;
}

class ElbowsComponent : public PipingCompBase_2C {
public:
  // Its hidden outline from the side follows where its run points.
  bool picksHiddenViewByRun() const override { return true; }
  bool holdsBendRadiusAndAngle() const override { return true; }
  ElbowsComponent() = default;
  ~ElbowsComponent() override = default;

  // ---- dimensions of GeoData ---------------------------------------------
  // 0 main and 1 reduced outside diameter, 2 bend radius, 3 bend angle
  // (radians), 4 and 5 the straights as stored, 6 weight, 8 mitre segments.
  static constexpr int kMainDiameterIndex = 0;
  static constexpr int kReducedDiameterIndex = 1;
  static constexpr int kRadiusIndex = 2;
  static constexpr int kAngleIndex = 3;
  static constexpr int kStraightStartIndex = 4;
  static constexpr int kStraightEndIndex = 5;
  static constexpr int kWeightIndex = 6;
  static constexpr int kSegmentIndex = 8;

  void setMainSizeOD(const double &value) { setGeoDataValueAt(kMainDiameterIndex, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(kReducedDiameterIndex, value); }
  double getRadius() const { return getGeoDataValueAt(kRadiusIndex); }
  void setRadius(const double &value) { setGeoDataValueAt(kRadiusIndex, value); }
  double getAngle() const { return getGeoDataValueAt(kAngleIndex); }
  void setAngle(const double &value) { setGeoDataValueAt(kAngleIndex, value); }
  double getStraightStartLenValue() const { return getGeoDataValueAt(kStraightStartIndex); }
  void setStraightStartLen(const double &value) { setGeoDataValueAt(kStraightStartIndex, value); }
  double getStraightEndLenValue() const { return getGeoDataValueAt(kStraightEndIndex); }
  void setStraightEndLen(const double &value) { setGeoDataValueAt(kStraightEndIndex, value); }
  int getSegment() const;
  void setSegment(const int &count) { setGeoDataValueAt(kSegmentIndex, count); }

  // The extension block: straights drawn with the elbow while a run is
  // routed through it. 0 when the block is missing or short; the setters
  // then do nothing. The second length is kept at least 0.0005.
  double getFirstPipeLength() const;
  void setFirstPipeLength(const double &length);
  double getSecondPipeLength() const;
  void setSecondPipeLength(const double &length);

  // ---- program code, weight, units, listing ------------------------------
  int getProgramCodeByCompTypeAndEndType(bool &fallback) const override;
  double getMainSizeOD() const override { return getGeoDataValueAt(kMainDiameterIndex); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(kReducedDiameterIndex); }
  double getWeight() const override;
  int getWeightIndex() const override { return kWeightIndex; }
  double weightFiledFor(double bodyWeight) const override;
  void convertDataIfNeed() override;
  void getPrintInfo(CStringArray &lines) const override;
  // The bend angle in degrees as the dynamic dimension's text.
  bool DrawDimension(AcGiWorldDraw *draw, AcGeVector3d &vector, CString &text);

  // ---- geometry ------------------------------------------------------------
  // Straights before and after the arc, less what the end types take.
  double getStraightStartLen() const;
  double getStraightEndLen() const;
  // The straights, and the connection whose straight ends at the point.
  double getStraightLengthOfRunAt(int connection) const override;
  bool getStraightConnectionAt(const AcGePoint3d &point, int &connection) const override;
  // Where the arc begins and ends, its centre and its middle.
  AcGePoint3d getStraightStartPoint();
  AcGePoint3d getStraightEndPoint();
  AcGePoint3d centerPoint();
  AcGePoint3d midPoint();
  bool getBendShape(velmora::BendShape &bend) const override;
  bool seatsOnBendArc() const override { return true; }
  bool getRoutedElbow(velmora::RoutedElbow &elbow) const override;
  JiggedAs jiggedAs() const override { return JiggedAs::RoutedElbow; }
  AcGePoint3d getEndPoint() override;
  AcGeVector3d getEndVector() override;
  // Where the two tangents meet; past a quarter turn the projections of the
  // corner on the start and end tangents.
  virtual AcGePoint3d cornerPoint();
  virtual AcGePoint3d cornerProjectPointAtStart();
  virtual AcGePoint3d cornerProjectPointAtEnd();
  // Outside diameters at connections 0 and 1 (kept buildable for a bend
  // tighter than the pipe where the end types allow it).
  double getStartDiameter() const;
  double getEndDiameter() const;
  double getMainLen() const override;
  double getTurnLen() const override;
  double getLeftLen() const override;
  double getTotalLen() const override;
  // The turn length measured from connection point 0.
  double getActualTurnLen() const override;

  // While set, the start and centre points, the middle and the end answer
  // in the elbow's own frame (origin at end-type point 0, X along the
  // direction, Y along direction x normal).
  bool isLocalFrame() const { return localFrame; }
  void setLocalFrame(bool value) { localFrame = value; }

  // A bend that can be drawn and built: an angle above zero and below a
  // full turn, a radius that holds the pipe, diameters above zero (a
  // reducing elbow's end no larger than its start), numbers throughout, a
  // bend plane, and a mitred elbow's segment count from 1 to
  // kMostMitreSegments. Anything else draws and builds nothing.
  bool hasValidBend() const;
  static constexpr int kMostMitreSegments = 360;

  // ---- placement, grips and queries ----------------------------------------
  // The six points the design application keeps, and the placement (and,
  // but for bends, the angle) restored from them.
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, int gsMarker, const AcGePoint3d &pickPoint,
                                   const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform,
                                   AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
                                   const AcGeMatrix3d &insertionMat) override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  const AcGePlane &projectionPlane, AcArray<AcGePoint3d> &points,
                                  int thisMarker, int otherMarker) override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  AcArray<AcGePoint3d> &points, int thisMarker,
                                  int otherMarker) override;
  // The corner, the start point and the end point.
  void getOptionToMeasure(AcArray<AcGePoint3d> &points) override;
  // mode 0: on a piece seen across by the view direction; 2: on any piece.
  bool isPointOnCenterLine(const AcGePoint3d &point, const AcGeVector3d &viewDirection,
                           const int &mode) override;
  bool isPointOnSurface(const AcGePoint3d &point, const AcGeVector3d &radialDirection) override;

  // ---- drawings -------------------------------------------------------------
  // The 3D centre line: the arc (20) and straights (21, 22), or a mitred
  // elbow's broken line (20). False for a bend that cannot be drawn.
  bool drawCentreLine3D(velmora::EntityOutput &out);

  // The single line in the view of the frame, its routine chosen by the
  // program code; nothing for a bend that cannot be drawn. True when a view
  // routine ran (the plain reducing elbow is drawn by the dispatcher
  // itself).
  bool drawSingleLine(velmora::EntityOutput &out, const velmora::ViewFrame &frame, double width);
  // Plan view: the band around a mitred centre line (1); the wide arc (1),
  // the bands of the straights (2, 3) and the centre lines (50 to 52).
  void drawMiterElbowsInPlanViewInSingleMode(velmora::EntityOutput &out, double width);
  void drawNonEndtypeElbowsInPlanViewInSingleMode(velmora::EntityOutput &out, double width);
  // Horizontal view of plain elbows, of other-end elbows (with the symbol
  // of one end type) and of end-type elbows.
  void drawElbowsNonEndtypeInHorViewInSingleMode(velmora::EntityOutput &out, double width);
  void drawSpecialElbowsInHorViewInSingleMode(velmora::EntityOutput &out, double width);
  void drawElbowsEndtypeInHorViewInSingleMode(velmora::EntityOutput &out, double width);
  // Vertical view of plain and other-end elbows, and of end-type elbows.
  void drawNonEndtypeElbowsInVerViewInSingleMode(velmora::EntityOutput &out, double width);
  void drawOtherElbowsInVerViewInSingleMode(velmora::EntityOutput &out, double width);
  // The plain reducing elbow in each view.
  void drawReducingElbowInPlanViewInSingleMode(velmora::EntityOutput &out, double width);
  void drawReducingElbowInHorViewInSingleMode(velmora::EntityOutput &out, double width);
  void drawReducingElbowInVerViewInSingleMode(velmora::EntityOutput &out, double width);

  // ---- bodies --------------------------------------------------------------
  bool create3DSolid(AcDb3dSolid *solid, bool &built) override;
  // The bend insulated by lofts, then the insulation of the straights.
  bool insulateBendByLoft(AcDb3dSolid *target, double thickness, int group, int type) override;
  bool drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &unusedGroup,
                        const int &unusedType) override;
  // Unites the insulation tubes of the straights, of the thickness, into the
  // solid; the two numbers are not read. Answers how many were united.
  int draw_Endtype_when_create3DSolid_false(AcDb3dSolid *solid, const double &thickness,
                                            const int &unusedGroup, const int &unusedType);

  // ---- double-line drawing (ElbowsComponentDoubleLine*.cpp) -------------
  // The routines of the views, each in the plane its view names.
  void createPlanViewOfElbowsInDoubleMode(velmora::EntityOutput &out);
  void createPlanViewOfMiterElbowInDoubleMode(velmora::EntityOutput &out);
  void drawNonEndytpeElbowsInHorViewInDoubleMode(velmora::EntityOutput &out);
  void drawEndytpeElbowsInHorViewInDoubleMode(velmora::EntityOutput &out);
  void drawSpecialElbowsInHorViewInDoubleMode(velmora::EntityOutput &out);
  void drawNonEndtypeElbowsInVerViewInDoubleMode(velmora::EntityOutput &out);
  void drawElbowsEndtypeInVerViewInDoubleMode(velmora::EntityOutput &out);
  void drawOtherElbowsInVerViewInDoubleMode(velmora::EntityOutput &out);
  void drawRedElbowsInVerViewInDoubleMode(velmora::EntityOutput &out);

private:
  // The piece under this marker against the other's, or the arc through
  // start, middle and end against the other entity.
  Acad::ErrorStatus intersectPieces(const AcDbEntity *other, AcDb::Intersect type,
                                    const AcGePlane *plane, AcArray<AcGePoint3d> &points,
                                    int thisMarker, int otherMarker);
  // Where the body meets the end types (A, B), the arc's tangent points,
  // middle and centre, and the start direction.
  struct BodyPoints {
    AcGePoint3d A, B, S, E, M, O;
    AcGeVector3d d;
  };
  BodyPoints bodyPoints();
  // An end type longer than its straight starts the body at the tangent.
  void startBodyAtTangents(BodyPoints &points);
  bool buildSmoothBody(AcDb3dSolid &solid, bool &built, BodyPoints points, int code);
  bool buildBendBody(AcDb3dSolid &solid, bool &built, const BodyPoints &points);
  bool buildMitredBody(AcDb3dSolid &solid, bool &built, BodyPoints points);

protected:
  // Its grips ahead of the connections' (mitre corners, the middle, the
  // corner) and what moving each asks.
  bool addGripsAhead(const GripSet &set) override;
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  // The single line in the data's view mode, the double line (the routine
  // of the view, the program code and the sub program code; none for a bend
  // that cannot be drawn) and the 3D centre line.
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;
  // A weld dot of weldSize, under no marker of its own.
  void weldDot(velmora::EntityOutput &out, const AcGePoint3d &at,
               const AcGeVector3d &dotNormal) const;
  // The symbols of both end types at the points (markers from 100 and 200);
  // connection 1 is left out once connection 0 is picked.
  void drawEndTypeSymbols(velmora::EntityOutput &out, double width, const AcGePoint3d (&at)[2],
                          bool first, bool second);
  // A centre line from one point to another: drawn when shown, picked when
  // picked, collected when shown.
  struct CentreLine {
    Adesk::Int64 marker;
    AcGePoint3d from, to;
    bool shown, picked;
  };
  // The markers of all the lines listed, then the lines; drawn in the
  // centre-line look, which is put back afterwards.
  void drawCentreLines(velmora::EntityOutput &out, std::initializer_list<CentreLine> lines,
                       bool collectWithLinetype) const;
  // A light-weight polyline of the width through the vertices (point,
  // bulge) of a frame, placed in the world by frameToWorld.
  static std::unique_ptr<AcDbPolyline>
  planPolyline(const AcGeMatrix3d &frameToWorld,
               std::initializer_list<std::pair<AcGePoint3d, double>> vertices, double width);
  // v turned by degrees about the axis (right-hand rule).
  static AcGeVector3d turned(const AcGeVector3d &v, double degrees, const AcGeVector3d &axis);
  // A circle listed under its marker, drawn without fill.
  static void drawCircle(velmora::EntityOutput &out, Adesk::Int64 marker, const AcGePoint3d &centre,
                         double radius, const AcGeVector3d &circleNormal);
  // An elliptical arc from start to end (radians from the major axis).
  static void drawEllipse(velmora::EntityOutput &out, Adesk::Int64 marker,
                          const AcGePoint3d &centre, const AcGeVector3d &ellipseNormal,
                          const AcGeVector3d &majorAxis, double ratio, double start, double end);
  // The outgoing leg seen along the start: T the tangents' meeting point,
  // S, N and D its side, up and view directions, E the foreshortened end.
  struct OutgoingFrame {
    AcGePoint3d T, E;
    AcGeVector3d S, N, D;
  };
  OutgoingFrame outgoingFrame();

  // The straight of a connection from its stored value.
  double straightLength(int connection, double stored) const;
  // side = normalize(turnLeft x normalize(direction x normal)).
  AcGeVector3d sideVector() const;
  // The arc start turned about the centre by the angle (world frame).
  AcGePoint3d pointOnArc(double angle);
  bool isBend() const;

  bool localFrame = false;
};
