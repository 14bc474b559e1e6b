#include "platform/db/AcDbTextStyleTable.h"

VELMORA_DB_DEFINE_SYMBOL_TABLE(AcDbTextStyleTable);
