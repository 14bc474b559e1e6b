/*
 * Generates the viewport table's out-of-line definitions from the shared symbol-table macro.
 */
#include "platform/db/AcDbViewportTable.h"

VELMORA_DB_DEFINE_SYMBOL_TABLE(AcDbViewportTable);
