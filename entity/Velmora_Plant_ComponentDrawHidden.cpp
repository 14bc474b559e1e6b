// The hidden-line plot: the component's 2D outline seen from the viewport,
// drawn in place of its body.
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/DrawModeDispatch.h"
#include "data/PipingCompData.h"
#include "platform/db/AcDbViewport.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/gi/AcGiViewportDraw.h"
#include "platform/gi/AcGiViewportGeometry.h"
#include "toolkit/Create3DSolidFunction.h"

using namespace velmora;

namespace {

constexpr int kByLayer = 256;

// The array holds untyped pointers, so each is cast back to AcDbEntity before it is deleted.
// Emptying the list afterwards keeps freed pointers out of reach.
void deleteAll(AcArray<void *> &entities) {
  for (int i = 0; i < entities.length(); ++i)
    delete static_cast<AcDbEntity *>(entities[i]);
  entities.removeAll();
}

} // namespace

// Returns 0 when nothing was drawn because there is no data, no readable viewport or no hidden
// shade plot, -1 when a body of revolution is seen end-on, and 1 once the outline is drawn.
int Velmora_Plant_Component::subViewportDrawHidden(AcGiViewportDraw *draw,
                                                   const AcDbObjectId &linetype) {
  assertReadEnabled();
  if (draw == nullptr || m_data == nullptr)
    return 0;
  AcDbViewport *viewport = nullptr;
  if (acdbOpenObject(viewport, draw->viewportObjectId(), AcDb::kForRead) != Acad::eOk)
    return 0;
  const bool hidden = viewport->shadePlot() == AcDbViewport::kHidden;
  const AcGeVector3d view = viewport->viewDirection();
  viewport->close();
  if (!hidden)
    return 0;

  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  const AcGeVector3d direction = m_data->getDirection();
  const AcGeVector3d normal = m_data->getNormal();
  const AcGeVector3d across = direction.crossProduct(normal).normal() * m_data->getTurnLeft();
  AcGeVector3d x, y, z;
  switch (m_data->getViewMode()) {
  case kViewPlan:
    x = direction;
    y = across;
    z = normal;
    break;
  case kViewHorizontal:
    x = direction;
    y = normal;
    z = across;
    break;
  default:
    x = y = z = AcGeVector3d(0, 0, 0);
    break;
  }
  const AcGePoint3d origin = m_data->getConnectionPoint(0);
  AcGiViewportGeometry &geometry = draw->geometry();
  AcArray<void *> collected;

  auto drawAsOutline = [&](AcDbEntity *entity) {
    entity->setLayer(layerId());
    entity->setLinetype(linetype);
    entity->setColorIndex(kByLayer);
    geometry.draw(entity);
  };

  // The outline is turned about the run to face the viewer. With direction (1,0,0) and view
  // (0,0,1), n is (0,-1,0), so the width spreads at right angles to the view. An end-on run has no
  // such n and leaves before any pieces are collected.
  if (m_data->isBodyOfRevolution()) {
    if (direction.isParallelTo(view, tol))
      return -1;
    const AcGeVector3d n = direction.crossProduct(view).normal();
    z = x.crossProduct(y);
    collectPieces(*m_data, PieceRoutine::DoubleLine, collected);
    const AcGeMatrix3d align = AcGeMatrix3d::alignCoordSys(origin, y, z, direction, origin, n,
                                                           n.crossProduct(direction), direction);
    AcGePoint3dArray starts;
    AcGePoint3dArray ends;
    for (int i = 0; i < collected.length(); ++i) {
      auto *entity = static_cast<AcDbEntity *>(collected[i]);
      entity->transformBy(align);
      if (auto *line = AcDbLine::cast(entity)) {
        const AcGePoint3d a = line->startPoint();
        const AcGePoint3d b = line->endPoint();
        // A line that touches connection point 0 is neither drawn nor counted, so the two-line
        // tests below see just the side lines.
        if (a.isEqualTo(origin, tol) || b.isEqualTo(origin, tol))
          continue;
        const AcGePoint3d points[2] = {a, b};
        geometry.polyline(2, points);
        starts.append(a);
        ends.append(b);
      } else {
        drawAsOutline(entity);
      }
    }
    deleteAll(collected);
    // An end without a neighbour is closed by a line joining the two sides. Any other number of
    // side lines leaves it open.
    if (getNeighborIdAtConnection(0).isNull() && starts.length() == 2)
      geometry.polyline(2, starts.asArrayPtr());
    if (getNeighborIdAtConnection(1).isNull() && ends.length() == 2)
      geometry.polyline(2, ends.asArrayPtr());
    return 1;
  }

  AcDbEntity *entity = nullptr;
  AcArray<Adesk::Int64> markers;
  // When z runs along the view, the plain double-line outline already faces the viewer. Otherwise
  // the data draws a view of its own, numbered 1 or 2.
  if (z.isParallelTo(view, tol)) {
    collectPieces(*m_data, PieceRoutine::DoubleLine, collected);
  } else {
    int byView = 2;
    if (m_data->picksHiddenViewByRun())
      byView = direction.isParallelTo(view, tol) ? 2 : 1;
    m_data->drawDoubleModeByView(byView, nullptr, entity, markers, &collected, false, 0);
    delete entity;
  }
  for (int i = 0; i < collected.length(); ++i)
    drawAsOutline(static_cast<AcDbEntity *>(collected[i]));
  // The pieces were made for this picture alone and are freed once drawn.
  deleteAll(collected);
  return 1;
}
