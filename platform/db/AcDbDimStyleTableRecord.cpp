#include "platform/db/AcDbDimStyleTableRecord.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, 0);
