/*
 * Keeps the data of one 2D polyline vertex and moves it between memory and a filer. Getters and
 * setters pass the read or write check before they touch a member. Filing has two levels:
 * dwgOutFields and dwgInFields handle the entity part and then hand over to writeVertexFields and
 * readVertexFields, which can also be called alone. Those two must keep the same field order,
 * since the record carries no field names here.
 */
#include "platform/db/entities/AcDb2dVertex.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/EcsFrame.h"

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDb2dVertex, AcDbVertex, 0, 0, 0, L"VERTEX", L"");

AcDb2dVertex::AcDb2dVertex() = default;

// The tangent given here is stored while mTangentUsed keeps its default of false; setTangent,
// useTangent or a read can turn it on.
AcDb2dVertex::AcDb2dVertex(const AcGePoint3d &position, double bulge, double startWidth, double endWidth,
                           double tangent)
    : mPosition(position), mBulge(bulge), mStartWidth(startWidth), mEndWidth(endWidth), mTangent(tangent) {}

AcDb2dVertex::~AcDb2dVertex() = default;

AcDb::Vertex2dType AcDb2dVertex::vertexType() const {
  assertReadEnabled();
  return mType;
}

Acad::ErrorStatus AcDb2dVertex::setVertexType(AcDb::Vertex2dType type) {
  assertWriteEnabled();
  mType = type;
  return Acad::eOk;
}

AcGePoint3d AcDb2dVertex::position() const {
  assertReadEnabled();
  return mPosition;
}

Acad::ErrorStatus AcDb2dVertex::setPosition(const AcGePoint3d &position) {
  assertWriteEnabled();
  mPosition = position;
  return Acad::eOk;
}

double AcDb2dVertex::bulge() const {
  assertReadEnabled();
  return mBulge;
}

Acad::ErrorStatus AcDb2dVertex::setBulge(double bulge) {
  assertWriteEnabled();
  mBulge = bulge;
  return Acad::eOk;
}

double AcDb2dVertex::startWidth() const {
  assertReadEnabled();
  return mStartWidth;
}

// A negative width is refused before write access is asked for, so a rejected call changes
// nothing. Zero is accepted, and setEndWidth follows the same rule.
Acad::ErrorStatus AcDb2dVertex::setStartWidth(double width) {
  if (width < 0.0)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mStartWidth = width;
  return Acad::eOk;
}

double AcDb2dVertex::endWidth() const {
  assertReadEnabled();
  return mEndWidth;
}

Acad::ErrorStatus AcDb2dVertex::setEndWidth(double width) {
  if (width < 0.0)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mEndWidth = width;
  return Acad::eOk;
}

double AcDb2dVertex::tangent() const {
  assertReadEnabled();
  return mTangent;
}

// Storing a tangent also marks it as used; to keep a value without using it, call ignoreTangent
// afterwards.
Acad::ErrorStatus AcDb2dVertex::setTangent(double tangent) {
  assertWriteEnabled();
  mTangent = tangent;
  mTangentUsed = true;
  return Acad::eOk;
}

bool AcDb2dVertex::isTangentUsed() const {
  assertReadEnabled();
  return mTangentUsed;
}

Acad::ErrorStatus AcDb2dVertex::useTangent() {
  assertWriteEnabled();
  mTangentUsed = true;
  return Acad::eOk;
}

// Clears only the flag. The stored tangent stays, so useTangent can bring it back.
Acad::ErrorStatus AcDb2dVertex::ignoreTangent() {
  assertWriteEnabled();
  mTangentUsed = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::writeVertexFields(AcDbDwgFiler *filer) const {
  filer->writePoint3d(mPosition);
  filer->writeDouble(mBulge);
  filer->writeDouble(mStartWidth);
  filer->writeDouble(mEndWidth);
  filer->writeDouble(mTangent);
  filer->writeBool(mTangentUsed);
  filer->writeInt32(static_cast<Adesk::Int32>(mType));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dVertex::readVertexFields(AcDbDwgFiler *filer) {
  // Everything is read into locals first, so a failed read leaves the vertex's own fields as they
  // were.
  AcGePoint3d position;
  double bulge = 0.0, startWidth = 0.0, endWidth = 0.0, tangent = 0.0;
  bool tangentUsed = false;
  Adesk::Int32 type = 0;
  filer->readPoint3d(&position);
  filer->readDouble(&bulge);
  filer->readDouble(&startWidth);
  filer->readDouble(&endWidth);
  filer->readDouble(&tangent);
  filer->readBool(&tangentUsed);
  filer->readInt32(&type);
  // The kind is checked while still an integer, because the cast below would accept a number that
  // matches no enumerator.
  if (filer->filerStatus() != Acad::eOk || type < AcDb::k2dVertex || type > AcDb::k2dCurveFitVertex)
    return Acad::eMakeMeProxy;
  mPosition = position;
  mBulge = bulge;
  mStartWidth = startWidth;
  mEndWidth = endWidth;
  mTangent = tangent;
  mTangentUsed = tangentUsed;
  mType = static_cast<AcDb::Vertex2dType>(type);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  return es != Acad::eOk ? es : writeVertexFields(filer);
}

Acad::ErrorStatus AcDb2dVertex::dwgInFields(AcDbDwgFiler *filer) {
  // If the entity level fails, its status is returned and the vertex fields are not read.
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  return es != Acad::eOk ? es : readVertexFields(filer);
}

Acad::ErrorStatus AcDb2dVertex::subTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  mPosition = velmora::transformedPoint(xform, mPosition);
  return Acad::eOk;
}
