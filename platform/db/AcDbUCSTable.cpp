#include "platform/db/AcDbUCSTable.h"

VELMORA_DB_DEFINE_SYMBOL_TABLE(AcDbUCSTable);
