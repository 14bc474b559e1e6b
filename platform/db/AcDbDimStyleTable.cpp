#include "platform/db/AcDbDimStyleTable.h"

VELMORA_DB_DEFINE_SYMBOL_TABLE(AcDbDimStyleTable);
