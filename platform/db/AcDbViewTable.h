// The named views of a drawing.
#pragma once

#include "platform/db/AcDbSymbolTable.h"
#include "platform/db/AcDbViewTableRecord.h"

VELMORA_DB_DECLARE_SYMBOL_TABLE(AcDbViewTable, AcDbViewTableRecord, AcDbViewTableIterator);
