// The copies a host and a design application make of an entity of the
// module, and the records they pass through: a deep clone in the drawing
// (with its id translation), a block-write clone, a copy and the module's
// own clone, the undo record replayed, and the curves of the record
// converted and copied as the module's curve tools do.
#pragma once

#include "ComponentUse.h"

#include "data/PipingCompData.h"
#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbIdMapping.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDbCurve.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeCurve3d.h"
#include "toolkit/CurveTools.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <vector>

namespace velmora::fuzzing {

// The entity's record through a filer of the kind, read into a fresh
// entity of its class; null when the record does not read back.
inline std::unique_ptr<AcDbEntity> throughFiler(const AcDbEntity &entity, AcDb::FilerType type,
                                                AcDbDatabase &db) {
  MemoryFiler filer(type, &db);
  if (entity.dwgOutFields(&filer) != Acad::eOk)
    return nullptr;
  filer.rewind();
  std::unique_ptr<AcDbEntity> fresh(AcDbEntity::cast(entity.isA()->create()));
  if (fresh == nullptr || fresh->dwgInFields(&filer) != Acad::eOk)
    return nullptr;
  return fresh;
}

// An old-style polyline through a light-weight one's vertices and bulges,
// of the type the bytes choose.
inline std::unique_ptr<AcDb2dPolyline> oldStyleCopy(const AcDbPolyline &light,
                                                    FuzzedDataProvider &bytes) {
  AcGePoint3dArray vertices;
  AcGeDoubleArray bulges;
  for (unsigned i = 0; i < light.numVerts(); ++i) {
    AcGePoint3d point;
    double bulge = 0.0;
    light.getPointAt(i, point);
    light.getBulgeAt(i, bulge);
    vertices.append(point);
    bulges.append(bulge);
  }
  const auto type = static_cast<AcDb::Poly2dType>(bytes.ConsumeIntegralInRange(0, 3));
  return std::make_unique<AcDb2dPolyline>(type, vertices, 0.0, light.isClosed(), 0.0, 0.0,
                                          &bulges);
}

// A curve converted to its geometry, a light-weight polyline made of an
// old-style one both ways, and copied as the curve tools copy.
inline void convertCurve(const AcDbEntity *entity, FuzzedDataProvider &bytes) {
  if (entity == nullptr)
    return;
  if (const AcDbCurve *curve = AcDbCurve::cast(entity)) {
    AcGeCurve3d *geometry = nullptr;
    CurveTools::convertDbCurveToGeCurve(curve, geometry);
    delete geometry;
  }
  std::unique_ptr<AcDb2dPolyline> old;
  if (const AcDbPolyline *light = AcDbPolyline::cast(entity))
    old = oldStyleCopy(*light, bytes);
  else if (const AcDb2dPolyline *given = AcDb2dPolyline::cast(entity))
    old.reset(AcDb2dPolyline::cast(given->clone()));
  if (old != nullptr) {
    AcDbPolyline *converted = nullptr;
    if (CurveTools::poly2dToLWPoly(old.get(), converted) == Acad::eOk)
      delete converted;
    delete CurveTools::convertFromOld(old.get());
  }
  delete CurveTools::cloneEntity(entity);
  AcGePoint3d point;
  CurveTools::getPointAtEntity(entity, point);
}

// The curves the record holds (a pipe's centre line, a user shape's 2D
// entities) and those its explode gives.
inline void convertRecordCurves(const Velmora_Plant_Component &c, FuzzedDataProvider &bytes) {
  if (const PipingCompData *data = c.getComDataForRead()) {
    AcDbCurve *centreLine = nullptr;
    data->getCenterLinePointer(centreLine);
    convertCurve(centreLine, bytes);
  }
  const AcArray<AcDbEntity *> &entities = c.get2dEntities();
  for (int i = 0; i < entities.length() && i < 8; ++i)
    convertCurve(entities[i], bytes);
  AcDbVoidPtrArray pieces;
  c.explode(pieces);
  for (int i = 0; i < pieces.length(); ++i) {
    std::unique_ptr<AcDbObject> piece(static_cast<AcDbObject *>(pieces[i]));
    if (i < 24)
      convertCurve(AcDbEntity::cast(piece.get()), bytes);
  }
}

// The module's clone and the copies a design application takes while it
// jigs a copy: its 2D entities, its user-shape body and its block-write
// entities handed to the clone, then compared.
inline void copyAsDesignApplication(Velmora_Plant_Component &c) {
  std::unique_ptr<AcDbObject> made(c.Velmora_Plant_Component_Clone());
  auto *copy = Velmora_Plant_Component::cast(made.get());
  if (copy == nullptr)
    return;
  copy->createNewClass(&c);
  copy->cloneEntitiesFromEntity(&c);
  std::unique_ptr<AcDb3dSolid> body(c.getUserShape3dSolidForCloneJigging());
  copy->initUserShape3dSolidForCloneJigging(body.get());
  std::vector<AcDbEntity *> entities;
  std::vector<int> flags;
  c.getWBlockEntitiesForCloneJigging(entities, flags);
  AcArray<AcDbEntity *> handed;
  AcArray<int> handedFlags;
  for (size_t i = 0; i < entities.size(); ++i) {
    handed.append(entities[i]);
    handedFlags.append(i < flags.size() ? flags[i] : 0);
  }
  copy->initWBlockEntitiesForCloneJigging(handed, handedFlags);
  entities.clear();
  flags.clear();
  c.getWBlockEntities(entities, flags);
  copy->initWBlockEntities(entities, flags);
  CStringArray differences;
  c.Compare(differences, copy);
  copy->Compare(differences, &c);
  RecordingDraw draw;
  draw.drawAsHost(copy);
}

// Now and then: the open entity passed through the record kind of a copy,
// a block write, a deep clone or an undo; the copy is listed and drawn once.
inline void copyThroughRecords(AcDbEntity *entity, AcDbDatabase &db, FuzzedDataProvider &bytes) {
  if (!bytes.ConsumeBool())
    return;
  const AcDb::FilerType kinds[] = {AcDb::kCopyFiler, AcDb::kWblockCloneFiler,
                                   AcDb::kDeepCloneFiler, AcDb::kUndoFiler};
  const AcDb::FilerType kind = kinds[bytes.ConsumeIntegralInRange<size_t>(0, 3)];
  std::unique_ptr<AcDbEntity> copy = throughFiler(*entity, kind, db);
  if (copy == nullptr)
    return;
  copy->list();
  RecordingDraw draw;
  draw.setDatabase(&db);
  draw.drawAsHost(copy.get());
  if (auto *component = Velmora_Plant_Component::cast(copy.get())) {
    convertRecordCurves(*component, bytes);
    if (bytes.ConsumeBool())
      copyAsDesignApplication(*component);
  }
}

// The closed entity deep-cloned in its own drawing (the clone's references
// translated), then edited under an undo mark and the edit undone; the
// clone is drawn and listed, the undone entity drawn again.
inline void cloneAndUndoInDrawing(AcDbDatabase &db, const AcDbObjectId &id,
                                  FuzzedDataProvider &bytes) {
  if (bytes.ConsumeBool()) {
    AcDbIdMapping map;
    AcDbObjectIdArray ids;
    ids.append(id);
    db.deepCloneObjects(ids, db.modelSpaceId(), map);
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    AcDbEntity *clone = nullptr;
    if (map.compute(pair) && !pair.value().isNull() &&
        acdbOpenAcDbEntity(clone, pair.value(), AcDb::kForWrite) == Acad::eOk) {
      clone->list();
      RecordingDraw draw;
      draw.setDatabase(&db);
      draw.drawAsHost(clone);
      clone->erase();
      clone->close();
    }
  }
  if (!bytes.ConsumeBool())
    return;
  const bool recording = db.undoRecording();
  db.setUndoRecording(true);
  db.startUndoMark();
  AcDbEntity *entity = nullptr;
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) == Acad::eOk) {
    entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3)));
    entity->close();
  }
  db.undo();
  db.setUndoRecording(recording);
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) == Acad::eOk) {
    RecordingDraw draw;
    draw.setDatabase(&db);
    draw.drawAsHost(entity);
    entity->close();
  }
}

} // namespace velmora::fuzzing
