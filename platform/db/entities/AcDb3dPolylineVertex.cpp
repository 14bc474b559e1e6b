/*
 * Keeps the position and kind of one 3D polyline vertex and files them. The dwg methods handle the
 * entity level first and then call writeVertexFields or readVertexFields, which hold the vertex's
 * own part of the record and must agree on its order.
 */
#include "platform/db/entities/AcDb3dPolylineVertex.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/EcsFrame.h"

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDb3dPolylineVertex, AcDbVertex, 0, 0, 0, L"VERTEX", L"");

AcDb3dPolylineVertex::AcDb3dPolylineVertex() = default;
AcDb3dPolylineVertex::AcDb3dPolylineVertex(const AcGePoint3d &position) : mPosition(position) {}
AcDb3dPolylineVertex::~AcDb3dPolylineVertex() = default;

AcDb::Vertex3dType AcDb3dPolylineVertex::vertexType() const {
  assertReadEnabled();
  return mType;
}

AcGePoint3d AcDb3dPolylineVertex::position() const {
  assertReadEnabled();
  return mPosition;
}

Acad::ErrorStatus AcDb3dPolylineVertex::setPosition(const AcGePoint3d &position) {
  assertWriteEnabled();
  mPosition = position;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolylineVertex::writeVertexFields(AcDbDwgFiler *filer) const {
  filer->writePoint3d(mPosition);
  filer->writeInt32(static_cast<Adesk::Int32>(mType));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::readVertexFields(AcDbDwgFiler *filer) {
  // Locals take the values first, so the vertex changes only after the whole read has succeeded.
  AcGePoint3d position;
  Adesk::Int32 type = 0;
  filer->readPoint3d(&position);
  filer->readInt32(&type);
  // The kind must lie between the two enumerators before it is cast; otherwise eMakeMeProxy is
  // returned and the old position and kind stay.
  if (filer->filerStatus() != Acad::eOk || type < AcDb::k3dSimpleVertex || type > AcDb::k3dFitVertex)
    return Acad::eMakeMeProxy;
  mPosition = position;
  mType = static_cast<AcDb::Vertex3dType>(type);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolylineVertex::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  return es != Acad::eOk ? es : writeVertexFields(filer);
}

Acad::ErrorStatus AcDb3dPolylineVertex::dwgInFields(AcDbDwgFiler *filer) {
  // A failure at the entity level is returned as it is, and the vertex fields are left unread.
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  return es != Acad::eOk ? es : readVertexFields(filer);
}

Acad::ErrorStatus AcDb3dPolylineVertex::subTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  mPosition = velmora::transformedPoint(xform, mPosition);
  return Acad::eOk;
}
