/*
 * Copies the stored sub-entity id from another name of this class; an object of another class
 * leaves this one unchanged.
 */
#include "platform/solid/AcDbAssocSimplePersSubentId.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbAssocSimplePersSubentId, AcDbAssocPersSubentId, 1);

Acad::ErrorStatus AcDbAssocSimplePersSubentId::copyFrom(const AcRxObject *other) {
  const AcDbAssocSimplePersSubentId *source = AcDbAssocSimplePersSubentId::cast(other);
  if (source == nullptr)
    return Acad::eNotThatKindOfClass;
  mSubentId = source->mSubentId;
  return Acad::eOk;
}
