#include "platform/db/AcDbLinetypeTable.h"

VELMORA_DB_DEFINE_SYMBOL_TABLE(AcDbLinetypeTable);
