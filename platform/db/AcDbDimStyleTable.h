// The dimension styles of a drawing.
#pragma once

#include "platform/db/AcDbSymbolTable.h"
#include "platform/db/AcDbDimStyleTableRecord.h"

VELMORA_DB_DECLARE_SYMBOL_TABLE(AcDbDimStyleTable, AcDbDimStyleTableRecord, AcDbDimStyleTableIterator);
