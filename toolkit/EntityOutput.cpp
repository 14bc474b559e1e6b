/*
 * Sends each shape to the one destination fixed at construction: a world draw, a caller's array of
 * entities, or a candidate kept for picking. The shape methods turn away input that makes no
 * shape, then hand piece or pieceCollectAs one callable that draws and others that build entities,
 * so the same call serves each mode. Traits such as colour and marker go to mDrawTo and are
 * dropped where that is null. A picked entity belongs to this object until release() passes it on.
 */
#include "toolkit/EntityOutput.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/CurveTools.h"

#include <cmath>

namespace velmora {

namespace {

// Picking wins over drawing, and drawing over collecting: given both a world draw and an array,
// nothing is collected.
OutputMode modeOf(AcGiWorldDraw *worldDraw, AcArray<void *> *entities, bool pick) {
  if (pick)
    return OutputMode::Pick;
  if (worldDraw)
    return OutputMode::Draw;
  return entities ? OutputMode::Collect : OutputMode::None;
}

// While picking, the world draw is used only if the caller asked for DrawThenPick; otherwise the
// null result silences the trait setters.
AcGiWorldDraw *drawTarget(OutputMode mode, AcGiWorldDraw *worldDraw, PickWithDraw withDraw) {
  if (mode == OutputMode::Draw)
    return worldDraw;
  if (mode == OutputMode::Pick && withDraw == PickWithDraw::DrawThenPick)
    return worldDraw;
  return nullptr;
}

} // namespace

// mDrawTo is worked out from mMode, so mMode must be declared before it in the class; members are
// initialised in declaration order, whatever the order written here.
EntityOutput::EntityOutput(AcGiWorldDraw *worldDraw, AcArray<Adesk::Int64> &markers,
                           AcArray<void *> *entities, bool pick, Adesk::Int64 pickId,
                           PickWithDraw withDraw)
    : mMode(modeOf(worldDraw, entities, pick)), mHostDraw(worldDraw),
      mDrawTo(drawTarget(mMode, worldDraw, withDraw)), mMarkers(&markers), mEntities(entities),
      mPickId(pickId), mSetsMarkers(true) {}

// This form never picks and keeps no markers, so note() and setMarker() do nothing. A world draw
// that is not null always means Draw mode here, which is why it can serve as mDrawTo directly.
EntityOutput::EntityOutput(AcGiWorldDraw *worldDraw, AcArray<void *> *entities)
    : mMode(modeOf(worldDraw, entities, false)), mHostDraw(worldDraw), mDrawTo(worldDraw),
      mMarkers(nullptr), mEntities(entities), mPickId(0), mSetsMarkers(false) {}

EntityOutput::~EntityOutput() { delete mPicked; }

void EntityOutput::note(Adesk::Int64 marker) {
  if (mMarkers && (mMode == OutputMode::Draw || mMode == OutputMode::Pick))
    mMarkers->append(marker);
}

// Takes ownership in every mode: the entity ends up in the caller's array or is deleted here, so
// it must not be used after the call unless collecting.
void EntityOutput::append(AcDbEntity *entity) {
  if (!entity)
    return;
  if (mMode == OutputMode::Collect && mEntities)
    mEntities->append(entity);
  else
    delete entity;
}

void EntityOutput::setFillType(AcGiFillType type) {
  if (mDrawTo)
    mDrawTo->subEntityTraits().setFillType(type);
}

void EntityOutput::setColor(Adesk::UInt16 colorIndex) {
  if (mDrawTo)
    mDrawTo->subEntityTraits().setColor(colorIndex);
}

// For kUnmarked the traits are not touched, so a marker set earlier stays in force.
void EntityOutput::setMarker(Adesk::Int64 marker) {
  if (mDrawTo && mSetsMarkers && marker != kUnmarked)
    mDrawTo->subEntityTraits().setSelectionMarker(static_cast<Adesk::LongPtr>(marker));
}

// Goes to the host's world draw even when picking without drawing, where setFillType does nothing.
void EntityOutput::presetFillType(AcGiFillType type) {
  if (mHostDraw)
    mHostDraw->subEntityTraits().setFillType(type);
}

void EntityOutput::advanceWhenDrawing(int &counter, int steps) const {
  if (mMode == OutputMode::Draw)
    counter += steps;
}

// The caller owns the result. Clearing mPicked keeps the destructor from deleting it, and a second
// call gives null until something is picked again.
AcDbEntity *EntityOutput::release() {
  AcDbEntity *picked = mPicked;
  mPicked = nullptr;
  return picked;
}

Adesk::Boolean EntityOutput::drawPline(AcGiWorldDraw &wd, const AcDbPolyline &polyline) {
  return wd.geometry().pline(polyline);
}

AcDbEntity *EntityOutput::thinned(std::unique_ptr<AcDbPolyline> polyline, double width) {
  if (polyline)
    polyline->setConstantWidth(width);
  return polyline.release();
}

void EntityOutput::line(Adesk::Int64 marker, const AcGePoint3d &a, const AcGePoint3d &b) {
  piece(
      marker,
      [&](AcGiWorldDraw &wd) {
        const AcGePoint3d points[2] = {a, b};
        return wd.geometry().polyline(2, points);
      },
      [&]() -> AcDbEntity * { return new AcDbLine(a, b); });
}

void EntityOutput::polyline(Adesk::Int64 marker, const AcGePoint3dArray &points, bool closed) {
  if (points.length() < 2)
    return;
  piece(
      marker,
      [&](AcGiWorldDraw &wd) {
        // Closing repeats the first point, so four corners are drawn as five points. The entity
        // below keeps the four and carries a closed flag instead.
        AcGePoint3dArray drawn = points;
        if (closed)
          drawn.append(points[0]);
        return wd.geometry().polyline(static_cast<Adesk::UInt32>(drawn.length()),
                                      drawn.asArrayPtr());
      },
      [&]() -> AcDbEntity * {
        return new AcDb3dPolyline(AcDb::k3dSimplePoly, points,
                                  closed ? Adesk::kTrue : Adesk::kFalse);
      });
}

// One coordinate that is not finite drops the whole chain. So does a chain whose points all
// coincide with the first, or an empty one, since extent then stays false.
void EntityOutput::lineChain(Adesk::Int64 marker, const AcGePoint3dArray &points) {
  bool extent = false;
  for (int i = 0; i < points.length(); ++i) {
    const AcGePoint3d &p = points[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
      return;
    extent = extent || !p.isEqualTo(points[0]);
  }
  if (!extent)
    return;
  pieceCollectAs(
      marker,
      [&](AcGiWorldDraw &wd) {
        return wd.geometry().polyline(static_cast<Adesk::UInt32>(points.length()),
                                      points.asArrayPtr());
      },
      [&](EntityOutput &out) {
        // Collecting gives one line per segment and skips those of no length: A, B, B, C yields
        // A-B and B-C. The builder after this one makes a single entity for the whole chain.
        for (int i = 0; i + 1 < points.length(); ++i)
          if (!points[i].isEqualTo(points[i + 1]))
            out.append(new AcDbLine(points[i], points[i + 1]));
      },
      [&]() -> AcDbEntity * {
        if (points.length() == 2)
          return new AcDbLine(points[0], points[1]);
        return new AcDb3dPolyline(AcDb::k3dSimplePoly, points, Adesk::kFalse);
      });
}

void EntityOutput::circle(Adesk::Int64 marker, const AcGePoint3d &centre, double radius,
                          const AcGeVector3d &normal) {
  // Written as a negation so that a NaN radius is refused along with zero and negative ones.
  if (!(radius > 0.0))
    return;
  piece(
      marker, [&](AcGiWorldDraw &wd) { return wd.geometry().circle(centre, radius, normal); },
      [&]() -> AcDbEntity * { return new AcDbCircle(centre, normal, radius); });
}

void EntityOutput::arc(Adesk::Int64 marker, const AcGePoint3d &start, const AcGePoint3d &mid,
                       const AcGePoint3d &end) {
  // The arc is built in every mode as a test, so where none can be made nothing is drawn either.
  // If an entity is wanted the probe itself is handed over; otherwise it is freed on return.
  std::unique_ptr<AcDbArc> probe(CurveTools::createArcFrom3Points(start, mid, end));
  if (!probe)
    return;
  piece(
      marker, [&](AcGiWorldDraw &wd) { return wd.geometry().circularArc(start, mid, end); },
      [&]() -> AcDbEntity * { return probe.release(); });
}

void EntityOutput::filledPolygon(Adesk::Int64 marker, const AcGePoint3dArray &corners) {
  if (corners.length() < 3)
    return;
  piece(
      marker,
      [&](AcGiWorldDraw &wd) {
        wd.subEntityTraits().setFillType(kAcGiFillAlways);
        const Adesk::Boolean answer = wd.geometry().polygon(
            static_cast<Adesk::UInt32>(corners.length()), corners.asArrayPtr());
        // The fill type is left at never, not put back to what it was before the call.
        wd.subEntityTraits().setFillType(kAcGiFillNever);
        return answer;
      },
      [&]() -> AcDbEntity * {
        return new AcDb3dPolyline(AcDb::k3dSimplePoly, corners, Adesk::kTrue);
      });
}

void EntityOutput::entity(Adesk::Int64 marker, AcDbEntity *entity) {
  if (!entity)
    return;
  // Owned from here on, so an entity that no callable releases is freed on return. Releasing
  // empties the pointer, so drawing has to come before it.
  std::unique_ptr<AcDbEntity> owned(entity);
  pieceCollectAs(
      marker, [&](AcGiWorldDraw &wd) { owned->worldDraw(&wd); },
      [&](EntityOutput &out) { out.append(owned.release()); },
      [&]() -> AcDbEntity * { return owned.release(); });
}

void EntityOutput::pline(Adesk::Int64 marker, std::unique_ptr<AcDbPolyline> polyline,
                         double collectedWidth) {
  if (!polyline)
    return;
  // The drawing uses the polyline's own widths; collectedWidth is set only on the entity handed
  // out. Both builders move the polyline away, so it can be drawn only before they run.
  pieceCollectAs(
      marker, [&](AcGiWorldDraw &wd) { return drawPline(wd, *polyline); },
      [&](EntityOutput &out) { out.append(thinned(std::move(polyline), collectedWidth)); },
      [&] { return thinned(std::move(polyline), collectedWidth); });
}

} // namespace velmora
