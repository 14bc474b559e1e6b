#include "platform/db/AcDbViewTableRecord.h"

VELMORA_RX_DEFINE_MEMBERS(AcDbViewTableRecord, AcDbSymbolTableRecord, 0);
