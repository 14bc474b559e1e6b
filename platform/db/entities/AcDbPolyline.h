// The light-weight polyline: 2D vertices in its own plane (ECS of its
// normal, at its elevation), each with the bulge and widths of the segment
// that starts there. bulge = tan(sweep / 4), positive counter-clockwise
// seen from the normal. It draws itself as one pline primitive.
#pragma once

#include "platform/db/entities/AcDbCurve.h"
#include "platform/db/entities/BulgedOutline.h"
#include "platform/ge/AcGeArrays.h"

#include <vector>

class AcGeCircArc2d;
class AcGeCircArc3d;
class AcGeLineSeg2d;
class AcGeLineSeg3d;

class AcDbPolyline : public AcDbCurve {
  VELMORA_RX_DECLARE_MEMBERS(AcDbPolyline);

public:
  enum SegType { kLine = 0, kArc = 1, kCoincident = 2, kPoint = 3, kEmpty = 4 };

  AcDbPolyline();
  explicit AcDbPolyline(unsigned int numVerts);
  ~AcDbPolyline() override;

  // Widths below zero take the polyline's constant width (0 when none).
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d &point, double bulge = 0.0,
                                double startWidth = -1.0, double endWidth = -1.0,
                                Adesk::Int32 vertexIdentifier = 0);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  unsigned int numVerts() const;

  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d &point) const;
  // The vertex in world coordinates.
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d &point) const;
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d &point);
  Acad::ErrorStatus getBulgeAt(unsigned int index, double &bulge) const;
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus getWidthsAt(unsigned int index, double &startWidth, double &endWidth) const;
  Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
  SegType segType(unsigned int index) const;
  // The segment from vertex index, in ECS (2D) or world (3D) coordinates.
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d &segment) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d &segment) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d &arc) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d &arc) const;
  // One width for every segment.
  Acad::ErrorStatus setConstantWidth(double width);
  // Fails (eInvalidInput) when the segments' widths differ.
  Acad::ErrorStatus getConstantWidth(double &width) const;

  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d &normal);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  Adesk::Boolean isClosed() const override;
  void setClosed(Adesk::Boolean closed);
  bool hasBulges() const;
  bool hasWidth() const;
  bool isOnlyLines() const;
  // The vertices with bulges in the polyline's plane.
  velmora::BulgedOutline outline() const;

  // From a 2D polyline (simple or fit-curve; spline-fit ones answer 1):
  // the same vertices, bulges and widths in this polyline, which takes the
  // other's properties. With transferId the new polyline takes the old
  // one's place in the database and the old one is deleted, so the pointer
  // then points at this polyline.
  Acad::ErrorStatus convertFrom(AcDbEntity *&entity, Adesk::Boolean transferId = Adesk::kTrue);

  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subList() const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  // Lines and arcs, one per segment.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray &entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &osnapModes,
                                     AcDbIntArray &geomIds) const override;
  using AcDbEntity::subGetGripPoints;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;
  using AcDbEntity::subMoveGripPointsAt;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray &stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;

private:
  struct Vertex {
    AcGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
    Adesk::Int32 identifier = 0;
  };

  bool validIndex(unsigned int index) const { return index < mVertices.size(); }
  unsigned int nextIndex(unsigned int index) const;

  std::vector<Vertex> mVertices;
  bool mClosed = false;
  double mElevation = 0.0;
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  double mThickness = 0.0;
  double mConstantWidth = 0.0;
};
