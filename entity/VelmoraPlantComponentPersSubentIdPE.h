// Gives the component's drawn pieces and their end points persistent
// sub-entity identities: an edge by its two vertex markers, a vertex by its
// marker and 0. It wraps the extension the host provides for plain solids
// (which may be absent): in the solid draw modes that one answers for the
// body; slots without an answer of their own go to it.
#pragma once

#include "platform/solid/AcDbAssocPersSubentIdPE.h"
#include "toolkit/ModuleClass.h"

class VelmoraPlantComponentPersSubentIdPE : public AcDbAssocPersSubentIdPE {
  VELMORA_MODULE_CLASS_MEMBERS(VelmoraPlantComponentPersSubentIdPE);
  static void rxInit();

  explicit VelmoraPlantComponentPersSubentIdPE(AcDbAssocPersSubentIdPE *solidExtension = nullptr)
      : mSolidExtension(solidExtension) {}
  ~VelmoraPlantComponentPersSubentIdPE() override = default;

  // The host's extension of AcDb3dSolid, held and never owned.
  AcDbAssocPersSubentIdPE *solidExtension() const { return mSolidExtension; }

  AcDbAssocPersSubentId *createNewPersSubent(AcDbEntity *entity, AcDbDatabase *database,
                                             const AcDbCompoundObjectId &compoundId,
                                             const AcDbSubentId &subentId) override;
  Acad::ErrorStatus releasePersSubent(AcDbEntity *entity, AcDbDatabase *database,
                                      const AcDbAssocPersSubentId *persSubentId) override;
  Acad::ErrorStatus
  transferPersSubentToAnotherEntity(AcDbEntity *toEntity, AcDbDatabase *toDatabase,
                                    AcDbEntity *fromEntity, AcDbDatabase *fromDatabase,
                                    const AcDbAssocPersSubentId *persSubentId) override;
  Acad::ErrorStatus makePersSubentPurgeable(AcDbEntity *entity, AcDbDatabase *database,
                                            const AcDbAssocPersSubentId *persSubentId,
                                            bool purgeable) override;
  Acad::ErrorStatus getTransientSubentIds(const AcDbEntity *entity, AcDbDatabase *database,
                                          const AcDbAssocPersSubentId *persSubentId,
                                          AcArray<AcDbSubentId> &subentIds) const override;
  Acad::ErrorStatus getAllSubentities(const AcDbEntity *entity, const AcRxClass *subentClass,
                                      AcArray<AcDbSubentId> &subentIds) override;
  Acad::ErrorStatus getAllSubentities(const AcDbEntity *entity, AcDb::SubentType subentType,
                                      AcArray<AcDbSubentId> &subentIds) override;
  Acad::ErrorStatus getEdgeVertexSubentities(const AcDbEntity *entity,
                                             const AcDbSubentId &edgeSubentId,
                                             AcDbSubentId &startVertexSubentId,
                                             AcDbSubentId &endVertexSubentId,
                                             AcArray<AcDbSubentId> &otherVertexSubentIds) override;
  Acad::ErrorStatus
  getSplineEdgeVertexSubentities(const AcDbEntity *entity, const AcDbSubentId &edgeSubentId,
                                 AcDbSubentId &startVertexSubentId, AcDbSubentId &endVertexSubentId,
                                 AcArray<AcDbSubentId> &controlVertexSubentIds,
                                 AcArray<AcDbSubentId> &fitVertexSubentIds) override;
  Acad::ErrorStatus getVertexSubentityGeometry(const AcDbEntity *entity,
                                               const AcDbSubentId &vertexSubentId,
                                               AcGePoint3d &vertexPosition) override;
  Acad::ErrorStatus getEdgeSubentityGeometry(const AcDbEntity *entity,
                                             const AcDbSubentId &edgeSubentId,
                                             AcGeCurve3d *&edgeGeometry) override;
  Acad::ErrorStatus getFaceSubentityGeometry(const AcDbEntity *entity,
                                             const AcDbSubentId &faceSubentId,
                                             AcGeSurface *&faceGeometry) override;
  Acad::ErrorStatus setVertexSubentityGeometry(AcDbEntity *entity,
                                               const AcDbSubentId &vertexSubentId,
                                               const AcGePoint3d &newVertexPosition) override;
  Acad::ErrorStatus setEdgeSubentityGeometry(AcDbEntity *entity, const AcDbSubentId &edgeSubentId,
                                             const AcGeCurve3d *newEdgeGeometry) override;
  Acad::ErrorStatus setFaceSubentityGeometry(AcDbEntity *entity, const AcDbSubentId &faceSubentId,
                                             const AcGeSurface *newFaceGeometry) override;
  Acad::ErrorStatus getSubentityGeometry(const AcDbEntity *entity, const AcDbSubentId &subentId,
                                         AcGeEntity3d *&subentGeometry) override;
  Acad::ErrorStatus setSubentityGeometry(AcDbEntity *entity, const AcDbSubentId &subentId,
                                         const AcGeEntity3d *newSubentGeometry) override;
  Acad::ErrorStatus
  getFaceSilhouetteGeometry(AcDbEntity *entity, const AcDbSubentId &faceSubentId,
                            const AcGeMatrix3d *viewTransform,
                            AcArray<AcGeCurve3d *> &silhouetteCurves) const override;
  AcDbAssocPersSubentId *createNewPersFaceSilhouetteId(AcDbEntity *entity, AcDbDatabase *database,
                                                       const AcDbCompoundObjectId &compoundId,
                                                       const AcDbSubentId &faceSubentId,
                                                       const AcGeMatrix3d *viewTransform) override;
  Acad::ErrorStatus getTransientFaceSilhouetteIds(const AcDbEntity *entity, AcDbDatabase *database,
                                                  const AcDbAssocPersSubentId *persSubentId,
                                                  AcArray<AcDbSubentId> &subentIds) const override;
  Acad::ErrorStatus getSubentGeometryXform(const AcDbEntity *entity,
                                           const AcDbObjectIdArray &fullSubentPath,
                                           AcGeMatrix3d &transform) const override;
  Acad::ErrorStatus mirrorPersSubent(const AcDbEntity *entity, AcDbDatabase *database,
                                     AcDbAssocPersSubentId *&persSubentIdToMirror) override;
  Acad::ErrorStatus getRigidSetState(const AcDbEntity *entity, int &state) override;
  Acad::ErrorStatus getRigidSetTransform(const AcDbEntity *entity,
                                         AcGeMatrix3d &transform) override;
  Acad::ErrorStatus setRigidSetTransform(AcDbEntity *entity,
                                         const AcGeMatrix3d &transform) override;

private:
  AcDbAssocPersSubentIdPE *mSolidExtension;
};
