// A linetype. Only its name is modelled; entities draw continuous lines.
#pragma once

#include "platform/db/AcDbSymbolTableRecord.h"

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
  VELMORA_RX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);

public:
  AcDbLinetypeTableRecord() = default;
};
