/*
 * Implements a polyline of 2D vertices in the plane set by a normal and an elevation, each with a
 * bulge and widths for the segment leaving it. Methods that give or take world geometry go through
 * an EcsFrame built from the normal, while the vertex setters work in plane coordinates. segType
 * decides what an index stands for, and the segment getters rely on it for their range check.
 * Drawing passes the object itself to the geometry; length and explode use outline, a plain copy
 * of the shape. Setters that can refuse their input do so before asserting write access.
 */
#include "platform/db/entities/AcDbPolyline.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/BulgeArc.h"
#include "platform/db/entities/EcsFrame.h"
#include "platform/db/entities/EntityListing.h"
#include "platform/db/entities/PolylineOffset.h"
#include "platform/ge/AcGeCircArc2d.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "platform/ge/AcGeLineSeg2d.h"
#include "platform/ge/AcGeLineSeg3d.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

#include <cmath>
#include <limits>

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbPolyline, AcDbCurve, 0, 0, 0, L"LWPOLYLINE", L"");

namespace {

// Files never hold more vertices than this; a larger count is damage.
constexpr Adesk::Int32 kMaxVertices = 10000000;

AcGePoint3d lift(const AcGePoint2d &p) { return AcGePoint3d(p.x, p.y, 0.0); }

// Bulge of the segment a -> b on the circle through before, a and b,
// continuing the turn that before -> a -> b makes (0 when they are in line).
double bulgeOnNeighbourCircle(const AcGePoint2d &before, const AcGePoint2d &a, const AcGePoint2d &b) {
  const AcGePoint3d p0 = lift(before), p1 = lift(a), p2 = lift(b);
  const AcGeVector3d u = p1 - p0, v = p2 - p0;
  // n is perpendicular to the plane, its sign tells the turn, and its length is zero when the
  // points are in line or coincide. The test below is negated so that NaN gives 0 as well.
  const AcGeVector3d n = u.crossProduct(v);
  if (!(n.lengthSqrd() > 0.0))
    return 0.0;
  // Circumcentre of the three points, worked out from p0. For (1,0), (0,1), (-1,0), n is (0,0,2)
  // and the centre comes out at (0,0).
  const AcGePoint3d centre =
      p0 + (v.crossProduct(n) * u.lengthSqrd() + n.crossProduct(u) * v.lengthSqrd()) / (2.0 * n.lengthSqrd());
  const bool ccw = n.z > 0.0;
  const double a1 = std::atan2(p1.y - centre.y, p1.x - centre.x);
  const double a2 = std::atan2(p2.y - centre.y, p2.x - centre.x);
  double sweep = ccw ? a2 - a1 : a1 - a2;
  // atan2 jumps at half a turn, so the difference can be negative; whole turns are added until the
  // sweep is positive. From 135 to -135 degrees counter-clockwise, -270 becomes 90.
  while (sweep <= 0.0)
    sweep += 6.28318530717958647692;
  // A bulge is the tangent of a quarter of the sweep, negative for clockwise: a 90 degree sweep
  // gives about 0.4142.
  const double q = std::tan(sweep / 4.0);
  return ccw ? q : -q;
}

} // namespace

AcDbPolyline::AcDbPolyline() = default;
// Reserves room without adding vertices; numVerts still reports 0.
AcDbPolyline::AcDbPolyline(unsigned int numVerts) { mVertices.reserve(numVerts); }
AcDbPolyline::~AcDbPolyline() = default;

// The last vertex leads back to the first, also on an open polyline, so callers must rule out its
// missing closing segment first, as segType does.
unsigned int AcDbPolyline::nextIndex(unsigned int index) const {
  return index + 1 < mVertices.size() ? index + 1 : 0;
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d &point, double bulge,
                                            double startWidth, double endWidth, Adesk::Int32 vertexIdentifier) {
  // An index equal to the vertex count is valid and appends.
  if (index > mVertices.size() || !std::isfinite(bulge))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  Vertex v;
  v.point = point;
  v.bulge = bulge;
  // A negative width means not given and takes the constant width; setWidthsAt refuses negatives
  // instead.
  v.startWidth = startWidth < 0.0 ? mConstantWidth : startWidth;
  v.endWidth = endWidth < 0.0 ? mConstantWidth : endWidth;
  v.identifier = vertexIdentifier;
  mVertices.insert(mVertices.begin() + index, v);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  if (!validIndex(index))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mVertices.erase(mVertices.begin() + index);
  return Acad::eOk;
}

unsigned int AcDbPolyline::numVerts() const {
  assertReadEnabled();
  return static_cast<unsigned int>(mVertices.size());
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d &point) const {
  assertReadEnabled();
  if (!validIndex(index))
    return Acad::eInvalidInput;
  point = mVertices[index].point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d &point) const {
  assertReadEnabled();
  if (!validIndex(index))
    return Acad::eInvalidInput;
  point = velmora::EcsFrame(mNormal).toWorld(mVertices[index].point, mElevation);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d &point) {
  if (!validIndex(index))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mVertices[index].point = point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double &bulge) const {
  assertReadEnabled();
  if (!validIndex(index))
    return Acad::eInvalidInput;
  bulge = mVertices[index].bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  if (!validIndex(index) || !std::isfinite(bulge))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mVertices[index].bulge = bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double &startWidth, double &endWidth) const {
  assertReadEnabled();
  if (!validIndex(index))
    return Acad::eInvalidInput;
  startWidth = mVertices[index].startWidth;
  endWidth = mVertices[index].endWidth;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  if (!validIndex(index) || startWidth < 0.0 || endWidth < 0.0)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mVertices[index].startWidth = startWidth;
  mVertices[index].endWidth = endWidth;
  return Acad::eOk;
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
  assertReadEnabled();
  if (!validIndex(index))
    return kEmpty;
  // Tested before nextIndex, which would wrap round. In an open polyline of three vertices, index
  // 2 is kPoint; once closed, it is the segment back to vertex 0.
  if (mVertices.size() == 1 || (!mClosed && index + 1 == mVertices.size()))
    return kPoint;
  const Vertex &a = mVertices[index], &b = mVertices[nextIndex(index)];
  // Comes before the bulge test because an arc with equal ends has no chord to find a circle from.
  if (a.point == b.point)
    return kCoincident;
  return a.bulge != 0.0 ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d &segment) const {
  if (segType(index) != kLine)
    return Acad::eInvalidInput;
  segment = AcGeLineSeg2d(mVertices[index].point, mVertices[nextIndex(index)].point);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d &segment) const {
  if (segType(index) != kLine)
    return Acad::eInvalidInput;
  const velmora::EcsFrame frame(mNormal);
  segment = AcGeLineSeg3d(frame.toWorld(mVertices[index].point, mElevation),
                          frame.toWorld(mVertices[nextIndex(index)].point, mElevation));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d &arc) const {
  if (segType(index) != kArc)
    return Acad::eInvalidInput;
  const AcGePoint2d a = mVertices[index].point, b = mVertices[nextIndex(index)].point;
  const double bulge = mVertices[index].bulge;
  AcGePoint3d centre;
  double radius = 0.0;
  velmora::bulgeArcCentre(AcGePoint3d(a.x, a.y, 0.0), AcGePoint3d(b.x, b.y, 0.0), bulge, AcGeVector3d::kZAxis,
                          centre, radius);
  // The reference vector runs from the centre to the start, so the start lies at angle 0 and the
  // end at the sweep, 4 * atan(bulge). A bulge of 1 gives pi, a half circle. The sweep is passed
  // as a positive angle and the last argument tells whether it runs clockwise.
  const AcGeVector2d ref = (a - AcGePoint2d(centre.x, centre.y)).normal();
  arc = AcGeCircArc2d(AcGePoint2d(centre.x, centre.y), radius, 0.0, std::fabs(4.0 * std::atan(bulge)), ref,
                      bulge < 0.0);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d &arc) const {
  if (segType(index) != kArc)
    return Acad::eInvalidInput;
  const velmora::EcsFrame frame(mNormal);
  const AcGePoint3d start = frame.toWorld(mVertices[index].point, mElevation);
  const AcGePoint3d end = frame.toWorld(mVertices[nextIndex(index)].point, mElevation);
  const double bulge = mVertices[index].bulge;
  AcGePoint3d centre;
  double radius = 0.0;
  velmora::bulgeArcCentre(start, end, bulge, frame.normal, centre, radius);
  // A clockwise segment is an arc about the reversed normal.
  const AcGeVector3d normal = bulge > 0.0 ? frame.normal : -frame.normal;
  // Angles are measured from the start point; with the normal turned over, the sweep can stay
  // positive for both signs of bulge.
  arc = AcGeCircArc3d(centre, normal, (start - centre).normal(), radius, 0.0, std::fabs(4.0 * std::atan(bulge)));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
  if (width < 0.0)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  // Also kept as the default for vertices added later with negative widths.
  mConstantWidth = width;
  for (Vertex &v : mVertices)
    v.startWidth = v.endWidth = width;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double &width) const {
  assertReadEnabled();
  // Without vertices the stored default is the answer; otherwise the vertices decide, as
  // setWidthsAt can change them without touching mConstantWidth. Widths that differ return
  // eInvalidInput and leave the argument alone.
  if (mVertices.empty()) {
    width = mConstantWidth;
    return Acad::eOk;
  }
  const double w = mVertices.front().startWidth;
  for (const Vertex &v : mVertices)
    if (v.startWidth != w || v.endWidth != w)
      return Acad::eInvalidInput;
  width = w;
  return Acad::eOk;
}

double AcDbPolyline::elevation() const {
  assertReadEnabled();
  return mElevation;
}

Acad::ErrorStatus AcDbPolyline::setElevation(double elevation) {
  assertWriteEnabled();
  mElevation = elevation;
  return Acad::eOk;
}

AcGeVector3d AcDbPolyline::normal() const {
  assertReadEnabled();
  return mNormal;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d &normal) {
  if (normal.isZeroLength())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  // The vertices keep their plane coordinates, so a new normal swings the whole polyline in world
  // space.
  mNormal = normal.normal();
  return Acad::eOk;
}

double AcDbPolyline::thickness() const {
  assertReadEnabled();
  return mThickness;
}

Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) {
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}

Adesk::Boolean AcDbPolyline::isClosed() const {
  assertReadEnabled();
  return mClosed;
}

void AcDbPolyline::setClosed(Adesk::Boolean closed) {
  assertWriteEnabled();
  // No vertex is added; the closing segment uses the last vertex's own bulge and widths.
  mClosed = closed;
}

bool AcDbPolyline::hasBulges() const {
  assertReadEnabled();
  for (const Vertex &v : mVertices)
    if (v.bulge != 0.0)
      return true;
  return false;
}

bool AcDbPolyline::hasWidth() const {
  assertReadEnabled();
  for (const Vertex &v : mVertices)
    if (v.startWidth != 0.0 || v.endWidth != 0.0)
      return true;
  return false;
}

bool AcDbPolyline::isOnlyLines() const { return !hasBulges(); }

// Takes over the shape and properties of an AcDb2dPolyline. Refusals come before this object is
// written. With transferId the old entity is deleted and the caller's pointer is set to this
// object; without it the caller's pointer and the old entity stay in place.
Acad::ErrorStatus AcDbPolyline::convertFrom(AcDbEntity *&entity, Adesk::Boolean transferId) {
  AcDb2dPolyline *old = AcDb2dPolyline::cast(entity);
  if (old == nullptr)
    return Acad::eInvalidInput;
  const AcDb::Poly2dType type = old->polyType();
  if (type == AcDb::k2dQuadSplinePoly || type == AcDb::k2dCubicSplinePoly)
    return Acad::eNotImplementedYet;
  if (transferId && old->isDatabaseResident())
    return Acad::eNotApplicable; // handing a database identity over is not supported
  assertWriteEnabled();
  std::vector<Vertex> vertices;
  for (const AcDb2dVertex *v : old->shapeVertices()) {
    Vertex out;
    const AcGePoint3d p = v->position();
    out.point = AcGePoint2d(p.x, p.y);
    out.bulge = v->bulge();
    out.startWidth = v->startWidth();
    out.endWidth = v->endWidth();
    vertices.push_back(out);
  }
  const bool closed = old->isClosed();
  if (type == AcDb::k2dFitCurvePoly) {
    // A fit curve runs through its vertices; each segment takes the arc of
    // the circle through its start vertex's neighbours.
    const size_t n = vertices.size();
    // A closed run has one segment for each vertex, an open one has one fewer, and the test keeps
    // n - 1 from wrapping when n is 0.
    const size_t segments = closed ? n : (n > 0 ? n - 1 : 0);
    std::vector<double> bulges(n, 0.0);
    // Fewer than three vertices fix no circle, so their bulges stay 0.
    for (size_t i = 0; i < segments && n >= 3; ++i) {
      const size_t next = (i + 1) % n;
      // The first open segment has no vertex before it, so the circle is taken through vertices 2,
      // 1, 0 walked backwards and the sign is turned round for the forward direction.
      if (i == 0 && !closed)
        bulges[i] = -bulgeOnNeighbourCircle(vertices[2].point, vertices[1].point, vertices[0].point);
      else
        bulges[i] = bulgeOnNeighbourCircle(vertices[(i + n - 1) % n].point, vertices[i].point,
                                           vertices[next].point);
    }
    for (size_t i = 0; i < n; ++i)
      vertices[i].bulge = bulges[i];
  }
  mVertices = vertices;
  mClosed = closed;
  mElevation = old->elevation();
  mNormal = old->normal();
  mThickness = old->thickness();
  setPropertiesFrom(old);
  // Comes last, because everything above was read from the old entity.
  if (transferId) {
    delete old;
    entity = this;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray &offsetCurves) const {
  assertReadEnabled();
  std::vector<velmora::BulgeVertex> in, out;
  for (const Vertex &v : mVertices)
    in.push_back({v.point, v.bulge});
  if (!velmora::offsetBulgedPolyline(in, mClosed, offsetDist, out))
    return Acad::eInvalidInput;
  AcDbPolyline *result = new AcDbPolyline(static_cast<unsigned int>(out.size()));
  result->setPropertiesFrom(this);
  result->mNormal = mNormal;
  result->mElevation = mElevation;
  result->mThickness = mThickness;
  result->mClosed = mClosed;
  for (size_t i = 0; i < out.size(); ++i) {
    Vertex v;
    v.point = out[i].point;
    v.bulge = out[i].bulge;
    result->mVertices.push_back(v);
  }
  // The caller takes over the new polyline; the array holds a raw pointer.
  offsetCurves.append(result);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writeBool(mClosed);
  filer->writeDouble(mElevation);
  filer->writeVector3d(mNormal);
  filer->writeDouble(mThickness);
  filer->writeDouble(mConstantWidth);
  filer->writeInt32(static_cast<Adesk::Int32>(mVertices.size()));
  for (const Vertex &v : mVertices) {
    filer->writePoint2d(v.point);
    filer->writeDouble(v.bulge);
    filer->writeDouble(v.startWidth);
    filer->writeDouble(v.endWidth);
    filer->writeInt32(v.identifier);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  bool closed = false;
  double elevation = 0.0, thickness = 0.0, constantWidth = 0.0;
  AcGeVector3d normal;
  Adesk::Int32 count = 0;
  filer->readBool(&closed);
  filer->readDouble(&elevation);
  filer->readVector3d(&normal);
  filer->readDouble(&thickness);
  filer->readDouble(&constantWidth);
  filer->readInt32(&count);
  if (filer->filerStatus() != Acad::eOk || count < 0 || count > kMaxVertices)
    return Acad::eMakeMeProxy;
  std::vector<Vertex> vertices;
  // Stops at the first filer error, and the list grows as vertices arrive, so a wrong count does
  // not claim memory up front for vertices that are not there.
  for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    Vertex v;
    filer->readPoint2d(&v.point);
    filer->readDouble(&v.bulge);
    filer->readDouble(&v.startWidth);
    filer->readDouble(&v.endWidth);
    filer->readInt32(&v.identifier);
    vertices.push_back(v);
  }
  if (filer->filerStatus() != Acad::eOk)
    return Acad::eMakeMeProxy;
  mClosed = closed;
  mElevation = elevation;
  mNormal = velmora::storedNormal(normal);
  mThickness = thickness;
  mConstantWidth = constantWidth;
  mVertices = std::move(vertices);
  return Acad::eOk;
}

Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  if (!mVertices.empty())
    mode->geometry().pline(*this);
  return Adesk::kTrue;
}

void AcDbPolyline::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  velmora::listText(L"", mClosed ? L"Closed" : L"Open");
  velmora::listValue(L"Constant width", mConstantWidth);
  const velmora::EcsFrame frame(mNormal);
  for (const Vertex &v : mVertices) {
    velmora::listPoint(L"at point", frame.toWorld(v.point, mElevation));
    if (v.bulge != 0.0)
      velmora::listValue(L"bulge", v.bulge);
  }
  velmora::listValue(L"length", outline().curvePath().length());
}

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d &xform) {
  const bool uniform = velmora::isUniformTransform(xform);
  // Uneven scaling can turn a circular arc into an elliptical one, which a bulge cannot describe.
  if (!uniform && hasBulges())
    return Acad::eCannotScaleNonUniformly;
  assertWriteEnabled();
  const velmora::EcsFrame oldFrame(mNormal);
  AcGeVector3d normal;
  if (uniform) {
    normal = velmora::transformedVector(xform, mNormal).normal();
  } else {
    // Under uneven scaling a transformed normal need not be perpendicular to the plane, so the
    // normal is rebuilt from two transformed in-plane axes. A zero product means the plane has
    // collapsed.
    normal = velmora::transformedVector(xform, oldFrame.xAxis)
                 .crossProduct(velmora::transformedVector(xform, oldFrame.yAxis));
    if (normal.isZeroLength())
      return Acad::eDegenerateGeometry;
    normal = normal.normal();
    // A mirroring matrix can reverse the cross product; it is turned back to the side the old
    // normal went to.
    if (normal.dotProduct(velmora::transformedVector(xform, mNormal)) < 0.0)
      normal = -normal;
  }
  const velmora::EcsFrame frame(normal);
  const bool mirror = velmora::isMirroring(xform);
  const double scale = uniform ? velmora::uniformScaleOf(xform) : 1.0;
  // Covers a polyline with no vertices; otherwise the loop replaces it with the vertices' z, which
  // they share up to rounding because a plane maps to a plane.
  double elevation = velmora::transformedPoint(xform, oldFrame.toWorld(AcGePoint2d(), mElevation)).asVector().dotProduct(normal);
  for (Vertex &v : mVertices) {
    // Old plane to world, through the matrix, then into the new plane. oldFrame still has the old
    // normal, as it was built before anything changed.
    const AcGePoint3d p = frame.toEcs(velmora::transformedPoint(xform, oldFrame.toWorld(v.point, mElevation)));
    v.point = AcGePoint2d(p.x, p.y);
    elevation = p.z;
    // A mirror image turns clockwise arcs into counter-clockwise ones, so the sign flips.
    if (mirror)
      v.bulge = -v.bulge;
    v.startWidth *= scale;
    v.endWidth *= scale;
  }
  mConstantWidth *= scale;
  mThickness *= scale;
  mNormal = normal;
  mElevation = elevation;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subExplode(AcDbVoidPtrArray &entitySet) const {
  assertReadEnabled();
  outline().explodeInto(this, entitySet);
  return Acad::eOk;
}

// Carries points, bulges, closure, normal and elevation, without widths or thickness.
velmora::BulgedOutline AcDbPolyline::outline() const {
  velmora::BulgedOutline result;
  for (const Vertex &v : mVertices)
    result.vertices.push_back({v.point, v.bulge});
  result.closed = mClosed;
  result.normal = mNormal;
  result.elevation = mElevation;
  return result;
}

// Grips are the vertices themselves, so grip index i is vertex i, the same as for stretch points.
Acad::ErrorStatus AcDbPolyline::subGetGripPoints(AcGePoint3dArray &gripPoints, AcDbIntArray &, AcDbIntArray &) const {
  return subGetStretchPoints(gripPoints);
}

Acad::ErrorStatus AcDbPolyline::subMoveGripPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  return subMoveStretchPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbPolyline::subGetStretchPoints(AcGePoint3dArray &stretchPoints) const {
  assertReadEnabled();
  const velmora::EcsFrame frame(mNormal);
  for (const Vertex &v : mVertices)
    stretchPoints.append(frame.toWorld(v.point, mElevation));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subMoveStretchPointsAt(const AcDbIntArray &indices, const AcGeVector3d &offset) {
  assertWriteEnabled();
  const velmora::EcsFrame frame(mNormal);
  // The part of the offset along the normal is dropped, so the polyline stays flat. With axes
  // along world x and y, (1,2,5) moves a vertex by 1 and 2.
  const double dx = offset.dotProduct(frame.xAxis), dy = offset.dotProduct(frame.yAxis);
  for (int i = 0; i < indices.length(); ++i) {
    const int index = indices[i];
    if (index >= 0 && index < static_cast<int>(mVertices.size()))
      mVertices[index].point = AcGePoint2d(mVertices[index].point.x + dx, mVertices[index].point.y + dy);
  }
  return Acad::eOk;
}
