// A vertex of a 2D polyline: its position in the polyline's ECS (the
// polyline's elevation counts, not the z here), the bulge and widths of the
// segment starting at it, a curve-fit tangent and its kind.
#pragma once

#include "platform/db/entities/AcDbVertex.h"

class AcDb2dVertex : public AcDbVertex {
  VELMORA_RX_DECLARE_MEMBERS(AcDb2dVertex);

public:
  AcDb2dVertex();
  explicit AcDb2dVertex(const AcGePoint3d &position, double bulge = 0.0, double startWidth = 0.0,
                        double endWidth = 0.0, double tangent = 0.0);
  ~AcDb2dVertex() override;

  AcDb::Vertex2dType vertexType() const;
  Acad::ErrorStatus setVertexType(AcDb::Vertex2dType type);
  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d &position);
  double bulge() const;
  Acad::ErrorStatus setBulge(double bulge);
  double startWidth() const;
  Acad::ErrorStatus setStartWidth(double width);
  double endWidth() const;
  Acad::ErrorStatus setEndWidth(double width);
  double tangent() const;
  Acad::ErrorStatus setTangent(double tangent);
  bool isTangentUsed() const;
  Acad::ErrorStatus useTangent();
  Acad::ErrorStatus ignoreTangent();

  // The vertex's own fields without the entity level (a polyline files its
  // vertices inside its own record).
  Acad::ErrorStatus writeVertexFields(AcDbDwgFiler *filer) const;
  Acad::ErrorStatus readVertexFields(AcDbDwgFiler *filer);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;

private:
  AcGePoint3d mPosition;
  double mBulge = 0.0;
  double mStartWidth = 0.0;
  double mEndWidth = 0.0;
  double mTangent = 0.0;
  bool mTangentUsed = false;
  AcDb::Vertex2dType mType = AcDb::k2dVertex;
};
