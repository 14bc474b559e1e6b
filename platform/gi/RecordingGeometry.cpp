/*
 * Turns drawing calls into entries of the recording draw held as mDraw. A shape call takes a fresh
 * entry, which already carries the modelToWorld it is to be drawn with, and fills in both the
 * arguments as given and their world counterparts. The helpers at the top do that pairing for
 * points, normals and text, while the transform calls go straight to mDraw and make no entry here.
 * Each method with a Boolean result ends by returning regenAbort(), so a call is recorded before
 * the caller learns whether to stop.
 */
#include "platform/gi/RecordingGeometry.h"

#include "platform/gi/AcGiTextStyle.h"
#include "platform/gi/ArcGeometry.h"
#include "platform/gi/RecordingDraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

namespace velmora::detail {
namespace {

// A length in the plane of normal, as the transform stretches it.
double worldLength(const AcGeMatrix3d &m, const AcGeVector3d &normal, double length) {
  // A zero normal has no perpendicular to normalise, so X stands in for it. The probe has length
  // 1, so its length after the transform is the stretch factor: under a uniform scale of 2 a
  // radius of 3 becomes 2 * 3 = 6. Just this one direction of the plane is measured.
  AcGeVector3d along = normal.isZeroLength() ? AcGeVector3d::kXAxis : normal.perpVector().normal();
  return (m * along).length() * length;
}

// Whether the transform is the identity, every entry exactly (no -0.0).
bool isIdentity(const AcGeMatrix3d &m) {
  return std::memcmp(m.entry, AcGeMatrix3d::kIdentity.entry, sizeof m.entry) == 0;
}

// Expects modelToWorld to be set and worldPoints to be empty: points is replaced but worldPoints
// is appended to, so a second call on the same entry would leave the two out of step. Afterwards
// points[i] and worldPoints[i] are the same point in the two systems.
void setPoints(DrawEntry &entry, const AcGePoint3d *points, size_t count) {
  // A null array counts as empty whatever count says, which keeps the range below from being
  // formed on null.
  if (points == nullptr)
    count = 0;
  entry.points.assign(points, points + count);
  entry.worldPoints.reserve(count);
  if (isIdentity(entry.modelToWorld)) {
    // Most geometry is drawn in world already: a finite point comes out of
    // the identity as itself plus zero (which makes -0 a 0), without the
    // products.
    for (const AcGePoint3d &p : entry.points) {
      // An infinite coordinate must take the full product: infinity times a zero entry is NaN,
      // which can spread to the other coordinates, and the shortcut would miss that.
      if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
        entry.worldPoints.emplace_back(p.x + 0.0, p.y + 0.0, p.z + 0.0);
      else
        entry.worldPoints.push_back(entry.modelToWorld * p);
    }
    return;
  }
  for (const AcGePoint3d &p : entry.points)
    entry.worldPoints.push_back(entry.modelToWorld * p);
}

// The world normal is not the plain product with the matrix, because under uneven scaling a normal
// multiplied like a direction no longer stands square to its plane. hasNormal tells a normal that
// was given from one that was not.
void setNormal(DrawEntry &entry, const AcGeVector3d &normal) {
  entry.normal = normal;
  entry.worldNormal = transformedPlaneNormal(entry.modelToWorld, normal);
  entry.hasNormal = true;
}

std::wstring textOf(const ACHAR *message, Adesk::Int32 length) {
  if (message == nullptr)
    return std::wstring();
  // Must come before the cast to size_t in the loop, where -1 would turn into a huge count. A
  // negative length means the text runs to its NUL.
  if (length < 0)
    return std::wstring(message);
  // Stops at a NUL inside the given length rather than reading past it.
  size_t n = 0;
  // The length is tested before the character is read, so a buffer without a NUL is not read past
  // its given length. With length 5, the characters A, B, NUL, C, D give "AB"; length 0 gives an
  // empty string.
  while (n < static_cast<size_t>(length) && message[n] != L'\0')
    ++n;
  return std::wstring(message, n);
}

// The position becomes the entry's single point. The direction lies in the text plane, so it goes
// through the matrix as an ordinary vector, unlike the normal.
void setText(DrawEntry &entry, const AcGePoint3d &position, const AcGeVector3d &normal,
             const AcGeVector3d &direction) {
  setPoints(entry, &position, 1);
  setNormal(entry, normal);
  entry.direction = direction;
  entry.worldDirection = entry.modelToWorld * direction;
}

} // namespace

void RecordingGeometry::getModelToWorldTransform(AcGeMatrix3d &transform) const {
  transform = mDraw.modelToWorld();
}

void RecordingGeometry::getWorldToModelTransform(AcGeMatrix3d &transform) const {
  transform = mDraw.modelToWorld().inverse();
}

// Builds the matrix that takes the plane of this normal to the world and pushes it like any other,
// so one popModelTransform() undoes it.
Adesk::Boolean RecordingGeometry::pushModelTransform(const AcGeVector3d &normal) {
  AcGeMatrix3d planeToWorld = AcGeMatrix3d::planeToWorld(normal);
  mDraw.pushTransform(planeToWorld);
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::pushModelTransform(const AcGeMatrix3d &transform) {
  mDraw.pushTransform(transform);
  return mDraw.regenAbort();
}

// Takes back one push of either overload, since both put a single transform on mDraw. Entries made
// afterwards no longer get that transform.
Adesk::Boolean RecordingGeometry::popModelTransform() {
  mDraw.popTransform();
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::circle(const AcGePoint3d &center, const double radius,
                                         const AcGeVector3d &normal) const {
  DrawEntry &e = mDraw.newEntry(DrawEntryKind::Circle);
  e.center = center;
  e.worldCenter = e.modelToWorld * center;
  // The centre is also stored as the only point, so code that walks points and worldPoints finds
  // the circle's place without knowing its kind.
  setPoints(e, &center, 1);
  e.radius = radius;
  e.worldRadius = worldLength(e.modelToWorld, normal, radius);
  setNormal(e, normal);
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::circle(const AcGePoint3d &first, const AcGePoint3d &second,
                                         const AcGePoint3d &third) const {
  DrawEntry &e = mDraw.newEntry(DrawEntryKind::CircleThroughPoints);
  const AcGePoint3d points[3] = {first, second, third};
  setPoints(e, points, 3);
  CircleFrame frame;
  // The circle is fitted to the transformed points, not fitted in the model and then transformed.
  // If no circle passes through them, the three points stay recorded and the world centre, radius
  // and normal keep the values the entry came with.
  if (circleThroughPoints(e.worldPoints[0], e.worldPoints[1], e.worldPoints[2], frame)) {
    e.worldCenter = frame.center;
    e.worldRadius = frame.radius;
    e.worldNormal = frame.normal;
  }
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::circularArc(const AcGePoint3d &center, const double radius,
                                              const AcGeVector3d &normal,
                                              const AcGeVector3d &startVector,
                                              const double sweepAngle,
                                              const AcGiArcType arcType) const {
  DrawEntry &e = mDraw.newEntry(DrawEntryKind::CircularArc);
  e.center = center;
  e.worldCenter = e.modelToWorld * center;
  e.radius = radius;
  // The radius is stretched along the arc's own plane, hence the normal in the call. The sweep
  // angle below is stored once, as given, with no world counterpart.
  e.worldRadius = worldLength(e.modelToWorld, normal, radius);
  setNormal(e, normal);
  e.startVector = startVector;
  e.worldStartVector = e.modelToWorld * startVector;
  e.sweepAngle = sweepAngle;
  e.arcType = arcType;
  // Centre, start and end point.
  std::vector<AcGePoint3d> ends = sampleArc(center, radius, normal, startVector, sweepAngle);
  // The arc is sampled in model coordinates and setPoints carries the result to the world. Only
  // the first and last samples are kept; front() and back() rely on sampleArc returning at least
  // one point.
  const AcGePoint3d points[3] = {center, ends.front(), ends.back()};
  setPoints(e, points, 3);
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::circularArc(const AcGePoint3d &start, const AcGePoint3d &point,
                                              const AcGePoint3d &end,
                                              const AcGiArcType arcType) const {
  DrawEntry &e = mDraw.newEntry(DrawEntryKind::CircularArcThroughPoints);
  const AcGePoint3d points[3] = {start, point, end};
  setPoints(e, points, 3);
  e.arcType = arcType;
  CircleFrame frame;
  // As with the circle through three points, the fit is made in the world and a failure leaves the
  // derived fields untouched. The arc type is set beforehand, so it is kept in either case.
  if (circleThroughPoints(e.worldPoints[0], e.worldPoints[1], e.worldPoints[2], frame)) {
    e.worldCenter = frame.center;
    e.worldRadius = frame.radius;
    e.worldNormal = frame.normal;
    // Runs from the first point to the last within the fitted frame; the middle point has its say
    // through the frame. The angle therefore belongs to the world arc.
    e.sweepAngle = sweepBetween(frame, e.worldPoints[0], e.worldPoints[2]);
  }
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::polyline(const Adesk::UInt32 numVertices,
                                           const AcGePoint3d *vertices,
                                           const AcGeVector3d *normal,
                                           Adesk::LongPtr baseSubEntMarker) const {
  DrawEntry &e = mDraw.newEntry(DrawEntryKind::Polyline);
  setPoints(e, vertices, numVertices);
  // The normal is optional: without one, neither the normal fields nor hasNormal are touched here.
  if (normal != nullptr)
    setNormal(e, *normal);
  e.baseSubEntMarker = baseSubEntMarker;
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::polygon(const Adesk::UInt32 numVertices,
                                          const AcGePoint3d *vertices) const {
  DrawEntry &e = mDraw.newEntry(DrawEntryKind::Polygon);
  setPoints(e, vertices, numVertices);
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::pline(const AcDbPolyline &polyline, Adesk::UInt32 fromIndex,
                                        Adesk::UInt32 numSegs) const {
  DrawEntry &e = mDraw.newEntry(DrawEntryKind::Pline);
  // The requested range is only noted beside the geometry. fillPlineEntry copies every vertex, so
  // whoever reads the entry has to apply fromIndex and numSegs.
  e.fromIndex = fromIndex;
  e.numSegs = numSegs;
  mDraw.fillPlineEntry(e, polyline);
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns,
                                       const AcGePoint3d *vertices, const AcGiEdgeData *edgeData,
                                       const AcGiFaceData *faceData,
                                       const AcGiVertexData *vertexData,
                                       const bool autoGenerateNormals) const {
  DrawEntry &e = mDraw.newEntry(DrawEntryKind::Mesh);
  e.rows = rows;
  e.columns = columns;
  // Both factors are widened before multiplying: 65536 by 65536 would wrap to 0 in 32 bits. A mesh
  // of 3 rows and 4 columns reads 12 points.
  setPoints(e, vertices, static_cast<size_t>(rows) * static_cast<size_t>(columns));
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::shell(const Adesk::UInt32 numVertices,
                                        const AcGePoint3d *vertices,
                                        const Adesk::UInt32 faceListSize,
                                        const Adesk::Int32 *faces, const AcGiEdgeData *edgeData,
                                        const AcGiFaceData *faceData,
                                        const AcGiVertexData *vertexData, const resbuf *resbufs,
                                        const bool autoGenerateNormals) const {
  DrawEntry &e = mDraw.newEntry(DrawEntryKind::Shell);
  setPoints(e, vertices, numVertices);
  // The face list is copied exactly as passed, as the comparison below and later readers need its
  // raw layout. A null list leaves the entry without faces.
  if (faces != nullptr)
    e.faces.assign(faces, faces + faceListSize);
  // A shell said to be one of a set is taken as one only if it is.
  if (e.shared.set != nullptr) {
    const std::vector<SharedShells::Shell> &shells = e.shared.set->shells();
    // The index is checked against the set first, so an index out of range yields null instead of
    // a reference past the end.
    const SharedShells::Shell *shell =
        e.shared.index < shells.size() ? &shells[e.shared.index] : nullptr;
    // The sizes are compared before std::equal, which takes its length from the first list and
    // would run past a shorter second one. The point count and the whole face list must agree; on
    // a mismatch the reference is cleared and the entry stands as an ordinary shell.
    if (shell == nullptr || shell->points.size() != e.points.size() ||
        shell->faces.size() != e.faces.size() ||
        !std::equal(e.faces.begin(), e.faces.end(), shell->faces.begin()))
      e.shared = SharedShellRef();
  }
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::text(const AcGePoint3d &position, const AcGeVector3d &normal,
                                       const AcGeVector3d &direction, const double height,
                                       const double width, const double oblique,
                                       const ACHAR *message) const {
  DrawEntry &e = mDraw.newEntry(DrawEntryKind::Text);
  setText(e, position, normal, direction);
  e.height = height;
  e.width = width;
  e.oblique = oblique;
  // The -1 makes textOf read up to the NUL, as this overload has no length to honour. A null
  // message is recorded as empty text.
  e.text = textOf(message, -1);
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::text(const AcGePoint3d &position, const AcGeVector3d &normal,
                                       const AcGeVector3d &direction, const ACHAR *message,
                                       const Adesk::Int32 length, const Adesk::Boolean raw,
                                       const AcGiTextStyle &textStyle) const {
  DrawEntry &e = mDraw.newEntry(DrawEntryKind::StyledText);
  setText(e, position, normal, direction);
  e.text = textOf(message, length);
  e.raw = raw;
  e.height = textStyle.textSize();
  e.oblique = textStyle.obliquingAngle();
  // Measures e.text rather than message, so e.text must be set first: it is already cut to length
  // and is never null. The width here is a measured extent, whereas the overload above stores the
  // width its caller passed.
  e.width = textStyle.extents(e.text.c_str(), Adesk::kFalse, -1, raw).x;
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::draw(AcGiDrawable *drawable) const {
  // Makes no entry of its own; the drawable is handed to the recording draw, which sees to the
  // nested drawing.
  mDraw.drawNested(drawable, false);
  return mDraw.regenAbort();
}

Adesk::Boolean RecordingGeometry::worldLine(const AcGePoint3d points[2]) {
  DrawEntry &e = mDraw.newEntry(DrawEntryKind::WorldLine);
  if (points != nullptr) {
    // These points are in world coordinates already, so both lists hold the same values and
    // modelToWorld is not applied. With null the entry is still logged, but without points.
    e.points.assign(points, points + 2);
    e.worldPoints = e.points;
  }
  return mDraw.regenAbort();
}

// Does nothing: no entry is logged and newExtents is neither read nor written.
void RecordingGeometry::setExtents(AcGePoint3d *newExtents) const {}

} // namespace velmora::detail
