// The old-style 2D polyline: vertices it owns (AcDb2dVertex), a fit kind,
// elevation, normal, default widths and thickness. Positions are in its
// ECS; vertexPosition answers them in the world.
#pragma once

#include "platform/db/entities/AcDb2dVertex.h"
#include "platform/db/entities/AcDbCurve.h"
#include "platform/db/entities/AcDbObjectIterator.h"
#include "platform/db/entities/BulgedOutline.h"
#include "platform/db/entities/OwnedVertices.h"

#include <vector>

class AcDb2dPolyline : public AcDbCurve {
  VELMORA_RX_DECLARE_MEMBERS(AcDb2dPolyline);

public:
  AcDb2dPolyline();
  AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray &vertices, double elevation = 0.0,
                 Adesk::Boolean closed = Adesk::kFalse, double defStartWidth = 0.0,
                 double defEndWidth = 0.0, const AcGeDoubleArray *bulges = nullptr);
  ~AcDb2dPolyline() override;

  AcDb::Poly2dType polyType() const;
  Acad::ErrorStatus setPolyType(AcDb::Poly2dType type);
  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d &normal);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  double defaultStartWidth() const;
  Acad::ErrorStatus setDefaultStartWidth(double width);
  double defaultEndWidth() const;
  Acad::ErrorStatus setDefaultEndWidth(double width);
  Adesk::Boolean isClosed() const override;
  Acad::ErrorStatus makeClosed();
  Acad::ErrorStatus makeOpen();

  // Takes the vertex over; it lives as long as the polyline.
  Acad::ErrorStatus appendVertex(AcDb2dVertex *vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId &vertexId, AcDb2dVertex *vertex);
  // The caller deletes the iterator. In a database each vertex also has an
  // id that opens (for read) a vertex object of the database holding the
  // same fields: the polyline keeps those objects in step when it changes
  // its vertices (transform, stretch, undo) and erases them with itself.
  AcDbObjectIterator *vertexIterator() const;
  int numVerts() const { return static_cast<int>(mVertices.size()); }
  // The vertex's position in world coordinates.
  AcGePoint3d vertexPosition(const AcDb2dVertex &vertex) const;

  // The vertices that make the shape (spline control vertices left out).
  std::vector<const AcDb2dVertex *> shapeVertices() const;
  // Those vertices with their bulges in the polyline's plane.
  velmora::BulgedOutline outline() const;

  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subList() const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray &entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &osnapModes,
                                     AcDbIntArray &geomIds) const override;
  using AcDbEntity::subGetGripPoints;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;
  using AcDbEntity::subMoveGripPointsAt;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray &stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) override;

protected:
  Acad::ErrorStatus subErase(bool erasing) override;

private:
  AcDb::Poly2dType mType = AcDb::k2dSimplePoly;
  velmora::OwnedVertices<AcDb2dVertex> mVertices;
  double mElevation = 0.0;
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  double mThickness = 0.0;
  double mDefaultStartWidth = 0.0;
  double mDefaultEndWidth = 0.0;
  bool mClosed = false;
};
