/*
 * Gives the host's associative framework lasting ids for the edges and vertices a component draws,
 * and turns them back into current ones. A drawn piece is known by its graphics markers, which the
 * component lists afresh for each query; the index of a sub-entity id is such a marker. Queries on
 * edges and vertices search these records first and turn to mSolidExtension, the handler for the
 * solid body, when nothing matches and the component is drawn in 3D. Operations that the records
 * cannot answer go straight to that extension, or return a fixed status when there is none.
 */
#include "entity/VelmoraPlantComponentPersSubentIdPE.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/solid/AcDbAssocEdgePersSubentId.h"
#include "platform/solid/AcDbAssocSimplePersSubentId.h"

namespace {

AcRxObject *createExtension() { return new VelmoraPlantComponentPersSubentIdPE(); }

} // namespace

VELMORA_MODULE_CLASS_DEFINE(VelmoraPlantComponentPersSubentIdPE);

// The class is registered with createExtension as its factory, so an instance can be made from the
// class descriptor alone.
void VelmoraPlantComponentPersSubentIdPE::rxInit() {
  velmora::initModuleClass(gpDesc, className(), [&] {
    return newAcRxClass(className(), L"AcDbAssocPersSubentIdPE", 1, &createExtension);
  });
}

// ---- the operations -----------------------------------------------------------

namespace {

using Records = AcArray<SubEntGsMarker>;

// Checks the class only. Unlike the function of the same name behind the exported queries, it does
// not ask whether the entity is open for read.
const Velmora_Plant_Component *componentOf(const AcDbEntity *entity) {
  return Velmora_Plant_Component::cast(entity);
}

// In the solid draw modes the body's own sub-entities exist beside the
// component's pieces.
bool showsBody(const Velmora_Plant_Component *component) {
  return component != nullptr && component->IsWorldDraw3D();
}

// Built anew on each call, so the markers match the component's present state; nothing is cached
// between queries. A null component gives an empty list.
Records recordsOf(const Velmora_Plant_Component *component) {
  Records records;
  if (component != nullptr)
    component->GetAllSubEntitiesGsMaker(records);
  return records;
}

// The marker becomes the index unchanged, which is why the searches below can compare index()
// directly with a record's markers.
AcDbSubentId vertexId(Adesk::Int64 marker) { return AcDbSubentId(AcDb::kVertexSubentType, marker); }

AcDbSubentId edgeId(Adesk::Int64 marker) { return AcDbSubentId(AcDb::kEdgeSubentType, marker); }

} // namespace

// An edge is stored by the markers of its two ends, a vertex by its own marker and 0. For a piece
// with edge marker 5 and end markers 11 and 12, index 5 gives the pair (11, 12) and index 12 gives
// (12, 0). getTransientSubentIds reads the same form back, so the two must change together.
AcDbAssocPersSubentId *
VelmoraPlantComponentPersSubentIdPE::createNewPersSubent(AcDbEntity *entity, AcDbDatabase *database,
                                                         const AcDbCompoundObjectId &compoundId,
                                                         const AcDbSubentId &subentId) {
  const Velmora_Plant_Component *component = componentOf(entity);
  if (component == nullptr)
    return new AcDbAssocSimplePersSubentId(subentId);
  const Adesk::Int64 m = subentId.index();
  const Records records = recordsOf(component);
  // The first record that matches wins, and within a record the edge marker is tried before the
  // vertex markers. The comparison uses the index alone, without the sub-entity type.
  for (int i = 0; i < records.length(); ++i) {
    const SubEntGsMarker &record = records[i];
    if (record.edgeMarker == m)
      return new AcDbAssocEdgePersSubentId(record.startVertexMarker, record.endVertexMarker);
    if (record.startVertexMarker == m || record.endVertexMarker == m)
      return new AcDbAssocEdgePersSubentId(m, 0);
    for (int k = 0; k < record.vertexMarkers.length(); ++k)
      if (record.vertexMarkers[k] == m)
        return new AcDbAssocEdgePersSubentId(m, 0);
  }
  // No drawn piece has this marker, so it can only belong to the body, and the extension knows how
  // to make that lasting.
  if (showsBody(component) && mSolidExtension != nullptr)
    return mSolidExtension->createNewPersSubent(entity, database, compoundId, subentId);
  // Last resort: the id is wrapped as it stands, as it is for an entity of another class.
  return new AcDbAssocSimplePersSubentId(subentId);
}

// This class keeps nothing per id, so without an extension there is nothing to release and the
// call succeeds. Transferring an id and marking it purgeable follow the same reasoning.
Acad::ErrorStatus
VelmoraPlantComponentPersSubentIdPE::releasePersSubent(AcDbEntity *entity, AcDbDatabase *database,
                                                       const AcDbAssocPersSubentId *id) {
  return mSolidExtension ? mSolidExtension->releasePersSubent(entity, database, id) : Acad::eOk;
}

Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::transferPersSubentToAnotherEntity(
    AcDbEntity *toEntity, AcDbDatabase *toDatabase, AcDbEntity *fromEntity,
    AcDbDatabase *fromDatabase, const AcDbAssocPersSubentId *id) {
  return mSolidExtension ? mSolidExtension->transferPersSubentToAnotherEntity(
                               toEntity, toDatabase, fromEntity, fromDatabase, id)
                         : Acad::eOk;
}

Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::makePersSubentPurgeable(
    AcDbEntity *entity, AcDbDatabase *database, const AcDbAssocPersSubentId *id, bool purgeable) {
  return mSolidExtension ? mSolidExtension->makePersSubentPurgeable(entity, database, id, purgeable)
                         : Acad::eOk;
}

// Appends to ids without clearing it first, so entries the caller already has remain.
Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getTransientSubentIds(
    const AcDbEntity *entity, AcDbDatabase *database, const AcDbAssocPersSubentId *id,
    AcArray<AcDbSubentId> &ids) const {
  // The extension is asked before the kind of id is known. Its status is final for an entity that
  // is no component and for ids not stored as a marker pair; for marker pairs it is replaced
  // below.
  Acad::ErrorStatus status = mSolidExtension
                                 ? mSolidExtension->getTransientSubentIds(entity, database, id, ids)
                                 : Acad::eNotImplementedYet;
  const Velmora_Plant_Component *component = componentOf(entity);
  const auto *edge = dynamic_cast<const AcDbAssocEdgePersSubentId *>(id);
  if (component == nullptr || edge == nullptr)
    return status;
  // A second index of 0 marks a vertex. Its marker is handed back directly, without checking that
  // a drawn piece still has it.
  if (edge->index2() == 0) {
    ids.append(vertexId(edge->index1()));
    return Acad::eOk;
  }
  const Records records = recordsOf(component);
  for (int i = 0; i < records.length(); ++i) {
    const SubEntGsMarker &record = records[i];
    bool holds =
        record.startVertexMarker == edge->index1() || record.endVertexMarker == edge->index1();
    for (int k = 0; !holds && k < record.vertexMarkers.length(); ++k)
      holds = record.vertexMarkers[k] == edge->index1();
    if (holds) {
      ids.append(edgeId(record.edgeMarker));
      break;
    }
  }
  // Also reached when no record holds the marker; ids then gains nothing here.
  return Acad::eOk;
}

// Selecting by class is left wholly to the extension, so the component's drawn pieces appear only
// through the overload that takes a type.
Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getAllSubentities(
    const AcDbEntity *entity, const AcRxClass *subentClass, AcArray<AcDbSubentId> &ids) {
  return mSolidExtension ? mSolidExtension->getAllSubentities(entity, subentClass, ids)
                         : Acad::eNotImplementedYet;
}

Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getAllSubentities(
    const AcDbEntity *entity, AcDb::SubentType type, AcArray<AcDbSubentId> &ids) {
  const Velmora_Plant_Component *component = componentOf(entity);
  if (component == nullptr)
    return Acad::eNotImplementedYet;
  Acad::ErrorStatus status = Acad::eNotImplementedYet;
  // The body's ids go into the list first and the markers of the drawn pieces are added after
  // them.
  if (showsBody(component) && mSolidExtension != nullptr)
    status = mSolidExtension->getAllSubentities(entity, type, ids);
  const Records records = recordsOf(component);
  // Without drawn pieces the body's result stands as it is, or eNotImplementedYet when the body
  // was not asked.
  if (records.isEmpty())
    return status;
  if (type == AcDb::kEdgeSubentType) {
    for (int i = 0; i < records.length(); ++i)
      ids.append(edgeId(records[i].edgeMarker));
    // Success even if the extension failed, because the drawn pieces have supplied ids.
    return Acad::eOk;
  }
  if (type == AcDb::kVertexSubentType) {
    // There is no test for repeats: a vertex marker shared by two records is listed once for each.
    for (int i = 0; i < records.length(); ++i) {
      ids.append(vertexId(records[i].startVertexMarker));
      ids.append(vertexId(records[i].endVertexMarker));
      for (int k = 0; k < records[i].vertexMarkers.length(); ++k)
        ids.append(vertexId(records[i].vertexMarkers[k]));
    }
    return Acad::eOk;
  }
  // The records hold no faces or other types, so for these the body's answer is the whole answer.
  return status;
}

// On a match start and end are overwritten while others is only appended to. When nothing matches
// and the body is not asked, the three keep the caller's values.
Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getEdgeVertexSubentities(
    const AcDbEntity *entity, const AcDbSubentId &edge, AcDbSubentId &start, AcDbSubentId &end,
    AcArray<AcDbSubentId> &others) {
  const Velmora_Plant_Component *component = componentOf(entity);
  if (component == nullptr)
    return Acad::eNotImplementedYet;
  const Records records = recordsOf(component);
  for (int i = 0; i < records.length(); ++i) {
    // Compared by index only; the first record with this edge marker supplies the vertices.
    if (records[i].edgeMarker != edge.index())
      continue;
    start = vertexId(records[i].startVertexMarker);
    end = vertexId(records[i].endVertexMarker);
    for (int k = 0; k < records[i].vertexMarkers.length(); ++k)
      others.append(vertexId(records[i].vertexMarkers[k]));
    return Acad::eOk;
  }
  if (showsBody(component))
    return mSolidExtension
               ? mSolidExtension->getEdgeVertexSubentities(entity, edge, start, end, others)
               : Acad::eNotImplementedYet;
  return Acad::eNotImplementedYet;
}

// Records have no control or fit points, so spline queries are not looked up among the drawn
// pieces.
Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getSplineEdgeVertexSubentities(
    const AcDbEntity *entity, const AcDbSubentId &edge, AcDbSubentId &start, AcDbSubentId &end,
    AcArray<AcDbSubentId> &control, AcArray<AcDbSubentId> &fit) {
  return mSolidExtension ? mSolidExtension->getSplineEdgeVertexSubentities(entity, edge, start, end,
                                                                           control, fit)
                         : Acad::eNotImplementedYet;
}

// Finds the piece that owns the marker, then asks the component for the position by edge marker
// and place within the piece.
Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getVertexSubentityGeometry(
    const AcDbEntity *entity, const AcDbSubentId &vertex, AcGePoint3d &position) {
  const Velmora_Plant_Component *component = componentOf(entity);
  if (component == nullptr)
    return Acad::eNotImplementedYet;
  const Adesk::Int64 m = vertex.index();
  const Records records = recordsOf(component);
  for (int i = 0; i < records.length(); ++i) {
    const SubEntGsMarker &record = records[i];
    // 0 means not found, -1 the start, -2 the end, and k + 1 the extra vertex k; the shift by one
    // keeps extra vertex 0 apart from not found. The call below undoes it: the third extra vertex
    // has k = 2, is held as 3 and is passed on as 2.
    int which = 0;
    if (record.startVertexMarker == m)
      which = -1;
    else if (record.endVertexMarker == m)
      which = -2;
    else
      for (int k = 0; k < record.vertexMarkers.length() && which == 0; ++k)
        if (record.vertexMarkers[k] == m)
          which = k + 1;
    if (which == 0)
      continue;
    component->GetSubEntVertexPosition(record.edgeMarker, which > 0 ? which - 1 : which, position);
    return Acad::eOk;
  }
  // Marker 0 stands for no vertex. When no record carries it, the call succeeds and position keeps
  // the caller's value.
  if (m == 0)
    return Acad::eOk;
  if (showsBody(component))
    return mSolidExtension ? mSolidExtension->getVertexSubentityGeometry(entity, vertex, position)
                           : Acad::eNotImplementedYet;
  return Acad::eNotImplementedYet;
}

// The component searches its own pieces by marker; the body is tried only if that fails and the
// component is drawn in 3D.
Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getEdgeSubentityGeometry(
    const AcDbEntity *entity, const AcDbSubentId &edge, AcGeCurve3d *&curve) {
  const Velmora_Plant_Component *component = componentOf(entity);
  if (component == nullptr)
    return Acad::eNotImplementedYet;
  if (component->GetEdgeSubentityGeometry(edge.index(), curve) == Acad::eOk)
    return Acad::eOk;
  if (showsBody(component))
    return mSolidExtension ? mSolidExtension->getEdgeSubentityGeometry(entity, edge, curve)
                           : Acad::eNotImplementedYet;
  return Acad::eNotImplementedYet;
}

// Faces belong to the body, as the records describe only edges and vertices. The draw mode is not
// tested here.
Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getFaceSubentityGeometry(
    const AcDbEntity *entity, const AcDbSubentId &face, AcGeSurface *&surface) {
  return mSolidExtension ? mSolidExtension->getFaceSubentityGeometry(entity, face, surface)
                         : Acad::eNotImplementedYet;
}

// The setters make no marker search, so a drawn piece cannot be moved through its record; the
// change is the extension's to accept or refuse.
Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::setVertexSubentityGeometry(
    AcDbEntity *entity, const AcDbSubentId &vertex, const AcGePoint3d &position) {
  return mSolidExtension ? mSolidExtension->setVertexSubentityGeometry(entity, vertex, position)
                         : Acad::eNotImplementedYet;
}

Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::setEdgeSubentityGeometry(
    AcDbEntity *entity, const AcDbSubentId &edge, const AcGeCurve3d *curve) {
  return mSolidExtension ? mSolidExtension->setEdgeSubentityGeometry(entity, edge, curve)
                         : Acad::eNotImplementedYet;
}

Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::setFaceSubentityGeometry(
    AcDbEntity *entity, const AcDbSubentId &face, const AcGeSurface *surface) {
  return mSolidExtension ? mSolidExtension->setFaceSubentityGeometry(entity, face, surface)
                         : Acad::eNotImplementedYet;
}

// Unlike the separate vertex and edge queries, this general form does not consult the records.
Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getSubentityGeometry(
    const AcDbEntity *entity, const AcDbSubentId &id, AcGeEntity3d *&geometry) {
  return mSolidExtension ? mSolidExtension->getSubentityGeometry(entity, id, geometry)
                         : Acad::eNotImplementedYet;
}

Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::setSubentityGeometry(
    AcDbEntity *entity, const AcDbSubentId &id, const AcGeEntity3d *geometry) {
  return mSolidExtension ? mSolidExtension->setSubentityGeometry(entity, id, geometry)
                         : Acad::eNotImplementedYet;
}

Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getFaceSilhouetteGeometry(
    AcDbEntity *entity, const AcDbSubentId &face, const AcGeMatrix3d *view,
    AcArray<AcGeCurve3d *> &curves) const {
  // Emptied before the extension test, so the caller never sees old entries. The list holds raw
  // pointers and removing them deletes no curve, so the caller must not pass a list that still
  // owns some.
  curves.removeAll();
  return mSolidExtension ? mSolidExtension->getFaceSilhouetteGeometry(entity, face, view, curves)
                         : Acad::eNotImplementedYet;
}

// Null tells the caller that no lasting silhouette id exists; there is no fallback to a simple id
// as in createNewPersSubent.
AcDbAssocPersSubentId *VelmoraPlantComponentPersSubentIdPE::createNewPersFaceSilhouetteId(
    AcDbEntity *entity, AcDbDatabase *database, const AcDbCompoundObjectId &compoundId,
    const AcDbSubentId &face, const AcGeMatrix3d *view) {
  return mSolidExtension ? mSolidExtension->createNewPersFaceSilhouetteId(entity, database,
                                                                          compoundId, face, view)
                         : nullptr;
}

Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getTransientFaceSilhouetteIds(
    const AcDbEntity *entity, AcDbDatabase *database, const AcDbAssocPersSubentId *id,
    AcArray<AcDbSubentId> &ids) const {
  // Replaces the caller's list, whereas getTransientSubentIds adds to it.
  ids.removeAll();
  return mSolidExtension ? mSolidExtension->getTransientFaceSilhouetteIds(entity, database, id, ids)
                         : Acad::eNotImplementedYet;
}

Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getSubentGeometryXform(
    const AcDbEntity *entity, const AcDbObjectIdArray &path, AcGeMatrix3d &transform) const {
  // Set first, so that success without an extension means a true identity and not whatever the
  // caller passed in.
  transform.setToIdentity();
  return mSolidExtension ? mSolidExtension->getSubentGeometryXform(entity, path, transform)
                         : Acad::eOk;
}

// Without an extension the id stays as it is and the call counts as done.
Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::mirrorPersSubent(
    const AcDbEntity *entity, AcDbDatabase *database, AcDbAssocPersSubentId *&id) {
  return mSolidExtension ? mSolidExtension->mirrorPersSubent(entity, database, id) : Acad::eOk;
}

// Without an extension state is not written, so the caller has to initialise it.
Acad::ErrorStatus VelmoraPlantComponentPersSubentIdPE::getRigidSetState(const AcDbEntity *entity,
                                                                        int &state) {
  return mSolidExtension ? mSolidExtension->getRigidSetState(entity, state) : Acad::eOk;
}

Acad::ErrorStatus
VelmoraPlantComponentPersSubentIdPE::getRigidSetTransform(const AcDbEntity *entity,
                                                          AcGeMatrix3d &transform) {
  // eNotApplicable, not eNotImplementedYet: without an extension the entity has no rigid set whose
  // transform could be read or set, and transform is left alone.
  return mSolidExtension ? mSolidExtension->getRigidSetTransform(entity, transform)
                         : Acad::eNotApplicable;
}

Acad::ErrorStatus
VelmoraPlantComponentPersSubentIdPE::setRigidSetTransform(AcDbEntity *entity,
                                                          const AcGeMatrix3d &transform) {
  return mSolidExtension ? mSolidExtension->setRigidSetTransform(entity, transform)
                         : Acad::eNotApplicable;
}
