/*
 * Supplies the default body of each slot of the extension, so that a derived extension overrides
 * just the operations its entity class supports. Operations that report a status answer
 * eNotImplementedYet, and the two that create a name answer null, having no status to return. No
 * default reads an argument or writes an output, so a caller must look at the result before using
 * an out parameter. The defaults share no state and may be called in any order.
 */
#include "platform/solid/AcDbAssocPersSubentIdPE.h"

VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(AcDbAssocPersSubentIdPE, AcRxObject);

// Null is the one failure signal here: the signature carries no status, so a caller cannot learn
// why no name was made.
AcDbAssocPersSubentId *
AcDbAssocPersSubentIdPE::createNewPersSubent(AcDbEntity *entity, AcDbDatabase *database,
                                             const AcDbCompoundObjectId &compoundId,
                                             const AcDbSubentId &subentId) {
  return nullptr;
}

// The default neither deletes nor changes the name, so whoever held it still holds it after the
// call.
Acad::ErrorStatus
AcDbAssocPersSubentIdPE::releasePersSubent(AcDbEntity *entity, AcDbDatabase *database,
                                           const AcDbAssocPersSubentId *persSubentId) {
  return Acad::eNotImplementedYet;
}

// Nothing moves: after this answer the name still goes with fromEntity.
Acad::ErrorStatus AcDbAssocPersSubentIdPE::transferPersSubentToAnotherEntity(
    AcDbEntity *toEntity, AcDbDatabase *toDatabase, AcDbEntity *fromEntity,
    AcDbDatabase *fromDatabase, const AcDbAssocPersSubentId *persSubentId) {
  return Acad::eNotImplementedYet;
}

// The purgeable flag is dropped, not remembered for a later call.
Acad::ErrorStatus
AcDbAssocPersSubentIdPE::makePersSubentPurgeable(AcDbEntity *entity, AcDbDatabase *database,
                                                 const AcDbAssocPersSubentId *persSubentId,
                                                 bool purgeable) {
  return Acad::eNotImplementedYet;
}

// The array is neither cleared nor filled, so entries from an earlier call stay in it. The status
// tells this case apart from a name that resolves to nothing.
Acad::ErrorStatus
AcDbAssocPersSubentIdPE::getTransientSubentIds(const AcDbEntity *entity, AcDbDatabase *database,
                                               const AcDbAssocPersSubentId *persSubentId,
                                               AcArray<AcDbSubentId> &subentIds) const {
  return Acad::eNotImplementedYet;
}

// The overloads differ in their filter, a runtime class here and a SubentType in the next one. A
// derived class that overrides one hides the other from name lookup unless it overrides both or
// adds a using declaration.
Acad::ErrorStatus AcDbAssocPersSubentIdPE::getAllSubentities(const AcDbEntity *entity,
                                                             const AcRxClass *subentClass,
                                                             AcArray<AcDbSubentId> &subentIds) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::getAllSubentities(const AcDbEntity *entity,
                                                             AcDb::SubentType subentType,
                                                             AcArray<AcDbSubentId> &subentIds) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::getEdgeVertexSubentities(
    const AcDbEntity *entity, const AcDbSubentId &edgeSubentId, AcDbSubentId &startVertexSubentId,
    AcDbSubentId &endVertexSubentId, AcArray<AcDbSubentId> &otherVertexSubentIds) {
  return Acad::eNotImplementedYet;
}

// There is no fallback on getEdgeVertexSubentities: an extension that overrides that one still
// answers eNotImplementedYet here until it overrides this one too.
Acad::ErrorStatus AcDbAssocPersSubentIdPE::getSplineEdgeVertexSubentities(
    const AcDbEntity *entity, const AcDbSubentId &edgeSubentId, AcDbSubentId &startVertexSubentId,
    AcDbSubentId &endVertexSubentId, AcArray<AcDbSubentId> &controlVertexSubentIds,
    AcArray<AcDbSubentId> &fitVertexSubentIds) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::getVertexSubentityGeometry(
    const AcDbEntity *entity, const AcDbSubentId &vertexSubentId, AcGePoint3d &vertexPosition) {
  return Acad::eNotImplementedYet;
}

// The pointer is left as passed, not set to null, so a caller that deletes the curve must go by
// the status or start from a null pointer.
Acad::ErrorStatus AcDbAssocPersSubentIdPE::getEdgeSubentityGeometry(
    const AcDbEntity *entity, const AcDbSubentId &edgeSubentId, AcGeCurve3d *&edgeGeometry) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::getFaceSubentityGeometry(
    const AcDbEntity *entity, const AcDbSubentId &faceSubentId, AcGeSurface *&faceGeometry) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::setVertexSubentityGeometry(
    AcDbEntity *entity, const AcDbSubentId &vertexSubentId, const AcGePoint3d &newVertexPosition) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::setEdgeSubentityGeometry(
    AcDbEntity *entity, const AcDbSubentId &edgeSubentId, const AcGeCurve3d *newEdgeGeometry) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::setFaceSubentityGeometry(
    AcDbEntity *entity, const AcDbSubentId &faceSubentId, const AcGeSurface *newFaceGeometry) {
  return Acad::eNotImplementedYet;
}

// Does not dispatch on the id's type to the vertex, edge and face getters, so overriding those
// leaves this one unimplemented.
Acad::ErrorStatus AcDbAssocPersSubentIdPE::getSubentityGeometry(const AcDbEntity *entity,
                                                                const AcDbSubentId &subentId,
                                                                AcGeEntity3d *&subentGeometry) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus
AcDbAssocPersSubentIdPE::setSubentityGeometry(AcDbEntity *entity, const AcDbSubentId &subentId,
                                              const AcGeEntity3d *newSubentGeometry) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::getFaceSilhouetteGeometry(
    AcDbEntity *entity, const AcDbSubentId &faceSubentId, const AcGeMatrix3d *viewTransform,
    AcArray<AcGeCurve3d *> &silhouetteCurves) const {
  return Acad::eNotImplementedYet;
}

AcDbAssocPersSubentId *AcDbAssocPersSubentIdPE::createNewPersFaceSilhouetteId(
    AcDbEntity *entity, AcDbDatabase *database, const AcDbCompoundObjectId &compoundId,
    const AcDbSubentId &faceSubentId, const AcGeMatrix3d *viewTransform) {
  return nullptr;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::getTransientFaceSilhouetteIds(
    const AcDbEntity *entity, AcDbDatabase *database, const AcDbAssocPersSubentId *persSubentId,
    AcArray<AcDbSubentId> &subentIds) const {
  return Acad::eNotImplementedYet;
}

// The matrix is not set to identity: a caller that ignores the status goes on with whatever it
// held.
Acad::ErrorStatus
AcDbAssocPersSubentIdPE::getSubentGeometryXform(const AcDbEntity *entity,
                                                const AcDbObjectIdArray &fullSubentPath,
                                                AcGeMatrix3d &transform) const {
  return Acad::eNotImplementedYet;
}

// The pointer is passed by reference, so an override may put another object in its place; the
// default leaves it alone.
Acad::ErrorStatus
AcDbAssocPersSubentIdPE::mirrorPersSubent(const AcDbEntity *entity, AcDbDatabase *database,
                                          AcDbAssocPersSubentId *&persSubentIdToMirror) {
  return Acad::eNotImplementedYet;
}

// The state is not written, so a variable the caller left uninitialised stays so.
Acad::ErrorStatus AcDbAssocPersSubentIdPE::getRigidSetState(const AcDbEntity *entity, int &state) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::getRigidSetTransform(const AcDbEntity *entity,
                                                                AcGeMatrix3d &transform) {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::setRigidSetTransform(AcDbEntity *entity,
                                                                const AcGeMatrix3d &transform) {
  return Acad::eNotImplementedYet;
}
