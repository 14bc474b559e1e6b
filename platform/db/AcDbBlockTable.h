// The blocks of a drawing, "*Model_Space" and "*Paper_Space" among them.
#pragma once

#include "platform/db/AcDbSymbolTable.h"
#include "platform/db/AcDbBlockTableRecord.h"

VELMORA_DB_DECLARE_SYMBOL_TABLE(AcDbBlockTable, AcDbBlockTableRecord, AcDbBlockTableIterator);
