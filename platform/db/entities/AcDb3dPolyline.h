// A polyline of straight segments between world points; its vertices
// (AcDb3dPolylineVertex) are owned by it.
#pragma once

#include "platform/db/entities/AcDb3dPolylineVertex.h"
#include "platform/db/entities/AcDbCurve.h"
#include "platform/db/entities/AcDbObjectIterator.h"
#include "platform/db/entities/OwnedVertices.h"

#include <vector>

class AcDb3dPolyline : public AcDbCurve {
  VELMORA_RX_DECLARE_MEMBERS(AcDb3dPolyline);

public:
  AcDb3dPolyline();
  AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray &vertices,
                 Adesk::Boolean closed = Adesk::kFalse);
  ~AcDb3dPolyline() override;

  AcDb::Poly3dType polyType() const;
  Acad::ErrorStatus setPolyType(AcDb::Poly3dType type);
  Adesk::Boolean isClosed() const override;
  Acad::ErrorStatus makeClosed();
  Acad::ErrorStatus makeOpen();

  // Takes the vertex over; it lives as long as the polyline.
  Acad::ErrorStatus appendVertex(AcDb3dPolylineVertex *vertex);
  Acad::ErrorStatus appendVertex(AcDbObjectId &vertexId, AcDb3dPolylineVertex *vertex);
  // The caller deletes the iterator. In a database each vertex also has an
  // id that opens (for read) a vertex object holding the same position,
  // kept in step by the polyline and erased with it.
  AcDbObjectIterator *vertexIterator() const;
  int numVerts() const { return static_cast<int>(mVertices.size()); }
  std::vector<AcGePoint3d> positions() const;

  // eNotApplicable: no offset of a 3D polyline.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subList() const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  // Lines, one per segment.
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
  AcDb::Poly3dType mType = AcDb::k3dSimplePoly;
  velmora::OwnedVertices<AcDb3dPolylineVertex> mVertices;
  bool mClosed = false;
};
