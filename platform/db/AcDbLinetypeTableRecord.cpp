#include "platform/db/AcDbLinetypeTableRecord.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, 0);
