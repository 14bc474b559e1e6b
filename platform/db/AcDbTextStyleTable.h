// The text styles of a drawing.
#pragma once

#include "platform/db/AcDbSymbolTable.h"
#include "platform/db/AcDbTextStyleTableRecord.h"

VELMORA_DB_DECLARE_SYMBOL_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord, AcDbTextStyleTableIterator);
