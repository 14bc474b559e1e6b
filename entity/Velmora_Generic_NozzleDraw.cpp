/*
 * Draws, explodes, measures and lists a nozzle shown as a line from its start point to its end
 * point with a circle around the end point. Drawing and exploding share one routine, given either
 * a draw context or an array to fill, so both yield the same shapes. The extents come from
 * temporary entities instead, so a change of shape has to be made there as well.
 */
#include "entity/Velmora_Generic_Nozzle.h"

#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/rx/AcutPrintf.h"
#include "toolkit/EntityOutput.h"

#include <memory>

namespace {

constexpr Adesk::Int64 kAxisMarker = 1;
constexpr Adesk::Int64 kFaceMarker = 2;

} // namespace

// Each caller passes null for one of the two targets. The traits are set before the geometry
// because they apply to what is drawn after them; exploded pieces get their layer and colour in
// subExplode.
void Velmora_Generic_Nozzle::drawGenericNozzle(AcGiWorldDraw *draw,
                                               AcArray<void *> *explodeList) const {
  if (draw != nullptr) {
    draw->subEntityTraits().setLayer(layerId());
    draw->subEntityTraits().setColor(colorIndex());
  }
  AcArray<Adesk::Int64> markers;
  velmora::EntityOutput out(draw, markers, explodeList, false, 0);
  out.line(kAxisMarker, m.startPoint, m.endPoint);
  out.circle(kFaceMarker, m.endPoint, circleRadius(), axis());
}

Adesk::Boolean Velmora_Generic_Nozzle::subWorldDraw(AcGiWorldDraw *draw) {
  assertReadEnabled();
  drawGenericNozzle(draw, nullptr);
  return Adesk::kTrue;
}

Acad::ErrorStatus Velmora_Generic_Nozzle::subExplode(AcDbVoidPtrArray &entities) const {
  assertReadEnabled();
  const int first = entities.length();
  drawGenericNozzle(nullptr, &entities);
  // Starting at the old length leaves the caller's earlier entities alone: with 3 on entry,
  // indices 0 to 2 are skipped.
  for (int i = first; i < entities.length(); ++i) {
    auto *entity = static_cast<AcDbEntity *>(entities[i]);
    entity->setLayer(layerId(), true);
    entity->setColorIndex(colorIndex(), true);
  }
  return Acad::eOk;
}

Acad::ErrorStatus Velmora_Generic_Nozzle::subGetGeomExtents(AcDbExtents &extents) const {
  Acad::ErrorStatus status = AcDbCurve::subGetGeomExtents(extents);
  const auto line = std::make_unique<AcDbLine>(m.startPoint, m.endPoint);
  const auto circle = std::make_unique<AcDbCircle>(m.endPoint, axis(), circleRadius());
  AcDbExtents lineExtents;
  if (line->getGeomExtents(lineExtents) != Acad::eOk)
    return status;
  // The line's box replaces the base class's box, which stands only when the line has none; the
  // circle's box is then added.
  extents = lineExtents;
  AcDbExtents circleExtents;
  if (circle->getGeomExtents(circleExtents) != Acad::eOk)
    return status;
  extents.addExt(circleExtents);
  return Acad::eOk;
}

void Velmora_Generic_Nozzle::subList() const {
  assertReadEnabled();
  AcDbCurve::subList();
  acutPrintf(L"\n         Version: %d", version);
  acutPrintf(L"\n         Description: %s", m.description.GetString());
  acutPrintf(L"\n         Name: %s", m.equipmentName.GetString());
  acutPrintf(L"\n         Size: %f", m.nozzleSize);
  acutPrintf(L"\n         Rating: %s", m.flangeRating.GetString());
  acutPrintf(L"\n         Flange Thickness: %.4lf", m.flangeThickness);
  acutPrintf(L"\n         Buttweld end Point: <%.2f,%.2f,%.2f>", m.startPoint.x, m.startPoint.y,
             m.startPoint.z);
  acutPrintf(L"\n         Face end Point: <%.2f,%.2f,%.2f>", m.endPoint.x, m.endPoint.y,
             m.endPoint.z);
  if (m.neighborId.isNull()) {
    acutPrintf(L"\n         No neighbor data");
    return;
  }
  ACHAR handle[100] = L"";
  // A 64-bit handle needs at most 16 hex digits and a terminator, well within the 100 characters.
  m.neighborId.handle().getIntoAsciiBuffer(handle, 100);
  acutPrintf(L"\n   Neighbor data:");
  acutPrintf(L"\n       Neighbor handle %s:", handle);
}
