// A vertex of a 3D polyline, at a world position.
#pragma once

#include "platform/db/entities/AcDbVertex.h"

// Pairs a position with a vertex kind, and can file them with or without the entity level. The
// kind has a getter but no setter: it starts as k3dSimpleVertex and changes when readVertexFields
// loads another one.
class AcDb3dPolylineVertex : public AcDbVertex {
  VELMORA_RX_DECLARE_MEMBERS(AcDb3dPolylineVertex);

public:
  AcDb3dPolylineVertex();
  explicit AcDb3dPolylineVertex(const AcGePoint3d &position);
  ~AcDb3dPolylineVertex() override;

  AcDb::Vertex3dType vertexType() const;
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d &position);

  Acad::ErrorStatus writeVertexFields(AcDbDwgFiler *filer) const;
  Acad::ErrorStatus readVertexFields(AcDbDwgFiler *filer);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;

private:
  AcGePoint3d mPosition;
  AcDb::Vertex3dType mType = AcDb::k3dSimpleVertex;
};
