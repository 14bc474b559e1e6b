// A persistent sub-entity name that is the sub-entity id itself.
#pragma once

#include "platform/db/AcDbSubentId.h"
#include "platform/solid/AcDbAssocPersSubentId.h"

class AcDbAssocSimplePersSubentId : public AcDbAssocPersSubentId {
  VELMORA_RX_DECLARE_MEMBERS(AcDbAssocSimplePersSubentId);

public:
  AcDbAssocSimplePersSubentId() = default;
  // Explicit, so that an id is not silently converted into a name.
  explicit AcDbAssocSimplePersSubentId(const AcDbSubentId &subentId) : mSubentId(subentId) {}

  // The answer comes from the stored id; the entity is not consulted.
  AcDb::SubentType subentType(const AcDbEntity *entity = nullptr) const override {
    return mSubentId.type();
  }
  // The type alone decides: an id of null type makes a null name whatever else it carries.
  bool isNull() const override { return mSubentId.type() == AcDb::kNullSubentType; }
  AcDbSubentId subentId(const AcDbEntity *entity = nullptr) const { return mSubentId; }
  Acad::ErrorStatus copyFrom(const AcRxObject *other) override;

private:
  AcDbSubentId mSubentId;
};
