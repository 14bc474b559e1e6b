// A persistent name of a sub-entity (face, edge, vertex) of an entity, as
// handed out by the sub-entity protocol extension.
#pragma once

#include "platform/db/AcDb.h"
#include "platform/rx/AcRxObject.h"

class AcDbEntity;

class AcDbAssocPersSubentId : public AcRxObject {
  VELMORA_RX_DECLARE_MEMBERS(AcDbAssocPersSubentId);

public:
  virtual AcDb::SubentType subentType(const AcDbEntity *entity = nullptr) const = 0;
  virtual bool isNull() const = 0;
};
