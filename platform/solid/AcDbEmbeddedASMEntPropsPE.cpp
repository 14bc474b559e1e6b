/*
 * Sets and reads the embedded mark of a solid, reached by casting the entity to AcDb3dSolid.
 * Setting refuses other entities with an error, whereas reading answers false for them.
 */
#include "platform/solid/AcDbEmbeddedASMEntPropsPE.h"

#include "platform/solid/AcDb3dSolid.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbEmbeddedASMEntPropsPE, AcRxObject, 1);

Acad::ErrorStatus AcDbEmbeddedASMEntPropsPE::setIsEmbeddedEnt(AcDbEntity *entity, bool isEmbedded) {
  AcDb3dSolid *solid = AcDb3dSolid::cast(entity);
  if (solid == nullptr)
    return Acad::eNotThatKindOfClass;
  solid->assertWriteEnabled();
  solid->setEmbedded(isEmbedded);
  return Acad::eOk;
}

bool AcDbEmbeddedASMEntPropsPE::isEmbeddedEnt(const AcDbEntity *entity) const {
  const AcDb3dSolid *solid = AcDb3dSolid::cast(entity);
  return solid != nullptr && solid->isEmbedded();
}
