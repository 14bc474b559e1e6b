#include "toolkit/EntityOutput.h"

#include "toolkit/CurveTools.h"

#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldGeometry.h"

namespace velmora {

namespace {

OutputMode modeOf(AcGiWorldDraw *worldDraw, AcArray<void *> *entities, bool pick) {
  if (pick)
    return OutputMode::Pick;
  if (worldDraw)
    return OutputMode::Draw;
  return entities ? OutputMode::Collect : OutputMode::None;
}

} // namespace

EntityOutput::EntityOutput(AcGiWorldDraw *worldDraw, AcArray<Adesk::Int64> &markers,
                           AcArray<void *> *entities, bool pick, Adesk::Int64 pickId)
    : mMode(modeOf(worldDraw, entities, pick)), mWorldDraw(pick ? nullptr : worldDraw),
      mMarkers(markers), mEntities(entities), mPickId(pickId) {}

EntityOutput::~EntityOutput() { delete mPicked; }

void EntityOutput::note(Adesk::Int64 marker) {
  if (mMode == OutputMode::Draw || mMode == OutputMode::Pick)
    mMarkers.append(marker);
}

void EntityOutput::append(AcDbEntity *entity) {
  if (!entity)
    return;
  if (mMode == OutputMode::Collect && mEntities)
    mEntities->append(entity);
  else
    delete entity;
}

void EntityOutput::setFillType(AcGiFillType type) {
  if (mMode == OutputMode::Draw)
    mWorldDraw->subEntityTraits().setFillType(type);
}

void EntityOutput::setMarker(Adesk::Int64 marker) {
  if (mMode == OutputMode::Draw)
    mWorldDraw->subEntityTraits().setSelectionMarker(static_cast<Adesk::LongPtr>(marker));
}

AcDbEntity *EntityOutput::release() {
  AcDbEntity *picked = mPicked;
  mPicked = nullptr;
  return picked;
}

void EntityOutput::line(Adesk::Int64 marker, const AcGePoint3d &a, const AcGePoint3d &b) {
  piece(
      marker,
      [&](AcGiWorldDraw &wd) {
        const AcGePoint3d points[2] = {a, b};
        wd.geometry().polyline(2, points);
      },
      [&]() -> AcDbEntity * { return new AcDbLine(a, b); });
}

void EntityOutput::polyline(Adesk::Int64 marker, const AcGePoint3dArray &points, bool closed) {
  if (points.length() < 2)
    return;
  piece(
      marker,
      [&](AcGiWorldDraw &wd) {
        AcGePoint3dArray drawn = points;
        if (closed)
          drawn.append(points[0]);
        wd.geometry().polyline(static_cast<Adesk::UInt32>(drawn.length()), drawn.asArrayPtr());
      },
      [&]() -> AcDbEntity * {
        return new AcDb3dPolyline(AcDb::k3dSimplePoly, points,
                                  closed ? Adesk::kTrue : Adesk::kFalse);
      });
}

void EntityOutput::circle(Adesk::Int64 marker, const AcGePoint3d &centre, double radius,
                          const AcGeVector3d &normal) {
  if (!(radius > 0.0))
    return;
  piece(
      marker, [&](AcGiWorldDraw &wd) { wd.geometry().circle(centre, radius, normal); },
      [&]() -> AcDbEntity * { return new AcDbCircle(centre, normal, radius); });
}

void EntityOutput::arc(Adesk::Int64 marker, const AcGePoint3d &start, const AcGePoint3d &mid,
                       const AcGePoint3d &end) {
  piece(
      marker, [&](AcGiWorldDraw &wd) { wd.geometry().circularArc(start, mid, end); },
      [&]() -> AcDbEntity * { return CurveTools::createArcFrom3Points(start, mid, end); });
}

void EntityOutput::filledPolygon(Adesk::Int64 marker, const AcGePoint3dArray &corners) {
  if (corners.length() < 3)
    return;
  piece(
      marker,
      [&](AcGiWorldDraw &wd) {
        wd.subEntityTraits().setFillType(kAcGiFillAlways);
        wd.geometry().polygon(static_cast<Adesk::UInt32>(corners.length()), corners.asArrayPtr());
        wd.subEntityTraits().setFillType(kAcGiFillNever);
      },
      [&]() -> AcDbEntity * {
        return new AcDb3dPolyline(AcDb::k3dSimplePoly, corners, Adesk::kTrue);
      });
}

void EntityOutput::entity(Adesk::Int64 marker, AcDbEntity *entity) {
  if (!entity)
    return;
  bool kept = false;
  pieceCollectAs(
      marker, [&](AcGiWorldDraw &wd) { entity->worldDraw(&wd); },
      [&](EntityOutput &out) {
        out.append(entity);
        kept = true;
      },
      [&]() -> AcDbEntity * {
        kept = true;
        return entity;
      });
  if (!kept)
    delete entity;
}

} // namespace velmora
