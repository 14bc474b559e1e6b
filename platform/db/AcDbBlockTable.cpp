/*
 * Supplies the block table's members through the shared symbol table macro.
 */
#include "platform/db/AcDbBlockTable.h"

VELMORA_DB_DEFINE_SYMBOL_TABLE(AcDbBlockTable);
