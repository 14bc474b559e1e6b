// What an associative feature (a dimension or a constraint a user puts on
// a component's edge, face or vertex) asks of the component through its
// subentity extension, driven by the fuzz bytes: a few of its subentities
// of a kind the bytes pick named persistently and found again, their
// vertices and geometry read and set, a face's silhouette, the rigid set,
// then the names let go. The bytes come from a source with the field values
// of component_records.cpp (small, flag, vector).
#pragma once

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbCompoundObjectId.h"
#include "platform/ge/AcGeCurve3d.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGeSurface.h"
#include "platform/solid/AcDbAssocPersSubentId.h"
#include "platform/solid/AcDbAssocPersSubentIdPE.h"

#include <memory>

namespace velmora::fuzzing {

inline void readAndSetGeometry(AcDbAssocPersSubentIdPE &pe, Velmora_Plant_Component &c,
                               const AcDbSubentId &id, const AcGeVector3d &moved) {
  switch (id.type()) {
  case AcDb::kVertexSubentType: {
    AcGePoint3d at;
    if (pe.getVertexSubentityGeometry(&c, id, at) == Acad::eOk)
      pe.setVertexSubentityGeometry(&c, id, at + moved);
    break;
  }
  case AcDb::kEdgeSubentType: {
    AcDbSubentId start, end;
    AcArray<AcDbSubentId> others, controls, fits;
    pe.getEdgeVertexSubentities(&c, id, start, end, others);
    pe.getSplineEdgeVertexSubentities(&c, id, start, end, controls, fits);
    AcGeCurve3d *curve = nullptr;
    if (pe.getEdgeSubentityGeometry(&c, id, curve) == Acad::eOk) {
      std::unique_ptr<AcGeCurve3d> owned(curve);
      pe.setEdgeSubentityGeometry(&c, id, owned.get());
    }
    break;
  }
  case AcDb::kFaceSubentType: {
    AcGeSurface *surface = nullptr;
    if (pe.getFaceSubentityGeometry(&c, id, surface) == Acad::eOk) {
      std::unique_ptr<AcGeSurface> owned(surface);
      pe.setFaceSubentityGeometry(&c, id, owned.get());
    }
    const AcGeMatrix3d view;
    AcArray<AcGeCurve3d *> silhouette;
    pe.getFaceSilhouetteGeometry(&c, id, &view, silhouette);
    for (int i = 0; i < silhouette.length(); ++i)
      delete silhouette[i];
    std::unique_ptr<AcDbAssocPersSubentId> named(
        pe.createNewPersFaceSilhouetteId(&c, nullptr, AcDbCompoundObjectId(), id, &view));
    AcArray<AcDbSubentId> found;
    pe.getTransientFaceSilhouetteIds(&c, nullptr, named.get(), found);
    break;
  }
  default:
    break;
  }
}

template <class Source> void associateToSubentities(Source &in, Velmora_Plant_Component &c) {
  if (!in.flag())
    return;
  auto *pe = AcDbAssocPersSubentIdPE::cast(c.queryX(AcDbAssocPersSubentIdPE::desc()));
  if (pe == nullptr)
    return;
  const AcDb::SubentType types[] = {AcDb::kVertexSubentType, AcDb::kEdgeSubentType,
                                    AcDb::kFaceSubentType};
  AcArray<AcDbSubentId> ids;
  pe->getAllSubentities(&c, types[in.small(2)], ids);
  for (int i = 0, picked = in.small(3); i < ids.length() && i < picked; ++i) {
    const AcDbSubentId &id = ids[in.small(ids.length() - 1)];
    std::unique_ptr<AcDbAssocPersSubentId> named(
        pe->createNewPersSubent(&c, nullptr, AcDbCompoundObjectId(), id));
    AcArray<AcDbSubentId> found;
    pe->getTransientSubentIds(&c, nullptr, named.get(), found);
    readAndSetGeometry(*pe, c, id, in.vector(0));
    pe->makePersSubentPurgeable(&c, nullptr, named.get(), in.flag());
    pe->transferPersSubentToAnotherEntity(&c, nullptr, &c, nullptr, named.get());
    pe->releasePersSubent(&c, nullptr, named.get());
  }
  int state = 0;
  pe->getRigidSetState(&c, state);
  AcGeMatrix3d rigid;
  if (pe->getRigidSetTransform(&c, rigid) == Acad::eOk)
    pe->setRigidSetTransform(&c, rigid);
  AcGeMatrix3d xform;
  AcDbObjectIdArray path;
  path.append(c.objectId());
  pe->getSubentGeometryXform(&c, path, xform);
}

} // namespace velmora::fuzzing
