/*
 * Keeps a planar polyline as vertices in the plane of its normal, all at one shared elevation, and
 * files, draws, transforms, offsets and explodes it. Drawing, offsetting and exploding start from
 * outline(), which leaves out spline control vertices, while listing, stretching and transforming
 * go over the whole vertex list. World positions come from a frame built from the normal alone, so
 * the normal, the elevation and the vertex coordinates have to change together. Methods that move
 * existing vertices finish with mVertices.sync().
 */
#include "platform/db/entities/AcDb2dPolyline.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/EcsFrame.h"
#include "platform/db/entities/EntityListing.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

#include <cmath>

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDb2dPolyline, AcDbCurve, 0, 0, 0, L"POLYLINE", L"");

AcDb2dPolyline::AcDb2dPolyline() = default;

AcDb2dPolyline::AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray &vertices, double elevation,
                               Adesk::Boolean closed, double defStartWidth, double defEndWidth,
                               const AcGeDoubleArray *bulges)
    : mType(type), mElevation(elevation), mDefaultStartWidth(defStartWidth), mDefaultEndWidth(defEndWidth),
      mClosed(closed) {
  for (int i = 0; i < vertices.length(); ++i) {
    // A missing or short bulge array leaves the remaining sides straight: with four vertices and
    // two bulges, the last two vertices get 0.0.
    const double bulge = bulges && i < bulges->length() ? (*bulges)[i] : 0.0;
    mVertices.append(new AcDb2dVertex(vertices[i], bulge, defStartWidth, defEndWidth));
  }
}

AcDb2dPolyline::~AcDb2dPolyline() = default;

AcDb::Poly2dType AcDb2dPolyline::polyType() const {
  assertReadEnabled();
  return mType;
}

Acad::ErrorStatus AcDb2dPolyline::setPolyType(AcDb::Poly2dType type) {
  assertWriteEnabled();
  mType = type;
  return Acad::eOk;
}

double AcDb2dPolyline::elevation() const {
  assertReadEnabled();
  return mElevation;
}

Acad::ErrorStatus AcDb2dPolyline::setElevation(double elevation) {
  assertWriteEnabled();
  mElevation = elevation;
  return Acad::eOk;
}

AcGeVector3d AcDb2dPolyline::normal() const {
  assertReadEnabled();
  return mNormal;
}

Acad::ErrorStatus AcDb2dPolyline::setNormal(const AcGeVector3d &normal) {
  // A zero vector has no direction to normalize, so it is turned down before the object is
  // touched. What is stored has unit length.
  if (normal.isZeroLength())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  return Acad::eOk;
}

double AcDb2dPolyline::thickness() const {
  assertReadEnabled();
  return mThickness;
}

Acad::ErrorStatus AcDb2dPolyline::setThickness(double thickness) {
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}

double AcDb2dPolyline::defaultStartWidth() const {
  assertReadEnabled();
  return mDefaultStartWidth;
}

Acad::ErrorStatus AcDb2dPolyline::setDefaultStartWidth(double width) {
  assertWriteEnabled();
  mDefaultStartWidth = width;
  return Acad::eOk;
}

double AcDb2dPolyline::defaultEndWidth() const {
  assertReadEnabled();
  return mDefaultEndWidth;
}

Acad::ErrorStatus AcDb2dPolyline::setDefaultEndWidth(double width) {
  assertWriteEnabled();
  mDefaultEndWidth = width;
  return Acad::eOk;
}

Adesk::Boolean AcDb2dPolyline::isClosed() const {
  assertReadEnabled();
  return mClosed;
}

Acad::ErrorStatus AcDb2dPolyline::makeClosed() {
  assertWriteEnabled();
  mClosed = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::makeOpen() {
  assertWriteEnabled();
  mClosed = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDb2dVertex *vertex) {
  if (vertex == nullptr)
    return Acad::eNullEntityPointer;
  assertWriteEnabled();
  mVertices.append(vertex);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDbObjectId &vertexId, AcDb2dVertex *vertex) {
  // vertexId is written only on success; after a null vertex the caller's id keeps its old value.
  Acad::ErrorStatus es = appendVertex(vertex);
  if (es == Acad::eOk)
    vertexId = vertex->objectId();
  return es;
}

AcDbObjectIterator *AcDb2dPolyline::vertexIterator() const {
  assertReadEnabled();
  return mVertices.iterator(*this);
}

Acad::ErrorStatus AcDb2dPolyline::subErase(bool erasing) {
  // The base class goes first, so if it refuses, the vertices keep their state. The flag is passed
  // on, so the vertices follow an unerase as well as an erase.
  Acad::ErrorStatus es = AcDbCurve::subErase(erasing);
  if (es != Acad::eOk)
    return es;
  mVertices.eraseCounterparts(erasing);
  return Acad::eOk;
}

// Only x and y of the vertex count. Its z is ignored and the polyline's elevation used instead, so
// a vertex stored as (1, 2, 9) on a polyline at elevation 5 lies at (1, 2, 5) in the frame.
AcGePoint3d AcDb2dPolyline::vertexPosition(const AcDb2dVertex &vertex) const {
  assertReadEnabled();
  const AcGePoint3d p = vertex.position();
  return velmora::EcsFrame(mNormal).toWorld(AcGePoint2d(p.x, p.y), mElevation);
}

std::vector<const AcDb2dVertex *> AcDb2dPolyline::shapeVertices() const {
  assertReadEnabled();
  std::vector<const AcDb2dVertex *> result;
  // Spline control vertices steer the curve without lying on it, so they must not become corners
  // of the shape. Positions in this result therefore need not match indices into mVertices.
  for (const AcDb2dVertex *v : mVertices)
    if (v->vertexType() != AcDb::k2dSplineCtlVertex)
      result.push_back(v);
  return result;
}

// The points stay in the polyline's own plane; the normal and elevation go along so that the
// outline can be placed in the world.
velmora::BulgedOutline AcDb2dPolyline::outline() const {
  velmora::BulgedOutline result;
  for (const AcDb2dVertex *v : shapeVertices()) {
    const AcGePoint3d p = v->position();
    result.vertices.push_back({AcGePoint2d(p.x, p.y), v->bulge()});
  }
  result.closed = mClosed;
  result.normal = mNormal;
  result.elevation = mElevation;
  return result;
}

Acad::ErrorStatus AcDb2dPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const {
  const velmora::BulgedOutline shape = outline();
  std::vector<velmora::BulgeVertex> out;
  // The offset is worked out in the plane, where the bulges hold their meaning. If it fails,
  // offsetCurves is left as it was.
  if (!velmora::offsetBulgedPolyline(shape.vertices, shape.closed, offsetDist, out))
    return Acad::eInvalidInput;
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  for (const velmora::BulgeVertex &v : out) {
    points.append(AcGePoint3d(v.point.x, v.point.y, mElevation));
    bulges.append(v.bulge);
  }
  // The result is a simple polyline whatever this one's type, since its vertices come from the
  // finished shape. Each new vertex takes the default widths; widths set on single vertices are
  // not carried over.
  AcDb2dPolyline *result = new AcDb2dPolyline(AcDb::k2dSimplePoly, points, mElevation, mClosed,
                                              mDefaultStartWidth, mDefaultEndWidth, &bulges);
  result->setPropertiesFrom(this);
  result->mNormal = mNormal;
  result->mThickness = mThickness;
  offsetCurves.append(result);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  // The order and types here must match dwgInFields exactly, with the vertices last. Both methods
  // call the AcDbEntity level directly, so a change of base call on one side needs the same on the
  // other.
  filer->writeInt32(static_cast<Adesk::Int32>(mType));
  filer->writeBool(mClosed);
  filer->writeDouble(mElevation);
  filer->writeVector3d(mNormal);
  filer->writeDouble(mThickness);
  filer->writeDouble(mDefaultStartWidth);
  filer->writeDouble(mDefaultEndWidth);
  mVertices.write(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dPolyline::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  // Everything is read into locals and checked first, so a record that is cut short or malformed
  // does not leave this class's own fields half replaced.
  Adesk::Int32 type = 0;
  bool closed = false;
  double elevation = 0.0, thickness = 0.0, startWidth = 0.0, endWidth = 0.0;
  AcGeVector3d normal;
  filer->readInt32(&type);
  filer->readBool(&closed);
  filer->readDouble(&elevation);
  filer->readVector3d(&normal);
  filer->readDouble(&thickness);
  filer->readDouble(&startWidth);
  filer->readDouble(&endWidth);
  // The type is range checked while still an integer, before the cast to the enum further down.
  if (filer->filerStatus() != Acad::eOk || type < AcDb::k2dSimplePoly || type > AcDb::k2dCubicSplinePoly)
    return Acad::eMakeMeProxy;
  velmora::OwnedVertices<AcDb2dVertex> vertices;
  if (!vertices.read(filer))
    return Acad::eMakeMeProxy;
  mVertices.adopt(filer, vertices);
  mType = static_cast<AcDb::Poly2dType>(type);
  mClosed = closed;
  mElevation = elevation;
  mNormal = velmora::storedNormal(normal);
  mThickness = thickness;
  mDefaultStartWidth = startWidth;
  mDefaultEndWidth = endWidth;
  return Acad::eOk;
}

Adesk::Boolean AcDb2dPolyline::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  std::vector<AcGePoint3d> points = outline().sampledPoints(64);
  // The polyline primitive draws an open run of points, so a closed shape repeats its first point
  // to draw the last side.
  if (mClosed && points.size() > 1)
    points.push_back(points.front());
  if (!points.empty())
    mode->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data(), &mNormal);
  return Adesk::kTrue;
}

void AcDb2dPolyline::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  velmora::listText(L"", mClosed ? L"Closed" : L"Open");
  for (const AcDb2dVertex *v : mVertices)
    velmora::listPoint(L"at point", vertexPosition(*v));
}

// Works in three steps: refuse what cannot be represented, find the new plane, then re-express
// each vertex in that plane's frame. Both refusals come before the first change, so a failed call
// leaves the geometry as it was.
Acad::ErrorStatus AcDb2dPolyline::subTransformBy(const AcGeMatrix3d &xform) {
  bool bulged = false;
  for (const AcDb2dVertex *v : mVertices)
    bulged = bulged || v->bulge() != 0.0;
  const bool uniform = velmora::isUniformTransform(xform);
  // A bulge describes a circular arc, which uneven scaling would turn into an elliptical one.
  // Straight sides have no such limit.
  if (!uniform && bulged)
    return Acad::eCannotScaleNonUniformly;
  assertWriteEnabled();
  const velmora::EcsFrame oldFrame(mNormal);
  // The plane's two axes are transformed and crossed, rather than the normal itself, because under
  // uneven scaling a transformed normal need not stay perpendicular to the plane.
  AcGeVector3d normal = velmora::transformedVector(xform, oldFrame.xAxis)
                            .crossProduct(velmora::transformedVector(xform, oldFrame.yAxis));
  if (normal.isZeroLength())
    return Acad::eDegenerateGeometry;
  normal = normal.normal();
  const bool mirror = velmora::isMirroring(xform);
  // Mirroring x to -x turns axes X and Y into -X and Y, whose cross product is -Z; negating it
  // gives Z again, and a bulge of 0.5 becomes -0.5 to keep its arc on the right side.
  if (mirror)
    normal = -normal; // keep the normal the matrix gives; bulges turn instead
  const velmora::EcsFrame frame(normal);
  // Uneven scaling has no single factor for widths and thickness, so they keep their values.
  const double scale = uniform ? velmora::uniformScaleOf(xform) : 1.0;
  // Taken from the plane's origin so that a polyline without vertices still gets its new
  // elevation. With vertices, the loop replaces it by their z in the new frame, which is the same
  // for each as they share a plane.
  double elevation = frame.toEcs(velmora::transformedPoint(xform, oldFrame.toWorld(AcGePoint2d(), mElevation))).z;
  for (AcDb2dVertex *v : mVertices) {
    const AcGePoint3d old = v->position();
    const AcGePoint3d p =
        frame.toEcs(velmora::transformedPoint(xform, oldFrame.toWorld(AcGePoint2d(old.x, old.y), mElevation)));
    v->setPosition(AcGePoint3d(p.x, p.y, old.z));
    elevation = p.z;
    if (mirror)
      v->setBulge(-v->bulge());
    v->setStartWidth(v->startWidth() * scale);
    v->setEndWidth(v->endWidth() * scale);
  }
  mNormal = normal;
  mElevation = elevation;
  mThickness *= scale;
  mDefaultStartWidth *= scale;
  mDefaultEndWidth *= scale;
  mVertices.sync();
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subExplode(AcDbVoidPtrArray &entitySet) const {
  assertReadEnabled();
  outline().explodeInto(this, entitySet);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &,
                                                   AcDbIntArray &) const {
  return subGetStretchPoints(gripPoints);
}

Acad::ErrorStatus AcDb2dPolyline::subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  return subMoveStretchPointsAt(indices, offset);
}

Acad::ErrorStatus AcDb2dPolyline::subGetStretchPoints(AcGePoint3dArray &stretchPoints) const {
  assertReadEnabled();
  // Appends one point per vertex, control vertices included, so a point's place among those added
  // here is the index subMoveStretchPointsAt expects.
  for (const AcDb2dVertex *v : mVertices)
    stretchPoints.append(vertexPosition(*v));
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  assertWriteEnabled();
  const velmora::EcsFrame frame(mNormal);
  // Only the part of the offset within the plane is used. With frame axes along X and Y, an offset
  // of (3, 4, 5) adds 3 and 4, and the elevation stays.
  const double dx = offset.dotProduct(frame.xAxis), dy = offset.dotProduct(frame.yAxis);
  for (int i = 0; i < indices.length(); ++i) {
    const int index = indices[i];
    // Indices out of range are skipped and the rest still move. An index given twice moves its
    // vertex twice.
    if (index < 0 || index >= static_cast<int>(mVertices.size()))
      continue;
    const AcGePoint3d p = mVertices[index]->position();
    mVertices[index]->setPosition(AcGePoint3d(p.x + dx, p.y + dy, p.z));
  }
  mVertices.sync();
  return Acad::eOk;
}
