// What an associative tool asks of a component's subentities through its
// persistent-subentity extension: each subentity's persistent id made,
// turned back into transient ids, mirrored and released; its geometry
// read, and set again as read; an edge's vertices; face silhouettes; the
// rigid set.
#pragma once

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbCompoundObjectId.h"
#include "platform/ge/AcGeCurve3d.h"
#include "platform/ge/AcGeEntity3d.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGeSurface.h"
#include "platform/solid/AcDbAssocPersSubentId.h"
#include "platform/solid/AcDbAssocPersSubentIdPE.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace velmora::fuzzing {

// Takes one persistent id through its whole life. The id stays owned here, so it is released
// through the extension while the object still exists and deleted only afterwards.
inline void usePersistentSubentity(AcDbAssocPersSubentIdPE &pe, AcDbEntity &entity,
                                   AcDbDatabase *db, const AcDbSubentId &id) {
  const AcDbCompoundObjectId compound(entity.objectId());
  AcDbAssocPersSubentId *persistent = pe.createNewPersSubent(&entity, db, compound, id);
  if (persistent == nullptr)
    return;
  AcArray<AcDbSubentId> transient;
  pe.getTransientSubentIds(&entity, db, persistent, transient);
  pe.makePersSubentPurgeable(&entity, db, persistent, false);
  // The call may put a new object in this pointer or leave it as it was. Only a different object
  // is deleted here; deleting the same one would free it twice, as the end of the function deletes
  // the original.
  AcDbAssocPersSubentId *mirrored = persistent;
  if (pe.mirrorPersSubent(&entity, db, mirrored) == Acad::eOk && mirrored != persistent)
    delete mirrored;
  pe.releasePersSubent(&entity, db, persistent);
  delete persistent;
}

// Each setter runs only after its getter succeeded and is given back exactly what was read. The
// getter for the subentity's own type comes first, then the general one, which also serves types
// the switch does not handle.
inline void useSubentityGeometry(AcDbAssocPersSubentIdPE &pe, AcDbEntity &entity,
                                 const AcDbSubentId &id) {
  switch (id.type()) {
  case AcDb::kVertexSubentType: {
    AcGePoint3d position;
    if (pe.getVertexSubentityGeometry(&entity, id, position) == Acad::eOk)
      pe.setVertexSubentityGeometry(&entity, id, position);
    break;
  }
  case AcDb::kEdgeSubentType: {
    AcDbSubentId start, end;
    AcArray<AcDbSubentId> others, control, fit;
    pe.getEdgeVertexSubentities(&entity, id, start, end, others);
    pe.getSplineEdgeVertexSubentities(&entity, id, start, end, control, fit);
    AcGeCurve3d *curve = nullptr;
    if (pe.getEdgeSubentityGeometry(&entity, id, curve) == Acad::eOk)
      pe.setEdgeSubentityGeometry(&entity, id, curve);
    // Deleted outside the condition, so a curve handed out by a failing read is freed too, and
    // null does no harm. The setter only borrows the pointer.
    delete curve;
    break;
  }
  case AcDb::kFaceSubentType: {
    AcGeSurface *surface = nullptr;
    if (pe.getFaceSubentityGeometry(&entity, id, surface) == Acad::eOk)
      pe.setFaceSubentityGeometry(&entity, id, surface);
    delete surface;
    const AcGeMatrix3d view;
    // The array holds plain pointers and does not free the curves, hence the loop that deletes
    // them.
    AcArray<AcGeCurve3d *> silhouettes;
    pe.getFaceSilhouetteGeometry(&entity, id, &view, silhouettes);
    for (int i = 0; i < silhouettes.length(); ++i)
      delete silhouettes[i];
    break;
  }
  default:
    break;
  }
  AcGeEntity3d *geometry = nullptr;
  if (pe.getSubentityGeometry(&entity, id, geometry) == Acad::eOk)
    pe.setSubentityGeometry(&entity, id, geometry);
  delete geometry;
}

// Now and then: a few subentities of each type.
inline void askPersistentSubentities(AcDbEntity &entity, FuzzedDataProvider &bytes) {
  if (!bytes.ConsumeBool())
    return;
  // The extension object belongs to the class it is registered on, so it is not deleted here.
  auto *pe = AcDbAssocPersSubentIdPE::cast(entity.queryX(AcDbAssocPersSubentIdPE::desc()));
  if (pe == nullptr)
    return;
  AcDbDatabase *db = entity.database();
  // The limit holds for each type separately: with 4 drawn and 20 edges, the first four edges are
  // used, and the three types together never exceed 18 subentities.
  const int most = bytes.ConsumeIntegralInRange(1, 6);
  for (AcDb::SubentType type :
       {AcDb::kVertexSubentType, AcDb::kEdgeSubentType, AcDb::kFaceSubentType}) {
    AcArray<AcDbSubentId> ids;
    // The ids are collected before any geometry of this type is set, so the later ones are used as
    // they stood before those changes.
    pe->getAllSubentities(&entity, type, ids);
    for (int i = 0; i < ids.length() && i < most; ++i) {
      usePersistentSubentity(*pe, entity, db, ids[i]);
      useSubentityGeometry(*pe, entity, ids[i]);
    }
  }
  AcArray<AcDbSubentId> ofClass;
  pe->getAllSubentities(&entity, AcDbEntity::desc(), ofClass);
  AcGeMatrix3d transform;
  AcDbObjectIdArray path;
  // The path names the entity alone, with no block reference around it.
  path.append(entity.objectId());
  pe->getSubentGeometryXform(&entity, path, transform);
  int state = 0;
  pe->getRigidSetState(&entity, state);
  // The matrix is reused from the path query above. It is set only when this read succeeds, so the
  // path's transform is not passed on as the rigid set's.
  if (pe->getRigidSetTransform(&entity, transform) == Acad::eOk)
    pe->setRigidSetTransform(&entity, transform);
}

} // namespace velmora::fuzzing
