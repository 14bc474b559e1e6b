// A registered application name (extended data does not need one).
#pragma once

#include "platform/db/AcDbSymbolTableRecord.h"

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
  VELMORA_RX_DECLARE_MEMBERS(AcDbRegAppTableRecord);

public:
  AcDbRegAppTableRecord() = default;
};
