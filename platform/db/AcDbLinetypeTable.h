// The linetypes of a drawing.
#pragma once

#include "platform/db/AcDbSymbolTable.h"
#include "platform/db/AcDbLinetypeTableRecord.h"

VELMORA_DB_DECLARE_SYMBOL_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord, AcDbLinetypeTableIterator);
