#include "platform/db/AcDbViewTable.h"

VELMORA_DB_DEFINE_SYMBOL_TABLE(AcDbViewTable);
