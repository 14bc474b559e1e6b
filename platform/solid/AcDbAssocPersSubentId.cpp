/*
 * Defines the runtime class members of the abstract name type, whose parent is AcRxObject.
 */
#include "platform/solid/AcDbAssocPersSubentId.h"

VELMORA_RX_DEFINE_ABSTRACT_MEMBERS(AcDbAssocPersSubentId, AcRxObject);
