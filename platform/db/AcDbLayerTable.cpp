#include "platform/db/AcDbLayerTable.h"

VELMORA_DB_DEFINE_SYMBOL_TABLE(AcDbLayerTable);
