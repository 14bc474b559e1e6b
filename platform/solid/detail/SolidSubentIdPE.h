// The platform's sub-entity extension of AcDb3dSolid: names faces, edges and
// vertices of the body by their map index and reads their geometry.
#pragma once

#include "platform/solid/AcDbAssocPersSubentIdPE.h"

namespace velmora {

class SolidSubentIdPE : public AcDbAssocPersSubentIdPE {
public:
  AcDbAssocPersSubentId *createNewPersSubent(AcDbEntity *entity, AcDbDatabase *database,
                                             const AcDbCompoundObjectId &compoundId,
                                             const AcDbSubentId &subentId) override;
  Acad::ErrorStatus getTransientSubentIds(const AcDbEntity *entity, AcDbDatabase *database,
                                          const AcDbAssocPersSubentId *persSubentId,
                                          AcArray<AcDbSubentId> &subentIds) const override;
  Acad::ErrorStatus getAllSubentities(const AcDbEntity *entity, AcDb::SubentType subentType,
                                      AcArray<AcDbSubentId> &subentIds) override;
  Acad::ErrorStatus getEdgeVertexSubentities(const AcDbEntity *entity,
                                             const AcDbSubentId &edgeSubentId,
                                             AcDbSubentId &startVertexSubentId,
                                             AcDbSubentId &endVertexSubentId,
                                             AcArray<AcDbSubentId> &otherVertexSubentIds) override;
  Acad::ErrorStatus getVertexSubentityGeometry(const AcDbEntity *entity,
                                               const AcDbSubentId &vertexSubentId,
                                               AcGePoint3d &vertexPosition) override;
  Acad::ErrorStatus getEdgeSubentityGeometry(const AcDbEntity *entity,
                                             const AcDbSubentId &edgeSubentId,
                                             AcGeCurve3d *&edgeGeometry) override;
};

// Puts the platform's extensions on AcDb3dSolid (once; again after a test
// reset took them off).
void attachSolidExtensions();

struct SolidExtensionsAttacher {
  SolidExtensionsAttacher() { attachSolidExtensions(); }
};

} // namespace velmora
