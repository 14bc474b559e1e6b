/*
 * Copies a name's two markers from another object, leaving this one untouched when the cast shows
 * an object of another class.
 */
#include "platform/solid/AcDbAssocEdgePersSubentId.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbAssocEdgePersSubentId, AcDbAssocPersSubentId, 1);

Acad::ErrorStatus AcDbAssocEdgePersSubentId::copyFrom(const AcRxObject *other) {
  const AcDbAssocEdgePersSubentId *source = AcDbAssocEdgePersSubentId::cast(other);
  if (source == nullptr)
    return Acad::eNotThatKindOfClass;
  mIndex1 = source->mIndex1;
  mIndex2 = source->mIndex2;
  return Acad::eOk;
}
