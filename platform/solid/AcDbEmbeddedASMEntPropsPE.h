// Protocol extension that marks a solid as embedded in another entity. The
// mark is filed with the solid and has no other effect.
#pragma once

#include "platform/rx/AcRxObject.h"

class AcDbEntity;

class AcDbEmbeddedASMEntPropsPE : public AcRxObject {
  VELMORA_RX_DECLARE_MEMBERS(AcDbEmbeddedASMEntPropsPE);

public:
  // eNotThatKindOfClass for an entity that is not a solid.
  virtual Acad::ErrorStatus setIsEmbeddedEnt(AcDbEntity *entity, bool isEmbedded = true);
  virtual bool isEmbeddedEnt(const AcDbEntity *entity) const;
};
