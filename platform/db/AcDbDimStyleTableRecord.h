// A dimension style, known by name.
#pragma once

#include "platform/db/AcDbSymbolTableRecord.h"

class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
  VELMORA_RX_DECLARE_MEMBERS(AcDbDimStyleTableRecord);

public:
  AcDbDimStyleTableRecord() = default;
};
