// Protocol extension that names and reads the sub-entities of an entity
// persistently. Every slot answers eNotImplementedYet unless a class's
// extension overrides it; the slots keep the host's order.
#pragma once

#include "platform/db/AcDb.h"
#include "platform/db/AcDbCompoundObjectId.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/db/AcDbSubentId.h"
#include "platform/mfc/AcArray.h"
#include "platform/rx/AcRxObject.h"

// Names cross this interface as pointers alone, so a declaration is enough here. An extension that
// makes or reads a name must include the header of the concrete class, AcDbAssocSimplePersSubentId
// for example.
class AcDbAssocPersSubentId;
// The database travels beside the entity as a separate pointer. The defaults look at neither, so
// an override has to decide for itself what a null one means.
class AcDbDatabase;
class AcDbEntity;
// Deleting through a pointer to a class that is only declared is undefined when its destructor
// does any work, so a caller of slot 11, which owns the curve it gets, must include the full curve
// header.
class AcGeCurve3d;
// Slots 16 and 17 pass geometry of any kind under this base type. The declarations here do not
// show that curves derive from it, so an override that returns a curve this way needs the full
// definitions for the pointer to convert.
class AcGeEntity3d;
// Slots 18 and 19 take the view matrix by pointer, so it may be null, while slots 21, 24 and 25
// take a reference and so need a matrix that exists.
class AcGeMatrix3d;
// Slot 10 writes into a point the caller already has and slot 13 reads one, so no ownership passes
// with either.
class AcGePoint3d;
// Slot 12 hands a surface out through a reference to the caller's pointer, whereas slot 15 takes
// one as const and so may not change it through that pointer.
class AcGeSurface;

// Callers reach these functions through the virtual table, where the place of a declaration
// decides its slot. Adding, removing or moving a virtual shifts those behind it, and a binary
// built for the old order then calls the wrong function: with one more virtual ahead of slot 5, a
// call meant for getTransientSubentIds would land on makePersSubentPurgeable. A signature must
// hold for the same reason, constness included, or an override in a derived class no longer
// matches and the default answers instead. Marking overrides with the override keyword makes the
// compiler catch that.
class AcDbAssocPersSubentIdPE : public AcRxObject {
  // The numbers below count the virtuals from the first one declared here, not from the start of
  // the table, which begins with those of AcRxObject. Slot 1 turns an id into a name and slot 5
  // turns a name back into ids; it fills an array, so a caller must be ready for none or several.
  VELMORA_RX_DECLARE_MEMBERS(AcDbAssocPersSubentIdPE);

public:
  // 1
  virtual AcDbAssocPersSubentId *createNewPersSubent(AcDbEntity *entity, AcDbDatabase *database,
                                                     const AcDbCompoundObjectId &compoundId,
                                                     const AcDbSubentId &subentId);
  // 2
  virtual Acad::ErrorStatus releasePersSubent(AcDbEntity *entity, AcDbDatabase *database,
                                              const AcDbAssocPersSubentId *persSubentId);
  // 3
  virtual Acad::ErrorStatus
  transferPersSubentToAnotherEntity(AcDbEntity *toEntity, AcDbDatabase *toDatabase,
                                    AcDbEntity *fromEntity, AcDbDatabase *fromDatabase,
                                    const AcDbAssocPersSubentId *persSubentId);
  // 4
  virtual Acad::ErrorStatus makePersSubentPurgeable(AcDbEntity *entity, AcDbDatabase *database,
                                                    const AcDbAssocPersSubentId *persSubentId,
                                                    bool purgeable);
  // 5
  virtual Acad::ErrorStatus getTransientSubentIds(const AcDbEntity *entity, AcDbDatabase *database,
                                                  const AcDbAssocPersSubentId *persSubentId,
                                                  AcArray<AcDbSubentId> &subentIds) const;
  // 6
  virtual Acad::ErrorStatus getAllSubentities(const AcDbEntity *entity,
                                              const AcRxClass *subentClass,
                                              AcArray<AcDbSubentId> &subentIds);
  // 7
  virtual Acad::ErrorStatus getAllSubentities(const AcDbEntity *entity, AcDb::SubentType subentType,
                                              AcArray<AcDbSubentId> &subentIds);
  // 8
  virtual Acad::ErrorStatus getEdgeVertexSubentities(const AcDbEntity *entity,
                                                     const AcDbSubentId &edgeSubentId,
                                                     AcDbSubentId &startVertexSubentId,
                                                     AcDbSubentId &endVertexSubentId,
                                                     AcArray<AcDbSubentId> &otherVertexSubentIds);
  // 9
  virtual Acad::ErrorStatus
  getSplineEdgeVertexSubentities(const AcDbEntity *entity, const AcDbSubentId &edgeSubentId,
                                 AcDbSubentId &startVertexSubentId, AcDbSubentId &endVertexSubentId,
                                 AcArray<AcDbSubentId> &controlVertexSubentIds,
                                 AcArray<AcDbSubentId> &fitVertexSubentIds);
  // 10
  virtual Acad::ErrorStatus getVertexSubentityGeometry(const AcDbEntity *entity,
                                                       const AcDbSubentId &vertexSubentId,
                                                       AcGePoint3d &vertexPosition);
  // 11 (the caller owns the curve)
  virtual Acad::ErrorStatus getEdgeSubentityGeometry(const AcDbEntity *entity,
                                                     const AcDbSubentId &edgeSubentId,
                                                     AcGeCurve3d *&edgeGeometry);
  // 12
  virtual Acad::ErrorStatus getFaceSubentityGeometry(const AcDbEntity *entity,
                                                     const AcDbSubentId &faceSubentId,
                                                     AcGeSurface *&faceGeometry);
  // 13
  virtual Acad::ErrorStatus setVertexSubentityGeometry(AcDbEntity *entity,
                                                       const AcDbSubentId &vertexSubentId,
                                                       const AcGePoint3d &newVertexPosition);
  // 14
  virtual Acad::ErrorStatus setEdgeSubentityGeometry(AcDbEntity *entity,
                                                     const AcDbSubentId &edgeSubentId,
                                                     const AcGeCurve3d *newEdgeGeometry);
  // 15
  virtual Acad::ErrorStatus setFaceSubentityGeometry(AcDbEntity *entity,
                                                     const AcDbSubentId &faceSubentId,
                                                     const AcGeSurface *newFaceGeometry);
  // 16
  virtual Acad::ErrorStatus getSubentityGeometry(const AcDbEntity *entity,
                                                 const AcDbSubentId &subentId,
                                                 AcGeEntity3d *&subentGeometry);
  // 17
  virtual Acad::ErrorStatus setSubentityGeometry(AcDbEntity *entity, const AcDbSubentId &subentId,
                                                 const AcGeEntity3d *newSubentGeometry);
  // 18
  virtual Acad::ErrorStatus
  getFaceSilhouetteGeometry(AcDbEntity *entity, const AcDbSubentId &faceSubentId,
                            const AcGeMatrix3d *viewTransform,
                            AcArray<AcGeCurve3d *> &silhouetteCurves) const;
  // 19
  virtual AcDbAssocPersSubentId *createNewPersFaceSilhouetteId(
      AcDbEntity *entity, AcDbDatabase *database, const AcDbCompoundObjectId &compoundId,
      const AcDbSubentId &faceSubentId, const AcGeMatrix3d *viewTransform);
  // 20
  virtual Acad::ErrorStatus getTransientFaceSilhouetteIds(const AcDbEntity *entity,
                                                          AcDbDatabase *database,
                                                          const AcDbAssocPersSubentId *persSubentId,
                                                          AcArray<AcDbSubentId> &subentIds) const;
  // 21
  virtual Acad::ErrorStatus getSubentGeometryXform(const AcDbEntity *entity,
                                                   const AcDbObjectIdArray &fullSubentPath,
                                                   AcGeMatrix3d &transform) const;
  // 22
  virtual Acad::ErrorStatus mirrorPersSubent(const AcDbEntity *entity, AcDbDatabase *database,
                                             AcDbAssocPersSubentId *&persSubentIdToMirror);
  // 23
  virtual Acad::ErrorStatus getRigidSetState(const AcDbEntity *entity, int &state);
  // 24
  virtual Acad::ErrorStatus getRigidSetTransform(const AcDbEntity *entity, AcGeMatrix3d &transform);
  // 25
  virtual Acad::ErrorStatus setRigidSetTransform(AcDbEntity *entity, const AcGeMatrix3d &transform);
};
