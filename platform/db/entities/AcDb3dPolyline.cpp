/*
 * Implements a polyline of straight segments whose vertices live in mVertices and whose last
 * segment exists only through the closed flag. Drawing and exploding take a fresh list of
 * positions and add the closing segment themselves; the first vertex is not stored twice. Code
 * here that moves existing vertices calls mVertices.sync() afterwards, so that their database
 * counterparts follow. Grip editing is passed on to the stretch point methods, so both use the
 * vertex index as the point index.
 */
#include "platform/db/entities/AcDb3dPolyline.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/EcsFrame.h"
#include "platform/db/entities/EntityListing.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDb3dPolyline, AcDbCurve, 0, 0, 0, L"POLYLINE", L"");

AcDb3dPolyline::AcDb3dPolyline() = default;

AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray &vertices, Adesk::Boolean closed)
    : mType(type), mClosed(closed) {
  // An empty array gives a polyline without vertices, which the drawing and exploding code allows
  // for.
  for (int i = 0; i < vertices.length(); ++i)
    mVertices.append(new AcDb3dPolylineVertex(vertices[i]));
}

AcDb3dPolyline::~AcDb3dPolyline() = default;

AcDb::Poly3dType AcDb3dPolyline::polyType() const {
  assertReadEnabled();
  return mType;
}

Acad::ErrorStatus AcDb3dPolyline::setPolyType(AcDb::Poly3dType type) {
  assertWriteEnabled();
  mType = type;
  return Acad::eOk;
}

Adesk::Boolean AcDb3dPolyline::isClosed() const {
  assertReadEnabled();
  return mClosed;
}

Acad::ErrorStatus AcDb3dPolyline::makeClosed() {
  assertWriteEnabled();
  mClosed = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::makeOpen() {
  assertWriteEnabled();
  mClosed = false;
  return Acad::eOk;
}

// Null is refused before anything changes. After eOk the polyline owns the vertex, so the caller
// must not delete it.
Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDb3dPolylineVertex *vertex) {
  if (vertex == nullptr)
    return Acad::eNullEntityPointer;
  assertWriteEnabled();
  mVertices.append(vertex);
  return Acad::eOk;
}

// vertexId is written only on success; on failure the caller's id keeps its old value.
Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDbObjectId &vertexId, AcDb3dPolylineVertex *vertex) {
  Acad::ErrorStatus es = appendVertex(vertex);
  if (es == Acad::eOk)
    vertexId = vertex->objectId();
  return es;
}

AcDbObjectIterator *AcDb3dPolyline::vertexIterator() const {
  assertReadEnabled();
  return mVertices.iterator(*this);
}

Acad::ErrorStatus AcDb3dPolyline::subErase(bool erasing) {
  // The polyline itself goes first: if the base class refuses, the vertex counterparts stay
  // untouched and both remain in the same state. The flag is passed on, so they follow an unerase
  // too.
  Acad::ErrorStatus es = AcDbCurve::subErase(erasing);
  if (es != Acad::eOk)
    return es;
  mVertices.eraseCounterparts(erasing);
  return Acad::eOk;
}

std::vector<AcGePoint3d> AcDb3dPolyline::positions() const {
  assertReadEnabled();
  std::vector<AcGePoint3d> result;
  for (const AcDb3dPolylineVertex *v : mVertices)
    result.push_back(v->position());
  return result;
}

Acad::ErrorStatus AcDb3dPolyline::getOffsetCurves(double, AcDbVoidPtrArray &) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDb3dPolyline::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  // dwgInFields reads type, closed flag and vertices in this same order; change both together.
  filer->writeInt32(static_cast<Adesk::Int32>(mType));
  filer->writeBool(mClosed);
  mVertices.write(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  Adesk::Int32 type = 0;
  bool closed = false;
  filer->readInt32(&type);
  filer->readBool(&closed);
  if (filer->filerStatus() != Acad::eOk || type < AcDb::k3dSimplePoly || type > AcDb::k3dCubicSplinePoly)
    return Acad::eMakeMeProxy;
  // The vertices are read into a temporary list, and mVertices, mType and mClosed are replaced
  // only once all of it has been read. A failure part way therefore keeps the old shape.
  velmora::OwnedVertices<AcDb3dPolylineVertex> vertices;
  if (!vertices.read(filer))
    return Acad::eMakeMeProxy;
  mVertices.adopt(filer, vertices);
  mType = static_cast<AcDb::Poly3dType>(type);
  mClosed = closed;
  return Acad::eOk;
}

Adesk::Boolean AcDb3dPolyline::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  std::vector<AcGePoint3d> points = positions();
  // The drawn line closes by repeating its first point: 4 vertices give 5 points. A single vertex
  // is not repeated.
  if (mClosed && points.size() > 1)
    points.push_back(points.front());
  if (!points.empty())
    mode->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
  return Adesk::kTrue;
}

void AcDb3dPolyline::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  velmora::listText(L"", mClosed ? L"Closed" : L"Open");
  for (const AcDb3dPolylineVertex *v : mVertices)
    velmora::listPoint(L"at point", v->position());
}

Acad::ErrorStatus AcDb3dPolyline::subTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  for (AcDb3dPolylineVertex *v : mVertices)
    v->setPosition(velmora::transformedPoint(xform, v->position()));
  // Without this the database objects behind the vertex ids would keep the old positions.
  mVertices.sync();
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subExplode(AcDbVoidPtrArray &entitySet) const {
  assertReadEnabled();
  const std::vector<AcGePoint3d> points = positions();
  const size_t n = points.size();
  // With 4 vertices a closed polyline has 4 segments and an open one 3. The test for zero is
  // needed because n is unsigned, and n - 1 would wrap to a huge count.
  const size_t segments = mClosed ? n : (n > 0 ? n - 1 : 0);
  for (size_t i = 0; i < segments; ++i) {
    // The modulo leads the last closed segment back to vertex 0: for n = 4 and i = 3 it ends at (3
    // + 1) % 4 = 0. Segments whose ends compare equal give no line, which also covers a closed
    // polyline with one vertex.
    if (points[i] == points[(i + 1) % n])
      continue;
    AcDbLine *line = new AcDbLine(points[i], points[(i + 1) % n]);
    line->setPropertiesFrom(this);
    entitySet.append(line);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &,
                                                   AcDbIntArray &) const {
  return subGetStretchPoints(gripPoints);
}

Acad::ErrorStatus AcDb3dPolyline::subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  return subMoveStretchPointsAt(indices, offset);
}

Acad::ErrorStatus AcDb3dPolyline::subGetStretchPoints(AcGePoint3dArray &stretchPoints) const {
  assertReadEnabled();
  for (const AcDb3dPolylineVertex *v : mVertices)
    stretchPoints.append(v->position());
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i) {
    const int index = indices[i];
    // Indices out of range are skipped without an error. An index listed twice moves its vertex by
    // the offset twice.
    if (index >= 0 && index < static_cast<int>(mVertices.size()))
      mVertices[index]->setPosition(mVertices[index]->position() + offset);
  }
  mVertices.sync();
  return Acad::eOk;
}
