#include "platform/db/AcDbRegAppTable.h"

VELMORA_DB_DEFINE_SYMBOL_TABLE(AcDbRegAppTable);
