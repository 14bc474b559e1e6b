#include "platform/db/AcDbRegAppTableRecord.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, 0);
