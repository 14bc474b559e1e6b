/*
 * Gives pipe attachments their end points, grips, exchange points and drawn symbols, with the
 * program code choosing the branch in nearly every method. Sizes, lengths and the saddle angle
 * live in numbered geometry slots, while StartPointToDraw, direction, normal and turnLeft hold the
 * placement that the drawing and exchange code both work from. Each symbol is described once to an
 * EntityOutput, which draws, explodes or picks it according to how it was set up. The tap
 * connection does not go through symbol() but has two routines of its own. The exchange writer and
 * reader mirror one another, so a change to the points of one code must be made in both.
 */
#include "supports/AttachmentComponent.h"

#include "data/ComponentHost.h"
#include "data/ComponentKinds.h"
#include "data/PipeGripData.h"
#include "data/ProgramCodeSets.h"
#include "toolkit/Create3DSolidFunction.h"
#include "toolkit/EntityOutput.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/GraphicsMarkers.h"
#include "toolkit/SolidPrimitives.h"
#include "toolkit/ViewportOutput.h"
#include "toolkit/WideArcs.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbHatch.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/ge/AcGeCircArc2d.h"
#include "platform/gi/AcGiContext.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiViewportDraw.h"
#include "platform/gi/AcGiViewportGeometry.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using velmora::EntityOutput;

// These values are matched against programCode, so they are part of the stored data and cannot be
// renumbered. kLocationOnly has a case only in getConnectionPointsForXdata; elsewhere it takes the
// default path, and symbol() draws nothing for it.
enum AttachmentCode : int {
  kSaddleMark = velmora::codes::kSaddleMarkCode,
  kBar = 205,
  kOctagonMark = 209,
  kTapConnection = velmora::codes::kTapConnectionCode,
  kLineMark = 211,
  kRingMark = 212,
  kLocationOnly = 2,
};

// Compared with subProgramCode to pick the saddle mark's letter. Any other value gives an empty
// text, not an error.
enum SaddleLetter : int { kLetterP = 1, kLetterS = 2 };

constexpr int kRed = 1;
constexpr int kGreen = 3;

// The symbol unit: an inch, or 25 millimetres.
double symbolUnit(int systemMeasure) { return systemMeasure == 1 ? 1.0 : 25.0; }

// The matrix carries the world origin and axes onto the given frame, so pieces can be laid out
// flat about (0,0,0) and moved into place in one step. The three axes are used as they come:
// unless they are perpendicular unit vectors, the matrix also scales or shears.
AcGeMatrix3d alignTo(const AcGePoint3d &origin, const AcGeVector3d &x, const AcGeVector3d &y,
                     const AcGeVector3d &z) {
  AcGeMatrix3d m;
  m.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                       AcGeVector3d::kZAxis, origin, x, y, z);
  return m;
}

// Passes ownership to the caller only when the transform succeeds. On failure the unique_ptr
// destroys the entity and the result is null, so callers must be ready for null.
template <class T> AcDbEntity *moved(std::unique_ptr<T> e, const AcGeMatrix3d &m) {
  if (!e || e->transformBy(m) != Acad::eOk)
    return nullptr;
  return e.release();
}

// The cross hairs, octagon, circles and hatch of the octagon and ring marks,
// laid out in the plan frame at the start point.
struct MarkFrame {
  // Two frames are kept because the parts of a mark follow different ones. The cross hairs,
  // octagon and hatch go through plan and stay in the mark's own plane, while the circles are
  // drawn about b from a and so turn with the view mode.
  AcGePoint3d start;
  AcGeMatrix3d plan;
  AcGeVector3d a, b; // the view frame's Y and Z axes
  double unit = 1.0;
  AcGePoint3d q(double x, double y) const { return AcGePoint3d(x, y, 0.0).transformBy(plan); }
};

// Fills the space between the outline and the inner circle of a quarter unit. The outline is the
// octagon when one is given, else the circle of one unit when ring is true. The hatch is built
// flat about the origin and moved by plan as the last step, so all loop coordinates are plain 2D.
// Null is returned if creation, a loop or the transform fails.
std::unique_ptr<AcDbHatch> markHatch(const MarkFrame &f, const AcGePoint2dArray *octagon, bool ring,
                                     const AcDbObjectId &layer, int colour) {
  std::unique_ptr<AcDbHatch> hatch(
      WideArcs::createHatch(L"ANSI31", AcGeVector3d::kZAxis, 0.5, layer));
  if (!hatch)
    return nullptr;
  hatch->setDatabaseDefaults();
  hatch->setAssociative(false);
  hatch->setOriginPoint(AcGePoint2d(0.0, 0.0));
  AcGeCircArc2d outer(AcGePoint2d(0.0, 0.0), f.unit);
  AcGeCircArc2d inner(AcGePoint2d(0.0, 0.0), 0.25 * f.unit);
  AcGeIntArray types;
  AcGeVoidPointerArray edges;
  if (octagon != nullptr) {
    // A bulge of 0 makes a side straight, and appendLoop needs one for each vertex. The octagon
    // goes in as a polyline loop of its own, so only the inner circle is left for the edge loop
    // below.
    AcGeDoubleArray bulges;
    for (int i = 0; i < octagon->length(); ++i)
      bulges.append(0.0);
    if (hatch->appendLoop(AcDbHatch::kDefault, *octagon, bulges) != Acad::eOk)
      return nullptr;
    edges.append(&inner);
    types.append(AcDbHatch::kCirArc);
  } else if (ring) {
    edges.append(&outer);
    edges.append(&inner);
    types.append(AcDbHatch::kCirArc);
    types.append(AcDbHatch::kCirArc);
  }
  if (hatch->appendLoop(AcDbHatch::kDefault, edges, types) != Acad::eOk)
    return nullptr;
  hatch->setElevation(0.0);
  // The pattern is worked out after both boundaries are in and while the hatch still lies in the
  // flat frame; the transform then carries the finished hatch along.
  hatch->evaluateHatch();
  hatch->setColorIndex(static_cast<Adesk::UInt16>(colour));
  if (hatch->transformBy(f.plan) != Acad::eOk)
    return nullptr;
  return hatch;
}

// Half a circle about the start facing the view, drawn only; exploded and
// picked as the whole circle.
void halfCircle(EntityOutput &out, Adesk::Int64 marker, const MarkFrame &f, double radius,
                const AcGeVector3d &startVector, bool withCircle) {
  // Two calls with opposite start vectors make the full circle, each half under its own marker.
  // Only the call with withCircle true adds a circle when exploding, otherwise the explosion would
  // hold the same circle twice. Picking either half gives the whole circle.
  out.pieceCollectAs(
      marker,
      [&](AcGiWorldDraw &wd) {
        wd.geometry().circularArc(f.start, radius, f.b, startVector, Create3DSolidFunction::_PI);
      },
      [&](EntityOutput &o) {
        if (withCircle)
          o.append(new AcDbCircle(f.start, f.b, radius));
      },
      [&]() -> AcDbEntity * { return new AcDbCircle(f.start, f.b, radius); });
}

} // namespace

// ---- values -----------------------------------------------------------------

double AttachmentComponent::getMainSizeOD() const { return getGeoDataValueAt(0); }
double AttachmentComponent::getReduceSizeOD() const { return getGeoDataValueAt(1); }

// The saddle mark keeps its length in slot 3 and the other codes in slot 2. setMainLen must choose
// the same slot, and the exchange code that writes slot 2 directly does so only after the saddle
// mark has returned.
double AttachmentComponent::getMainLen() const {
  return getGeoDataValueAt(programCode == kSaddleMark ? 3 : 2);
}

void AttachmentComponent::setMainLen(const double &length) {
  setGeoDataValueAt(programCode == kSaddleMark ? 3 : 2, length);
}

// The weight's slot shifts with the length's: 5 for a saddle mark, 3 for the rest. In a saddle
// mark slot 3 is the length, so using 3 there would read a length as a weight.
int AttachmentComponent::getWeightIndex() const { return programCode == kSaddleMark ? 5 : 3; }

// A saddle mark uses slot 6 for an angle. It is read before the base conversion and put back after
// it, so whatever the conversion does to that slot does not reach the angle. Data with fewer than
// seven values has no angle to keep.
void AttachmentComponent::convertDataIfNeed() {
  const bool keepsAngle = programCode == kSaddleMark && GeoData.length() > 6;
  const double angle = keepsAngle ? GeoData[6] : 0.0;
  PipingCompData::convertDataIfNeed();
  if (keepsAngle)
    GeoData[6] = angle;
}

// Bars and line marks end at their length along direction, and a saddle mark ends at its offset,
// not its length. For the other codes the end is the start itself, so the end grip falls on the
// start point.
AcGePoint3d AttachmentComponent::getEndPoint() {
  switch (programCode) {
  case kBar:
  case kLineMark:
    return StartPointToDraw + direction * getMainLen();
  case kSaddleMark:
    return StartPointToDraw + direction * getSaddleOffset();
  default:
    return StartPointToDraw;
  }
}

// ---- snaps and grips --------------------------------------------------------

bool AttachmentComponent::snapsAtStartOnly() const {
  return velmora::isOneOf(
      programCode, {int(kSaddleMark), int(kOctagonMark), int(kTapConnection), int(kRingMark)});
}

Acad::ErrorStatus AttachmentComponent::getGripPoints(const AcDbObject *entity,
                                                     AcArray<AcDbGripData *> &grips, double, int,
                                                     const AcGeVector3d &viewDirection, int) {
  // The start grip (type 0) is added only for codes whose end can differ from the start. For the
  // others the end grip below already stands on the start, and a second one would lie on top of
  // it.
  if (programCode == kSaddleMark || programCode == kBar || programCode == kLineMark)
    addGripPoint(entity, grips, StartPointToDraw, viewDirection, 0, StartPointToDraw, false);
  const AcGePoint3d end = getEndPoint();
  addGripPoint(entity, grips, end, viewDirection, 2, end, false);
  return Acad::eOk;
}

// Works out what dragging a grip means. A bar is changed here directly and still answers
// kNotHandled; tap connections and line marks only fill info with the action to take and answer
// kDescribed. Other codes are left alone after describeFromRecord has filled the common part.
Acad::ErrorStatus AttachmentComponent::moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) {
  velmora::ComponentHost *component = &move.component;
  const pipe_grip_data *record = &move.record;
  const AcGeVector3d &offset = move.offset;
  describeFromRecord(move, info);
  const int gripType = record->type;
  if (programCode == kBar) {
    // Only grip 2 moves the end; any other grip measures to the present one. With the start at
    // (0,0,0), a base point of (10,0,0) and an offset of (0,5,0), the new end is (10,5,0), the
    // length about 11.18 and the direction about (0.894, 0.447, 0).
    const AcGePoint3d end = gripType == 2 ? record->basePoint + offset : getEndPoint();
    const AcGeVector3d along = end - StartPointToDraw;
    const double length = along.length();
    // A bar dragged onto its start would lose its direction: it keeps its
    // length and direction instead.
    if (!std::isfinite(length) || length < Create3DSolidFunction::_CALC_EPSILON)
      return answer(PipeGrip::kNotHandled);
    direction = along;
    if (auto *data = dynamic_cast<AttachmentComponent *>(component->getComDataForWrite()))
      data->setMainLen(length);
    direction.normalize();
    return answer(PipeGrip::kNotHandled);
  }
  if (programCode != kTapConnection && programCode != kLineMark)
    return answer(PipeGrip::kNotHandled);
  // A neighbour at connection 1 decides the move before the grip type is looked at, so both grips
  // act alike on a connected mark.
  const AcDbObjectId neighbour = component->getNeighborIdAtConnection(1);
  if (!neighbour.isNull()) {
    info.entity = neighbour;
    {
      // The neighbour is held open only inside this block. An olet whose own connection 1 is free
      // is reported as moving by itself; any other neighbour, or one that cannot be opened, falls
      // through to kMoveRunWithBranch, which is reported under this component's group.
      velmora::OpenedHost held(neighbour);
      if (held && held->getCompGroup() == velmora::kGroupOlets &&
          held->getNeighborIdAtConnection(1).isNull()) {
        info.componentGroup = velmora::kGroupOlets;
        info.point = StartPointToDraw;
        info.gripAction = PipeGrip::kMoveHeld;
        info.connectionIndex = 0;
        return answer(PipeGrip::kDescribed);
      }
    }
    info.componentGroup = component->getCompGroup();
    info.point = StartPointToDraw;
    info.gripAction = PipeGrip::kMoveRunWithBranch;
    info.connectionIndex = 0;
    return answer(PipeGrip::kDescribed);
  }
  // Without a neighbour the start grip moves the whole mark and the end grip moves its free end.
  // Both are reported with connection index 1, unlike the connected cases above, which use 0.
  if (gripType == 0 || gripType == 2) {
    info.gripAction = gripType == 0 ? PipeGrip::kMoveHeld : PipeGrip::kMoveFreeEnd;
    info.connectionIndex = 1;
    return answer(PipeGrip::kDescribed);
  }
  return answer(PipeGrip::kNotHandled);
}

// ---- exchange with the design application -----------------------------------

void AttachmentComponent::getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2,
                                                      AcGePoint3d &p3, AcGePoint3d &p4,
                                                      AcGePoint3d &p5, AcGePoint3d &p6) {
  // Slots a code has no use for are filled with the world origin, and placeMarkFromXdataPoints
  // relies on that to recognise a set that carries a place only. An unknown code leaves all six
  // points as the caller passed them.
  const AcGePoint3d origin = AcGePoint3d::kOrigin;
  const AcGePoint3d s = getConnectionPoint(0);
  const AcGePoint3d e = getConnectionPoint(1);
  switch (programCode) {
  case kLocationOnly:
  case kSaddleMark: {
    const double angle = getAngleToMainPipe();
    AcGeVector3d u = getVside();
    // With an angle near zero the turned vector would lie along direction, and p1, p2 and p3 would
    // be on one line and span no plane. The side vector is used then. The copy of direction is
    // what gets rotated, so the member stays as it is.
    if (angle >= Create3DSolidFunction::_CALC_EPSILON)
      u = AcGeVector3d(direction).rotateBy(angle, normal).normalize();
    p1 = s;
    // The diameter is included in this distance so that the reader can split the two again: with a
    // diameter of 4 and an offset of 1.5, p2 lies 5.5 from p1 and p3 lies 4 from it, and 5.5 - 4
    // gives the offset back.
    p2 = s + direction * (getSaddleOD() + getSaddleOffset());
    p3 = s + u * getSaddleOD();
    p4 = origin;
    p5 = s;
    p6 = origin;
    break;
  }
  case kBar:
    p1 = s;
    p2 = e;
    p3 = p4 = p5 = p6 = origin;
    break;
  case kOctagonMark:
  case kRingMark:
  case kTapConnection:
    // The place alone would leave the mark no direction to read back: the
    // body's far end, the normal and the side go with it.
    p1 = programCode == kTapConnection ? e : s;
    p2 = p1 + direction * bodyLength();
    p3 = p1 + normal;
    p4 = p1 + getVside();
    p5 = p6 = origin;
    break;
  case kLineMark:
    // A line mark sends its end first and its start second, with the midpoint in p5. The reader
    // swaps the first two back, so both places must keep this order.
    p1 = e;
    p2 = s;
    p3 = p4 = p6 = origin;
    p5 = AcGePoint3d((e.x + s.x) * 0.5, (e.y + s.y) * 0.5, (e.z + s.z) * 0.5);
    break;
  default:
    break;
  }
}

void AttachmentComponent::setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                     const AcGePoint3d &p3, const AcGePoint3d &p4,
                                                     const AcGePoint3d &, const AcGePoint3d &) {
  // Rebuilds the saddle mark from three points: p1 is the place, p1 to p2 the direction, and p1 to
  // p3 the side line whose length is the diameter. Their cross product gives the normal, about
  // which the angle is measured.
  if (programCode == kSaddleMark) {
    const AcGeVector3d axis = (p2 - p1).normalize();
    const AcGeVector3d u = (p3 - p1).normalize();
    AcGeVector3d up = axis.crossProduct(u).normalize();
    // Points that span no plane keep the normal the mark had: a zero normal
    // would leave it without a side.
    if (up.isZeroLength())
      up = normal;
    placeFromXdataFrame(p1, axis, up);
    double angle = axis.angleTo(u, up);
    // Coinciding points can give an angle that is not a number; it is stored as 0 so that it does
    // not spread into later geometry.
    if (!std::isfinite(angle))
      angle = 0.0;
    setAngleToMainPipe(angle);
    setSaddleOD(p3.distanceTo(p1));
    // The diameter must be set before this line, because the offset is what remains of the
    // distance to p2 once the diameter just stored is taken off.
    setSaddleOffset(p2.distanceTo(p1) - getSaddleOD());
    return;
  }
  if (velmora::isOneOf(programCode, {int(kOctagonMark), int(kRingMark), int(kTapConnection)})) {
    placeMarkFromXdataPoints(p1, p2, p3, p4);
    return;
  }
  if (programCode == kLineMark)
    placeAlongXdataPoints(p2, p1);
  else
    placeAlongXdataPoints(p1, p2);
  setGeoDataValueAt(2, p2.distanceTo(p1));
}

// Reads a mark back from its place (p1), far end (p2), a point along the normal (p3) and one to
// the side (p4). Direction and normal are set first, since both the side test and bodyLength()
// below work from the placed mark.
void AttachmentComponent::placeMarkFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                                   const AcGePoint3d &p3, const AcGePoint3d &p4) {
  // Drawings written before the mark sent its far end, normal and side
  // carry its place alone, the other points at the origin: such a set moves
  // the mark and leaves its direction, normal and length as they are.
  const AcGePoint3d origin = AcGePoint3d::kOrigin;
  if (p2 == origin && p3 == origin && p4 == origin) {
    StartPointToDraw = p1;
    return;
  }
  const AcGeVector3d along = p2 - p1;
  const double length = along.length();
  // Written as a negated comparison so that a length that is not a number also takes this branch.
  // The slot holding the length is not written here.
  if (!(length >= Create3DSolidFunction::_CALC_EPSILON)) {
    placeAlongXdataPoints(p1, p2);
    return;
  }
  const AcGeVector3d axis = along / length;
  AcGeVector3d up = p3 - p1;
  // Takes out the part of the normal that runs along the axis, so that the frame is square. With
  // the axis (1,0,0) and p3 - p1 = (0.2,0,1), what remains is (0,0,1). If almost nothing remains,
  // p3 gives no normal and the mark is placed from p1 and p2 alone.
  up -= axis * up.dotProduct(axis);
  if (up.length() < Create3DSolidFunction::_CALC_EPSILON)
    placeFromXdataPoints(p1, p2);
  else
    placeFromXdataFrame(p1, axis, up.normalize());
  // The sign tells which side p4 lies on. With the axis along X and the normal along Z, their
  // cross product is (0,-1,0); a p4 one unit towards +Y gives -1, so turnLeft becomes -1. A p4 too
  // near the plane of axis and normal decides nothing, and turnLeft keeps its value.
  const double across = (p4 - p1).dotProduct(axis.crossProduct(normal));
  if (std::fabs(across) >= Create3DSolidFunction::_CALC_EPSILON)
    turnLeft = across < 0.0 ? -1 : 1;
  // A mark without a length exchanges its body's stand-in length and keeps
  // having none.
  if (!(getMainLen() < Create3DSolidFunction::_CALC_EPSILON &&
        std::fabs(length - bodyLength()) <= 1e-9))
    setGeoDataValueAt(2, length);
}

// ---- symbols ----------------------------------------------------------------

void AttachmentComponent::symbol(EntityOutput &out) {
  // Draws, explodes or picks the mark in the current view mode. A start, direction or normal that
  // is not finite produces nothing, since those values would pass into every point and matrix
  // below. The tap connection has no case here.
  const AcGePoint3d s = StartPointToDraw;
  if (!velmora::isFinite(s) || !velmora::isFinite(direction) || !velmora::isFinite(normal))
    return;
  const double unit = symbolUnit(systemMeasure);
  const AcGeVector3d side = getVside();
  AcGeVector3d a, b;
  switch (viewMode) {
  case velmora::kViewPlan:
    a = side;
    b = normal;
    break;
  case velmora::kViewHorizontal:
    a = normal;
    b = side;
    break;
  case velmora::kViewVertical:
    a = normal;
    b = direction;
    break;
  default:
    break;
  }
  switch (programCode) {
  case kSaddleMark: {
    // The letter's height follows the main size: a converted size of 4 gives a height of 1.4 and k
    // of about 0.466.
    const double h = 0.35 * getConvertedMainSize();
    const double k = 0.333 * h;
    const ACHAR *letter = subProgramCode == kLetterS   ? L"S"
                          : subProgramCode == kLetterP ? L"P"
                                                       : L"";
    // A normal pointing straight down would make the letter read mirrored from above, so any
    // vertical normal is replaced by +Z.
    const AcGeVector3d up = normal.isParallelTo(AcGeVector3d::kZAxis, Create3DSolidFunction::m_tol)
                                ? AcGeVector3d::kZAxis
                                : normal;
    const AcGeVector3d x = (-direction).crossProduct(up).normal();
    const AcGeMatrix3d frame = alignTo(s, x, -direction, up);
    auto make = [&]() -> AcDbEntity * {
      auto text = std::make_unique<AcDbText>();
      text->setHeight(h);
      text->setNormal(AcGeVector3d::kZAxis);
      text->setTextString(letter);
      text->setVerticalMode(AcDb::kTextBase);
      text->setHorizontalMode(AcDb::kTextCenter);
      text->setAlignmentPoint(AcGePoint3d(-1.5 * k, 0.0, 0.0));
      text->setPosition(AcGePoint3d(-k, 0.0, 0.0));
      return moved(std::move(text), frame);
    };
    out.entity(EntityOutput::kUnmarked, make());
    break;
  }
  case kBar: {
    const AcGePoint3d e = getEndPoint();
    const double length = e.distanceTo(s);
    if (!velmora::isExtent(length))
      break;
    // w is both the band's width and the length of each pointed end. A bar of length 10 has
    // shoulders at 1 and 9; one of length 1 gets w = 0.2 and shoulders at 0.2 and 0.8. A fixed
    // width of 1 would make the shoulders cross on bars shorter than 2.
    const double w = length < 2.0 ? 0.2 * length : 1.0;
    const AcGeVector3d d = direction;
    out.note(2);
    auto make = [&]() -> AcDbEntity * {
      // Its points as long as the drawn band's, so a short bar does not
      // fold back on itself.
      auto bar = std::make_unique<AcDbPolyline>();
      // The segment widths trace the drawn hexagon: 0 to w over the first point, w along the body,
      // then w to 0 over the last. The polyline is open, so the widths at the last vertex shape no
      // segment.
      bar->addVertexAt(0, AcGePoint2d(0.0, 0.0), 0.0, 0.0, w);
      bar->addVertexAt(1, AcGePoint2d(w, 0.0), 0.0, w, w);
      bar->addVertexAt(2, AcGePoint2d(length - w, 0.0), 0.0, w, 0.0);
      bar->addVertexAt(3, AcGePoint2d(length, 0.0), 0.0, w, 0.0);
      return moved(std::move(bar), getTransMatrix(0, s));
    };
    out.piece(
        2,
        [&](AcGiWorldDraw &wd) {
          const AcGePoint3d band[6] = {s,
                                       s + d * w + side * (0.5 * w),
                                       s + d * (length - w) + side * (0.5 * w),
                                       s + d * length,
                                       s + d * (length - w) - side * (0.5 * w),
                                       s + d * w - side * (0.5 * w)};
          wd.subEntityTraits().setFillType(kAcGiFillAlways);
          wd.geometry().polygon(6, band);
          // The fill is switched off again because the traits are shared with whatever is drawn
          // next.
          wd.subEntityTraits().setFillType(kAcGiFillNever);
        },
        make);
    break;
  }
  case kOctagonMark:
  case kRingMark: {
    const bool octagonMark = programCode == kOctagonMark;
    const int colour = octagonMark ? kRed : kGreen;
    MarkFrame f;
    f.start = s;
    f.a = a;
    f.b = b;
    f.unit = unit;
    // The plan frame needs an X axis square to the normal. A direction that leans out of that
    // plane would shear the mark, so a perpendicular of the normal replaces it.
    const AcGeVector3d x = direction.isPerpendicularTo(normal, Create3DSolidFunction::m_tol)
                               ? direction
                               : normal.perpVector();
    const AcGeVector3d z = normal;
    f.plan = alignTo(s, AcGeVector3d(x).normalize(), z.crossProduct(x).normalize(),
                     AcGeVector3d(z).normalize());
    AcGePoint2dArray octagon;
    AcGePoint3dArray octagonPoints;
    if (octagonMark) {
      // Dividing by cos(22.5 degrees) puts the flat sides, not the corners, one unit from the
      // centre: for a unit of 1 the corners lie at about 1.082. Starting at 22.5 degrees and
      // stepping by 45 gives two sides square to each plan axis.
      const double r = unit / std::cos(Create3DSolidFunction::_PI / 8.0);
      for (int k : {1, -1, -3, -5, -7, -9, -11, -13}) {
        const double t = k * Create3DSolidFunction::_PI / 8.0;
        octagon.append(AcGePoint2d(r * std::cos(t), r * std::sin(t)));
      }
      // The first corner is repeated, giving nine points, because the exploded polyline is created
      // open and needs the ninth to close. The drawn polygon closes itself and takes only the
      // first eight.
      octagon.append(octagon[0]);
      for (int i = 0; i < octagon.length(); ++i)
        octagonPoints.append(f.q(octagon[i].x, octagon[i].y));
    }
    const double quarter = 0.25 * unit;
    const AcGePoint3d q1 = f.q(quarter, 0.0), q2 = f.q(-quarter, 0.0);
    const AcGePoint3d q3 = f.q(0.0, quarter), q4 = f.q(0.0, -quarter);
    const AcGePoint2dArray *loop = octagonMark ? &octagon : nullptr;
    if (out.worldDraw())
      out.worldDraw()->subEntityTraits().setColor(static_cast<Adesk::UInt16>(colour));
    // The count must match the markers handed out below: two cross lines and two inner half
    // circles, plus one outline for the octagon (5) or two outer half circles for the ring (6).
    const int markers = octagonMark ? 5 : 6;
    for (int m = 1; m <= markers; ++m)
      out.note(m);
    out.line(1, q1, q2);
    out.line(2, q3, q4);
    int next = 3;
    if (octagonMark) {
      out.pieceCollectAs(
          3,
          [&](AcGiWorldDraw &wd) {
            wd.subEntityTraits().setFillType(kAcGiFillNever);
            wd.geometry().polygon(8, octagonPoints.asArrayPtr());
          },
          [&](EntityOutput &o) {
            o.append(new AcDb3dPolyline(AcDb::k3dSimplePoly, octagonPoints, false));
          },
          [&]() -> AcDbEntity * {
            return new AcDb3dPolyline(AcDb::k3dSimplePoly, octagonPoints, false);
          });
      next = 4;
    } else {
      halfCircle(out, 3, f, unit, a, true);
      halfCircle(out, 4, f, unit, -a, false);
      next = 5;
    }
    halfCircle(out, next, f, quarter, a, true);
    halfCircle(out, next + 1, f, quarter, -a, false);
    // Under the last marker, like the arcs before it; a picked piece is
    // never the hatch.
    out.pieceCollectAs(
        EntityOutput::kUnmarked,
        [&](AcGiWorldDraw &wd) {
          // The drawn hatch is made afresh on the layer being drawn with and destroyed once it has
          // drawn itself. The exploded one is made without a layer id and passed on to the output.
          if (auto hatch = markHatch(f, loop, !octagonMark, wd.subEntityTraits().layerId(), colour))
            hatch->worldDraw(&wd);
        },
        [&](EntityOutput &o) {
          o.append(markHatch(f, loop, !octagonMark, AcDbObjectId::kNull, colour).release());
        },
        [] { return nullptr; });
    break;
  }
  case kLineMark: {
    const AcGePoint3d e = getEndPoint();
    const Adesk::UInt16 colour =
        out.worldDraw() ? out.worldDraw()->subEntityTraits().color() : Adesk::UInt16(0);
    // The line is split over two markers so that it appears once in each use: marker 1 draws
    // nothing but supplies the exploded and the picked line, while the centre line marker draws it
    // and supplies neither.
    out.note(1);
    out.note(velmora::kMarkerCentreLine);
    out.pieceCollectAs(
        1, [](AcGiWorldDraw &) {},
        [&](EntityOutput &o) {
          auto line = std::make_unique<AcDbLine>(s, e);
          line->setColorIndex(colour);
          o.append(line.release());
        },
        [&]() -> AcDbEntity * { return new AcDbLine(s, e); });
    out.pieceCollectAs(
        velmora::kMarkerCentreLine,
        [&](AcGiWorldDraw &wd) {
          const AcGePoint3d ends[2] = {s, e};
          wd.geometry().polyline(2, ends);
        },
        [](EntityOutput &) {}, [] { return nullptr; });
    break;
  }
  default:
    break;
  }
}

// ---- the tap connection -----------------------------------------------------

namespace {

// Text, circle, X line and Y line of the tap connection in the plan frame
// at the start point, each in colour.
struct TapPieces {
  // Each piece is owned here until it is released to an EntityOutput, and those not handed over
  // are destroyed with the struct. Any of them may be null when its transform failed.
  std::unique_ptr<AcDbEntity> text, circle, xLine, yLine;
};

// Lays the pieces out about the origin and moves them onto direction, side and normal at the
// start. The circle's radius and each half of the cross are one unit, the text height a quarter of
// it.
TapPieces tapPieces(const AcGePoint3d &start, const AcGeVector3d &direction,
                    const AcGeVector3d &side, const AcGeVector3d &normal, double unit,
                    Adesk::UInt16 colour) {
  const AcGeMatrix3d frame = alignTo(start, direction, side, normal);
  TapPieces p;
  auto text = std::make_unique<AcDbText>();
  text->setHeight(0.25 * unit);
  text->setPosition(AcGePoint3d::kOrigin);
  text->setNormal(AcGeVector3d::kZAxis);
  text->setTextString(L"TAP CONNECTION");
  auto keep = [&](std::unique_ptr<AcDbEntity> e) -> std::unique_ptr<AcDbEntity> {
    if (!e)
      return nullptr;
    e->setColorIndex(colour);
    if (e->transformBy(frame) != Acad::eOk)
      return nullptr;
    return e;
  };
  p.text = keep(std::move(text));
  p.circle = keep(std::make_unique<AcDbCircle>(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, unit));
  p.xLine = keep(std::make_unique<AcDbLine>(AcGePoint3d(-unit, 0, 0), AcGePoint3d(unit, 0, 0)));
  p.yLine = keep(std::make_unique<AcDbLine>(AcGePoint3d(0, -unit, 0), AcGePoint3d(0, unit, 0)));
  return p;
}

} // namespace

// Hands over the pieces as finished entities, each drawing itself, whereas tapConnectionSymbol
// draws the circle and the cross through the geometry. drawExplodeTapConnection uses this one and
// drawDoubleMode the other.
void AttachmentComponent::tapConnectionPieces(EntityOutput &out) {
  if (programCode != kTapConnection || !velmora::isFinite(StartPointToDraw) ||
      !velmora::isFinite(direction) || !velmora::isFinite(normal))
    return;
  const Adesk::UInt16 colour =
      out.worldDraw() ? out.worldDraw()->subEntityTraits().color() : Adesk::UInt16(0);
  TapPieces p =
      tapPieces(StartPointToDraw, direction, getVside(), normal, symbolUnit(systemMeasure), colour);
  // Exploded as text, circle, Y line, X line; drawn and picked under 1 to 4.
  out.entity(1, p.text.release());
  out.entity(2, p.circle.release());
  out.pieceCollectAs(
      3,
      [&](AcGiWorldDraw &wd) {
        if (p.xLine)
          p.xLine->worldDraw(&wd);
      },
      [&](EntityOutput &o) {
        // Marker 3 explodes both lines to get Y ahead of X. Releasing the Y line here leaves the
        // pointer null, so the call for marker 4 has nothing left to add and the line is not
        // exploded twice.
        o.append(p.yLine.release());
        o.append(p.xLine.release());
      },
      [&] { return p.xLine.release(); });
  out.entity(4, p.yLine.release());
}

// Answers false for other codes, leaving out untouched. The null draw context and the list passed
// on make the shared routine collect the pieces instead of drawing them.
bool AttachmentComponent::explodeOwnPieces(AcArray<void *> &out) {
  if (programCode != kTapConnection)
    return false;
  AcDbEntity *none = nullptr;
  AcArray<Adesk::Int64> markers;
  drawExplodeTapConnection(nullptr, none, markers, &out, false, 0);
  return true;
}

void AttachmentComponent::drawExplodeTapConnection(AcGiWorldDraw *draw, AcDbEntity *&entity,
                                                   AcArray<Adesk::Int64> &markers,
                                                   AcArray<void *> *explodeList, bool find,
                                                   int selectionMarker) {
  // The output gets a local list in place of the caller's markers, which therefore stay as they
  // were. entity changes only when a piece was picked.
  AcArray<Adesk::Int64> untouched;
  (void)markers;
  EntityOutput out(draw, untouched, explodeList, find, selectionMarker);
  tapConnectionPieces(out);
  if (AcDbEntity *picked = out.release())
    entity = picked;
}

void AttachmentComponent::tapConnectionSymbol(EntityOutput &out) {
  if (programCode != kTapConnection || !velmora::isFinite(StartPointToDraw) ||
      !velmora::isFinite(direction) || !velmora::isFinite(normal))
    return;
  // Leaves the symbol off plots. The test applies only while drawing, so exploding and picking
  // give the same pieces at any time.
  if (out.drawing() && out.worldDraw()->context() != nullptr &&
      out.worldDraw()->context()->isPlotGeneration())
    return;
  const double unit = symbolUnit(systemMeasure);
  const Adesk::UInt16 colour =
      out.worldDraw() ? out.worldDraw()->subEntityTraits().color() : Adesk::UInt16(0);
  TapPieces p = tapPieces(StartPointToDraw, direction, getVside(), normal, unit, colour);
  for (int m = 1; m <= 4; ++m)
    out.note(m);
  // The text draws itself; the circle and the cross are drawn through the
  // geometry and exploded and picked as the entities.
  out.entity(1, p.text.release());
  const AcGePoint3d centre = StartPointToDraw;
  const AcGeVector3d facing = normal;
  out.pieceCollectAs(
      2, [&](AcGiWorldDraw &wd) { return wd.geometry().circle(centre, unit, facing); },
      [&](EntityOutput &o) { o.append(p.circle.release()); }, [&] { return p.circle.release(); });
  // The end points are copied before the output is called, because exploding or picking gives the
  // line entity away. A line whose transform failed is null, casts to null and is skipped.
  const auto crossLine = [&](Adesk::Int64 marker, std::unique_ptr<AcDbEntity> &line) {
    const AcDbLine *shape = AcDbLine::cast(line.get());
    if (shape == nullptr)
      return;
    const AcGePoint3d ends[2] = {shape->startPoint(), shape->endPoint()};
    out.pieceCollectAs(
        marker, [&](AcGiWorldDraw &wd) { return wd.geometry().polyline(2, ends); },
        [&](EntityOutput &o) { o.append(line.release()); }, [&] { return line.release(); });
  };
  crossLine(3, p.xLine);
  crossLine(4, p.yLine);
}

// Runs tapConnectionSymbol through the viewport helper. entity is replaced only when a picked
// piece comes back; otherwise the caller's pointer is kept.
void AttachmentComponent::drawDoubleMode(AcGiViewportDraw *draw, AcDbEntity *&entity,
                                         AcArray<Adesk::Int64> &markers,
                                         AcArray<void *> *explodeList, bool find,
                                         int selectionMarker) {
  if (AcDbEntity *found =
          velmora::drawOnViewport(draw, markers, explodeList, find, selectionMarker,
                                  [&](EntityOutput &out) { tapConnectionSymbol(out); }))
    entity = found;
}
