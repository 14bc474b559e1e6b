/*
 * Stores a hatch boundary as 2D loops in the plane given by a normal and an elevation, and turns
 * them into world points on demand. Appended edges and vertices are copied into loop records,
 * which one routine samples into a 2D outline and another lifts into world space. Drawing and
 * extents both go through that world outline, so they see the same points. Filing writes and reads
 * the raw records in one fixed field order, and transforming rewrites them in the frame of the new
 * normal.
 */
#include "platform/db/entities/AcDbHatch.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/BulgedOutline.h"
#include "platform/db/entities/CurveSpan.h"
#include "platform/db/entities/EcsFrame.h"
#include "platform/db/entities/EntityListing.h"
#include "platform/ge/AcGeCircArc2d.h"
#include "platform/ge/AcGeEllipArc2d.h"
#include "platform/ge/AcGeLineSeg2d.h"
#include "platform/ge/EllipseAngles.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/gi/EntityDrawLog.h"

#include <cmath>

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbHatch, AcDbEntity, 0, 0, 0, L"HATCH", L"");

namespace {

constexpr double kTwoPi = 6.28318530717958647692;
// Upper bound for the loop count and for the item count of each loop when reading, so a damaged
// count is refused before any loop is driven by it.
constexpr Adesk::Int32 kMaxItems = 10000000;
constexpr int kSamplesPerTurn = 64;

// Counterclockwise turn for a positive angle: (1, 0) by a quarter turn gives (0, 1).
AcGeVector2d rotated(const AcGeVector2d &v, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return AcGeVector2d(v.x * c - v.y * s, v.x * s + v.y * c);
}

// The samplers divide by this count, so it must never be zero, even for a tiny sweep.
int stepsFor(double sweep) {
  return velmora::sampleSteps(sweep, kSamplesPerTurn, 2);
}

} // namespace

AcDbHatch::AcDbHatch() = default;
AcDbHatch::~AcDbHatch() = default;

AcGeVector3d AcDbHatch::normal() const {
  assertReadEnabled();
  return mNormal;
}

// The loops keep their 2D coordinates, so a new normal swings the whole hatch into another plane
// instead of re-expressing the same world outline. A zero vector has no direction and is refused
// before the object is touched.
Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d &normal) {
  if (normal.isZeroLength())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  return Acad::eOk;
}

double AcDbHatch::elevation() const {
  assertReadEnabled();
  return mElevation;
}

// Shifts every loop along the normal at once, since the loops hold no height of their own.
Acad::ErrorStatus AcDbHatch::setElevation(double elevation) {
  assertWriteEnabled();
  mElevation = elevation;
  return Acad::eOk;
}

AcDbHatch::HatchPatternType AcDbHatch::patternType() const {
  assertReadEnabled();
  return mPatternType;
}

// The pointer leads into the member string, so it holds only until the pattern name changes or the
// hatch is destroyed.
const ACHAR *AcDbHatch::patternName() const {
  assertReadEnabled();
  return mPatternName.c_str();
}

// The name is not compared with the type. It alone decides whether the hatch is solid.
Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType type, const ACHAR *name) {
  if (name == nullptr || type < kUserDefined || type > kCustomDefined)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mPatternType = type;
  mPatternName = name;
  return Acad::eOk;
}

double AcDbHatch::patternAngle() const {
  assertReadEnabled();
  return mPatternAngle;
}

Acad::ErrorStatus AcDbHatch::setPatternAngle(double angle) {
  assertWriteEnabled();
  mPatternAngle = angle;
  return Acad::eOk;
}

double AcDbHatch::patternScale() const {
  assertReadEnabled();
  return mPatternScale;
}

Acad::ErrorStatus AcDbHatch::setPatternScale(double scale) {
  // Written as a negated comparison so that NaN is refused along with zero and negative scales.
  if (!(scale > 0.0))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mPatternScale = scale;
  return Acad::eOk;
}

AcDbHatch::HatchStyle AcDbHatch::hatchStyle() const {
  assertReadEnabled();
  return mStyle;
}

Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) {
  if (style < kNormal || style > kIgnore)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mStyle = style;
  return Acad::eOk;
}

bool AcDbHatch::associative() const {
  assertReadEnabled();
  return mAssociative;
}

Acad::ErrorStatus AcDbHatch::setAssociative(bool associative) {
  assertWriteEnabled();
  mAssociative = associative;
  return Acad::eOk;
}

AcGePoint2d AcDbHatch::originPoint() const {
  assertReadEnabled();
  return mOrigin;
}

Acad::ErrorStatus AcDbHatch::setOriginPoint(const AcGePoint2d &origin) {
  assertWriteEnabled();
  mOrigin = origin;
  return Acad::eOk;
}

// An exact, case-sensitive match: "Solid" counts as an ordinary pattern and is drawn as outlines.
bool AcDbHatch::isSolidFill() const {
  assertReadEnabled();
  return mPatternName == L"SOLID";
}

// Copies the geometry out of the edges, so the pointers are not needed after the return. The loop
// is built locally and appended last, which means a null pointer or a refused kind halfway through
// leaves the hatch unchanged. Each type code must match the real class behind its pointer, because
// the casts from void cannot check it.
Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray &edgePtrs,
                                        const AcGeIntArray &edgeTypes) {
  if (edgePtrs.length() != edgeTypes.length() || edgePtrs.isEmpty())
    return Acad::eInvalidInput;
  Loop loop;
  loop.type = loopType;
  for (int i = 0; i < edgePtrs.length(); ++i) {
    if (edgePtrs[i] == nullptr)
      return Acad::eInvalidInput;
    Edge edge;
    edge.type = edgeTypes[i];
    if (edge.type == kLine) {
      const AcGeLineSeg2d *line = static_cast<const AcGeLineSeg2d *>(edgePtrs[i]);
      edge.start = line->startPoint();
      edge.end = line->endPoint();
    } else if (edge.type == kCirArc) {
      const AcGeCircArc2d *arc = static_cast<const AcGeCircArc2d *>(edgePtrs[i]);
      edge.start = arc->center();
      edge.radius = arc->radius();
      // The arc angles are measured from this direction, so it must be kept together with them.
      edge.major = arc->refVec();
      edge.startAngle = arc->startAng();
      edge.endAngle = arc->endAng();
      edge.clockwise = arc->isClockWise();
    } else if (edge.type == kEllArc) {
      const AcGeEllipArc2d *arc = static_cast<const AcGeEllipArc2d *>(edgePtrs[i]);
      edge.start = arc->center();
      edge.major = arc->majorAxis();
      edge.minor = arc->minorAxis();
      edge.radius = arc->majorRadius();
      edge.minorRadius = arc->minorRadius();
      edge.startAngle = arc->startAng();
      edge.endAngle = arc->endAng();
    } else {
      return Acad::eInvalidInput;
    }
    loop.edges.push_back(edge);
  }
  assertWriteEnabled();
  mLoops.push_back(loop);
  return Acad::eOk;
}

// Keeps vertices and bulges at equal length, which sampling, filing and transforming rely on when
// they index both with one counter. Bulges beyond the last vertex are ignored. The polyline bit is
// added to the given type, so kExternal (1) is stored as 3.
Acad::ErrorStatus AcDbHatch::appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray &vertices,
                                        const AcGeDoubleArray &bulges) {
  if (vertices.isEmpty())
    return Acad::eInvalidInput;
  assertWriteEnabled();
  Loop loop;
  loop.type = loopType | kPolyline;
  loop.isPolyline = true;
  for (int i = 0; i < vertices.length(); ++i) {
    loop.vertices.push_back(vertices[i]);
    loop.bulges.push_back(i < bulges.length() ? bulges[i] : 0.0);
  }
  mLoops.push_back(loop);
  return Acad::eOk;
}

int AcDbHatch::numLoops() const {
  assertReadEnabled();
  return static_cast<int>(mLoops.size());
}

// A bad index yields 0, the same value as kDefault, so check the index against numLoops() where
// the difference matters.
Adesk::Int32 AcDbHatch::loopTypeAt(int loopIndex) const {
  assertReadEnabled();
  return loopIndex >= 0 && loopIndex < numLoops() ? mLoops[loopIndex].type : 0;
}

// Later loops move down by one, so indices held by a caller past this one become stale.
Acad::ErrorStatus AcDbHatch::removeLoopAt(int loopIndex) {
  if (loopIndex < 0 || loopIndex >= static_cast<int>(mLoops.size()))
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mLoops.erase(mLoops.begin() + loopIndex);
  return Acad::eOk;
}

// Samples a loop in its own plane without lifting it to world space. Edges are walked in stored
// order, and their points are joined with no gap check. Lines (0,0)-(1,0) and (1,0)-(1,1) give
// three points, not four.
std::vector<AcGePoint2d> AcDbHatch::loopOutline2d(const Loop &loop) const {
  std::vector<AcGePoint2d> points;
  if (loop.isPolyline) {
    velmora::BulgedOutline outline;
    for (size_t i = 0; i < loop.vertices.size(); ++i)
      outline.vertices.push_back({loop.vertices[i], loop.bulges[i]});
    outline.closed = true;
    for (const AcGePoint3d &p : outline.sampledPoints(kSamplesPerTurn))
      points.push_back(AcGePoint2d(p.x, p.y));
    return points;
  }
  for (const Edge &edge : loop.edges) {
    std::vector<AcGePoint2d> part;
    if (edge.type == kLine) {
      part = {edge.start, edge.end};
    } else if (edge.type == kCirArc) {
      const double sweep = edge.endAngle - edge.startAngle;
      const int steps = stepsFor(sweep);
      // Only the direction matters here, since the radius is applied separately. A zero vector
      // falls back to the X axis to avoid dividing by zero.
      const AcGeVector2d ref = edge.major.length() > 0.0 ? edge.major / edge.major.length() : AcGeVector2d(1.0, 0.0);
      // Runs to steps inclusive, giving steps + 1 points, so that both arc ends are present and
      // can meet the neighbouring edges.
      for (int k = 0; k <= steps; ++k) {
        const double a = edge.startAngle + sweep * k / steps;
        // A clockwise arc negates the angle about the reference direction. With centre (0,0),
        // radius 2, reference (1,0) and angles 0 to a quarter turn, it ends at (0,-2) instead of
        // (0,2).
        part.push_back(edge.start + rotated(ref, edge.clockwise ? -a : a) * edge.radius);
      }
    } else {
      // Angles are stored, but the cosine and sine form below needs ellipse parameters, which
      // differ from the angles unless the ratio is 1. A zero major radius takes ratio 1 to avoid
      // the division.
      const double ratio = edge.radius > 0.0 ? edge.minorRadius / edge.radius : 1.0;
      const double t0 = velmora::ellipseParamAtAngle(edge.startAngle, ratio);
      double t1 = velmora::ellipseParamAtAngle(edge.endAngle, ratio);
      // Keeps the sweep positive. Equal start and end parameters become a full turn, so a whole
      // ellipse does not collapse to a point.
      if (t1 <= t0)
        t1 += kTwoPi;
      const int steps = stepsFor(t1 - t0);
      for (int k = 0; k <= steps; ++k) {
        const double t = t0 + (t1 - t0) * k / steps;
        part.push_back(edge.start + edge.major * (edge.radius * std::cos(t)) + edge.minor * (edge.minorRadius * std::sin(t)));
      }
    }
    // Edges meet end to start; the shared point is kept once.
    for (size_t k = (!points.empty() && !part.empty() && points.back().isEqualTo(part.front())) ? 1 : 0;
         k < part.size(); ++k)
      points.push_back(part[k]);
  }
  return points;
}

// Appends to the array without clearing it, so pass an empty one to get a single loop. An empty
// outline still returns eOk and adds nothing.
Acad::ErrorStatus AcDbHatch::getLoopOutline(int loopIndex, AcGePoint3dArray &points) const {
  assertReadEnabled();
  if (loopIndex < 0 || loopIndex >= static_cast<int>(mLoops.size()))
    return Acad::eInvalidInput;
  const velmora::EcsFrame frame(mNormal);
  std::vector<AcGePoint2d> outline = loopOutline2d(mLoops[loopIndex]);
  for (const AcGePoint2d &p : outline)
    points.append(frame.toWorld(p, mElevation));
  // Closes the outline only when it is still open. Four line edges round a square already end
  // where they began, giving five points with nothing added here.
  if (!outline.empty() && !outline.front().isEqualTo(outline.back()))
    points.append(frame.toWorld(outline.front(), mElevation));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::evaluateHatch(bool) {
  assertReadEnabled();
  return Acad::eOk;
}

// The order and widths of these writes must mirror dwgInFields exactly, because no field carries a
// tag. Change both together.
Acad::ErrorStatus AcDbHatch::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk)
    return es;
  filer->writeVector3d(mNormal);
  filer->writeDouble(mElevation);
  filer->writeInt16(static_cast<Adesk::Int16>(mPatternType));
  filer->writeString(mPatternName);
  filer->writeDouble(mPatternAngle);
  filer->writeDouble(mPatternScale);
  filer->writeInt16(static_cast<Adesk::Int16>(mStyle));
  filer->writeBool(mAssociative);
  filer->writePoint2d(mOrigin);
  filer->writeInt32(static_cast<Adesk::Int32>(mLoops.size()));
  for (const Loop &loop : mLoops) {
    filer->writeInt32(loop.type);
    filer->writeBool(loop.isPolyline);
    if (loop.isPolyline) {
      filer->writeInt32(static_cast<Adesk::Int32>(loop.vertices.size()));
      for (size_t i = 0; i < loop.vertices.size(); ++i) {
        filer->writePoint2d(loop.vertices[i]);
        filer->writeDouble(loop.bulges[i]);
      }
      continue;
    }
    // The edge count sits in the same place as the vertex count of a polyline loop, so the reader
    // can fetch the count before branching on the flag. Every edge field is written whatever its
    // type, which keeps the edge record uniform.
    filer->writeInt32(static_cast<Adesk::Int32>(loop.edges.size()));
    for (const Edge &edge : loop.edges) {
      filer->writeInt32(edge.type);
      filer->writePoint2d(edge.start);
      filer->writePoint2d(edge.end);
      filer->writeVector2d(edge.major);
      filer->writeVector2d(edge.minor);
      filer->writeDouble(edge.radius);
      filer->writeDouble(edge.minorRadius);
      filer->writeDouble(edge.startAngle);
      filer->writeDouble(edge.endAngle);
      filer->writeBool(edge.clockwise);
    }
  }
  return filer->filerStatus();
}

// Reads everything into locals and assigns the members only once the filer has reported no error,
// so a failed read leaves this class's own fields as they were. The base class part has been read
// by then.
Acad::ErrorStatus AcDbHatch::dwgInFields(AcDbDwgFiler *filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk)
    return es;
  AcGeVector3d normal;
  double elevation = 0.0, angle = 0.0, scale = 1.0;
  Adesk::Int16 patternType = 0, style = 0;
  std::wstring name;
  bool associative = false;
  AcGePoint2d origin;
  Adesk::Int32 loopCount = 0;
  filer->readVector3d(&normal);
  filer->readDouble(&elevation);
  filer->readInt16(&patternType);
  filer->readString(name);
  filer->readDouble(&angle);
  filer->readDouble(&scale);
  filer->readInt16(&style);
  filer->readBool(&associative);
  filer->readPoint2d(&origin);
  filer->readInt32(&loopCount);
  // Checks the enum values while they are still plain integers, before they are cast, and the loop
  // count before it drives the loop below.
  if (filer->filerStatus() != Acad::eOk || loopCount < 0 || loopCount > kMaxItems || patternType < kUserDefined ||
      patternType > kCustomDefined || style < kNormal || style > kIgnore)
    return Acad::eMakeMeProxy;
  std::vector<Loop> loops;
  // The status is tested on each pass, so a filer that runs dry ends the loop early instead of
  // spinning up to the claimed count. The check after the loop then rejects the partial result.
  for (Adesk::Int32 l = 0; l < loopCount && filer->filerStatus() == Acad::eOk; ++l) {
    Loop loop;
    Adesk::Int32 count = 0;
    filer->readInt32(&loop.type);
    filer->readBool(&loop.isPolyline);
    filer->readInt32(&count);
    if (filer->filerStatus() != Acad::eOk || count < 0 || count > kMaxItems)
      return Acad::eMakeMeProxy;
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      if (loop.isPolyline) {
        AcGePoint2d p;
        double bulge = 0.0;
        filer->readPoint2d(&p);
        filer->readDouble(&bulge);
        loop.vertices.push_back(p);
        loop.bulges.push_back(bulge);
        continue;
      }
      Edge edge;
      filer->readInt32(&edge.type);
      filer->readPoint2d(&edge.start);
      filer->readPoint2d(&edge.end);
      filer->readVector2d(&edge.major);
      filer->readVector2d(&edge.minor);
      filer->readDouble(&edge.radius);
      filer->readDouble(&edge.minorRadius);
      filer->readDouble(&edge.startAngle);
      filer->readDouble(&edge.endAngle);
      filer->readBool(&edge.clockwise);
      // Splines and unknown kinds must not get in, because loopOutline2d treats whatever is
      // neither a line nor a circular arc as an ellipse.
      if (edge.type < kLine || edge.type > kEllArc)
        return Acad::eMakeMeProxy;
      loop.edges.push_back(edge);
    }
    loops.push_back(loop);
  }
  if (filer->filerStatus() != Acad::eOk)
    return Acad::eMakeMeProxy;
  mNormal = velmora::storedNormal(normal);
  mElevation = elevation;
  mPatternType = static_cast<HatchPatternType>(patternType);
  mPatternName = name;
  mPatternAngle = angle;
  mPatternScale = scale;
  mStyle = static_cast<HatchStyle>(style);
  mAssociative = associative;
  mOrigin = origin;
  mLoops = std::move(loops);
  return Acad::eOk;
}

// Draws each loop separately from its closed world outline and skips those with fewer than two
// points.
Adesk::Boolean AcDbHatch::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  if (velmora::EntityDrawLog *log = velmora::entityDrawLog(mode))
    log->logHatch(mNormal, mElevation, mPatternName.c_str(), static_cast<int>(mLoops.size()));
  const bool solid = isSolidFill();
  if (solid)
    mode->subEntityTraits().setFillType(kAcGiFillAlways);
  for (int i = 0; i < static_cast<int>(mLoops.size()); ++i) {
    AcGePoint3dArray points;
    getLoopOutline(i, points);
    if (points.length() < 2)
      continue;
    // The polygon call leaves out the repeated closing point, while the polyline needs it to draw
    // the last side. A square arrives as five points: four go to the polygon, five to the
    // polyline.
    if (solid)
      mode->geometry().polygon(static_cast<Adesk::UInt32>(points.length() - 1), points.asArrayPtr());
    else
      mode->geometry().polyline(static_cast<Adesk::UInt32>(points.length()), points.asArrayPtr(), &mNormal);
  }
  return Adesk::kTrue;
}

void AcDbHatch::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  velmora::listText(L"Pattern", mPatternName.c_str());
  velmora::listValue(L"Loops", static_cast<double>(mLoops.size()));
}

// Moves each point to world space through the old frame, transforms it, and brings it back into
// the frame of the transformed normal. Non-uniform scaling is refused up front, as a circular arc
// with one radius could not represent the result.
Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d &xform) {
  if (!velmora::isUniformTransform(xform))
    return Acad::eCannotScaleNonUniformly;
  assertWriteEnabled();
  const velmora::EcsFrame oldFrame(mNormal);
  const AcGeVector3d normal = velmora::transformedVector(xform, mNormal).normal();
  const velmora::EcsFrame frame(normal);
  const bool mirror = velmora::isMirroring(xform);
  const double scale = velmora::uniformScaleOf(xform);
  double elevation = mElevation;
  // Reads the old elevation from the member and records the new one in a local, so the member must
  // stay untouched until all points are mapped. Points of one plane share the same height in the
  // new frame, so it does not matter which call sets it last.
  auto mapPoint = [&](const AcGePoint2d &p) {
    const AcGePoint3d e = frame.toEcs(velmora::transformedPoint(xform, oldFrame.toWorld(p, mElevation)));
    elevation = e.z;
    return AcGePoint2d(e.x, e.y);
  };
  // Directions take no translation, and the scale is divided out to keep unit axes at unit length.
  // The radii carry the size: at scale 3, axis (1,0) keeps length 1 while radius 2 becomes 6.
  // Without the division an ellipse would grow ninefold.
  auto mapVector = [&](const AcGeVector2d &v) {
    const AcGeVector3d w = velmora::transformedVector(xform, oldFrame.xAxis * v.x + oldFrame.yAxis * v.y) / scale;
    return AcGeVector2d(w.dotProduct(frame.xAxis), w.dotProduct(frame.yAxis));
  };
  for (Loop &loop : mLoops) {
    for (size_t i = 0; i < loop.vertices.size(); ++i) {
      loop.vertices[i] = mapPoint(loop.vertices[i]);
      // Mirroring reverses the turning sense within the plane, so a bulge of 1 becomes -1.
      if (mirror)
        loop.bulges[i] = -loop.bulges[i];
    }
    for (Edge &edge : loop.edges) {
      edge.start = mapPoint(edge.start);
      edge.end = mapPoint(edge.end);
      edge.major = mapVector(edge.major);
      edge.minor = mapVector(edge.minor);
      edge.radius *= scale;
      edge.minorRadius *= scale;
      // The angles can stay, since the reference direction was mapped and only their sense flips.
      // Ellipses need no flip because both of their axes were mapped.
      if (mirror && edge.type == kCirArc)
        edge.clockwise = !edge.clockwise;
    }
  }
  // Also sets the new elevation when the hatch has no loops, so this must run before the elevation
  // is stored.
  mOrigin = mapPoint(mOrigin);
  mPatternScale *= scale;
  mNormal = normal;
  mElevation = elevation;
  return Acad::eOk;
}

// Boxes the sampled outlines, the same points that are drawn. The result replaces the caller's
// extents instead of growing them, and on failure, as with a hatch without loops, the caller's
// value is left alone.
Acad::ErrorStatus AcDbHatch::subGetGeomExtents(AcDbExtents &extents) const {
  assertReadEnabled();
  AcDbExtents box;
  for (int i = 0; i < static_cast<int>(mLoops.size()); ++i) {
    AcGePoint3dArray points;
    getLoopOutline(i, points);
    for (int k = 0; k < points.length(); ++k)
      box.addPoint(points[k]);
  }
  if (!box.isValidExtents())
    return Acad::eInvalidExtents;
  extents = box;
  return Acad::eOk;
}
