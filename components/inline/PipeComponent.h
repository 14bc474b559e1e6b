// Data of straight pipe, of pipe along a stored centre-line curve and of
// tubing. The program code tells them apart: 1 and 125 straight pipe, 26
// the pipe of component type 76, 201 and 202 pipe along the centre line
// (mitred and rolled), 208 tubing, bent or straight by the tubing type.
//
// The class is split by concern: PipeComponent.cpp (fields, codes, the
// extension block, the curve held), PipeComponentRecord.cpp (record,
// listing, units), PipeComponentGeometry.cpp (lengths, bends, ends, point
// tests, extended-data points), PipeComponentCenterLine.cpp (centre lines
// from points and entities, mitre segments), PipeComponentEdits.cpp (grips,
// stretch, snaps, intersections), PipeComponentSingleLine.cpp,
// PipeComponentDoubleLine.cpp and PipeComponentSolid.cpp.
#pragma once

#include "data/PipingCompBase_2I.h"

#include <string>
#include <utility>
#include <vector>

class AcDbCurve;
class AcDbPolyline;

namespace velmora {
class EntityOutput;
}

class PipeComponent : public PipingCompBase_2I {
public:
  bool explodesWithEndTypes() const override { return programCode == 125; }
  // Its body turns about its run.
  bool isBodyOfRevolution() const override { return true; }
  // One segment of a mitred centre line: its length and the allowances the
  // mitres take at its start and its end.
  using MiterSegment = std::pair<double, std::pair<double, double>>;

  // Tubing types.
  static constexpr int kNoTubing = 0;
  static constexpr int kBentTube = 1;
  static constexpr int kStraightTube = 2;

  PipeComponent();
  // A copy holds a clone of the curve, never the same one.
  PipeComponent(const PipeComponent &other);
  PipeComponent &operator=(const PipeComponent &other);
  ~PipeComponent() override;

  // ---- record (the data record, then the tubing type and the curve) ------
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  AcGePoint3d getEndPoint() override;
  AcGeVector3d getEndVector() override;

  bool create3DSolid(AcDb3dSolid *solid, bool &bodyMade) override;
  std::string whyNoBody() const override;
  bool drawInsulation3D(AcDb3dSolid *solid, const double &thickness, const int &group,
                        const int &type) override;
  // The insulation of a bent tube lofted along its bend; false for any
  // other pipe.
  bool insulateBendByLoft(AcDb3dSolid *target, double thickness, int group, int type) override;

  void transformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode mode, int gsMarker, const AcGePoint3d &pickPoint,
                                   const AcGePoint3d &lastPoint, const AcGeMatrix3d &viewXform,
                                   AcArray<AcGePoint3d> &snapPoints, AcArray<int> &geomIds,
                                   const AcGeMatrix3d &insertionMat) override;
  Acad::ErrorStatus moveStretchPointsAt(AcDbObject *entity, const AcArray<int> &indices,
                                        const AcGeVector3d &offset) override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  const AcGePlane &projectionPlane, AcArray<AcGePoint3d> &points,
                                  int thisMarker, int otherMarker) override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  AcArray<AcGePoint3d> &points, int thisMarker,
                                  int otherMarker) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;

  double getMainSizeOD() const override { return getGeoDataValueAt(0); }
  double getReduceSizeOD() const override { return getGeoDataValueAt(1); }
  double getMainLen() const override;
  double getTurnLen() const override;
  double getTotalLen() const override { return getMainLen(); }
  bool lengthFollowsItsEnds() const override { return true; }
  int getWeightIndex() const override { return 4; }
  int getETSIndex() const override { return 5; }

  bool isPointOnCenterLine(const AcGePoint3d &point, const AcGeVector3d &viewDirection,
                           const int &mode) override;
  bool isPointOnSurface(const AcGePoint3d &point, const AcGeVector3d &viewDirection) override;
  void getPrintInfo(CStringArray &lines) const override;
  void convertDataIfNeed() override;

  // ---- head dimensions ---------------------------------------------------
  void setMainSizeOD(const double &value) { setGeoDataValueAt(0, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(1, value); }
  double getMinPipe() const { return getGeoDataValueAt(2); }
  void setMinPipe(const double &value) { setGeoDataValueAt(2, value); }
  double getMaxPipe() const { return getGeoDataValueAt(3); }
  void setMaxPipe(const double &value) { setGeoDataValueAt(3, value); }
  double getNippleThreadedClose() const { return getGeoDataValueAt(6); }
  void setNippleThreadedClose(const double &value) { setGeoDataValueAt(6, value); }
  double getNippleSocketClose() const { return getGeoDataValueAt(7); }
  void setNippleSocketClose(const double &value) { setGeoDataValueAt(7, value); }

  // ---- the extension block -----------------------------------------------
  // The main length of every pipe but a bent tube.
  double getPipeLength() const;
  // Held at the catalogue minimum or maximum length (GeoData 2 and 3), or
  // shorter than 0.1.
  bool isFixedLength() const override;
  void setPipeLength(const double &length);
  // End preparation codes, stored and answered as they are.
  int getStartEndPrepData() const;
  void setStartEndPrepData(const int &code);
  int getEndEndPrepData() const;
  void setEndEndPrepData(const int &code);
  // Connection 0 the start code, 1 the end code; 0 (and no change) for
  // any other connection.
  int getEndPrepAtPos(const int &connection) const override;
  // The whole length with the allowances of both end types.
  double getStraightLengthOfRunAt(int connection) const override;
  void setEndPrepAtPos(const int &connection, const int &code);
  double getTubingElbowRadius() const;
  void setTubingElbowRadius(const double &radius);
  // Radians.
  double getTubingElbowAngle() const;
  void setTubingElbowAngle(const double &angle);

  // ---- tubing and the flags kept in memory -------------------------------
  int getTubingType() const override { return tubingType; }
  void setTubingType(const int &value) { tubingType = value; }
  bool getScaleCenterLine() const { return scaleCenterLine; }
  void setScaleCenterLine(const bool &value) { scaleCenterLine = value; }
  bool isMiterPolyline() const { return miterPolyline; }
  // Program code 208 with tubing type 1 or 2.
  bool isBentTube() const;
  bool isStraightTube() const;

  // ---- the centre-line curve (never in a drawing) ------------------------
  // Keeps a clone of the curve in place of the one held; null changes
  // nothing.
  void initCurve(const AcDbCurve *curve);
  void clearCenterLine();
  // The curve held, still the pipe's (null when none).
  void getCenterLinePointer(AcDbCurve *&curve) const override;
  const AcDbCurve *centerLineCurve() const { return centerLine; }
  // A clone the caller owns; curve untouched when none is held.
  void getCenterLineForClone(AcDbCurve *&curve) const;
  // The clone takes the tube kind and a copy of the centre line.
  void copyKindFrom(const PipingCompData &source) override;
  // The NURBS data of a spline centre line; false for any other.
  bool getSplineData(int &degree, bool &rational, bool &closed, bool &periodic,
                     double &controlPointTolerance, double &knotTolerance,
                     AcArray<AcGePoint3d> &controlPoints, AcArray<double> &knots,
                     AcArray<double> &weights) const;

  // ---- bent tube ---------------------------------------------------------
  AcGePoint3d centerPointTubingElbow() const;
  AcGePoint3d midPointTubingElbow() const;
  // Where the tangents meet, from connection point 0.
  AcGePoint3d cornerPointTubingElbow();
  // Where the tangents meet, from the start point (extended data).
  AcGePoint3d tubingCornerPoint() const;
  bool getBendShape(velmora::BendShape &bend) const override;
  JiggedAs jiggedAs() const override { return JiggedAs::StraightRun; }
  bool copiesByPlacement() const override { return true; }

  // ---- the straight segment ----------------------------------------------
  // The pipe length becomes the distance of the point from the start.
  void setEndPoint(const AcGePoint3d &point);
  // Strictly between the ends, on the segment.
  bool isContainsPoint(const AcGePoint3d &point);
  bool getClosestPointTo(const AcGePoint3d &point, AcGePoint3d &result);

  // ---- centre lines ------------------------------------------------------
  bool getAllVertexsOfMiterPipe(AcArray<AcGePoint3d> &points) override;
  bool getMiterPipeLength(std::vector<MiterSegment> &segments) const;
  // A polyline through the points' X and Y becomes the centre line.
  bool initCenterByArrayPoint(const AcArray<AcGePoint3d> &points);
  // A spline through the fit points, or from the NURBS data when none.
  bool initCenterByArrayPointForRollPipe(const AcArray<AcGePoint3d> &fitPoints, int &degree,
                                         bool &rational, bool &closed, bool &periodic,
                                         double &controlPointTolerance, double &knotTolerance,
                                         AcArray<AcGePoint3d> &controlPoints,
                                         AcArray<double> &knots, AcArray<double> &weights);
  // A copy of the drawing entity becomes the centre line.
  bool setMiterPipeCenterLine(const AcDbObjectId &id);
  bool setRolledPipeCenterLine(const AcDbObjectId &id);

protected:
  // Its grips ahead of the connections' (the middle or the centre line's
  // vertices, the arrow across) and what moving each asks.
  bool addGripsAhead(const GripSet &set) override;
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  void singleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame,
                          double width) override;
  void doubleLineGeometry(velmora::EntityOutput &out, const velmora::ViewFrame &frame) override;
  bool centreLine3DGeometry(velmora::EntityOutput &out) const override;

private:
  // Installs the curve (the pipe's from now on) in place of the one held.
  void installCurve(AcDbCurve *curve);
  // The start point, pipe length and direction follow the curve; the
  // direction is the first derivative or the chord to the point one unit
  // along.
  enum class CurveDirection { Derivative, UnitChord };
  void placeOnCurve(CurveDirection how, bool takeLength = true);
  // One end of a straight pipe moved by the offset, the other kept.
  void stretchOneEnd(bool startMoves, const AcGeVector3d &offset);
  void giveCurveCentreLineLook(bool layerFirst);
  // A curve of finite geometry with a start apart from its end.
  bool hasUsableCenterLine() const;
  // The drawing routines, each written once against the entity output.
  void drawSingleLine(velmora::EntityOutput &out, int programCode, const velmora::ViewFrame &frame,
                      double width);
  void drawBentTubeBand(velmora::EntityOutput &out, double width);
  AcDbPolyline *wideArc(const AcGePoint3d &start, const AcGePoint3d &end, double width) const;
  void drawBand(velmora::EntityOutput &out, const AcGePoint3d &from, const AcGePoint3d &to,
                const AcGeVector3d &planeNormal, double width);
  void drawWeldDot(velmora::EntityOutput &out, const AcGePoint3d &at,
                   const AcGeVector3d &planeNormal);
  void drawEndTypeSymbols(velmora::EntityOutput &out, const AcGeVector3d &planeNormal,
                          double width);
  void drawDoubleLine(velmora::EntityOutput &out, int programCode, const velmora::ViewFrame &frame);
  void drawEndTypeOutlines(velmora::EntityOutput &out, const AcGeVector3d &planeNormal);
  void drawBentTubeOutline(velmora::EntityOutput &out);
  void drawCurveDoubleLine(velmora::EntityOutput &out);
  void drawCentreLine3D(velmora::EntityOutput &out, int programCode) const;
  // The section of that diameter swept along the centre line into target;
  // false, with the reason kept, when no sound body comes of it.
  bool sweepCentreLine(AcDb3dSolid *target, double diameter);
  // The centre line's vertices and the bulge after each (none for a curve
  // without), the control points of a spline.
  void centreLineVertices(std::vector<AcGePoint3d> &points, std::vector<double> &bulges) const;
  // The bodies of a bent tube and of its insulation, and the insulation
  // sleeves over the end types of straight pipe.
  bool createBentTube(AcDb3dSolid *solid, bool &bodyMade);
  bool insulateBentTube(AcDb3dSolid *solid, double diameter);
  void insulateEndTypes(AcDb3dSolid *solid, double thickness);

  bool scaleCenterLine = false;
  int tubingType = kNoTubing;
  AcDbCurve *centerLine = nullptr;
  bool miterPolyline = false;
  // Why the last body build made none, in words; empty when it made one.
  std::string bodyRefusal;
};
