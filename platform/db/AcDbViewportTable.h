// The viewport configurations of a drawing ("*Active" is the current one).
#pragma once

#include "platform/db/AcDbSymbolTable.h"
#include "platform/db/AcDbViewportTableRecord.h"

VELMORA_DB_DECLARE_SYMBOL_TABLE(AcDbViewportTable, AcDbViewportTableRecord, AcDbViewportTableIterator);
