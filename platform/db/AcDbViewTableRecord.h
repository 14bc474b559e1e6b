// A named view, known by name.
#pragma once

#include "platform/db/AcDbSymbolTableRecord.h"

class AcDbViewTableRecord : public AcDbSymbolTableRecord {
  VELMORA_RX_DECLARE_MEMBERS(AcDbViewTableRecord);

public:
  AcDbViewTableRecord() = default;
};
