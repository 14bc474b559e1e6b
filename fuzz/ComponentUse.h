// What the module fuzz targets do with an entity of the module, as the
// host's commands and an editing session use it: list it, draw it in draw
// modes seen from each view (facing it as an elevation does) and explode
// it in each, then edit it (extents, grips, snaps in every mode at its
// pieces, stretch points and moves, crossings with a line through it, a
// move and a turn).
#pragma once

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbGripData.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/gi/ViewProjection.h"
#include "platform/rx/AcRx.h"
#include "platform/rx/PrintCapture.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void *packet);
extern "C" bool velmora_host_set_draw_mode(AcDbEntity *entity, int mode);
extern "C" bool velmora_host_face_view(AcDbEntity *entity, const AcGeVector3d *toViewer);

namespace velmora::fuzzing {

// The module started by its entry point, as the host loads it (linked in, as
// its tests link it); its banner is not shown.
inline void startModule() {
  static int appId = 0;
  PrintCapture banner;
  acrxEntryPoint(AcRx::kInitAppMsg, &appId);
  acrxEntryPoint(AcRx::kLoadDwgMsg, &appId);
}

// The draw modes the host names, and the views it draws.
constexpr int kDrawModes[] = {1, 2, 3, 4, 5};
constexpr unsigned kEveryDrawMode = (1u << 5) - 1;
constexpr ViewProjection::Kind kViews[] = {ViewProjection::kPlan, ViewProjection::kFront,
                                           ViewProjection::kSide, ViewProjection::kIso};

inline void explodeAndDrop(AcDbEntity *entity) {
  AcDbVoidPtrArray pieces;
  entity->explode(pieces);
  for (int i = 0; i < pieces.length(); ++i)
    delete static_cast<AcDbObject *>(pieces[i]);
}

// Draws in the draw modes of the mask (bit k: mode k + 1), from each view,
// and explodes in each; an entity that takes no draw mode (not a
// component) is drawn and exploded once as it is.
inline void drawInModesAndViews(AcDbDatabase &db, AcDbEntity *entity,
                                unsigned modes = kEveryDrawMode) {
  for (int mode : kDrawModes) {
    if ((modes & (1u << (mode - 1))) == 0)
      continue;
    const bool component = velmora_host_set_draw_mode(entity, mode);
    for (ViewProjection::Kind kind : kViews) {
      const ViewProjection view(kind);
      velmora_host_face_view(entity, &view.viewDirection());
      RecordingDraw draw;
      draw.setDatabase(&db);
      draw.setViewDirection(view.viewDirection());
      draw.drawAsHost(entity);
    }
    explodeAndDrop(entity);
    if (!component)
      return;
  }
}

inline void editEveryWay(AcDbEntity *entity) {
  AcDbExtents extents;
  const bool bounded = entity->getGeomExtents(extents) == Acad::eOk;
  const AcGePoint3d middle =
      bounded ? extents.minPoint() + (extents.maxPoint() - extents.minPoint()) * 0.5
              : AcGePoint3d::kOrigin;
  AcDbGripDataPtrArray grips;
  entity->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0);
  for (int i = 0; i < grips.length(); ++i)
    delete grips[i];
  AcGePoint3dArray points;
  AcDbIntArray modes, geomIds;
  entity->getGripPoints(points, modes, geomIds);
  for (int mode = AcDb::kOsModeEnd; mode <= AcDb::kOsModeNear; ++mode)
    for (Adesk::GsMarker marker : {0, 1, 20, 50, 100, 200}) {
      AcGePoint3dArray snaps;
      AcDbIntArray ids;
      entity->getOsnapPoints(static_cast<AcDb::OsnapMode>(mode), marker, middle, middle,
                             AcGeMatrix3d(), snaps, ids);
    }
  AcGePoint3dArray stretch;
  entity->getStretchPoints(stretch);
  AcDbIntArray first;
  first.append(0);
  if (!stretch.isEmpty())
    entity->moveStretchPointsAt(first, AcGeVector3d(1, 0, 0));
  entity->moveGripPointsAt(first, AcGeVector3d(0, 1, 0));
  const AcDbLine across(middle - AcGeVector3d(100, 1, 0), middle + AcGeVector3d(100, 1, 0));
  AcGePoint3dArray crossings;
  entity->intersectWith(&across, AcDb::kOnBothOperands, crossings);
  entity->intersectWith(&across, AcDb::kExtendBoth, AcGePlane::kXYPlane, crossings);
  entity->transformBy(AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis, middle) *
                      AcGeMatrix3d::translation(AcGeVector3d(3, -2, 1)));
}

inline void useAsHost(AcDbDatabase &db, AcDbEntity *entity, unsigned modes = kEveryDrawMode) {
  entity->list();
  drawInModesAndViews(db, entity, modes);
  editEveryWay(entity);
}

} // namespace velmora::fuzzing
