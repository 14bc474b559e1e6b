// The registered applications of a drawing.
#pragma once

#include "platform/db/AcDbSymbolTable.h"
#include "platform/db/AcDbRegAppTableRecord.h"

VELMORA_DB_DECLARE_SYMBOL_TABLE(AcDbRegAppTable, AcDbRegAppTableRecord, AcDbRegAppTableIterator);
